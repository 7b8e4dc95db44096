// The taco kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. The empanada oven, the rice maker and the
// chips maker start on a tap, a taco maker with a raw tortilla starts
// cooking, a counter coin is collected. When items are moved by touch
// (SelectAndPut) the press then takes something into the hand: a copy of a
// plate's dish, of a topping, of an empanada, a rice portion, a chips plate
// or a flan piece, a cooked taco's copy or a burnt taco itself; a press on
// the plate stack sets out a clean plate, one on a customer offers a
// finished item still marked as held. While a lesson plays only the rows of
// its step act, except in a super-chef level.
//
// Main thread only.

#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Tutorial.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlaceLift.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/taco/TacoTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tacotouch;

// Copies taken to the finger are carried at this size.
constexpr float kCarryScale = 0.8f;

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void StationTap(engine::GameObject* hit, const std::string& name);
  void ItemPick(engine::GameObject* hit, const std::string& name);
  void Tail();

  void StartMachine(bool& flag);
  void CollectCoin(engine::GameObject* coin);
  void TapMaker(engine::GameObject* hit);
  void SetOutPlate(engine::GameObject* stock);
  engine::GameObject* CopyToFinger(engine::GameObject* source, const char* name, float scale);
  void TakeCookedTaco(engine::GameObject* taco, const char* name, SoundState sound);
  void TakeBurntTaco(engine::GameObject* taco, SoundState sound);
  void TakeFlan(engine::GameObject* tray);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "RefillFlanButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  StationTap(hit, name);
  // A station's name matches no item pick.
  if (k_.inputType == InputType::SelectAndPut) ItemPick(hit, name);
  Tail();
}

// The stations that answer a tap in every input mode; the first row whose
// name matches decides, also when its gate then fails.
void TouchDown::StationTap(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "EmpanadaOven")) {
    if (!Gate({Step::customerEmpanadaIntro})) return;
    StartMachine(K::startEmpanadaOven);
    if (!Global::isSuperChefGameMode && lesson::At(Step::customerEmpanadaIntro)) {
      contracts::Tutorial& tutorial = lesson::Tutorial();
      tutorial.HideInGameOnBoarding(Step::customerEmpanadaIntro);
      tutorial.set_disableTimer(false);
      streetkitchen::RestartCustomerClock();
      tutorial.set_currentBoardingID(Step::defaultID);
      Global::set_tacoLevel18OnBoardingDone(true);
      k_.EnableDustBinCollider();
    }
  } else if (Contains(name, "MexicanRice") && !Contains(name, "MexicanRice_Picker")) {
    if (Gate({Step::TapOnRiceCookerToStartCooking})) StartMachine(K::startMexicanRiceCooker);
  } else if (Contains(name, "TortillaChipsMaker")) {
    if (!Gate({Step::TapOnChipsMaker}) || !(Global::tacoSecondCustomerCame() || Global::isSuperChefGameMode)) return;
    StartMachine(K::startChipsMaker);
    if (!Global::isSuperChefGameMode) lesson::SwapAt(Step::TapOnChipsMaker, Step::WaitForChipsToCook);
  } else if (name == "Coin_Gold") {
    if (Gate({Step::firstEarningMsg, Step::CollectCoinsTaco})) CollectCoin(hit);
  } else if (Contains(name, "TacoMaker")) {
    TapMaker(hit);
  }
}

// The appetizer machine whose request `flag` is starts (the machine clears it).
void TouchDown::StartMachine(bool& flag) {
  flag = true;
  if (PotatoWedgesManager* machines = PotatoWedgesManager::instance()) machines->StartNow();
}

// A coin left on the counter: booked (the shared pick-up checks the coin's
// place and customer before it books anything), then the coin lessons end.
void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp) && lesson::Playing() &&
      lesson::Tutorial().currentBoardingID() != Step::CollectCoinsTaco)
    streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
  if (!lesson::At(Step::CollectCoinsTaco)) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  tutorial.set_disableTimer(false);
  tutorial.HideInGameOnBoarding(Step::CollectCoinsTaco);
  streetkitchen::RestartCustomerClock();
  tutorial.set_spawnSecondCustomerForOnBoarding(true);
  tutorial.set_currentBoardingID(Step::defaultID);
  k_.EnableDustBinCollider();
}

// An empty maker refuses the tap; one holding a raw tortilla starts cooking.
void TouchDown::TapMaker(engine::GameObject* hit) {
  auto* maker = hit->GetComponent<TacoCooking>();
  if (maker == nullptr) return;
  if (maker->cookerState == TacoCooking::e_cookerState::empty) {
    PlaySfx(SoundState::SFX_NEGATIVECOOKER_TACO);
  } else if (maker->cookerState == TacoCooking::e_cookerState::raw_ready &&
             Gate({Step::TapOnHardShellTacoMaker, Step::tapOnBowlTacoMaker})) {
    lesson::SwapAt(Step::TapOnHardShellTacoMaker, Step::WaitFortacoToBeReady);
    lesson::SwapAt(Step::tapOnBowlTacoMaker, Step::tacoBowlMakerEnding);
    maker->StartCooking();
  }
}

// What a press takes into the hand; the first row whose name matches
// decides, also when its gate then fails.
void TouchDown::ItemPick(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk") && !Contains(name, "Empanada_Plate")) {
    if (Gate({Step::TacoIsReadyToServe, Step::ChipsIsReadyToServe})) streetkitchen::LiftDishOffPlace(k_, hit);
  } else if (Contains(name, "PlateChunk")) {
    if (Gate({Step::TapOnPlates, Step::TapOnPlates2})) SetOutPlate(hit);
  } else if (Contains(name, "PlainTortilla")) {
    if (!Gate({Step::DragPlainTortilla, Step::dragPlainTortillaOnBowlTacoMaker})) return;
    engine::GameObject* chunk = k_.ingredient_PlainTortilla_Chunk.get();
    if (chunk == nullptr) return;
    engine::GameObject* copy = streetkitchen::TakeCopy(k_, chunk);
    streetkitchen::SetSprite(copy, LevelPicture(k_.tortillaPicker, K::IngredientLevel(K::kPlainTortillaEntry)));
    copy->transform()->set_localScale({1, 1, 1});
    streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
    PlaySfx(SoundState::SFX_PLAINTORILLA_TACO_PICK);
    lesson::SwapAt(Step::DragPlainTortilla, Step::ReleasePlainTortilla);
    lesson::SwapAt(Step::dragPlainTortillaOnBowlTacoMaker, Step::dragPlainTortillaOnBowlTacoMakerAgain);
  } else if (Contains(name, "Guacamole")) {
    if (!Gate({Step::TapOnGuacamole, Step::DragGuacamoleOnChips}) || !k_.ingredient_Guacamole_Picker) return;
    streetkitchen::TakeCopy(k_, k_.ingredient_Guacamole_Picker.get());
    PlaySfx(SoundState::SFX_GLUCOMOLE_TACO_PICK);
    lesson::SwapAt(Step::TapOnGuacamole, Step::DragGuacamoleOnPlate);
    lesson::SwapAt(Step::DragGuacamoleOnChips, Step::ReleaseGuacamoleOnChips);
  } else if (Contains(name, "Salsa")) {
    if (!Gate() || !k_.ingredient_Salsa_Picker) return;
    streetkitchen::TakeCopy(k_, k_.ingredient_Salsa_Picker.get());
    PlaySfx(SoundState::SFX_SALSA_TACO_PICK);
  } else if (Contains(name, "Cheese")) {
    if (!Gate()) return;
    engine::GameObject* chunk = At(k_.ingredient_Cheese_Chunk, K::IngredientLevel(K::kCheeseEntry));
    engine::GameObject* picker = ChildAt(chunk, 0);
    if (picker == nullptr) return;
    engine::GameObject* copy = streetkitchen::TakeCopy(k_, picker);
    copy->transform()->set_position(chunk->transform()->position());
    PlaySfx(SoundState::SFX_CHEESE_TACO_PICK);
  } else if (Contains(name, "RefriedBeans")) {
    if (!Gate() || !k_.ingredient_Refriedbeans_Picker) return;
    streetkitchen::TakeCopy(k_, k_.ingredient_Refriedbeans_Picker.get());
    PlaySfx(SoundState::SFX_REFRIED_BEANS_TACO_PICK);
  } else if (Contains(name, "Empanada_Plate")) {
    if (!Gate()) return;
    CopyToFinger(hit, kEmpanadaCopy, kCarryScale);
    SetSpriteOn(hit, false);
    SetSpriteOn(ChildAt(hit, 0), false);
    PlaySfx(SoundState::SFX_EMPANANDA_OVEN__TACO_PICK);
  } else if (Contains(name, "MexicanRice_Picker")) {
    if (!Gate({Step::DragMexicanRiceOnPlate})) return;
    CopyToFinger(hit, kRiceCopy, kCarryScale);
    engine::GameObject* bowl = engine::ParentOf(hit);
    SetSpriteOn(bowl, false);
    for (int i = 0; bowl != nullptr && i < bowl->transform()->childCount(); ++i)
      SetSpriteOn(bowl->transform()->GetChild(i)->gameObject(), false);
    PlaySfx(SoundState::SFX_PLATE_PICK_UP);
    lesson::SwapAt(Step::DragMexicanRiceOnPlate, Step::DragMexicanRiceOnPlate2);
  } else if (Contains(name, "NachoItem")) {
    if (!Gate({Step::ChipsIsReadyToServe})) return;
    CopyToFinger(hit, kChipsCopy, kCarryScale);
    SetSpriteOn(hit, false);
    for (int i = 0; i < hit->transform()->childCount(); ++i)
      SetSpriteOn(hit->transform()->GetChild(i)->gameObject(), false);
    PlaySfx(SoundState::SFX_PLATE_PICK_UP);
  } else if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
  } else if (name == "SpecialItem Parent") {
    if (Global::TacoFlanCount() != 0 && Gate()) TakeFlan(hit);
  } else if (name == "Taco_Cooked") {
    if (!Gate({Step::DragTacoOnPlate})) return;
    TakeCookedTaco(hit, kHardTacoCopy, SoundState::SFX_HARD_SHELL_TACO_PICK);
    lesson::SwapAt(Step::DragTacoOnPlate, Step::DragTacoOnPlate2);
  } else if (name == "Taco_Burned") {
    if (Gate()) TakeBurntTaco(hit, SoundState::SFX_HARD_SHELL_TACO_PICK);
  } else if (name == "BowlTaco_Cooked") {
    if (Gate()) TakeCookedTaco(hit, kBowlTacoCopy, SoundState::SFX_BOWL_SHELL_TACO_PICK);
  } else if (name == "BowlTaco_Burned") {
    if (!Gate()) return;
    TakeBurntTaco(hit, SoundState::SFX_BOWL_SHELL_TACO_PICK);
    streetkitchen::SetSprite(hit, k_.bowlTacoBurnedPickerImg.sprite);
  }
}

// A copy of `source` named `name`, carried at `scale` at the finger; the
// source is held (hidden by the caller) and offered to customers.
engine::GameObject* TouchDown::CopyToFinger(engine::GameObject* source, const char* name, float scale) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, source);
  SetScaleXY(copy->transform(), scale, scale);
  copy->set_name(name);
  streetkitchen::HeldToFinger(k_, copy);
  k_.itemSelected = source;
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  return copy;
}

// A cooked taco's copy at the finger, its maker told the taco is in the
// hand; it goes on a plate first, so it is not offered to customers.
void TouchDown::TakeCookedTaco(engine::GameObject* taco, const char* name, SoundState sound) {
  CopyToFinger(taco, name, kCarryScale);
  k_.canMatchWithCustomers = false;
  SetSpriteOn(taco, false);
  if (TacoCooking* maker = MakerOf(taco)) maker->isInHand = true;
  PlaySfx(sound);
}

// A burnt taco is carried itself; it stays where it lies until the drag
// moves it, and goes back there when it is not thrown away.
void TouchDown::TakeBurntTaco(engine::GameObject* taco, SoundState sound) {
  streetkitchen::RecordTouchPoint(k_);
  k_.itemPos = taco->transform()->position();
  streetkitchen::Hand::Of(k_).Pick(taco);
  if (TacoCooking* maker = MakerOf(taco)) maker->isInHand = true;
  PlaySfx(sound);
}

// The next flan piece by the tray's own pieces and the stock, carried as
// the flan served at its level.
void TouchDown::TakeFlan(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::TacoFlanCount())) return;
  streetkitchen::SetSprite(k_.selectedObject.get(),
                           LevelPicture(k_.customer_FlanCake_SpriteDetails, K::ProductLevel(K::kFlanEntry)));
}

// A clean plate on the first free plate place in use, drawn at the plate
// stack's level; in the plates lesson the first hard-shell taco is ready at
// once.
void TouchDown::SetOutPlate(engine::GameObject* stock) {
  const int level = K::ApplianceLevel(K::kPlatesEntry);
  engine::GameObject* plate =
      streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kTableTopEntry), stock,
                                 K::ApplianceCapacity(K::kPlatesEntry), SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
  if (plate != nullptr) streetkitchen::SetSprite(plate, LevelPicture(k_.tabletop_Plate_SpriteDetails, level));
  if (lesson::At(Step::TapOnPlates)) {
    if (TacoCooking* maker = k_.HardShellMaker(0)) maker->FinishTacoCookingForOnBoarding();
    SoundManager* sound = SoundManager::instance();
    engine::GameObject* reference = sound != nullptr ? sound->_refAudioSource.get() : nullptr;
    auto* source = reference != nullptr ? reference->GetComponent<engine::AudioSource>() : nullptr;
    if (source != nullptr && source->isPlaying()) source->Stop();
    lesson::SwapAt(Step::TapOnPlates, Step::DragTacoOnPlate);
  }
  lesson::SwapAt(Step::TapOnPlates2, Step::DragMexicanRiceOnPlate);
}

// The end of every touch down that did not stop early: the held item drawn
// over the counter with its layers, wrongDelivery set, and the flight's end
// moved to where the item is now.
void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [](const std::string&) { return engine::SpritePtr{}; });
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (Contains(name, kEmpanadaCopy) || Contains(name, kChipsCopy)) {
    if (auto* first = SpriteOf(ChildAt(held, 0))) first->set_sortingOrder(kHeldPartOrder);
  }
  if (Contains(name, kRiceCopy)) {
    if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldPartOrder);
  }
  if (Contains(name, "Item") || Contains(name, kChipsCopy)) DrawHeldLayers(held, k_.itemSelected.get());
}

}  // namespace

void TacoKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// A plate's dish (a counter plate's "Item", a chips plate's "NachoItem")
// lifted off its plate: a counter plate's only when it is drawn, a chips
// plate's when it is there; nothing for any other holder.
// Plates 0 to 5 and the three nacho trays.
void TacoKitchenManager::SelectItemFromSlab(engine::Transform* dish) {
  engine::GameObject* copy = streetkitchen::LiftFromPlace(*this, dish, {0, 5}, {6, 8}, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* held = SpriteOf(copy)) held->set_sortingOrder(kHeldOrder);
  if (copy->name() == "Item" || copy->name() == "Item(Clone)") DrawHeldLayers(copy, dish->gameObject());
}
