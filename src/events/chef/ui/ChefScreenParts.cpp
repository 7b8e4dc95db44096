/*
 * Small helpers that the chef challenges' handlers call to change what is on screen, play sounds
 * and apply the Tasty Pastry's effects. The view helpers check that their object is alive before
 * touching it, so a handler may pass a reference its layout left empty. Sound, screen and customer
 * calls fetch their manager on the spot and do nothing when there is none. Nothing is remembered
 * between calls: the effects land in the objects passed in, the menu system and the customer
 * handler.
 */
#include "events/chef/ui/ChefScreenParts.h"

#include <algorithm>
#include <optional>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "events/chef/ChefParticles.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"

namespace events::chef::ui::parts {

// Reads the object's own active flag, so a popup under a hidden parent still counts as shown; an
// empty or destroyed reference counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& go) { return engine::IsAlive(go.get()) && go->activeSelf(); }
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::IsAlive(go.get())) go->SetActive(shown);
}
// Only the direct parent is switched along with the object; ancestors above it keep their state.
void ShowWithParent(engine::GameObject* go, bool shown) {
  if (!engine::IsAlive(go)) return;
  if (engine::GameObject* parent = go->parentObject()) parent->SetActive(shown);
  go->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::IsAlive(text.get())) text->set_text(value);
}
void SetFill(const engine::Ref<engine::ui::Image>& image, float fill) {
  if (engine::IsAlive(image.get())) image->set_fillAmount(fill);
}

// Switching off and on again restarts the object, and one that was hidden ends up shown.
void Replay(const engine::Ref<engine::GameObject>& go) {
  if (!engine::IsAlive(go.get())) return;
  go->SetActive(false);
  go->SetActive(true);
}

void ShowPastryCount(const engine::Ref<engine::ui::Text>& countText, const engine::Ref<engine::GameObject>& badge,
                     const engine::Ref<engine::GameObject>& plus, int count) {
  // The number is written in both cases, while badge and plus exclude each other: a count of 1
  // shows the badge, 0 shows the plus.
  SetText(countText, std::to_string(count));
  Show(badge, count >= 1);
  Show(plus, count < 1);
}

void PlayPastryAttention(const engine::Ref<engine::GameObject>& button,
                         const engine::Ref<engine::GameObject>& refillPopup, bool play) {
  // The popup blocks only a start. A stop goes through while it is up, or the button would go on
  // moving behind it.
  if (play && Shown(refillPopup)) return;
  if (!engine::IsAlive(button.get())) return;
  if (auto* animator = button->GetComponent<engine::Animator>()) animator->set_enabled(play);
  // Disabling the animator leaves the button at whatever scale its last frame had, so the size is
  // put back by hand.
  if (!play) button->transform()->set_localScale({1, 1, 1});
}

void PlaySfx(SoundState sound) {
  if (SoundManager* manager = SoundManager::instance()) manager->PlaySFX(sound, false);
}
void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }
void MuteEffects(bool mute) {
  if (SoundManager* manager = SoundManager::instance()) manager->MuteAllSFXFromList(mute);
}

void CloudSave() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }

// Empty without a menu system, so ScreenIs() then answers false for whichever state is asked
// about.
std::optional<StateID> Screen() {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return std::nullopt;
  return host->CurrentStateID();
}
bool ScreenIs(StateID id) { return Screen() == id; }

bool IconLessonMustWait() { return contracts::Get<contracts::CityMapLive>().HoldsAnIconLesson(); }
void ChangeScreen(StateID id, bool fromBack) {
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(id, fromBack);
}

void StartPastryTrails(ChefParticleHandler& particles, const engine::GameObject* button) {
  engine::Transform* start = particles.trailStartPosition.get();
  if (engine::Camera* camera = engine::Camera::main(); start && camera) {
    // From the button's middle; without it, from the street's left edge.
    engine::Vector2 from{0.06f * static_cast<float>(engine::Screen::width()),
                         0.62f * static_cast<float>(engine::Screen::height())};
    // A button at x 100 with a width of 40 starts the trails at x 120.
    if (const std::optional<engine::Rect> shown = button ? engine::ui::ScreenRectOf(button) : std::nullopt)
      from = {shown->x + shown->width / 2, shown->y + shown->height / 2};
    engine::Vector3 at = camera->ScreenToWorldPoint({from.x, from.y, 10.0f});
    at.z = 0.0f;
    start->set_position(at);
  }
  // Stands outside the camera check: without a camera or a start object the burst still plays, and
  // only the start position is left as it was.
  particles.SetTastyPastryButtonClickParticle();
}

// The level clock's start moved by `seconds`: later is more time left.
void MoveLevelClock(float seconds) {
  // The start never drops below zero: 3 moved by -5 gives 0, while 3 moved by 10 gives 13.
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime = std::max(0.0f, customers->startTime + seconds);
}

// The Tasty Pastry's gift to the customers standing at the counter: their
// patience full again. One still walking in or already leaving keeps its own.
void RefillStandingCustomersPatience() {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  for (const engine::Ref<engine::GameObject>& slot : handler->Customers) {
    engine::GameObject* go = slot.get();
    auto* customer = engine::IsAlive(go) ? go->GetComponent<MoveCustomer>() : nullptr;
    if (!customer || customer->isComing || customer->isGoing || customer->customerDetail.empty() ||
        !customer->customerDetail[0])
      continue;
    customer->set_customerMood(CustomerMoods::WALK);
    customer->increaseBy = 1.0f;
    // The customer's number is the index of its entry in the level's list, where the full patience
    // is read. A number outside the list leaves the waiting time as it is, but the mood and the
    // bar are still reset.
    const int n = customer->customerNumber;
    if (n >= 0 && n < static_cast<int>(handler->customerDetailsForTotal.size()) &&
        handler->customerDetailsForTotal[static_cast<size_t>(n)])
      customer->customerDetail[0]->waitingTime = handler->customerDetailsForTotal[static_cast<size_t>(n)]->waitingTime;
    if (engine::Transform* bar = customer->waitingBar.get()) {
      engine::Vector3 scale = bar->localScale();
      scale.y = 1.0f;
      bar->set_localScale(scale);
    }
    if (engine::GameObject* like = customer->LikeObjForSuperChef.get())
      if (auto* animator = like->GetComponent<engine::Animator>()) animator->Rebind();
  }
}

void TakeSetting(int& setting, int value, int fallback, const char* event, const char* key) {
  // With a fallback of 10, a value of 7 is taken silently, while 0 or -2 gives 10 and an error in
  // the log.
  setting = value > 0 ? value : fallback;
  if (value <= 0)
    engine::Log::Error(std::string("[") + event + "] the event data's \"" + key + "\" is " + std::to_string(value) +
                       "; using " + std::to_string(fallback));
}

}  // namespace events::chef::ui::parts
