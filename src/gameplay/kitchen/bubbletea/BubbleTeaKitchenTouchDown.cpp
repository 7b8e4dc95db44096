// The bubble-tea kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. Stations act at once: the glass
// stack sets an empty glass on the counter, a flavour source starts its
// blender, the pretzel oven bakes, the boba steamer steams while it is held,
// a counter coin is collected. Every other touch takes something into the
// hand as a copy: a glass's drink, a juice that is ready, a boba portion,
// whipped cream or fruit garnish, a merchandise piece, a pretzel or a
// fortune cookie. A touch on a customer while a finished item is marked as
// held offers it to that customer.
//
// Stations named with a level carry their entry's current level, so a
// station of another level is a touch on nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using namespace bubbleteatouch;
using namespace streetkitchen::stationnames;

// A glass just picked up is drawn at this order until the touch ends.
constexpr int kLiftedGlassOrder = 18;
// A fortune cookie is carried a little smaller than it sits on its tray.
constexpr float kCookieCarryScale = 0.8f;

// A merchandise station: the name of its pieces (stem and level) and its
// pieces by level.
struct Merchandise {
  const char* stem;
  int entry;
  std::vector<IngredientChunk> K::*chunks;
};
// In the order a touch tests them.
const Merchandise kMerchandise[] = {
    {"Cup_", K::kCupsEntry, &K::cupChunk},
    {"Lolipop_", K::kLollipopEntry, &K::lolipopChunk},
    {"Popcorn_", K::kPopcornEntry, &K::popcornChunk},
    {"Baloon_", K::kBalloonEntry, &K::baloonChunk},
};

std::string Leveled(const char* stem, int level) { return stem + std::to_string(level); }

// The piece a station copies: obj[1] of its entry at `level`; null without one.
engine::GameObject* PieceAt(const std::vector<IngredientChunk>& chunks, int level) {
  if (level < 0 || level >= static_cast<int>(chunks.size())) return nullptr;
  return At(chunks[static_cast<size_t>(level)].obj, 1);
}

// The first level's lesson of the street is done and no step plays: the
// blenders and the steamer answer any touch.
bool FreePlay() { return !lesson::Playing() && Global::Islevel_1_BubbleteaOnboardingDone(); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void CollectCoin(engine::GameObject* coin);
  void TakeDrink(engine::GameObject* place);
  void SetOutGlass();
  void FlavourSource(engine::GameObject* source, const std::string& name);
  void TakeMerchandise(engine::GameObject* piece);
  void TakePretzel(engine::GameObject* pretzel);
  void TakeJuice(engine::GameObject* juice, const K::Juice& which);
  void TakeTopping(engine::GameObject* piece);
  void TakeBoba(engine::GameObject* portion);
  void HoldSteamer();
  void TakeCookie(engine::GameObject* tray);
};

void TouchDown::Run() {
  k_.playPlatePutDownSound = false;
  k_.shouldPlaySFX = false;
  streetkitchen::RunTouchDown(
      k_, "FortuneCookiesRefillButton",
      [this](engine::GameObject* hit) {
        const std::string name = hit->name();
        if (name == "Coin_Gold") CollectCoin(hit);
        if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
      },
      [this] { Tail(); });
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp)) streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
}

// The first row whose name matches acts, also when its gate then fails; a
// juice that is not ready yet matches no row.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Glass") && !Contains(name, "GlassChunk")) {
    if (lesson::StepOrNone({Step::ServerLimeTeaToCustomer})) TakeDrink(hit);
    return;
  }
  if (Contains(name, Leveled("GlassChunk_", K::ApplianceLevel(K::kGlassEntry)))) {
    if (!lesson::StepOrNone({Step::TapOnglass})) return;
    SetOutGlass();
    if (lesson::Tutorial().currentBoardingID() == Step::TapOnglass)
      lesson::Swap(Step::TapOnglass, Step::DragLimemtchaOnGlass);
    return;
  }
  for (const K::Juice& juice : K::kJuices) {
    if (!Contains(name, Leveled(juice.sourceStem, K::IngredientLevel(juice.entry)))) continue;
    FlavourSource(hit, name);
    return;
  }
  for (const Merchandise& goods : kMerchandise) {
    if (name != Leveled(goods.stem, K::ProductLevel(goods.entry))) continue;
    if (!lesson::Playing())
      if (engine::GameObject* piece = PieceAt(k_.*goods.chunks, K::ProductLevel(goods.entry))) TakeMerchandise(piece);
    return;
  }
  if (Contains(name, "Pretzel_")) {
    if (!lesson::Playing()) TakePretzel(hit);
    return;
  }
  if (const K::Juice* juice = K::JuiceNamed(name)) {
    auto* maker = streetkitchen::ParentComponent<JuiceDetails>(hit);
    if (maker != nullptr && maker->isItemReady) {
      const bool limeLesson = juice->id == K::kLimeMatchaId && lesson::At(Step::DragLimemtchaOnGlass);
      if (!lesson::Playing() || limeLesson) TakeJuice(hit, *juice);
      return;
    }
  }
  const int garnishLevel = K::IngredientLevel(K::kFruitGarnishEntry);
  if (name == Leveled("Fruit_Garnish_", garnishLevel)) {
    if (!lesson::Playing())
      if (engine::GameObject* piece = PieceAt(k_.fruit_GarnishChunk, garnishLevel)) TakeTopping(piece);
    return;
  }
  const int creamLevel = K::IngredientLevel(K::kWhippedCreamEntry);
  if (name == Leveled("WhippedCream_", creamLevel)) {
    if (!lesson::StepOrNone({Step::DragWhippedcream})) return;
    if (engine::GameObject* piece = PieceAt(k_.whippedCreameChunk, creamLevel)) {
      TakeTopping(piece);
      streetkitchen::Show(k_.whipperedcreamSpoonOnIcecream.get(), false);
      lesson::SwapAt(Step::DragWhippedcream, Step::PlaceWhippedCream);
    }
    return;
  }
  if (Contains(name, "Boba_")) {
    if (lesson::StepOrNone({Step::DragBobaToGlass})) TakeBoba(hit);
    return;
  }
  if (name == "Pretzel Oven Maker") {
    if (!lesson::StepOrNone({Step::TapOnPretzelOven})) return;
    k_.StartPretzelOven();
    PlaySfx(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
    return;
  }
  if (Contains(name, "BobaSteamer")) {
    // With the auto-cooker the steamer fills itself: a touch on it does nothing.
    if ((FreePlay() || lesson::At(Step::TapAndHoldOnBoba)) && !Global::isAutoCookerEnabledForBubbleTea()) HoldSteamer();
    return;
  }
  if (Contains(name, "DustBin")) {
    if (!lesson::Playing()) k_.HandleDustBin();
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "SpecialItem Parent") {
    if (Global::BubbleTeaFortuneCookiesCount() != 0 && !lesson::Playing()) TakeCookie(hit);
  }
}

// The held copy drawn over the counter: a carried drink's layers lifted
// above it, a juice over its own first child, a fortune cookie with its
// carried picture; the flight home's end is where the copy is now.
void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (name != "SpecialItem2" || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    // The tray is hidden in super-chef levels: the level bought is the one in play.
    return SpriteAt(k_.fortuneCakeDeliverySprite, K::UpgradeLevels().BoughtProduct(K::kFortuneCookiesEntry));
  });
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (IsDrinkName(held->name())) {
    DrawDrinkLayers(held, /*atPickUp=*/false);
  } else if (Contains(held->name(), "_Juice")) {
    if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldJuiceOrder);
    if (auto* below = SpriteOf(ChildAt(held, 0))) below->set_sortingOrder(kHeldOrder);
  }
}

// A glass place's drink is taken when it holds anything: ingredients or at
// least its glass's picture.
void TouchDown::TakeDrink(engine::GameObject* place) {
  engine::GameObject* drink = ChildAt(place, 0);
  if (drink == nullptr) return;
  auto* record = drink->GetComponent<ProductManager>();
  const bool filled = record != nullptr && !record->spriteName.empty();
  if (!filled && !streetkitchen::HasSprite(drink)) return;
  SetSpriteOn(place, false);
  k_.SelectItemFromSlab(drink->transform());
  if (auto* details = place->GetComponent<PlateDetails>()) streetkitchen::Show(At(k_.glassShadow, details->ID), false);
}

// An empty glass on the first free place of the counter's bought places.
void TouchDown::SetOutGlass() {
  engine::GameObject* drink = streetkitchen::SetOutPlate(k_.glass, K::ApplianceCapacity(K::kTabletopEntry), nullptr,
                                                         K::UpgradeLevels().BoughtCapacity(K::kTabletopEntry));
  if (drink == nullptr) return;
  drink->transform()->set_localPosition({0, 0, 0});
  streetkitchen::SetSprite(drink, SpriteAt(k_.glassEmptySprite, K::ApplianceLevel(K::kGlassEntry)));
  if (auto* details = streetkitchen::ParentComponent<PlateDetails>(drink))
    streetkitchen::Show(At(k_.glassShadow, details->ID), true);
}

// A flavour source starts its blender: any source in free play, only the
// lime and matcha one at its lesson step.
void TouchDown::FlavourSource(engine::GameObject* source, const std::string& name) {
  if (FreePlay()) {
    auto* details = source->GetComponent<IngredientDetails>();
    const K::Juice* juice = details != nullptr ? K::JuiceOf(details->ID) : nullptr;
    if (juice != nullptr) k_.StartBlender(BlenderOf(*juice));
    PlaySfx(SoundState::SFX_TOPPING_PICK);
  } else if (lesson::At(Step::TapOnLimematcha) && Contains(name, "Lime_Matcha_")) {
    k_.StartBlender(JuiceMaker::lime_Matcha);
    lesson::Swap(Step::TapOnLimematcha, Step::WaitForLimeJuice);
  }
}

// A merchandise piece is a supply: it stays shown, its copy is offered.
void TouchDown::TakeMerchandise(engine::GameObject* piece) {
  streetkitchen::TakeCopy(k_, piece);
  k_.canMatchWithCustomers = true;
  k_.isItemSelected = true;
  k_.itemSelected = piece;
  PlaySfx(SoundState::SFX_MILKSHAKE_PICK);
}

// The pretzel's slot (its holder) is copied and drawn invisible meanwhile.
void TouchDown::TakePretzel(engine::GameObject* pretzel) {
  engine::GameObject* slot = engine::ParentOf(pretzel);
  if (slot == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, slot);
  SetSpriteOn(slot, false);
  const engine::Vector3 at = copy->transform()->position();
  k_.destinationPos = engine::Vector2{at.x, at.y};
  k_.canMatchWithCustomers = true;
  k_.isItemSelected = true;
  k_.itemSelected = slot;
  PlaySfx(SoundState::SFX_MILKSHAKE_PICK);
}

// A ready juice leaves its maker as a copy; the maker's juice hides and
// takes no touch until the copy is used or comes back.
void TouchDown::TakeJuice(engine::GameObject* juice, const K::Juice& which) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, juice);
  SetSpriteOn(copy, true);
  streetkitchen::SetBoxCollider(juice, false);
  SetSpriteOn(juice, false);
  streetkitchen::Show(ChildAt(juice, 0), false);
  k_.ingredientobject = juice;
  // The first three blenders' juices are carried as they stand, the others mirrored.
  const float x = BlenderOf(which) < JuiceMaker::taroLavender ? 1.0f : -1.0f;
  copy->transform()->set_localScale({x, 1, 1});
  streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  PlaySfx(SoundState::SFX_TOPPING_PICK);
  if (which.id == K::kLimeMatchaId) lesson::SwapAt(Step::DragLimemtchaOnGlass, Step::PlaceLimematchaOnGlass);
}

void TouchDown::TakeTopping(engine::GameObject* piece) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, piece);
  SetSpriteOn(copy, true);
  PlaySfx(SoundState::SFX_TOPPING_PICK);
}

// A boba portion is carried with the steamer's carried-portion picture; the
// portion stays in its slot, drawn invisible and untouchable, so the slot
// counts as full until the copy is used or comes back.
void TouchDown::TakeBoba(engine::GameObject* portion) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, portion);
  if (BobaSteamer* steamer = BobaSteamer::instance()) streetkitchen::SetSprite(copy, steamer->bobaPicker);
  SetSpriteOn(copy, true);
  SetSpriteOn(portion, false);
  streetkitchen::SetBoxCollider(portion, false);
  PlaySfx(SoundState::SFX_TOPPING_PICK);
  lesson::SwapAt(Step::DragBobaToGlass, Step::WhiledragingBoba);
}

// The steamer steams while the finger stays on it (the steamer's own steps,
// until the release).
void TouchDown::HoldSteamer() {
  PlaySfx(SoundState::SFX_ICECREAM_MAKER_TAP);
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StartHolding();
  lesson::SwapAt(Step::TapAndHoldOnBoba, Step::WhileHolding);
}

// The next fortune cookie of the tray (taken from the front as the stock
// goes down) carried with its carried picture, a little smaller.
void TouchDown::TakeCookie(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::BubbleTeaFortuneCookiesCount())) return;
  engine::GameObject* copy = k_.selectedObject.get();
  streetkitchen::SetSprite(
      copy, SpriteAt(k_.fortuneCakeDeliverySprite, K::UpgradeLevels().BoughtProduct(K::kFortuneCookiesEntry)));
  SetScaleXY(copy->transform(), kCookieCarryScale, kCookieCarryScale);
}

}  // namespace

void BubbleTeaKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void BubbleTeaKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  if (selectedObject || item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kLiftedGlassOrder);
  if (IsDrinkName(copy->name())) DrawDrinkLayers(copy, /*atPickUp=*/true);
}

void BubbleTeaKitchenManager::StartBlender(int id) {
  JuiceMaker* makers = JuiceMaker::instance();
  if (makers == nullptr || id < 0 || id >= JuiceMaker::kMachines) return;
  const auto machine = static_cast<size_t>(id);
  if (machine >= makers->isjuiceMakersReady.size() || !makers->isjuiceMakersReady[machine]) return;
  engine::GameObject* picker =
      machine < makers->juiceMakers.size() ? makers->juiceMakers[machine].paritcledrag.get() : nullptr;
  makers->isjuiceMakersReady[machine] = false;
  // A maker without its picker blends at once, without the animation.
  if (picker == nullptr) {
    makers->StartJuicemaker(id);
    return;
  }
  StartCoroutine(AnimnateInregrdientPicker(picker->transform(), id));
}

void BubbleTeaKitchenManager::StartPretzelOven() {
  PretzelOvenMaker* oven = PretzelOvenMaker::instance();
  if (oven == nullptr || !oven->canStartpretzelOven) return;
  oven->StartingPretzelOven();
  if (lesson::At(Step::TapOnPretzelOven)) {
    lesson::Tutorial().HideInGameOnBoarding(Step::TapOnPretzelOven);
    lesson::Tutorial().set_onBoardingPlaying(false);
  }
}
