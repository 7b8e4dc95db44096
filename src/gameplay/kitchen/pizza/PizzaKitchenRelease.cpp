// The pizza kitchen's release: when a touch ends, the name of what lies under
// the dropped copy decides. A topping goes on a plate's pizza, a raw pizza
// with cheese into a free oven slot (which bakes it), a pizza onto another
// free plate (a baked one takes its cooked pictures there), a ready item to a
// customer (the serve), anything into the dust bin; whatever finds no place
// (also where nothing lies under it, and always once the level's time is
// over) flies back home (PizzaKitchenFlyBack.cpp). Also here: the table-top
// checks the missions read.
//
// Main thread only.

#include <exception>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace pizzatouch;
using Event = contracts::AnalyticsEventName;

namespace {

// Plates with these PlateDetails.ID take the square pizza's left-hand pictures.
bool LeftHandPlate(int plateId) { return plateId == 1 || plateId == 3; }
// The table-top plates a baked pizza can be moved onto (PlateDetails.ID 0 to 3).
constexpr int kLastTableTopPlate = 3;

// The square base's bought level, read without the super-chef override: its
// cooked pictures follow what the player owns.
int BoughtSquareBaseLevel() {
  return streetkitchen::StreetLevels(PizzaKitchenManager::kStreet).BoughtIngredient(kSquareBase);
}

// Does nothing when SpriteOf finds no renderer, so callers can pass a child that may be missing.
// The sprite itself is handed on unchecked.
void SetObjectSprite(engine::GameObject* object, const engine::SpritePtr& sprite) {
  if (auto* renderer = SpriteOf(object)) renderer->set_sprite(sprite);
}
// The picture an object shows at this moment, or null without a renderer. The drops use it to
// carry a copy's picture over to a plate or into an oven.
engine::SpritePtr SpriteOfObject(const engine::GameObject* object) {
  auto* renderer = SpriteOf(object);
  return renderer != nullptr ? renderer->sprite() : nullptr;
}

// Takes the lowest-numbered child that is itself switched on. On a pizza that child is the shape
// in use, since children 0, 1 and 2 are the round, square and triangle groups. `index` is written
// only on a hit, so the caller must give it a starting value.
engine::GameObject* FirstActiveChild(const engine::GameObject* parent, int* index = nullptr) {
  if (!engine::IsAlive(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    if (index != nullptr) *index = i;
    return child;
  }
  return nullptr;
}

// Null both for a dead object and for one without a ProductManager, so a lookup such as
// LiveChildNamed can be passed straight in and only the result needs testing.
ProductManager* RecordOf(const engine::GameObject* object) {
  return engine::IsAlive(object) ? object->GetComponent<ProductManager>() : nullptr;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<PizzaKitchenManager> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void RefillPopupCheck(const engine::GameObject* hit);
  // A tap only settles the refill popup; it puts the copy nowhere.
  void TapHit(const engine::GameObject* hit) { RefillPopupCheck(hit); }
  void SendBack() { streetkitchen::SendCopyBack(k_); }

  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* customer);

 private:
  // OnPlate does the checking for the two plate moves below it. They use the plate's PlateDetails
  // without a null test, so they must not be called from anywhere that has not made the same
  // checks.
  void OnPlate(engine::GameObject* plate);
  void BakedPizzaToPlate(engine::GameObject* plate);
  void PizzaToOtherPlate(engine::GameObject* plate);
  void OnOven(engine::GameObject* slot);
};

// `hit` must not be null. A release on anything other than the popup closes an open one, and a
// refill button press still pending is then carried out.
void Release::RefillPopupCheck(const engine::GameObject* hit) {
  InGameState* screen = InGameState::instance();
  if (screen != nullptr && hit->name() != "Refill_Popup" && engine::ShownSelf(screen->refillPopup.get()))
    screen->DisableRefillPopupNotPurchased();
  if (k_.isRefillButtonPressed) k_.OpenChocolateTruffleRefillPopup();
}

// The tests look for part of a name and the first match wins, so their order matters: an object
// named with both "Plate" and "Item" is treated as a plate. An "Item" counts only inside a
// PizzaOven, where it stands for the slot that is its parent.
void Release::Dragged(engine::GameObject* hit) {
  RefillPopupCheck(hit);
  const std::string name = hit->name();
  if (Contains(name, "Plate")) {
    OnPlate(hit);
  } else if (Contains(name, "Slot")) {
    OnOven(hit);
  } else if (Contains(name, "Item") && ParentComponent<PizzaOven>(hit) != nullptr) {
    OnOven(engine::ParentOf(hit));
  } else {
    // Neither plate nor oven: the shared rows try the customer and the bin, and come back through
    // OnCustomer for the serve.
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  }
}

// A topping goes straight to the plate. A made pizza must pass the lesson, content and free-plate
// tests before one of the two moves takes it. Each refusal only sets shouldMove, which leaves the
// copy and its source as they are for the flight home.
void Release::OnPlate(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  // No source item is selected, so the hand holds a topping and not the copy of a pizza.
  if (!k_.isItemSelected) {
    k_.PutSelectedToTarget(plate->transform());
    return;
  }
  const std::string name = held->name();
  // "SpecialItem2" also contains "Item", so it has to be ruled out by its full name. While a
  // lesson plays no pizza may change place, except at the one step that asks for it.
  const bool pizzaCopy = !Contains(name, "SpecialItem2") && Contains(name, "Item") && !lesson::Playing();
  if (!pizzaCopy && !lesson::At(Step::pizzaInAdvancePlaceItOnTheTableTopMsg)) {
    k_.shouldMove = true;
    return;
  }
  engine::GameObject* source = k_.itemSelected.get();
  ProductManager* sourceRecord = RecordOf(source);
  auto* details = plate->GetComponent<PlateDetails>();
  // Either sign is enough: a pizza still being built has ingredient IDs, while a finished one may
  // be known by its productID alone. -1 means no product.
  const bool holdsSomething =
      sourceRecord != nullptr && (!sourceRecord->ingredientIDs.empty() || sourceRecord->productID != -1);
  // The ID counts from 0, so a capacity of 2 admits plates 0 and 1. The plate must also be marked
  // empty and unlocked.
  const bool free = details != nullptr && details->ID < PlateCapacity(k_) && details->isEmpty && details->isUnlocked;
  if (!holdsSomething || !free) {
    k_.shouldMove = true;
    return;
  }
  ProductManager* copyRecord = RecordOf(held);
  // Where the source sits decides the move. A pizza from an oven must be baked; one from a plate
  // may be raw or baked.
  if (ParentComponent<PizzaOven>(source) != nullptr && copyRecord != nullptr && copyRecord->isItemPrepared)
    BakedPizzaToPlate(plate);
  else if (ParentComponent<PlateDetails>(source) != nullptr)
    PizzaToOtherPlate(plate);
  else
    k_.shouldMove = true;
}

// Rebuilds the baked pizza on the plate from the held copy: the shape comes from the copy's active
// base, the product data from its record, and each topping is found by ingredient ID and given its
// cooked picture. Only then are the oven and the source record cleared and the copy destroyed,
// because everything before that still reads them.
void Release::BakedPizzaToPlate(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  auto* details = plate->GetComponent<PlateDetails>();
  engine::GameObject* base = FirstActiveChild(held);
  if (base != nullptr) {
    auto* baseId = base->GetComponent<IngredientDetails>();
    // The shape is the base ID counted from the round one: kRoundBaseId + 1 gives 1, the square.
    // It indexes the picture tables and the plate's layer groups, all in the order round, square,
    // triangle, so a value outside 0 to 2 must be refused before any of them is read.
    const int shape = baseId != nullptr ? baseId->ID - kRoundBaseId : -1;
    if (shape < 0 || shape > 2 || details->ID > kLastTableTopPlate) {
      k_.shouldMove = true;
    } else {
      engine::GameObject* pizza = LiveChildNamed(plate, "Item");
      ProductManager* record = RecordOf(pizza);
      ProductManager* copyRecord = RecordOf(held);
      details->isEmpty = false;
      if (pizza != nullptr) pizza->SetActive(true);
      if (record != nullptr && copyRecord != nullptr) {
        record->productID = copyRecord->productID;
        record->isItemPrepared = copyRecord->isItemPrepared;
        record->productPrice = copyRecord->productPrice;
        record->XP = copyRecord->XP;
        if (record->productID != -1) SetSpriteOn(pizza, true);
      }
      const bool square = shape == 1;
      const bool left = LeftHandPlate(details->ID);
      engine::GameObject* baseChild = ChildAt(pizza, shape);
      const std::vector<engine::SpritePtr>* cookedBase[] = {
          &k_.roundPizzaBaseCookedSprites, &k_.squarePizzaBaseCookedSprites, &k_.trianglePizzaBaseCookedSprites};
      struct Cooked {
        int id;
        int entry;
        const std::vector<engine::SpritePtr>* byShape[3];
      };
      // One row per topping: its ingredient ID, the upgrade entry that gives its level, and its
      // cooked pictures by shape. Only the cheese changes table with the side of the plate. A new
      // topping needs a row here, or it keeps the picture it had on the copy.
      const Cooked cooked[] = {
          {kCheeseId,
           kCheese,
           {&k_.roundPizzaCheeseCookedSprites,
            left ? &k_.squarePizzaCheeseCookedLeftSprites : &k_.squarePizzaCheeseCookedSprites,
            &k_.trianglePizzaCheeseCookedSprites}},
          {kOliveId,
           kOlive,
           {&k_.roundPizzaOliveCookedSprites, &k_.squarePizzaOliveCookedSprites, &k_.trianglePizzaOliveCookedSprites}},
          {kPepperoniId,
           kPepperoni,
           {&k_.roundPizzaPepperoniCookedSprites, &k_.squarePizzaPepperoniCookedSprites,
            &k_.trianglePizzaPepperoniCookedSprites}},
          {kJalapenoId,
           kJalapeno,
           {&k_.roundPizzaJalapenoCookedSprites, &k_.squarePizzaJalapenoCookedSprites,
            &k_.trianglePizzaJalapenoCookedSprites}},
      };
      // The base is switched on and drawn inside this loop, so it appears only once an active
      // topping is met.
      for (int i = 0; i < base->transform()->childCount(); ++i) {
        engine::GameObject* topping = base->transform()->GetChild(i)->gameObject();
        if (!topping->activeSelf() || baseChild == nullptr) continue;
        baseChild->SetActive(true);
        auto* toppingId = topping->GetComponent<IngredientDetails>();
        engine::GameObject* target = nullptr;
        // Matched by ingredient ID and not by position, so the copy and the plate may order their
        // toppings differently.
        for (int j = 0; j < baseChild->transform()->childCount() && toppingId != nullptr; ++j) {
          engine::GameObject* candidate = baseChild->transform()->GetChild(j)->gameObject();
          auto* id = candidate->GetComponent<IngredientDetails>();
          if (id != nullptr && id->ID == toppingId->ID) {
            target = candidate;
            break;
          }
        }
        SetObjectSprite(baseChild, SpriteAt(*cookedBase[shape], 0));
        // Round and triangle bases keep entry 0 at every level; the square one is drawn again by
        // its bought level. Its side comes from a digit in the plate's name, while the cheese goes
        // by plate ID, so the two agree only as long as plates 1 and 3 are the ones named with a 2
        // or a 4.
        if (square) {
          SetObjectSprite(baseChild, SpriteAt(Contains(plate->name(), "2") || Contains(plate->name(), "4")
                                                  ? k_.squarePizzaBaseCookedLeftSprites
                                                  : k_.squarePizzaBaseCookedSprites,
                                              BoughtSquareBaseLevel()));
        }
        if (target == nullptr) continue;
        target->SetActive(true);
        // The copy's own picture goes on first and stays if no row below matches the topping.
        SetObjectSprite(target, SpriteOfObject(topping));
        for (const Cooked& row : cooked) {
          if (row.id != toppingId->ID) continue;
          SetObjectSprite(target, SpriteAt(*row.byShape[shape], PizzaKitchenManager::IngredientLevel(row.entry)));
        }
        if (square && toppingId->ID == kPepperoniId) {
          // The square pepperoni is drawn turned on the left-hand plates.
          if (left) {
            target->transform()->set_localEulerAngles({33, 25, 0});
            target->transform()->set_localScale({1, 1, 1});
          } else {
            target->transform()->set_localEulerAngles({0, 0, 0});
            target->transform()->set_localScale({0.95f, 0.95f, 0});
          }
        }
      }
      PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
      k_.canMatchWithCustomers = false;
      // Once true, the flag is not worked out again here. Until then each baked pizza put down
      // repeats the table check and has the missions looked at, whatever the check returned.
      if (!Global::isdifferentPizzaOnTableTop) {
        Global::isdifferentPizzaOnTableTop = k_.CheckTableTopForDifferentDishes();
        contracts::Get<contracts::Missions>().CheckMissions();
      }
      // The source is fetched before itemSelected is cleared, since the oven can only be reached
      // through it. The oven is freed first, then the source record, and the hand is let go last.
      engine::GameObject* source = k_.itemSelected.get();
      if (auto* oven = ParentComponent<PizzaOven>(source)) oven->ResetAfterPuttingInRightPlace();
      if (ProductManager* sourceRecord = RecordOf(source)) sourceRecord->Reset();
      k_.itemSelected = nullptr;
      k_.isItemSelected = false;
      k_.DestroySelected();
    }
  }
  if (FirstPizzaLesson()) {
    contracts::Tutorial& tutorial = lesson::Tutorial();
    tutorial.set_previousBoardingID(Step::pizzaInAdvancePlaceItOnTheTableTopMsg);
    tutorial.HideInGameOnBoarding(Step::pizzaInAdvancePlaceItOnTheTableTopMsg);
    tutorial.set_disableTimer(false);
    tutorial.set_spawnSecondCustomerForOnBoarding(true);
    // The lesson held the level clock; its time does not count.
    if (CustomerHandler* customers = CustomerHandler::instance())
      customers->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - 2.0f;
  }
}

// Moves a pizza, raw or baked, between plates. The old plate is cleared first, so all that follows
// takes pictures and data from the held copy and not from the source.
void Release::PizzaToOtherPlate(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* details = plate->GetComponent<PlateDetails>();
  if (ParentComponent<PlateDetails>(source) != nullptr) k_.ResetPizzaApplianceAfterDelivery(source->transform());
  details->isEmpty = false;
  engine::GameObject* pizza = LiveChildNamed(plate, "Item");
  if (pizza != nullptr) {
    pizza->SetActive(true);
    SetSpriteOn(pizza, true);
  }
  ProductManager* copyRecord = RecordOf(held);
  const bool baked = copyRecord != nullptr && copyRecord->isItemPrepared;
  const bool left = LeftHandPlate(details->ID);
  // Stays 0, the round group, if the copy has no active base; the test below then skips the
  // layers.
  int k = 0;
  engine::GameObject* copyBase = FirstActiveChild(held, &k);
  engine::GameObject* pizzaBase = ChildAt(pizza, k);
  if (copyBase != nullptr && pizzaBase != nullptr) {
    pizzaBase->SetActive(true);
    // The square is drawn differently on the two sides, so its picture is chosen for the new plate
    // instead of being copied. A raw square pizza moved from plate 0 to plate 1 has baked false
    // and left true, and takes squarePizzaBaseLeftSprites at the base's level.
    if (k == 1) {
      const auto& table = baked ? (left ? k_.squarePizzaBaseCookedLeftSprites : k_.squarePizzaBaseCookedSprites)
                                : (left ? k_.squarePizzaBaseLeftSprites : k_.squarePizzaBaseSprites);
      SetObjectSprite(pizzaBase, SpriteAt(table, PizzaKitchenManager::IngredientLevel(kSquareBase)));
    } else {
      SetObjectSprite(pizzaBase, SpriteOfObject(copyBase));
    }
    // Toppings are paired by position here, child j with child j, so the copy and the plate must
    // keep them in the same order. Inactive ones are passed over, as are those the plate has no
    // child for.
    for (int j = 0; j < copyBase->transform()->childCount(); ++j) {
      engine::GameObject* part = copyBase->transform()->GetChild(j)->gameObject();
      engine::GameObject* target = ChildAt(pizzaBase, j);
      if (!part->activeSelf() || target == nullptr) continue;
      target->SetActive(true);
      auto* id = part->GetComponent<IngredientDetails>();
      // Of the toppings only the square's cheese depends on the side; the others keep the picture
      // they have on the copy.
      if (k == 1 && id != nullptr && id->ID == kCheeseId) {
        const auto& table = baked ? (left ? k_.squarePizzaCheeseCookedLeftSprites : k_.squarePizzaCheeseCookedSprites)
                                  : (left ? k_.squarePizzaCheeseLeftSprites : k_.squarePizzaCheeseSprites);
        SetObjectSprite(target, SpriteAt(table, PizzaKitchenManager::IngredientLevel(kCheese)));
      } else {
        SetObjectSprite(target, SpriteOfObject(part));
      }
    }
  }
  if (ProductManager* record = RecordOf(pizza); record != nullptr && copyRecord != nullptr) {
    record->isItemPrepared = copyRecord->isItemPrepared;
    record->pizzaBaseIndex = copyRecord->pizzaBaseIndex;
    record->productID = copyRecord->productID;
    record->productPrice = copyRecord->productPrice;
    record->XP = copyRecord->XP;
    record->spriteName = copyRecord->spriteName;
    // The pizza's own lists, never shared with the copy that is destroyed below.
    const std::vector<int> values = copyRecord->ingredientContains.value_or(copyRecord->ingredientIDs);
    // If ingredientContains was set it is used, even when empty; otherwise ingredientIDs stands
    // in. Both lists on the plate end up with the same values.
    record->ingredientContains = values;
    record->ingredientIDs = values;
  }
  k_.canMatchWithCustomers = false;
  // Comes last, as the copy is still being read up to this point.
  streetkitchen::SourceMovedOn(k_);
}

// Takes a raw pizza from a plate, starts the baking, then clears the plate and the hand. A dead
// slot, or one without a PizzaOven, leaves `oven` null and is refused like a full one.
void Release::OnOven(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* oven = engine::IsAlive(slot) ? slot->GetComponent<PizzaOven>() : nullptr;
  // The slot's own pizza record ("Item"), as the slot knows it.
  engine::GameObject* slotItem =
      oven != nullptr && oven->item ? oven->item->gameObject() : LiveChildNamed(slot, "Item");
  ProductManager* slotRecord = RecordOf(slotItem);
  ProductManager* copyRecord = RecordOf(held);
  // The pizza must come from a plate and be unbaked, and the slot must be empty, unlocked and hold
  // nothing baked. The spriteName lists the ingredients, so "7,10,11," passes this test and
  // "7,11," does not.
  const bool takes = held != nullptr && !Contains(held->name(), "SpecialItem2") && Contains(held->name(), "Item") &&
                     source != nullptr && ParentComponent<PlateDetails>(source) != nullptr && copyRecord != nullptr &&
                     !copyRecord->isItemPrepared && (slotRecord == nullptr || !slotRecord->isItemPrepared) &&
                     Contains(copyRecord->spriteName, "10") && oven != nullptr && oven->isEmpty && oven->isUnlocked;
  if (!takes) {
    k_.shouldMove = true;
    return;
  }
  // The slot is marked taken and its record filled before the baking starts. isItemPrepared is not
  // copied, as the pizza is still raw.
  oven->isEmpty = false;
  oven->set_enabled(true);
  if (slotRecord != nullptr) {
    slotRecord->productID = copyRecord->productID;
    slotRecord->productPrice = copyRecord->productPrice;
    slotRecord->XP = copyRecord->XP;
  }
  // An exception from startNow must not skip the steps below, or the copy would stay in the hand
  // and the source plate would still count as holding the pizza.
  try {
    oven->startNow(SpriteOfObject(held), copyRecord->spriteName);
  } catch (const std::exception& e) {
    engine::Log::Error(
        std::string("[PizzaKitchenManager] pizzaOven.startNow threw while dropping pizza into oven. Cleanup will "
                    "still run. Error: ") +
        e.what());
  }
  if (ParentComponent<PlateDetails>(source) != nullptr) k_.ResetPizzaApplianceAfterDelivery(source->transform());
  if (ProductManager* sourceRecord = RecordOf(source)) sourceRecord->Reset();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  // Destroyed only now, because startNow needed its picture and its spriteName.
  DestroyCopy(k_);

  // At most one lesson step moves on per drop: the second swap is tried only if the first did not
  // apply. The third lesson makes its change by hand, hiding the old message before it shows the
  // next.
  if (FirstPizzaLesson()) {
    if (lesson::SwapAt(Step::roundPizzaPlaceInTheOvenMsg, Step::roundPizzaIsBakingMsg)) {
      lesson::FirstTime(&Global::IsFTUE032_L2_FTUEPutItInTheOven_Done,
                        &Global::set_IsFTUE032_L2_FTUEPutItInTheOven_Done, Event::ftue_l2_put_it_in_the_oven_done);
    } else if (lesson::SwapAt(Step::pizzaInAdvanceDragMsg, Step::pizzaInAdvancewaitMsg)) {
      lesson::FirstTime(&Global::IsFTUE041_L2_FTUEPutItInTheOven2_Done,
                        &Global::set_IsFTUE041_L2_FTUEPutItInTheOven2_Done, Event::ftue_l2_put_it_in_the_oven2_done);
    }
  } else if (ThirdPizzaLesson() && lesson::At(Step::tomatoSaucePizzaDragMsg)) {
    contracts::Tutorial& tutorial = lesson::Tutorial();
    tutorial.HideInGameOnBoarding(Step::tomatoSaucePizzaDragMsg);
    tutorial.set_previousBoardingID(Step::defaultID);
    tutorial.DisplayInGameOnBoarding(Step::tomatoSaucePizzaWaitMsg);
    lesson::FirstTime(&Global::IsFTUE053_L2_FTUEPutItInTheOven3_Done,
                      &Global::set_IsFTUE053_L2_FTUEPutItInTheOven3_Done, Event::ftue_l2_put_it_in_the_oven3_done);
  }
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  auto* customer = customerObject->GetComponent<MoveCustomer>();
  engine::GameObject* held = k_.selectedObject.get();
  // A topping is never served.
  const bool topping = held != nullptr && IsToppingName(held->name());
  // -1 marks a delivery by touch, with no product reserved on the customer beforehand. The
  // callback reads itemSelected without a test, so it may run only while a source item is
  // selected.
  streetkitchen::DropOnCustomer(
      k_, customer, !topping, [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform(), -1); });
}

}  // namespace

// Ends the touch. While tap-served items are in flight nothing is dropped; otherwise RunRelease
// picks the matching Release method and is given the kitchen's own refill button, plate and
// particle steps to run. The onboarding flags are cleared only when it reports a decision, so a
// release that decided nothing leaves them set.
void PizzaKitchenManager::OnMouseUpCustom() {
  if (tapServeInFlightCount >= 1) {
    // Only a pending truffle-refill press is finished while items fly.
    TryCompleteTruffleRefillButtonPress();
    return;
  }
  // Once the time is over, a release always sends the copy home.
  Release release(*this);
  const bool decided = streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillButton(*this);
        ResetPlates(*this);
      },
      [this] { EnablePlateParticle(); });
  if (!decided) return;
  isCheeseOnboarding1 = false;
  isCheeseOnboarding2 = false;
  isCheeseOnboarding3 = false;
  isOliveOnboarding = false;
}

// True when child 0 of each plate has a product. Baked or raw makes no difference, one plate
// without a product is enough for false, and an empty plate list gives true.
bool PizzaKitchenManager::CheckForAllPastaOnPlates() {
  for (const auto& plate : slab) {
    ProductManager* record = RecordOf(ChildAt(plate ? plate->gameObject() : nullptr, 0));
    // A plate that cannot hold a pizza holds none.
    if (record == nullptr || record->productID == -1) return false;
  }
  return true;
}

// Collects the distinct products among the baked pizzas and compares their number with that of the
// plates, so each plate must hold a baked pizza and no two the same. On four plates, products 5,
// 5, 6 and 7 give 3 and fail; 5, 6, 7 and 8 pass. Locked plates count too, so the check cannot
// succeed while one of them stands without a pizza.
bool PizzaKitchenManager::CheckTableTopForDifferentDishes() {
  std::vector<int> baked;
  for (const auto& plate : slab) {
    ProductManager* record = RecordOf(LiveChildNamed(plate ? plate->gameObject() : nullptr, "Item"));
    if (record == nullptr || !record->isItemPrepared) continue;
    if (std::find(baked.begin(), baked.end(), record->productID) == baked.end()) baked.push_back(record->productID);
  }
  return baked.size() == slab.size();
}
