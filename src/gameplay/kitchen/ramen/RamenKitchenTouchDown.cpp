// The ramen kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. Stations act at once in both touch modes:
// the gyoza oven and the takoyaki fryer start a batch, raw noodles go into
// the first free pan, a counter coin is collected. Picking up works only
// in SelectAndPut mode: the contents of a bowl or tray, broth poured into
// the first empty bowl, a copy of a side dish or topping from its stock, of
// a piece of merchandise, of a kombucha tea glass, of a gyoza or takoyaki
// plate or of a mochi, the cooked or burnt noodles themselves; a touch on
// the dust bin throws the carried item away and one on a customer hands over
// a finished item whose copy was let go. During the lesson each row answers
// only at its own steps and moves the lesson on.
//
// Names embed the street's current upgrade levels, so a stock of another
// level is a touch on nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/ramen/RamenTouch.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlaceLift.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using namespace ramentouch;

// The gyoza plates' copies are carried opaque.
constexpr float kOpaque = 1.0f;

bool SuperChef() { return Global::isSuperChefGameMode; }
std::string Digit(int level) { return std::to_string(level); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void PickUps(engine::GameObject* hit, const std::string& name);
  void Tail();

  void StartAppetizer(bool& startFlag, Step intro, Step wait);
  void NoodlesIntoPan();
  void CollectCoin(engine::GameObject* coin);
  void PourBroth();
  void TakeStock(const std::vector<engine::Ref<engine::GameObject>>& pickers, int level);
  void TakeMerchandise(const std::vector<engine::Ref<engine::GameObject>>& pickers, int entry);
  void TakePlate(engine::GameObject* plate, bool gyoza);
  void TakeMochi(engine::GameObject* tray);
};

void TouchDown::Run() {
  streetkitchen::RunTouchDownHearing(
      k_, "RefillMochiButton",
      [](engine::GameObject*, const std::string& name) {
        // The plates' pick sound plays whether or not the plate can be taken.
        if ((name == "Gyoza_Plate" || name == "Takoyaki_Plate") && !lesson::Playing())
          PlaySfx(SoundState::SFX_GYOZA_PICK_DROP);
      },
      [this](engine::GameObject* hit, const std::string& name) {
        Stations(hit, name);
        if (k_.inputType == InputType::SelectAndPut) PickUps(hit, name);
      },
      [this] { Tail(); });
}

// The stations act whatever the touch mode; the first row whose name matches
// decides, also when its gate then fails.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  const bool open = SuperChef() || !lesson::Playing();
  if (name == "Gyoza_Oven") {
    if (open || lesson::At(Step::gyozaPanIntro))
      StartAppetizer(K::startGyozaOven, Step::gyozaPanIntro, Step::waitForGyozaPanToCook);
  } else if (name == "Takoyaki_Maker") {
    if (open || lesson::At(Step::takoyakiIntro))
      StartAppetizer(K::startTakoyakiFryer, Step::takoyakiIntro, Step::waitForTakoyakiToCook);
  } else if (name == "NoodlesRaw_" + Digit(K::IngredientLevel(K::kNoodlesEntry))) {
    if (open || lesson::At(Step::tapOnNoodles)) NoodlesIntoPan();
  } else if (name == "Coin_Gold") {
    CollectCoin(hit);
  }
}

// The appliance reads the flag to know which of its stations was started.
void TouchDown::StartAppetizer(bool& startFlag, Step intro, Step wait) {
  startFlag = true;
  Advance(intro, wait);
  if (PotatoWedgesManager* appliance = PotatoWedgesManager::instance()) appliance->StartNow();
}

// The tap sound plays also when every pan is busy.
void TouchDown::NoodlesIntoPan() {
  PlaySfx(SoundState::SFX_NOODLES_TAP);
  engine::Transform* pan = streetkitchen::StartFirstFreePan(k_.fryingPan, 0, K::ApplianceCapacity(K::kNoodlePansEntry));
  if (pan == nullptr) return;
  if (engine::GameObject* noodles = ChildAt(pan->gameObject(), 0)) {
    noodles->set_name("Noodles_Cooking");
    streetkitchen::SetSprite(noodles,
                             streetkitchen::SpriteAt(k_.noodlesSpritesRaw, K::IngredientLevel(K::kNoodlesEntry)));
  }
  Advance(Step::tapOnNoodles, Step::waitForNoodlesToBoil);
}

// The coins of the first three counter places fly to the coin counter.
void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingPlaces = {"C1", "C2", "C3"};
  streetkitchen::CollectCounterCoins(coin, pickUp);
}

// The first row whose name matches decides; a failing gate ends the touch,
// but for the dust bin's during a lesson.
void TouchDown::PickUps(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  const bool open = SuperChef() || free;
  const bool bowl = Contains(name, "Bowl");
  const bool tray = Contains(name, "Plate") && !Contains(name, "Gyoza") && !Contains(name, "Takoyaki") &&
                    !Contains(name, "Broth Pot");
  if (bowl || tray) {
    if (!open && !(lesson::At(Step::serveOnigiri) && Contains(name, "Plate")) &&
        !(lesson::At(Step::serveRamenToCustomer) && bowl))
      return;
    if (engine::GameObject* contents = ChildAt(hit, 0)) k_.SelectItemFromSlab(contents);
    engine::GameObject* second = ChildAt(hit, 1);
    if (bowl && !engine::ShownInHierarchy(second)) PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
    return;
  }
  if (name == "Broth Pot") {
    if (open || lesson::At(Step::tapOnBrothPot)) PourBroth();
    return;
  }
  struct Stock {
    const char* stem;
    int entry;
    std::vector<engine::Ref<engine::GameObject>> K::*pickers;
    Step lessonStep;  // the grab step that opens the stock in the lesson, defaultID for none
    Step nextStep;
  };
  const Stock stocks[] = {
      {"EggRolls_", K::kEggRollsEntry, &K::eggRollsPicker, Step::defaultID, Step::defaultID},
      {"SoySauce_", K::kSoySauceEntry, &K::soySaucePicker, Step::defaultID, Step::defaultID},
      {"Katsu_", K::kKatsuEntry, &K::katsuPicker, Step::defaultID, Step::defaultID},
      {"BoiledEgg_", K::kBoiledEggEntry, &K::boiledEggPicker, Step::defaultID, Step::defaultID},
      {"Nori_", K::kNoriEntry, &K::noriPicker, Step::grabNori, Step::placeNori},
      {"Onigiri_", K::kOnigiriEntry, &K::onigiriPicker, Step::dragOnigiri, Step::releaseOnigiri},
  };
  for (const Stock& stock : stocks) {
    const int level = K::IngredientLevel(stock.entry);
    if (name != stock.stem + Digit(level)) continue;
    if (!free && !(stock.lessonStep != Step::defaultID && lesson::At(stock.lessonStep))) return;
    TakeStock(k_.*stock.pickers, level);
    if (stock.lessonStep != Step::defaultID) Advance(stock.lessonStep, stock.nextStep, /*remembered=*/true);
    return;
  }
  struct Merchandise {
    const char* stem;
    int entry;
    std::vector<engine::Ref<engine::GameObject>> K::*pickers;
  };
  const Merchandise shelf[] = {
      {"KawaiiPlushies_", K::kKawaiiPlushiesEntry, &K::kawaiiPlushiesPicker},
      {"ChocolateSticks_", K::kChocolateSticksEntry, &K::chocolateSticksPicker},
      {"KitsuneMask_", K::kKitsuneMaskEntry, &K::kitsuneMaskPicker},
      {"JapaneseFan_", K::kJapaneseFanEntry, &K::japaneseFanPicker},
  };
  for (const Merchandise& item : shelf) {
    if (name != item.stem + Digit(K::ProductLevel(item.entry))) continue;
    if (free) TakeMerchandise(k_.*item.pickers, item.entry);
    return;
  }
  if (name == kCookedNoodles) {
    if (!free && !lesson::At(Step::dragNoodles)) return;
    streetkitchen::TakePanItem(k_, hit, /*toFinger=*/true);
    PlaySfx(SoundState::SFX_ASIAN_ADD_ON);
    Advance(Step::dragNoodles, Step::releaseNoodles, /*remembered=*/true);
    return;
  }
  if (Contains(name, kBurntNoodles)) {
    if (!free) return;
    // Burnt noodles stay on their pan until the drag moves them.
    streetkitchen::RecordTouchPoint(k_);
    streetkitchen::TakePanItem(k_, hit, /*toFinger=*/false);
    PlaySfx(SoundState::SFX_ASIAN_ADD_ON);
    return;
  }
  // During the lesson the dust bin takes nothing and the touch goes on.
  if (Contains(name, "DustBin") && free) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (!free && !lesson::At(Step::grabKombuchaTea)) return;
    streetkitchen::HoldDrink(k_, hit, SoundState::SFX_BEVERAGE_PICK_DROP);
    Advance(Step::grabKombuchaTea, Step::placeKombuchaTea, /*remembered=*/true);
    return;
  }
  if (Contains(name, "Takoyaki_Plate")) {
    if (free || lesson::At(Step::serveTakoyakiNoriToCustomer)) TakePlate(hit, /*gyoza=*/false);
    return;
  }
  if (Contains(name, "Gyoza_Plate")) {
    if (free || lesson::At(Step::serveGyozaKombuchaTeaToCustomer)) TakePlate(hit, /*gyoza=*/true);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "SpecialItem Parent" && Global::RamenMochiCount() != 0 && free) TakeMochi(hit);
}

// Broth into the first bowl in use that is shown, unlocked and empty; its
// contents take ingredients from now on and carry the broth's price. No
// bowl free: nothing happens, not even the sound.
void TouchDown::PourBroth() {
  const int bowls = K::ApplianceCapacity(K::kBowlsEntry);
  for (int i = 0; i < bowls; ++i) {
    engine::Transform* place = At(k_.slab, i);
    if (place == nullptr || !place->gameObject()->activeSelf()) continue;
    auto* details = place->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    // The broth is the pot's as bought, in every mode.
    const int potLevel = K::BoughtApplianceLevel(K::kBrothPotEntry);
    engine::GameObject* contents = ChildNamed(place->gameObject(), "Item");
    if (contents != nullptr) {
      contents->SetActive(true);
      SetSpriteOn(contents, true);
      streetkitchen::SetSprite(contents, streetkitchen::SpriteAt(k_.ramenBowlSoupSprites, potLevel));
      if (auto* record = contents->GetComponent<ProductManager>()) {
        record->canPutIngredients = true;
        record->productPrice += ProductManager::AppliancePreparationTime(K::kBrothPotEntry);
      }
    }
    PlaySfx(SoundState::SFX_BROTHPOT_TAP);
    Advance(Step::tapOnBrothPot, Step::dragNoodles, /*remembered=*/true);
    return;
  }
}

// A copy of the stock's piece at the level played, where the piece lies
// until the drag moves it.
void TouchDown::TakeStock(const std::vector<engine::Ref<engine::GameObject>>& pickers, int level) {
  engine::GameObject* piece = At(pickers, level);
  if (piece == nullptr) return;
  streetkitchen::TakeCopy(k_, piece);
  PlaySfx(SoundState::SFX_PICK1);
}

// The picker stays on the shelf; its copy carries the price and experience
// the set-up gave it.
void TouchDown::TakeMerchandise(const std::vector<engine::Ref<engine::GameObject>>& pickers, int entry) {
  if (engine::GameObject* picker = At(pickers, K::ProductLevel(entry)))
    streetkitchen::HoldProductCopy(k_, picker, SoundState::SFX_ASIAN_ADD_ON);
}

// A gyoza or takoyaki plate taken as a copy at the finger; the plate and its
// topping are drawn off meanwhile (a takoyaki plate's holder too). The pick
// sound played at the opening.
void TouchDown::TakePlate(engine::GameObject* plate, bool gyoza) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, plate);
  copy->transform()->set_localRotation(plate->transform()->localRotation());
  if (gyoza) {
    if (auto* sprite = SpriteOf(copy)) {
      engine::Color colour = sprite->color();
      colour.a = kOpaque;
      sprite->set_color(colour);
    }
  }
  copy->set_name(gyoza ? "Gyoza_Plate" : "Takoyaki_Plate");
  streetkitchen::HeldToFinger(k_, copy);
  k_.itemSelected = plate;
  SetSpriteOn(plate, false);
  SetSpriteOn(ChildAt(plate, 0), false);
  if (gyoza)
    SetSpriteOn(ChildAt(plate, 1), false);
  else
    SetSpriteOn(engine::ParentOf(plate), false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
}

// The tray keeps its remaining mochi as its last pieces; the piece is taken
// by that one rule (streetkitchen::DessertSlot), which the landing reads too.
void TouchDown::TakeMochi(engine::GameObject* tray) {
  streetkitchen::TakeTrayPiece(k_, tray, Global::RamenMochiCount());
}

// The end of every touch down that did not stop: the carried item drawn
// over the counter (a tea glass and a mochi with their delivery pictures, a
// plate's topping over the plate, a bowl's or tray's contents piece by
// piece), the return sound due again and the flight's end where it is now.
void TouchDown::Tail() {
  auto heldPicture = [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage")
      return streetkitchen::SpriteAt(k_.kombuchaTeaDeliverySprite, K::IngredientLevel(K::kKombuchaTeaEntry));
    if (name == "SpecialItem2") {
      SpecialItem2* tray = SpecialItem2::instance();
      if (tray == nullptr) return nullptr;
      const auto& levels = tray->specialItem2UpgradeSprites.specialItem2Upgrade;
      const int level = K::BoughtProductLevel(K::kMochiEntry);
      if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
      return streetkitchen::SpriteAt(levels[static_cast<size_t>(level)].sprites, 0);
    }
    return nullptr;
  };
  streetkitchen::EndTouchDown(k_, kHeldOrder, heldPicture);
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (HasSprite(held) && !Contains(name, "SoySauce_") &&
      (Contains(name, "Takoyaki_Plate") || Contains(name, "Gyoza_Plate"))) {
    if (auto* topping = SpriteOf(ChildAt(held, 0))) topping->set_sortingOrder(kHeldToppingOrder);
  }
  if (IsContentsName(name)) DrawContents(held, SourceHolderNamed(k_, "Plate"));
}

}  // namespace

void RamenStreetKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// The contents of a bowl with broth poured, or of a tray in use, lifted as a
// copy; the contents hide and their place is drawn without its picture
// until the hold ends.
// Bowls 0 to 3 and the two trays; no sound at the lift.
void RamenStreetKitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* place = engine::ParentOf(item);
  engine::GameObject* copy = streetkitchen::LiftFromPlace(*this, item->transform(), {0, 3}, {4, 5}, std::nullopt);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  DrawContents(copy, Contains(place->name(), "Tray"));
}
