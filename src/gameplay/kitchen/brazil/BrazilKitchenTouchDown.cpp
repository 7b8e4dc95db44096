// The Brazil kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either works a station (the
// induction cooker and the acaraje fryer start, the vatapa bowl tops the
// first plain acaraje, broth goes into the first free prep pan, pork and
// beans into the first pan that takes them, a finished pan goes onto the
// first free stove slot), collects a counter coin, or takes something into
// the hand: a feijoada pot itself (off its stove slot or out of the food
// warmer), or a copy of a lemonade glass, a shrimp bowl, a papaya-cream
// piece, a chard, orange or salsa portion, an acaraje with vatapa or a
// plate's dish. A touch on a customer while a finished item is marked as
// held offers it to that customer.
//
// The counter coins answer in every input mode; every other row only when
// items are moved by touch (SelectAndPut). During a lesson a row answers
// only at its own step, and a touch that did what the step asked moves the
// lesson on.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/brazil/BrazilTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "state/global/Global.h"

namespace {

using namespace braziltouch;

// The prep pan's content is its own ingredient record.
void SetContent(engine::GameObject* pan, int id) {
  auto* record = pan->GetComponent<IngredientDetails>();
  if (record == nullptr) record = pan->AddComponent<IngredientDetails>();
  record->ID = id;
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void TakeSide(engine::GameObject* bin, int id);
  void TakeAcaraje(engine::GameObject* acaraje);
  void TakePapayaCream(engine::GameObject* tray);
  void TakePot(engine::GameObject* pot, bool cooked);
  void LiftDish(engine::GameObject* place);
  void TopWithVatapa();
  void PourBroth();
  void AddToPan(const engine::GameObject* bin, Step from, Step to);
  void OntoStove(const std::string& name);

  // The prep pans the taps work on: one more than the prep table's level.
  int PrepPansInUse() const { return K::ApplianceLevel(K::kPrepTableEntry) + 1; }
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "CDPRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  if (name == "Main Beverage") {
    if (free) streetkitchen::HoldDrinkAs(k_, hit, K::kLemonadeId);
    return;
  }
  if (Contains(name, "OPS_")) {
    if (free) streetkitchen::HoldCrumpet(k_, hit, K::kShrimpId);
    return;
  }
  if (Contains(name, "OPSBowl_")) {
    if (!lesson::StepOrNone({Step::brazilStreetTapOnInductionCooker})) return;
    if (CrumpetPanmaker* cooker = CrumpetPanmaker::instance()) cooker->StartNow();
    lesson::SwapAt(Step::brazilStreetTapOnInductionCooker, Step::brazilStreetWaitForInductionCooker);
    return;
  }
  // An empty warmer slot only takes a pot on release.
  if (Contains(name, "Storage")) return;
  if (Contains(name, "DustBin")) {
    // With nothing in the hand the bin only checks its achievements.
    if (free) k_.HandleDustBin();
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "SpecialItem Parent") {
    if (free && Global::BrazilPapayaCreamCount() != 0) TakePapayaCream(hit);
    return;
  }
  if (name == "DeepFryer") {
    if (!lesson::StepOrNone({Step::brazilStreetTapOnFryer})) return;
    if (HandCutChipsFryer* fryer = HandCutChipsFryer::instance()) fryer->StartNow();
    lesson::SwapAt(Step::brazilStreetTapOnFryer, Step::brazilStreetWaitForFrying);
    return;
  }
  if (Contains(name, "VatapaBowl")) {
    if (!lesson::StepOrNone({Step::brazilStreetTapOnVattapa})) return;
    TopWithVatapa();
    PlaySfx(SoundState::SFX_PICK2);
    // The acaraje goes onto the first order's feijoada, which the player
    // cooks now: the kitchen is the player's until a feijoada is plated.
    if (lesson::At(Step::brazilStreetTapOnVattapa)) {
      lesson::Tutorial().HideInGameOnBoarding(Step::brazilStreetTapOnVattapa);
      lesson::Tutorial().set_onBoardingPlaying(false);
    }
    return;
  }
  if (Contains(name, "Chard_")) {
    if (free) TakeSide(k_.chardChunk.get(), K::kChardId);
    return;
  }
  if (Contains(name, "Oranges_")) {
    if (lesson::StepOrNone({Step::brazilStreetDragOrangeToPlate})) TakeSide(k_.orangesChunk.get(), K::kOrangeSliceId);
    return;
  }
  if (Contains(name, "Salsa_")) {
    if (free) TakeSide(k_.salsaChunk.get(), K::kSalsaId);
    return;
  }
  if (Contains(name, "Acaraje_")) {
    if ((free || lesson::At(Step::brazilStreetDragVattapaToPlate)) && IngredientOf(hit) == K::kAcarajeVatapaId)
      TakeAcaraje(hit);
    return;
  }
  if (name == "Pork") {
    if (lesson::StepOrNone({Step::brazilStreetTapOnPork}))
      AddToPan(hit, Step::brazilStreetTapOnPork, Step::brazilStreetTapOnBeans);
    return;
  }
  if (name == "Beans") {
    if (lesson::StepOrNone({Step::brazilStreetTapOnBeans}))
      AddToPan(hit, Step::brazilStreetTapOnBeans, Step::brazilStreetTapOnBowl);
    return;
  }
  if (name == "Broth") {
    if (lesson::StepOrNone({Step::brazilStreetTapOnBroth})) PourBroth();
    return;
  }
  if (Contains(name, "Cooking_Ingredient_")) {
    if (lesson::StepOrNone({Step::brazilStreetTapOnBowl})) OntoStove(name);
    return;
  }
  if (name == kCookedPot) {
    if (lesson::StepOrNone({Step::brazilStreetDragPotToPlate})) TakePot(hit, /*cooked=*/true);
    return;
  }
  // A burnt pot can be taken to the bin during any lesson step.
  if (name == kBurntPot) {
    TakePot(hit, /*cooked=*/false);
    return;
  }
  if (Contains(name, "Plate")) {
    if (lesson::StepOrNone({Step::brazilStreetDragPlateToCustomer})) LiftDish(hit);
  }
}

// A copy of the bin's portion (its first child) where the portion lies; the
// drag brings it to the finger. The bin keeps its portion.
void TouchDown::TakeSide(engine::GameObject* bin, int id) {
  engine::GameObject* portion = ChildAt(bin, 0);
  if (portion == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, portion);
  copy->SetActive(true);
  auto* record = copy->GetComponent<IngredientDetails>();
  if (record == nullptr) record = copy->AddComponent<IngredientDetails>();
  record->ID = id;
  PlaySfx(SoundState::SFX_PICK2);
}

// A topped acaraje's copy at the finger, at scale 1; the fryer plate's
// acaraje is drawn without its picture until the copy is used up or back.
void TouchDown::TakeAcaraje(engine::GameObject* acaraje) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, acaraje);
  SetScaleXY(copy->transform(), 1.0f, 1.0f);
  streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  streetkitchen::HeldToFinger(k_, copy);
  SetSpriteOn(acaraje, false);
}

// The tray keeps its remaining papaya cream as its last pieces; the piece is
// taken by that one rule (streetkitchen::DessertSlot), which its return
// reads too.
void TouchDown::TakePapayaCream(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::BrazilPapayaCreamCount())) return;
  if (auto* record = k_.selectedObject->GetComponent<ProductDetails>()) record->ID = K::kPapayaCreamId;
}

// The pot itself into the hand (a cooked one to the finger, a burnt one
// where it stands), drawn by itself: a stove slot hides its own picture
// meanwhile, a warmer slot its lid.
void TouchDown::TakePot(engine::GameObject* pot, bool cooked) {
  streetkitchen::TakeFromPanOrWarmer(k_, pot, cooked);
  SetSpriteOn(pot, true);
  if (FryingPanDetails* slot = StoveSlotOf(pot)) SetSpriteOn(slot->gameObject(), false);
}

// A plate place whose dish shows (a product's picture, or a picture on a
// shown dish) gives its dish; the place is drawn without its picture
// meanwhile.
void TouchDown::LiftDish(engine::GameObject* place) {
  engine::GameObject* dish = ChildAt(place, 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  const bool shows = (record != nullptr && !record->spriteName.empty()) || (HasSprite(dish) && dish->activeSelf());
  if (!shows) return;
  SetSpriteOn(place, false);
  k_.SelectItemFromSlab(dish);
}

// The first plain acaraje on the fryer plates in use gets its vatapa: its
// picture, its id and the price of both. One per touch.
void TouchDown::TopWithVatapa() {
  HandCutChipsFryer* fryer = HandCutChipsFryer::instance();
  if (fryer == nullptr) return;
  const int plates = K::ApplianceCapacity(K::kVattapaFryerEntry);
  for (int i = 0; i < plates; ++i) {
    engine::GameObject* acaraje = At(fryer->handCutChips, i);
    auto* record = acaraje != nullptr && acaraje->activeSelf() ? acaraje->GetComponent<IngredientDetails>() : nullptr;
    if (record == nullptr || record->ID != K::kAcarajeId) continue;
    streetkitchen::SetSprite(acaraje, SpriteAt(k_.AcarajeCooked, K::IngredientLevel(K::kVatapaEntry)));
    record->ID = K::kAcarajeVatapaId;
    record->price = streetkitchen::IngredientPrice(K::kStreet, K::kAcarajeEntry) +
                    streetkitchen::IngredientPrice(K::kStreet, K::kVatapaEntry);
    return;
  }
}

// Broth into the first prep pan in use that is neither out nor locked. None
// free: nothing happens, not even the sound.
void TouchDown::PourBroth() {
  for (int i = 0; i < PrepPansInUse(); ++i) {
    engine::GameObject* pan = At(k_.preparationPan, i);
    if (pan == nullptr || pan->activeSelf() || engine::ShownSelf(At(k_.prepPanLock, i))) continue;
    pan->SetActive(true);
    streetkitchen::SetSprite(pan, SpriteAt(k_.prepPanSprites, K::ApplianceLevel(K::kPrepTableEntry)));
    if (engine::GameObject* content = ChildAt(pan, 0)) {
      content->SetActive(true);
      streetkitchen::SetSprite(content, SpriteAt(k_.porkDishSprite.broth, K::IngredientLevel(K::kBrothEntry)));
    }
    SetContent(pan, K::kBrothId);
    lesson::SwapAt(Step::brazilStreetTapOnBroth, Step::brazilStreetTapOnPork);
    PlaySfx(SoundState::SFX_PICK1);
    return;
  }
}

// The bin's ingredient (its own record: pork or beans) goes into the first
// pan in use that holds broth without it; that pan is the touch's target
// whether or not it changes. No target: nothing happens, not even the sound.
void TouchDown::AddToPan(const engine::GameObject* bin, Step from, Step to) {
  const int offered = IngredientOf(bin);
  for (int i = 0; i < PrepPansInUse(); ++i) {
    engine::GameObject* pan = At(k_.preparationPan, i);
    if (pan == nullptr) continue;
    const int content = IngredientOf(pan);
    const bool holdsIt = (offered == K::kPorkId && content == K::kBrothPorkId) ||
                         (offered == K::kBeansId && content == K::kBrothBeansId);
    if (content == K::kEmptyPanId || content == K::kFejioadaId || holdsIt) continue;
    engine::GameObject* look = ChildAt(pan, 0);
    if (content == K::kBrothId && offered == K::kPorkId) {
      SetContent(pan, K::kBrothPorkId);
      streetkitchen::SetSprite(look, SpriteAt(k_.porkDishSprite.broth_Pork, K::IngredientLevel(K::kPorkEntry)));
    } else if (content == K::kBrothId && offered == K::kBeansId) {
      SetContent(pan, K::kBrothBeansId);
      streetkitchen::SetSprite(look, SpriteAt(k_.porkDishSprite.broth_beans, K::IngredientLevel(K::kBeansEntry)));
    } else if ((content == K::kBrothPorkId && offered == K::kBeansId) ||
               (content == K::kBrothBeansId && offered == K::kPorkId)) {
      SetContent(pan, K::kFejioadaId);
      streetkitchen::SetSprite(look, SpriteAt(k_.porkDishSprite.broth_Beans_Pork, k_.fejioadaLevel));
    }
    lesson::SwapAt(from, to);
    PlaySfx(SoundState::SFX_PICK1);
    return;
  }
}

// A finished prep pan ("Cooking_Ingredient_" and its digit 1 to 3) goes into
// the pot of the first free stove slot in use, which starts cooking it; the
// prep pan is put away (it keeps its content and counts as free for the
// next broth). A pan not finished, or no slot free: nothing happens.
void TouchDown::OntoStove(const std::string& name) {
  const int index = Contains(name, "1") ? 0 : Contains(name, "2") ? 1 : Contains(name, "3") ? 2 : -1;
  engine::GameObject* pan = At(k_.preparationPan, index);
  if (pan == nullptr || IngredientOf(pan) != K::kFejioadaId) return;
  const int slots = K::ApplianceCapacity(K::kStoveEntry);
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = At(k_.fryingPan, i);
    if (slot == nullptr || !slot->gameObject()->activeSelf()) continue;
    auto* details = slot->GetComponent<FryingPanDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    pan->SetActive(false);
    if (engine::GameObject* pot = ChildAt(slot->gameObject(), 0)) {
      pot->SetActive(true);
      streetkitchen::SetSprite(pot, SpriteAt(k_.prepPanSprites, K::ApplianceLevel(K::kPrepTableEntry)));
      if (auto* sprite = SpriteOf(pot)) sprite->set_sortingOrder(kPotOrder);
      if (engine::GameObject* stew = ChildAt(pot, 3)) {
        streetkitchen::SetSprite(stew, SpriteAt(k_.porkDishSprite.broth_Beans_Pork, k_.fejioadaLevel));
        if (auto* sprite = SpriteOf(stew)) sprite->set_sortingOrder(kStewOrder);
        stew->SetActive(true);
      }
    }
    SetSpriteOn(slot->gameObject(), true);
    details->isEmpty = false;
    details->set_enabled(true);
    details->startNow();
    lesson::SwapAt(Step::brazilStreetTapOnBowl, Step::brazilStreetWaitForFry);
    PlaySfx(SoundState::SFX_PICK3);
    return;
  }
}

// The end of every touch down that did not stop: the held item drawn over
// the counter (a glass and a papaya-cream piece with their delivery
// pictures, a dish's layers over it, a pot's stew over the pot), the return
// sounds due again and the flight's end moved to where the item is now.
void TouchDown::Tail() {
  engine::GameObject* held = k_.selectedObject.get();
  if (held != nullptr && IsDishName(held->name())) DrawDishLayers(held);
  auto picture = [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* item = k_.selectedObject.get();
    if (item == nullptr || item->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage") return SpriteAt(k_.lemonadeDeliverySprites, K::ProductLevel(K::kLemonadeEntry));
    // The piece shows as bought, in every mode.
    if (name == "SpecialItem2")
      return SpriteAt(k_.papayaCreamDeliverySprite, K::BoughtProductLevel(K::kPapayaCreamEntry));
    return nullptr;
  };
  streetkitchen::EndTouchDown(k_, kHeldOrder, picture);
  if (held != nullptr) DrawCarriedStew(held);
}

}  // namespace

void BrazilKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// A copy of the plate's dish taken into the hand; the dish hides as the held
// source. A dish with a picture is drawn over the counter, its layers over
// it, and the plate's pick sound plays.
void BrazilKitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item->transform(), SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kDraggedCopyOrder);
  if (IsDishName(copy->name())) DrawDishLayers(copy);
}
