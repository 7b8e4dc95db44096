// The sandwich kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (counter
// coins, a bread slice straight onto the first free plate, the soup pot, the
// dust bin) or takes a copy into the hand: of a topping tray (the tray
// stays), of a cola cup, a soup bowl or a cookie (their source is hidden
// meanwhile), or of a plate's or the grill's sandwich. Also here: the
// drawing order of a held sandwich's layers.
//
// Names embed the street's current upgrade levels, so a touch on a tray of
// another level is a touch on nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/sandwich/SandwichTouch.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace sandwichtouch;

namespace {

using streetkitchen::RecordTouchPoint;
using streetkitchen::TakeCopy;

// Counter coins flying to the HUD per collection.
constexpr int kFlyingCoins = 10;
// A cheese, avocado or tomato copy is carried this much smaller than its
// tray, on x and y; so is a cola cup.
constexpr float kCarriedShrink = 0.4f;
// The fourth coin of a quick run clears the coin mission.
constexpr int kCoinsInRun = 4;
// The first eight children of a sandwich are its layer slots, 7 the lowest.
constexpr int kLayerSlots = 8;

// The world point of the press on the main camera; `fallback` without one.
engine::Vector3 PressPoint(const K& k, engine::Vector3 fallback) {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(k.mousePositionPressed) : fallback;
}

void Shrink(engine::Transform* t, float by) {
  const engine::Vector3 s = t->localScale();
  SetScaleXY(t, s.x - by, s.y - by);
}

void Tilt(engine::Transform* t) { t->set_localRotation(engine::Quaternion::Euler(0, 0, kCarriedTilt)); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void CollectCoin(engine::GameObject* coin);
  void CountCoinRun();
  void PlatePick(engine::GameObject* plate);
  void BreadOntoPlate(engine::GameObject* bread);
  void TakeTopping(int entry);
  void TakeCola(engine::GameObject* cup);
  void TakeSoup(engine::GameObject* bowl);
  void ServeFromSource(engine::GameObject* customer);
  void TakeCookie(engine::GameObject* tray);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "RefillCookiesButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg})) CollectCoin(hit);
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Plate")) {
    PlatePick(hit);
  } else if (name == TrayName(K::kBread)) {
    BreadOntoPlate(hit);
  } else if (const int entry = ToppingEntryIn(name); entry >= 0 && name == TrayName(entry)) {
    TakeTopping(entry);
  } else if (Contains(name, "DustBin")) {
    // Nothing is held: the bin only checks its achievements.
    k_.HandleDustBin();
  } else if (name == "Main Beverage") {
    TakeCola(hit);
  } else if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakeSoup(hit);
  } else if (Contains(name, "Customer")) {
    ServeFromSource(hit);
  } else if (name == "Appetizer_Raw") {
    if (PotatoWedgesManager* pot = PotatoWedgesManager::instance()) pot->StartNow();
  } else if (name == "SpecialItem Parent") {
    if (Global::CookiesCount() != 0) TakeCookie(hit);
  } else if (Contains(name, "Item")) {
    // Only a grilled or burnt sandwich leaves the grill.
    auto* record = hit->GetComponent<ProductManager>();
    if (record != nullptr && (record->isItemPrepared || record->isSandwichBurned))
      k_.SelectItemFromGrill(hit->transform());
  }
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& held) -> engine::SpritePtr {
    if (held == "Main Beverage") return SpriteAt(k_.colaDeliverySprite, K::ProductLevel(K::kColaEntry));
    // The cookie's picture follows the level bought, also in super-chef mode.
    if (held == "SpecialItem2")
      return SpriteAt(k_.cookiesDeliverySprite,
                      streetkitchen::StreetLevels(K::kStreet).BoughtProduct(K::kCookiesEntry));
    return nullptr;
  });
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingCoins = kFlyingCoins;
  pickUp.onBooked = [this](const streetkitchen::CollectedCoins&) { CountCoinRun(); };
  if (!streetkitchen::CollectCounterCoins(coin, pickUp)) return;
  streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
}

// Four coins picked within the mission's window, counted from the first of
// the run, clear the coin mission; a coin later than that starts a new run.
void TouchDown::CountCoinRun() {
  const float now = engine::Time::time();
  const float window = contracts::Get<contracts::Missions>().TargetTimeForMissionCoinPack();
  if (now - k_.coinPickStartTime > window) {
    k_.coinIndex = 0;
    k_.coinPickStartTime = now;
  } else if (k_.coinIndex == 0) {
    k_.coinPickStartTime = now;
  }
  const int before = k_.coinIndex;
  k_.coinIndex += 1;
  if (before == kCoinsInRun - 1 && now - k_.coinPickStartTime <= window) {
    Global::is4CoinsPickedInASec = true;
    contracts::Get<contracts::Missions>().CheckMissions();
  }
}

void TouchDown::PlatePick(engine::GameObject* plate) {
  engine::GameObject* item = ChildAt(plate, 0);
  auto* record = ComponentOf<ProductManager>(item);
  // An empty plate gives nothing.
  if (record == nullptr || (record->spriteName.empty() && record->productID == -1)) return;
  if (auto* picture = SpriteOf(item); picture != nullptr && picture->sprite()) SetSpriteOn(plate, false);
  k_.SelectItemFromSlab(item->transform());
}

void TouchDown::BreadOntoPlate(engine::GameObject* bread) {
  auto* details = bread->GetComponent<IngredientDetails>();
  if (details == nullptr) return;
  const int plates = K::ApplianceCapacity(K::kPlates);
  for (int i = 0; i < plates; ++i) {
    engine::Transform* plate = At(k_.slab, i);
    if (plate == nullptr || !plate->gameObject()->activeSelf()) continue;
    auto* plateDetails = plate->GetComponent<PlateDetails>();
    if (plateDetails == nullptr || !plateDetails->isEmpty || !plateDetails->isUnlocked) continue;
    engine::GameObject* item = ChildNamed(plate->gameObject(), "Item");
    auto* record = ComponentOf<ProductManager>(item);
    if (record == nullptr) continue;
    plateDetails->isEmpty = false;
    record->canPutIngredients = true;
    PlateComposition::SetPlateItemsForSandwichStreet(*record, details->ID);
    PlaySfx(SoundState::SFX_BREAD_ON_PLATE);
    // The shown layers stacked from the lowest slot up.
    float height = 0;
    engine::Transform* stack = item->transform();
    for (int slot = kLayerSlots - 1; slot >= 0; --slot) {
      if (slot >= stack->childCount()) continue;
      engine::Transform* layer = stack->GetChild(slot);
      if (!layer->gameObject()->activeInHierarchy()) continue;
      const auto index = static_cast<size_t>(slot);
      height += index < k_.sandwich_Item_OffsetForY.size() ? k_.sandwich_Item_OffsetForY[index] : 0.0f;
      layer->set_localPosition({0, height, 0});
    }
    // The bread is on the plate already: the second offer adds nothing and
    // only settles the plate's record again.
    PlateComposition::SetPlateItemsForSandwichStreet(*record, details->ID);
    PlaySfx(SoundState::SFX_BREAD_ON_PLATE);
    return;
  }
}

void TouchDown::TakeTopping(int entry) {
  const std::vector<engine::Ref<engine::GameObject>>* templates = Templates(k_, entry);
  engine::GameObject* tray = templates != nullptr ? At(*templates, K::IngredientLevel(entry)) : nullptr;
  if (tray == nullptr) return;
  engine::GameObject* copy = TakeCopy(k_, tray);
  // The slices that would hide the plate under the finger are carried smaller.
  if (entry == K::kCheese || entry == K::kAvocado || entry == K::kTomato) Shrink(copy->transform(), kCarriedShrink);
  if (entry == K::kCheese) SetSpriteOn(copy, true);
  streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeCola(engine::GameObject* cup) {
  streetkitchen::HoldDrink(k_, cup, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  if (engine::GameObject* copy = k_.selectedObject.get()) {
    Shrink(copy->transform(), kCarriedShrink);
    streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  }
}

void TouchDown::TakeSoup(engine::GameObject* bowl) {
  RecordTouchPoint(k_);
  engine::GameObject* copy = engine::Instantiate(bowl, bowl->transform()->position(), engine::Quaternion::identity());
  SetScaleXY(copy->transform(), 1.0f, 1.0f);
  streetkitchen::Hand::Of(k_).Pick(copy);
  copy->set_name("Appetizer");
  Tilt(copy->transform());
  copy->transform()->set_position(PressPoint(k_, copy->transform()->position()));
  k_.itemSelected = bowl;
  k_.isItemSelected = true;
  SetSpriteOn(bowl, false);
  SetSpriteOn(engine::ParentOf(bowl), false);
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
  if (lesson::PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    lesson::Swap(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
}

// A source item still in use without a copy in the hand (its copy was let
// go as the level ended): a touch on the customer serves it from there.
void TouchDown::ServeFromSource(engine::GameObject* customer) {
  if (!k_.isItemSelected) return;
  streetkitchen::OfferSourceOnPress(k_, customer, [this] { ShowSourceAgain(k_); });
}

void TouchDown::TakeCookie(engine::GameObject* trayObject) {
  SpecialItem2* tray = trayObject->GetComponent<SpecialItem2>();
  if (tray == nullptr) tray = SpecialItem2::instance();
  // The piece the tray hands out next, by its one rule (the same rule puts
  // the piece and its shadow back).
  const int index = tray != nullptr ? tray->NextPieceIndex() : 0;
  engine::GameObject* piece = ChildAt(trayObject, index);
  if (piece == nullptr) return;
  engine::GameObject* copy = TakeCopy(k_, piece);
  copy->set_name("SpecialItem2");
  if (tray != nullptr) tray->selectedPeace = piece;
  Tilt(copy->transform());
  copy->transform()->set_position(PressPoint(k_, copy->transform()->position()));
  PlaySfx(SoundState::SFX_SELECT_APPETIZER);
  SetScaleXY(copy->transform(), 1.0f, 1.0f);
  k_.itemSelected = piece;
  k_.isItemSelected = true;
  SetSpriteOn(piece, false);
  if (tray != nullptr) {
    streetkitchen::Show(At(tray->shadowObj, index), false);
    if (index + 1 < static_cast<int>(tray->shadowObj.size())) streetkitchen::Show(At(tray->shadowObj, index + 1), true);
  }
  k_.canMatchWithCustomers = true;
}

}  // namespace

void SandwichKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void SandwichKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  if (selectedObject || item == nullptr) return;
  RecordTouchPoint(*this);
  engine::GameObject* copy = engine::Instantiate(item->gameObject());
  streetkitchen::Hand::Of(*this).Pick(copy);
  engine::GameObject* plate = engine::ParentOf(item->gameObject());
  if (auto* record = copy->GetComponent<ProductManager>(); record != nullptr && record->isItemPrepared) {
    if (auto* picture = SpriteOf(plate); picture != nullptr && picture->sprite()) {
      PlaySfx(SoundState::SFX_PLATE_PICK_UP);
      picture->set_enabled(false);
    }
    // A grilled sandwich is carried on its plate.
    streetkitchen::SetSprite(copy, basePlateSprite);
  }
  copy->transform()->set_position(item->position());
  streetkitchen::Hand::Of(*this).RememberScale(item);
  itemSelected = item->gameObject();
  item->gameObject()->SetActive(false);
  isItemSelected = true;
  canMatchWithCustomers = true;
  auto* picture = SpriteOf(copy);
  if (picture == nullptr || !picture->sprite()) return;
  playPlatePutDownSound = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
  ChangeSortingOrder();
}

void SandwichKitchenManager::SelectItemFromGrill(engine::Transform* item) {
  if (!selectedObject && item != nullptr && item->gameObject()->activeSelf()) {
    engine::GameObject* copy = streetkitchen::LiftDish(*this, item);
    // The sandwich leaves the grill on a plate of its own.
    if (engine::IsAlive(basePlateObj.get())) {
      engine::GameObject* plate = engine::Instantiate(basePlateObj.get(), copy->transform(), false);
      plate->set_name("BasePlate");
      plate->SetActive(true);
      plate->transform()->set_localPosition({0, 0, 0});
      plate->transform()->set_localScale({1, 1, 1});
      streetkitchen::SetSprite(plate, basePlateSprite);
    }
    if (auto* slot = ParentComponent<FryingPanDetails>(item->gameObject())) {
      slot->isIngredientInHand = true;
      PlaySfx(SoundState::SFX_ITEM_PICK_FROM_OVEN);
      SetSpriteOn(item->gameObject(), false);
      for (int i = 0; i < item->childCount(); ++i) {
        engine::GameObject* layer = item->GetChild(i)->gameObject();
        if (layer->activeSelf()) SetSpriteOn(layer, false);
      }
    }
  }
  canMatchWithCustomers = true;
  if (auto* picture = SpriteOf(selectedObject.get())) {
    // The "BasePlate" child shows the plate.
    picture->set_enabled(false);
    ChangeSortingOrder();
  }
}

void SandwichKitchenManager::ChangeSortingOrder() { OrderSandwichLayers(selectedObject.get()); }
