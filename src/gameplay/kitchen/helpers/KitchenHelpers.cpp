/*
 * Answers engine callbacks on kitchen scene objects: it times how long a sausage lies untouched,
 * swells a drop target under pasta, shows the time alert and stacks sandwich layers. The
 * behaviours do not call one another; they reach the rest of the game through Global and the
 * contracts services. The timer and the scaler take a baseline in OnEnable or Start, and their
 * later touch and trigger callbacks measure against it. The alert works the other way round: Awake
 * publishes an adapter through which callers reach the component, until OnDestroy withdraws it.
 */
#include "gameplay/kitchen/helpers/KitchenHelpers.h"

#include <algorithm>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/Missions.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "state/global/Global.h"

// --- StorageDetails ---------------------------------------------------------------------

void StorageDetails::Start() {
  engine::Transform* t = transform();
  // A slot without children leaves spriteRenderer unset, so code that reads it must allow for
  // null.
  if (t->childCount() > 0) spriteRenderer = t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

// --- StorageTimer -----------------------------------------------------------------------

void StorageTimer::OnEnable() {
  // Each enabling begins a new measurement, so a piece switched off and on again counts as
  // untouched.
  isMoved = false;
  startTime = engine::Time::time();
}

void StorageTimer::OnMouseDown() {
  auto* details = GetComponent<IngredientDetails>();
  if (details == nullptr || details->ID != kSausageId) return;
  endTime = engine::Time::time();
  const float lying = endTime - startTime;
  // Both bounds are exclusive and only the first touch since enabling can count: a touch after 5 s
  // passes, while one after 2 s sets isMoved and rules out another at 5 s.
  if (lying > 4.5f && lying < 6.0f && !isMoved) {
    Global::sausageKeepOnTableTimeInSec = 5;
    contracts::Get<contracts::Missions>().CheckMissions();
    startTime = 0;
  }
  isMoved = true;
}

// --- ScaleItem --------------------------------------------------------------------------

namespace {

constexpr int kPastaStreet = 0;
constexpr int kRedSauceEntry = 1;
constexpr float kScaleCap = 1.5f;

// The name of cooked red-sauce pasta at the level the player has bought.
std::string CookedRedPastaName() {
  // Level 0 stands when the catalogue has no such entry; a bought level of 2 gives
  // "Ingredient1_Cooked2".
  int level = 0;
  if (const IngredientUpgrade* entry =
          contracts::Get<contracts::UpgradeCatalogue>().ingredientUpgrade(kPastaStreet, kRedSauceEntry))
    level = entry->upgradeLevel;
  return "Ingredient1_Cooked" + std::to_string(level);
}

}  // namespace

void ScaleItem::Start() {
  engine::Transform* up = transform()->parent();
  parent = up ? up->gameObject() : nullptr;
  if (up) {
    OrignalScaleX = up->localScale().x;
    OrignalScaleY = up->localScale().y;
  }
  scaleFactor = 1.2f;
}

void ScaleItem::Entered(engine::GameObject* other) {
  if (Global::cityID != kPastaStreet || !parent || other == nullptr) return;
  // The whole name must match and is rebuilt on each entry, so pasta named for another level does
  // not grow the target.
  if (other->name() != CookedRedPastaName()) return;
  engine::Transform* t = parent->transform();
  // Growth works from the current scale, so entries with no exit between them compound: an axis
  // starting at 1.0 goes to 1.2, then 1.44, then stops at 1.5 instead of 1.728.
  const engine::Vector3 now = t->localScale();
  // The floor keeps a parent that was shrunk meanwhile from growing below
  // where it started; std::clamp needs lo <= hi, so the cap wins if the
  // start was already above it.
  scaleX = std::min(std::max(now.x * scaleFactor, OrignalScaleX), kScaleCap);
  scaleY = std::min(std::max(now.y * scaleFactor, OrignalScaleY), kScaleCap);
  t->set_localScale({scaleX, scaleY, now.z});
}

void ScaleItem::Left() {
  if (Global::cityID != kPastaStreet || !parent) return;
  engine::Transform* t = parent->transform();
  const engine::Vector3 now = t->localScale();
  if (now.x != OrignalScaleX && now.y != OrignalScaleY) t->set_localScale({OrignalScaleX, OrignalScaleY, now.z});
}

void ScaleItem::OnTriggerEnter(engine::Collider* other) { Entered(other ? other->gameObject() : nullptr); }
void ScaleItem::OnTriggerExit(engine::Collider*) { Left(); }
void ScaleItem::OnTriggerEnter2D(engine::Collider2D* other) { Entered(other ? other->gameObject() : nullptr); }
void ScaleItem::OnTriggerExit2D(engine::Collider2D*) { Left(); }

// --- TimeRemainingNotification ------------------------------------------------------------

namespace {

// Stands between the service registry and the component, so a call that arrives after the
// component is destroyed does nothing.
class TimeRemainingNotice final : public contracts::KitchenHelpers {
 public:
  explicit TimeRemainingNotice(TimeRemainingNotification* owner) : owner_(owner) {}
  void ShowNotification() override {
    if (owner_) owner_->ShowNotification();
  }

 private:
  engine::Ref<TimeRemainingNotification> owner_;
};

}  // namespace

void TimeRemainingNotification::Awake() {
  services_.Install<contracts::KitchenHelpers>(std::make_shared<TimeRemainingNotice>(this));
}

void TimeRemainingNotification::OnDestroy() { services_.RemoveAll(); }

void TimeRemainingNotification::ShowNotification() {
  if (timeAlert) {
    timeAlert->SetActive(true);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  }
  // The notice may be gone by the time the timer ends (scene change or
  // destroyed), so it is looked up again then.
  engine::Ref<engine::GameObject> alert = timeAlert;
  Utilities::Scheduler::Schedule(
      kShownSeconds, {},
      [alert] {
        if (alert) alert->SetActive(false);
      },
      /*canPause=*/false, /*deleteOnSceneChange=*/true);
}

// --- ArrangeSandwichItems -----------------------------------------------------------------

void ArrangeSandwichItems::OnEnable() {
  engine::Transform* t = transform();
  const int layers = std::min(kLayers, t->childCount());
  int shown = 0;
  for (int p = 0; p < layers; ++p)
    if (t->GetChild(p)->gameObject()->activeInHierarchy()) ++shown;
  // The stack starts 0.03 lower for each visible layer: with three shown, newY is -0.09 before any
  // table offset is added.
  newY = tempOffsetY * static_cast<float>(shown);

  contracts::SandwichKitchen& kitchen = contracts::Get<contracts::SandwichKitchen>();
  if (!kitchen.Present()) return;  // without the sandwich kitchen the layers keep their places
  const std::vector<float>& offX = kitchen.sandwich_Item_OffsetForX();
  const std::vector<float>& offY = kitchen.sandwich_Item_OffsetForY();
  // Goes from the highest index down while newY accumulates. With layers 0, 2 and 5 shown, layer 5
  // sits at -0.09 + offY[5], layer 2 adds offY[2] to that and layer 0 adds offY[0]. A hidden layer
  // adds nothing and so leaves no gap.
  for (int p = layers - 1; p >= 0; --p) {
    engine::Transform* layer = t->GetChild(p);
    if (!layer->gameObject()->activeInHierarchy()) continue;
    const auto i = static_cast<size_t>(p);
    if (i >= offX.size() || i >= offY.size()) continue;  // a short table leaves that layer where it is
    newY += offY[i];
    newX = offX[i];
    // Only layer 4 gets the extra 0.06 sideways; newX itself keeps the plain table value.
    layer->set_localPosition({p == 4 ? newX + 0.06f : newX, newY, 0});
  }
}
