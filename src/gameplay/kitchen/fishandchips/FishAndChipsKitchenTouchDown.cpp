// The fish-and-chips kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// cod from the batter bowls into the first free fryer, the bowls filled from
// the cod box, a fresh plate set out, the chips fryer or the crumpet pan
// started, a counter coin collected) or takes something into the hand: a
// fried or burnt cod itself (from a fryer or the food warmer), or a copy of
// a sauce, a chips portion, a plate's dish, a cider glass, a crumpet or a
// cherry tart. A touch on a customer while a finished item is marked as held
// offers it to that customer.
//
// The batter bowls and the counter coins answer in every input mode; the
// rest only when items are moved by touch (SelectAndPut). Station names
// carry the street's current upgrade levels, so a station of another level
// is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "state/global/Global.h"

namespace {

using namespace fishandchipstouch;

// A crumpet is carried a little smaller than it lies in its pan.
constexpr float kCrumpetCarryScale = 0.8f;
// A sauce is carried tipped, ready to pour: degrees about z.
constexpr float kBottleTilt = -150.0f;
constexpr float kSpoonTilt = -54.0f;

// The product a carried copy is served as.
void MarkProduct(engine::GameObject* copy, int id) {
  if (copy == nullptr) return;
  auto* record = copy->GetComponent<ProductDetails>();
  if (record == nullptr) record = copy->AddComponent<ProductDetails>();
  record->ID = id;
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void BatterBowl();
  void FillBowls();
  void SetOutPlate(engine::GameObject* stock);
  void TakeSauce(engine::GameObject* touched, const Sauce& sauce);
  void TakeCod(engine::GameObject* cod, bool fried);
  void TakeChips(engine::GameObject* portion);
  void TakeGlass(engine::GameObject* glass);
  void TakeCrumpet(engine::GameObject* crumpet);
  void TakeTart(engine::GameObject* tray);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "CherryTartRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (Contains(name, "BeerBatter_Cod_Raw") && lesson::StepOrNone({Step::TapOnbeerBatter})) {
    BatterBowl();
  } else if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg})) {
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  }
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (IsPlatePlace(name)) {
    streetkitchen::LiftDishOffPlace(k_, hit);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPlatesEntry))) {
    if (lesson::StepOrNone({Step::TapOnPlateFishAndChips})) SetOutPlate(hit);
    return;
  }
  if (Contains(name, "CodChunk_")) {
    if (lesson::StepOrNone({Step::TapOnCod})) FillBowls();
    return;
  }
  for (const Sauce& sauce : kSauces) {
    if (name != sauce.stem + std::to_string(K::IngredientLevel(sauce.entry))) continue;
    if (!lesson::Playing()) TakeSauce(hit, sauce);
    return;
  }
  if (name == "CodCooked") {
    TakeCod(hit, /*fried=*/true);
    return;
  }
  if (Contains(name, "HandCutChips_")) {
    if (!lesson::Playing()) TakeChips(hit);
    return;
  }
  // A food-warmer place takes a cod on release; touched, it gives nothing.
  if (Contains(name, "Storage")) return;
  if (Contains(name, "Cod_Burnt")) {
    TakeCod(hit, /*fried=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    if (!lesson::Playing()) k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (!lesson::Playing()) TakeGlass(hit);
    return;
  }
  if (Contains(name, "Crumpet_")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakeCrumpet(hit);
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
  if (name == "Crumpetpan") {
    if (CrumpetPanmaker* pan = CrumpetPanmaker::instance()) pan->StartNow();
    return;
  }
  if (name == "SpecialItem Parent" && !lesson::Playing() && Global::FishAndChipsCherryTratCount() != 0) TakeTart(hit);
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage") return SpriteAt(k_.ciderDeliverySprites, K::ProductLevel(K::kCiderProductEntry));
    // The tray is hidden in super-chef levels: the level bought is the one in play.
    if (name == "SpecialItem2")
      return k_.CherryTartDeliverySprite(K::UpgradeLevels().BoughtProduct(K::kCherryTartProductEntry));
    return nullptr;
  });
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr || !IsDishName(held->name())) return;
  for (int i = 0; i < held->transform()->childCount(); ++i) {
    engine::GameObject* layer = held->transform()->GetChild(i)->gameObject();
    if (!layer->activeSelf()) continue;
    if (auto* sprite = SpriteOf(layer)) sprite->set_sortingOrder(kHeldDishLayerOrder);
  }
}

// A raw cod lying in a batter bowl goes into the first free fryer, which
// starts frying it; with no free fryer it stays in its bowl.
void TouchDown::BatterBowl() {
  const int bowls = K::ApplianceLevel(K::kBeerBatterEntry);
  engine::GameObject* raw = nullptr;
  for (int i = 0; i <= bowls && raw == nullptr; ++i)
    if (engine::GameObject* cod = At(k_.beerBatterCodRaw, i); engine::ShownSelf(cod)) raw = cod;
  if (raw != nullptr) {
    // The sound manager times its frying sound by the fryers' own entry.
    SoundManager::sound_ID = K::kCodFryersEntry;
    PlaySfx(SoundState::SFX_PICK2);
    PlaySfx(SoundState::SFX_MEX_COSTER);
    if (streetkitchen::DropOnFirstFreePan(k_.fryingPan, 0, K::ApplianceCapacity(K::kCodFryersEntry), raw,
                                          k_.fryingPanCodCombination, K::IngredientLevel(K::kCodEntry),
                                          "BeerBatter_CodCooking"))
      raw->SetActive(false);
  }
  lesson::SwapAt(Step::TapOnbeerBatter, Step::WaitForFryCod);
}

// Every bowl in use gets its raw cod.
void TouchDown::FillBowls() {
  const int bowls = K::ApplianceLevel(K::kBeerBatterEntry);
  for (int i = 0; i <= bowls; ++i) {
    engine::GameObject* cod = At(k_.beerBatterCodRaw, i);
    if (cod != nullptr && !cod->activeSelf()) cod->SetActive(true);
    PlaySfx(SoundState::SFX_PICK2);
  }
  lesson::SwapAt(Step::TapOnCod, Step::TapOnbeerBatter);
}

void TouchDown::SetOutPlate(engine::GameObject* stock) {
  streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kPlatePlacesEntry), stock,
                             K::ApplianceCapacity(K::kPlatesEntry));
  lesson::SwapAt(Step::TapOnPlateFishAndChips, Step::DragCodToPlateAndServeItToCustomer);
}

// The station's second object at the sauce's level is copied into the hand,
// tipped to pour; the station shows without its bottle (or spoon) meanwhile.
void TouchDown::TakeSauce(engine::GameObject* touched, const Sauce& sauce) {
  const std::vector<IngredientChunk>& chunks = SauceChunks(k_, sauce);
  const int level = K::IngredientLevel(sauce.entry);
  if (level < 0 || level >= static_cast<int>(chunks.size())) return;
  engine::GameObject* piece = At(chunks[static_cast<size_t>(level)].obj, 1);
  if (piece == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, piece);
  const bool spoon = sauce.entry == K::kMushyBeansEntry;
  copy->transform()->set_localEulerAngles({0, 0, spoon ? kSpoonTilt : kBottleTilt});
  if (spoon) {
    streetkitchen::Show(k_.mushybeansOnBowlSpoon.get(), false);
  } else {
    streetkitchen::Show(ChildAt(SauceShadow(k_, sauce), level), false);
    SetSpriteOn(engine::ParentOf(touched), false);
  }
  PlaySfx(SoundState::SFX_PICK2);
}

// A fried cod is taken itself to the finger (its fryer or warmer place
// knows it is in the hand); a burnt one stays where it lies until dragged.
void TouchDown::TakeCod(engine::GameObject* cod, bool fried) {
  streetkitchen::TakePanItem(k_, cod, fried);
  engine::GameObject* holder = engine::ParentOf(cod);
  if (fried && holder != nullptr && holder->GetComponent<FryingPanDetails>() == nullptr &&
      Contains(holder->name(), "Storage"))
    streetkitchen::Show(ChildAt(holder, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

// A chips portion is copied where it lies; its paper hides, and the
// portion is drawn without its plate until it is used or comes back.
void TouchDown::TakeChips(engine::GameObject* portion) {
  PlaySfx(SoundState::SFX_PICK2);
  streetkitchen::TakeCopy(k_, portion);
  SetSpriteOn(engine::ParentOf(portion), false);
  const int slot = DigitIn(portion->name(), 2, /*none=*/-1);
  if (slot >= 0) streetkitchen::Show(ChipsPaper(k_, slot), false);
}

void TouchDown::TakeGlass(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  engine::GameObject* copy = k_.selectedObject.get();
  MarkProduct(copy, K::kCiderId);
  if (copy != nullptr) copy->transform()->set_localScale({1, 1, 1});
}

void TouchDown::TakeCrumpet(engine::GameObject* crumpet) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, crumpet);
  SetScaleXY(copy->transform(), kCrumpetCarryScale, kCrumpetCarryScale);
  // Carried smaller than it lies; letting go puts this carried size back.
  streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  copy->set_name("Crumpet");
  streetkitchen::HeldToFinger(k_, copy);
  MarkProduct(copy, K::kCrumpetId);
  k_.itemSelected = crumpet;
  SetSpriteOn(crumpet, false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
}

void TouchDown::TakeTart(engine::GameObject* tray) {
  if (streetkitchen::TakeTrayPiece(k_, tray, Global::FishAndChipsCherryTratCount()))
    MarkProduct(k_.selectedObject.get(), K::kCherryTartId);
}

}  // namespace

void FishAndChipsKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void FishAndChipsKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldCopyOrder);
  if (!IsDishName(copy->name())) return;
  // The plate's own pieces under the dish's ingredients, which draw on top.
  static constexpr streetkitchen::LayerOrder kLayers[] = {
      {"Kp", kHeldDishLayerOrder}, {"Cod", kHeldDishLayerOrder},  {"Hcp", kHeldDishLayerOrder},
      {"Md", kHeldDishLayerOrder}, {"Mbns", kHeldDishLayerOrder},
  };
  streetkitchen::DrawLayers(copy, kLayers, 16);
}
