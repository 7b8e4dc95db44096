// The tandoor kitchen's serve: a held plate (from a plate place or straight
// from an oven slot), mango lassi or carrot halwa matched against a
// customer's order callouts and booked (bill, experience, patience given
// back, the tip and the counters of a completed order, the street's counters
// and lesson steps, the two timed windows), the callouts' and customers'
// rest sizes, and the windows closed when they cannot finish.
//
// One held item serves one callout. A halwa is taken only while the
// customer's halwa order is open; otherwise it stays the player's and flies
// back, so no halwa leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = TandoorKitchenManager;
using Step = InGameBoardingIDs;

constexpr const char* kKitchenName = "TandoorKitchenManager";
// A halwa callout rests at this size; dragged over, it stands 0.05 above
// its rest entry.
constexpr float kHalwaCalloutRest = 0.5f;
constexpr float kHalwaCalloutLift = 0.05f;

void Raise(int (*counter)(), void (*set)(const int&)) { set(counter() + 1); }

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.test = &K::IsDish, .element = K::kDishScaleEntry},
    {.id = K::kLassiId, .element = K::kLassiScaleEntry},
    {.id = K::kHalwaId, .fixedRest = kHalwaCalloutRest},
};

// The place a served plate came from emptied: its plate place, or the oven
// slot it was taken from.
void FreeDishPlace(const Transform* item) {
  engine::GameObject* parent = engine::ParentOf(item->gameObject());
  if (!parent) return;
  if (auto* plate = parent->GetComponent<PlateDetails>())
    plate->ResetPlate();
  else if (auto* oven = parent->GetComponent<PizzaOven>())
    oven->ResetAfterPuttingInRightPlace();
}

// The dish counters of the street and the lesson steps a served dish ends.
void CountDish(int id) {
  if (K::CountsAsBiriyani(id)) Raise(&Global::NoOfBiriyaniserved, &Global::set_NoOfBiriyaniserved);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (id == K::kNaanDishId) {
    Raise(&Global::NoOfTandoorNanserved, &Global::set_NoOfTandoorNanserved);
    if (streetkitchen::lesson::At(Step::ServeNanToCustomer)) {
      tutorial.set_onBoardingPlaying(false);
      tutorial.HideInGameOnBoarding(Step::ServeNanToCustomer);
    }
  } else if (id == K::kChickenDishId) {
    Raise(&Global::NoOfTanddorChickenoserved, &Global::set_NoOfTanddorChickenoserved);
    if (streetkitchen::lesson::At(Step::ServeTandoorToCustomer)) {
      tutorial.set_onBoardingPlaying(false);
      tutorial.HideInGameOnBoarding(Step::ServeTandoorToCustomer);
      tutorial.set_disableTimer(false);
      // The customers' clock does not count the lesson's time, to the second.
      streetkitchen::MoveCustomerClockOn(0.0f);
      Global::set_TandoorStreetTandoorOnboardingDone(true);
    }
  }
  Raise(&Global::NoOfMainDishesServedInTandoorStreet, &Global::set_NoOfMainDishesServedInTandoorStreet);
}

// The order just became complete: the tip (4 coins with more than half the
// patience left), the counters, and the walk out (counted in the 3-second
// customers window) or the halwa asked for.
void CompleteCustomer(K& k, Transform* customer, int customerDetailsId, int coinsFromServing) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = K::kStreet;
  how.tipFromBar = false;
  how.tipCoins = K::kTip;
  how.coinsFromServing = coinsFromServing;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  streetkitchen::FinishCompletedOrder(k, customer, move, K::kHalwaId, done, [&k] {
    streetkitchen::CountTimedServe(k, Global::noOfCustomerServedIn3Seconds,
                                   TandoorKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
  });
}

}  // namespace

// --- Callout and customer sizes ---------------------------------------------------------------

void TandoorKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void TandoorKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

void TandoorKitchenManager::ScaleCustomer() { streetkitchen::RestoreCustomerFigures(scaleCustomers); }

// --- The serve --------------------------------------------------------------------------------

namespace {

// A dish is served only once it is prepared.
void ServeDish(K& k, Transform* customer, Transform* item, Transform* callout, int id) {
  if (!item->GetComponent<ProductManager>()->isItemPrepared) return;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [item, id] {
    FreeDishPlace(item);
    CountDish(id);
  };
  booking.complete = [&k, customer](int c, int price) { CompleteCustomer(k, customer, c, price); };
  booking.patience = K::increaseWaitingTime;
  booking.refusedBy = kKitchenName;
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPlateDish(k, item, callout);
}

void ServeLassi(K& k, Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking;
  booking.productId = K::kLassiId;
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_SIDE_BEVERAGE_SELECT;
  booking.count = [&k] {
    Raise(&Global::NoOfMangoLassiserved, &Global::set_NoOfMangoLassiserved);
    if (streetkitchen::QuestEligible())
      streetkitchen::CountQuest(K::kStreet, KitchenQuestCounter::totalDrinksServed,
                                KitchenQuestCounter::totalDrinksServedInLoc);
    streetkitchen::CountTimedServe(k, TandoorKitchenManager::TimedChecks().Get("ChecknoOfMangoLassiServedIn3Seconds"));
  };
  booking.complete = [&k, customer](int c, int) { CompleteCustomer(k, customer, c, 0); };
  booking.patience = K::increaseWaitingTime;
  booking.refusedBy = kKitchenName;
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedGlass(k, item, callout);
  if (!Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered())
    Global::set_IsFTUECustomer02CoffeeDragSuccessEventRegistered(true);
}

void ServeHalwa(K& k, Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(K::kHalwaId);
  booking.count = [] { Raise(&Global::NoCarrotHalwaServed, &Global::set_NoCarrotHalwaServed); };
  streetkitchen::ServeOpenSpecialItem(k, customer, item, booking);
}

}  // namespace

void TandoorKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&ServeDish}}, {{kHalwaId, &ServeHalwa}, {kLassiId, &ServeLassi}}};
  streetkitchen::ServeFromTable(*this, customer, item, kKitchenName, kServes);
}

// --- The drag over a customer -----------------------------------------------------------------

ScaledDeliveryItems TandoorKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  ScaledDeliveryItems record;
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject()))
    return record;
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  streetkitchen::WalkCallouts(customer, /*shownOnly=*/true, [&](Transform* callout, int id) {
    if (dish) {
      const float rest = RestScaleAt(deliveryItemOrignalScale, kDishScaleEntry);
      record.originalScale = rest;
      if (dish->isItemPrepared && id == dish->productID)
        streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest * scaleOnDrag, record);
    } else if (product && product->ID == id && id == kHalwaId) {
      // The halwa callout stands at one size above its rest, however often hovered.
      const float rest = RestScaleAt(deliveryItemOrignalScale, kHalwaScaleEntry);
      streetkitchen::SetScaleXY(callout, rest + kHalwaCalloutLift, rest + kHalwaCalloutLift);
      record.objTransform = callout;
      record.isScaleCustomer = true;
      record.originalScale = rest;
    } else if (product && product->ID == id && id == kLassiId) {
      const float rest = RestScaleAt(deliveryItemOrignalScale, kLassiScaleEntry);
      streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest + maxScaledSizeOfDeliveryItem, record);
    }
    return false;
  });
  return record;
}

// --- The table top ----------------------------------------------------------------------------

bool TandoorKitchenManager::CheckTableTopForDifferentDishes() {
  std::set<int> dishes;
  for (const auto& place : slab) {
    engine::GameObject* contents = streetkitchen::ChildNamed(place ? place->gameObject() : nullptr, "PlateItem");
    auto* dish = contents ? contents->GetComponent<ProductManager>() : nullptr;
    if (dish && dish->isItemPrepared) dishes.insert(dish->productID);
  }
  return dishes.size() == slab.size();
}
