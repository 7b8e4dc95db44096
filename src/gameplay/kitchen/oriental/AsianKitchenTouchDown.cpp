// The oriental kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// protein into the first free pan of its kind, a fresh plate laid, a counter
// coin collected, the stew pot started) or takes something into the hand: a
// cooked or burnt protein itself (from a pan, the food warmer or the
// auto-cooker), or a copy of a side stock, a plate, a green-tea glass, a
// dumpling portion or a pudding piece, whose source is hidden meanwhile. A
// touch on a customer while a finished item is taken serves it.
//
// Names embed the street's current upgrade levels, so a touch on a station
// of another level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/oriental/AsianEntries.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace asiantouch;

namespace {

// A green-tea glass is carried at half its size until its first frame in the
// hand grows it; a dumpling portion at 0.8.
constexpr float kGlassCarryScale = 0.5f;
constexpr float kDumplingCarryScale = 0.8f;

// One pan kind: the raw stock's name, its ingredient entry, the appliance
// whose capacity counts the kind's pans, and the kind's first pan of four.
struct PanKind {
  const char* rawName;
  int ingredientEntry;
  int applianceEntry;
  int firstPan;
};
constexpr PanKind kPanKinds[] = {
    {"Ingredient_Tofu_Raw_", kTofuEntry, 3, 0},
    {"Ingredient_Fish_Raw_", kFishEntry, 4, 4},
    {"Ingredient_Steak_Raw_", kSteakEntry, 6, 8},
};
using asianentries::kPansPerKind;

const std::vector<FryingPanIngredientsCombinations>& CookingLooks(const AsianKitchenManager& k, int entry) {
  if (entry == kFishEntry) return k.fryingPanFishCombination;
  if (entry == kSteakEntry) return k.fryingPanSteakCombination;
  return k.fryingPanTofuCombination;
}

void SetLocalScaleXY(engine::GameObject* object, float s) { SetScaleXY(object->transform(), s, s); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<AsianKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void Tail();

  void Cook(engine::GameObject* source, const PanKind& kind);
  void LayPlate();
  void TakeSide(engine::GameObject* stock, SoundState sound);
  void TakeProtein(engine::GameObject* item, bool toFinger);
  void TakeGlass(engine::GameObject* glass);
  void HandOver(engine::GameObject* customer);
  void TakePudding(engine::GameObject* tray);
  void TakeDumplings(engine::GameObject* portion);
};

// The street's own opening, not streetkitchen::OpenTouchDown: this kitchen
// keeps its drag enlargement flag across touches, leaves an open refill
// popup to the release (RefillSteps), and before the level begins refuses
// the touch before the chef event's buy popup is closed.
void TouchDown::Run() {
  k_.playPlatePutDownSound = false;
  k_.shouldPlaySFX = false;
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  Global::isTapped = true;
  // A copy in the hand (one flying home) is not what the finger presses.
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(k_.selectedObject.get());
  if (hit == nullptr) {
    Tail();
    return;
  }
  const std::string name = hit->name();
  if (name == "RefillPuddingButton") k_.isRefillButtonPressed = true;
  if (name == "BG Overlay") return;  // a popup's backdrop swallows the touch
  // Before the level begins and once it is over, only the coins still lying
  // on the counter can be picked up.
  if (!GameManager::canGoInside && name != "Coin_Gold") return;
  if (name != "TP_Refill_Popup") contracts::Get<contracts::SuperChef>().DisableVedazaPartyBuyPopUp();
  if (k_.selectedObject) {
    Tail();
    return;
  }
  bool raw = false;
  for (const PanKind& kind : kPanKinds) {
    if (name != kind.rawName + L(kind.ingredientEntry)) continue;
    Cook(hit, kind);
    raw = true;
    break;
  }
  if (!raw && name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  if (k_.inputType == InputType::SelectAndPut) Stations(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (IsPlatePlace(name)) {
    engine::GameObject* plate = streetkitchen::ChildAt(hit, 0);
    if (plate == nullptr) return;
    if (HasSprite(plate)) SetSpriteOn(hit, false);
    k_.SelectItemFromSlab(plate->transform());
    return;
  }
  if (name == "PlateChunk_" + std::to_string(AsianKitchenManager::ApplianceLevel(kPlatesEntry))) {
    LayPlate();
    return;
  }
  const struct {
    const char* prefix;
    int entry;
    const std::vector<engine::Ref<engine::GameObject>>* stocks;
    SoundState sound;
  } sides[] = {{"BokChoy_", kBokChoyEntry, &k_.bokChoy, SoundState::SFX_PICK1},
               {"SoyGravy_", kSoyGravyEntry, &k_.soyGravy, SoundState::SFX_ASIAN_ADD_ON},
               {"Noodles_", kNoodlesEntry, &k_.noodles, SoundState::SFX_ASIAN_ADD_ON}};
  for (const auto& side : sides) {
    if (name != side.prefix + L(side.entry)) continue;
    TakeSide(At(*side.stocks, AsianKitchenManager::IngredientLevel(side.entry)), side.sound);
    return;
  }
  if (CookedProtein(name) != nullptr) {
    TakeProtein(hit, /*toFinger=*/true);
    return;
  }
  for (const streetkitchen::PanItem& protein : kProteins) {
    if (!Contains(name, protein.burnt)) continue;
    TakeProtein(hit, /*toFinger=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    TakeGlass(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) HandOver(hit);
    return;
  }
  if (name == "Appetizer_Raw") {
    if (PotatoWedgesManager* pot = PotatoWedgesManager::instance()) pot->StartNow();
    return;
  }
  if (name == "SpecialItem Parent") {
    if (Global::AsianPuddingCount() != 0) TakePudding(hit);
    return;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakeDumplings(hit);
  }
}

void TouchDown::Tail() {
  engine::GameObject* held = k_.selectedObject.get();
  if (held != nullptr) {
    if (auto* sprite = SpriteOf(held)) {
      // A plate copy keeps its own picture: its key is none of the old dish
      // table's, which no plate of this street can hold.
      if (held->GetComponent<ProductManager>() == nullptr) {
        if (held->name() == "Main Beverage")
          sprite->set_sprite(SpriteAt(k_.greenTeaDeliverySprite, AsianKitchenManager::ProductLevel(kGreenTeaEntry)));
        else if (held->name() == "SpecialItem2")
          sprite->set_sprite(SpriteAt(k_.puddingDeliverySprite, AsianKitchenManager::ProductLevel(kPuddingEntry)));
        else if (held->name() == "Appetizer")
          sprite->set_sprite(SpriteAt(k_.dumplingDelivarySprite, AsianKitchenManager::ProductLevel(kDumplingEntry)));
      }
      sprite->set_sortingOrder(kHeldOrder);
      DrawHeldPlate(held);
    }
  }
  k_.wrongDelivery = true;
  if (held == nullptr) return;
  // A press during a flight home moves its end to where the item is now.
  const engine::Vector3 at = held->transform()->position();
  k_.destinationPos = engine::Vector2{at.x, at.y};
}

void TouchDown::Cook(engine::GameObject* source, const PanKind& kind) {
  // The sound manager times its frying sound by the pans' own entry.
  SoundManager::sound_ID = kind.applianceEntry;
  PlaySfx(SoundState::SFX_MEX_COSTER);
  // A kind's capacity counts the first pans of its own four.
  const int usable = std::clamp(AsianKitchenManager::ApplianceCapacity(kind.applianceEntry), 0, kPansPerKind);
  streetkitchen::DropOnFirstFreePan(k_.fryingPan, kind.firstPan, kind.firstPan + usable, source,
                                    CookingLooks(k_, kind.ingredientEntry),
                                    AsianKitchenManager::IngredientLevel(kind.ingredientEntry));
}

// A bare plate is worth the plates' capacity until its first layer prices it.
void TouchDown::LayPlate() {
  streetkitchen::SetOutPlate(k_.slab, AsianKitchenManager::ApplianceCapacity(kPlacesEntry),
                             SpriteAt(k_.plateSprites, AsianKitchenManager::ApplianceLevel(kPlatesEntry)),
                             AsianKitchenManager::ApplianceCapacity(kPlatesEntry), SoundState::SFX_ASIAN_PLATE_DROP);
}

void TouchDown::TakeSide(engine::GameObject* stock, SoundState sound) {
  if (stock == nullptr) return;
  // The copy starts where the stock of the current level stands; the drag
  // brings it to the finger.
  streetkitchen::TakeCopy(k_, stock);
  PlaySfx(sound);
}

void TouchDown::TakeProtein(engine::GameObject* item, bool toFinger) {
  streetkitchen::TakePanItem(k_, item, toFinger);
  PlaySfx(SoundState::SFX_ASIAN_ADD_ON);
}

void TouchDown::TakeGlass(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  // Letting go puts back the glass's own size, remembered before this.
  if (engine::GameObject* copy = k_.selectedObject.get()) SetLocalScaleXY(copy, kGlassCarryScale);
}

// A press on a customer while a finished item is taken: the item is offered
// to that customer; not served, it shows again where it was.
void TouchDown::HandOver(engine::GameObject* customer) {
  streetkitchen::OfferSourceOnPress(k_, customer, [this] { streetkitchen::ForgetShownSource(k_); });
}

void TouchDown::TakePudding(engine::GameObject* tray) {
  streetkitchen::TakeTrayPiece(k_, tray, Global::AsianPuddingCount());
}

void TouchDown::TakeDumplings(engine::GameObject* portion) {
  streetkitchen::TakePortion(k_, portion, kDumplingCarryScale, SoundState::SFX_ASIAN_DUMPLING_VESSEL_PICK);
  if (lesson::PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    lesson::Swap(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
}

}  // namespace

void AsianKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void AsianKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_ASIAN_PLATE_PICK);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  DrawHeldPlate(copy);
}

void AsianKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "Item") SetSpriteOn(engine::ParentOf(source), true);
    if (source->name() == "Main Beverage")
      engine::SetShown(streetkitchen::ChildNamed(engine::ParentOf(source), "Shadow"), true);
    source->SetActive(true);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  isItemSelected = false;
}
