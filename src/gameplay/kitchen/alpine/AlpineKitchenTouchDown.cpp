// The alpine kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. Stations act at once: a raw sausage goes
// into the first free sausage pan, grated potato into the first free rosti
// pan, a counter coin is collected, a sausage-maker unit or the potato oven
// starts, a clean plate is set out. Every other touch takes something into
// the hand: a cooked or burnt sausage or rosti itself, or a copy of a dish
// lifted off its plate, a pretzel bun, cheese, sauerkraut, a sauce bottle, a
// Schorle, a fondue, a cake piece (and the drink, crumpet and chip fryer of
// a scene that holds them). During a lesson each row acts only at its own
// steps and moves the lesson on.
//
// Names embed the street's current upgrade levels, so a touch on a station
// of another level is a touch on nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/makers/SausageMaker.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/alpine/AlpineTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using namespace alpinetouch;

// A sauce bottle is carried tilted to pour (degrees about z).
constexpr float kPourTilt = -150.0f;
// The raw sausages on the auto-cooker are the last three, "SausageRaw_4" to "_6".
constexpr int kFirstAutoCookerSausage = 4;
constexpr int kAutoCookerSausages = 3;

std::string IngredientDigit(int entry) { return std::to_string(K::IngredientLevel(entry)); }
std::string ProductDigit(int entry) { return std::to_string(K::ProductLevel(entry)); }

// The bratwurst lesson (the street's first) is still to be done and at `step`.
bool BratwurstLessonAt(Step step) {
  return !Global::TeachBratwurstDone() && lesson::Tutorial().currentBoardingID() == step;
}
// The rosti lesson is still to be done and at `step`.
bool RostiLessonAt(Step step) { return !Global::TeachRostiDone() && lesson::Tutorial().currentBoardingID() == step; }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void PickUps(engine::GameObject* hit, const std::string& name);
  void Tail();

  void SausageIntoPan(const std::string& name);
  void RostiIntoPan();
  void SetOutPlate(engine::GameObject* stock);
  void TakeSauce(engine::GameObject* bottle, const Sauce& sauce);
  void TakePanItem(engine::GameObject* item, bool cooked);
  void TakePiece(const std::vector<IngredientChunk>& chunks, int entry);
  void TakeProduct(const std::vector<engine::Ref<engine::GameObject>>& products, int entry);
  void StartSausageUnit(const std::string& name);
  void TakeCake(engine::GameObject* tray);
};

void TouchDown::Run() {
  k_.playPlatePutDownSound = false;
  k_.shouldPlaySFX = false;
  streetkitchen::RunTouchDown(
      k_, "BlackForestRefillButton",
      [this](engine::GameObject* hit) {
        const std::string name = hit->name();
        Stations(hit, name);
        if (k_.inputType == InputType::SelectAndPut) PickUps(hit, name);
      },
      [this] { Tail(); });
}

// The stations act whatever the touch mode; the first row whose name matches
// decides.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "SausageRaw_")) {
    if (!lesson::Playing() || BratwurstLessonAt(Step::SausageIsNowReadyTapToCook)) SausageIntoPan(name);
  } else if (Contains(name, "Rosti Raw_")) {
    if (!lesson::Playing() || RostiLessonAt(Step::TapaOnGratedPotatoToStartCooking)) RostiIntoPan();
  } else if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg})) {
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  }
}

void TouchDown::SausageIntoPan(const std::string& name) {
  bool rawLeft = false;
  for (const auto& raw : k_.sausageRaw)
    if (engine::ShownInHierarchy(raw.get())) rawLeft = true;
  if (rawLeft) {
    SoundManager::sound_ID = K::kSausagePanEntry;
    PlaySfx(SoundState::SFX_PICK2);
    PlaySfx(SoundState::SFX_MEX_COSTER);
    const int level = K::IngredientLevel(K::kSausageEntry);
    // Without a free pan the sausage stays where it is.
    if (!streetkitchen::DropOnFirstFreePan(k_.fryingPan, 0, K::ApplianceCapacity(K::kSausagePanEntry), nullptr,
                                           k_.fryingPanSausageCombination, level, "Sausage_Cooking"))
      return;
    // The sausage touched leaves its place: the raw sausage whose number the name holds.
    for (int i = 0; i < static_cast<int>(k_.sausageRaw.size()); ++i)
      if (Contains(name, std::to_string(i + 1))) engine::SetShown(At(k_.sausageRaw, i), false);
    if (Global::isAutoCookerEnabledForAlpine()) {
      for (int slot = 0; slot < kAutoCookerSausages; ++slot)
        if (name == "SausageRaw_" + std::to_string(kFirstAutoCookerSausage + slot))
          streetkitchen::RestartAutoCookerSlot(slot);
    }
  }
  lesson::SwapAt(Step::SausageIsNowReadyTapToCook, Step::WaitUntilItIsRoasted);
}

// The grated potato is a supply: it is not used up.
void TouchDown::RostiIntoPan() {
  SoundManager::sound_ID = K::kRostiPanEntry;
  PlaySfx(SoundState::SFX_PICK2);
  PlaySfx(SoundState::SFX_MEX_COSTER);
  streetkitchen::DropOnFirstFreePan(k_.rostiPan, 0, K::ApplianceCapacity(K::kRostiPanEntry), nullptr,
                                    k_.fryingPanRostiCombination, K::IngredientLevel(K::kRostiEntry), "Rosti_Cooking");
  lesson::SwapAt(Step::TapaOnGratedPotatoToStartCooking, Step::ItWillBeCookedInFewSeconds);
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::PickUps(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  if (IsPlatePlace(name)) {
    engine::GameObject* dish = ChildAt(hit, 0);
    const ProductManager* record = engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
    // An empty place has nothing to lift.
    if (free && record != nullptr && (!record->spriteName.empty() || streetkitchen::HasSprite(dish))) {
      SetSpriteOn(hit, false);
      k_.SelectItemFromSlab(dish->transform());
    }
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPlateEntry))) {
    if (free || BratwurstLessonAt(Step::TapHereOnPlate) || RostiLessonAt(Step::PlacePlateHere)) SetOutPlate(hit);
    // The lesson moves on also when every place was taken.
    lesson::SwapAt(Step::TapHereOnPlate, Step::TapHereToTakeOnePretzelBun);
    lesson::SwapAt(Step::PlacePlateHere, Step::RostiIsReadyToServe);
    return;
  }
  for (const Sauce& sauce : kSauces) {
    if (name != sauce.stem + IngredientDigit(sauce.entry)) continue;
    if (free || BratwurstLessonAt(Step::CustomerAlsoWantsKetchup)) TakeSauce(hit, sauce);
    return;
  }
  if (name == "SausageCooked") {
    if (!lesson::StepOrNone({Step::TakeSausageFromPan})) return;
    TakePanItem(hit, /*cooked=*/true);
    if (lesson::Playing() && BratwurstLessonAt(Step::TakeSausageFromPan))
      lesson::Swap(Step::TakeSausageFromPan, Step::PlaceSausageHere);
    return;
  }
  if (name == "RostiReady") {
    if (free) TakePanItem(hit, /*cooked=*/true);
    return;
  }
  if (Contains(name, "Pretzel bun Raw_")) {
    if (!free && !BratwurstLessonAt(Step::TapHereToTakeOnePretzelBun)) return;
    TakePiece(k_.pretzelBunChunk, K::kPretzelBunEntry);
    lesson::SwapAt(Step::TapHereToTakeOnePretzelBun, Step::PlacePretzelBunHere);
    return;
  }
  if (Contains(name, "Emmental cheese_")) {
    if (!free && !RostiLessonAt(Step::GratedPotatoIsReadyNowWeCanPutCheese)) return;
    TakePiece(k_.cheeseChunk, K::kCheeseEntry);
    lesson::SwapAt(Step::GratedPotatoIsReadyNowWeCanPutCheese, Step::PlaceCheeseHere);
    return;
  }
  if (Contains(name, "Sauerkraut_")) {
    if (free) TakePiece(k_.sauerkrautChunk, K::kSauerkrautEntry);
    return;
  }
  if (Contains(name, "Sausage_Burnt") || Contains(name, "Rosti_Burnt")) {
    if (free) TakePanItem(hit, /*cooked=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    if (free) k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (free) streetkitchen::HoldCiderGlass(k_, hit);
    return;
  }
  if (name == "Schorle_" + ProductDigit(K::kSchorleEntry) + "_Picker") {
    if (free) TakeProduct(k_.schorleChunk, K::kSchorleEntry);
    return;
  }
  if (name == "ChocolateFondue_" + ProductDigit(K::kFondueEntry)) {
    if (free) TakeProduct(k_.chocolateFondueChunk, K::kFondueEntry);
    return;
  }
  if (Contains(name, "Crumpet_")) {
    if (free) streetkitchen::HoldCrumpet(k_, hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "DeepFryer") {
    if (HandCutChipsFryer* fryer = HandCutChipsFryer::instance()) fryer->StartNow();
    return;
  }
  if (Contains(name, "Switch_")) {
    if (!free && !BratwurstLessonAt(Step::WeWillNeedToPrepareSausage)) return;
    StartSausageUnit(name);
    lesson::SwapAt(Step::WeWillNeedToPrepareSausage, Step::ItWillTakeAMoment);
    return;
  }
  if (name == "PotatoOven") {
    if (!free) return;
    k_.StartPotatoOven();
    PlaySfx(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
    return;
  }
  if (name == "SpecialItem Parent" && free && Global::AlpineBlackForestCakeCount() != 0) TakeCake(hit);
}

void TouchDown::Tail() {
  DrawDish(k_.selectedObject.get());
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr || name != "SpecialItem2") return nullptr;
    // The cake in the hand is drawn as on a callout.
    return k_.BlackForestDeliverySprite(K::ProductLevel(K::kBlackForestEntry));
  });
}

// The places in use follow the level played; the plate's picture and its
// starting price come with the plate's level.
void TouchDown::SetOutPlate(engine::GameObject* stock) {
  engine::GameObject* dish = streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kCounterEntry), stock,
                                                        K::ApplianceCapacity(K::kPlateEntry));
  if (dish != nullptr)
    streetkitchen::SetSprite(dish, streetkitchen::SpriteAt(k_.plateSprites, K::ApplianceLevel(K::kPlateEntry)));
}

// The station's bottle goes into the hand tilted to pour; the station looks
// empty meanwhile, and the per-frame step shows it again once the hand is
// empty.
void TouchDown::TakeSauce(engine::GameObject* bottle, const Sauce& sauce) {
  const std::vector<IngredientChunk>& chunks = k_.*sauce.chunks;
  const int level = K::IngredientLevel(sauce.entry);
  engine::GameObject* piece =
      level < static_cast<int>(chunks.size()) ? At(chunks[static_cast<size_t>(level)].obj, 1) : nullptr;
  if (piece == nullptr) return;
  engine::GameObject* station = engine::ParentOf(bottle);
  SetSpriteOn(station, true);
  SetSpriteOn(bottle, true);
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, piece);
  copy->transform()->set_localEulerAngles({0, 0, kPourTilt});
  engine::GameObject* shadow = sauce.entry == K::kKetchupEntry   ? k_.ketchupShadow.get()
                               : sauce.entry == K::kMustardEntry ? k_.mustardsauceShadow.get()
                                                                 : k_.currysauceShadow.get();
  engine::SetShown(shadow, false);
  SetSpriteOn(station, false);
  SetSpriteOn(bottle, false);
  PlaySfx(SoundState::SFX_PICK2);
  if (sauce.entry == K::kKetchupEntry) lesson::SwapAt(Step::CustomerAlsoWantsKetchup, Step::PlaceKetchupHere);
}

// A sausage or rosti off its pan is carried itself: a cooked one at the
// finger, a burnt one from where it lies.
void TouchDown::TakePanItem(engine::GameObject* item, bool cooked) {
  streetkitchen::TakePanItem(k_, item, /*toFinger=*/cooked);
  engine::GameObject* holder = engine::ParentOf(item);
  if (cooked && holder != nullptr && holder->GetComponent<FryingPanDetails>() == nullptr &&
      Contains(holder->name(), "Storage"))
    engine::SetShown(ChildAt(holder, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

// A piece of a supply (its set's second object at the entry's level) is
// copied into the hand; the supply stays as it is.
void TouchDown::TakePiece(const std::vector<IngredientChunk>& chunks, int entry) {
  const int level = K::IngredientLevel(entry);
  if (level >= static_cast<int>(chunks.size())) return;
  engine::GameObject* piece = At(chunks[static_cast<size_t>(level)].obj, 1);
  if (piece == nullptr) return;
  streetkitchen::TakeCopy(k_, piece);
  PlaySfx(SoundState::SFX_PICK2);
  PlaySfx(SoundState::SFX_PICK2);
}

// The station's product of the level played stays in view; its copy keeps
// its name and the price and experience the set-up gave it.
void TouchDown::TakeProduct(const std::vector<engine::Ref<engine::GameObject>>& products, int entry) {
  if (engine::GameObject* product = At(products, K::ProductLevel(entry)))
    streetkitchen::HoldProductCopy(k_, product, SoundState::SFX_MILKSHAKE_PICK);
}

// Unit 1, 2 or 3 by the first of those digits the switch's name holds.
void TouchDown::StartSausageUnit(const std::string& name) {
  SausageMaker* maker = SausageMaker::instance();
  if (maker == nullptr) return;
  for (int unit = 1; unit <= 3; ++unit) {
    if (!Contains(name, std::to_string(unit))) continue;
    maker->StartSausageUnit(unit);
    return;
  }
}

// A cake piece from the front of the tray's remaining ones, carried as the
// cake; the power-up that keeps the tray full leaves the tray as it is.
void TouchDown::TakeCake(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::AlpineBlackForestCakeCount(), CakeTrayKeptFull())) return;
  if (auto* record = k_.selectedObject->GetComponent<ProductDetails>()) record->ID = K::kBlackForestId;
}

}  // namespace

void AlpineKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void AlpineKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kDraggedItemOrder);
  // The touch down's tail draws the parts again at the held order.
  DrawDish(copy, /*firstOrder=*/16);
}

void AlpineKitchenManager::StartPotatoOven() {
  PotatoOven* oven = PotatoOven::instance();
  if (oven != nullptr && oven->canStartPotatoOven) oven->StartingPotatoOven();
}
