// The fish-and-chips kitchen's serve: a held cod dish, crumpet, cider or
// cherry tart matched against a customer's order callouts and booked (bill,
// experience, patience given back, the tip and the counters of a completed
// order, the three-cod window), the callout grown under a dragged item and
// the callouts' rest sizes.
//
// One held item serves one callout. A cherry tart is taken only while the
// customer's tart order is open; otherwise it stays the player's and flies
// back, so no tart leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = FishAndChipsKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kCodDishScale, kCiderScale, kCrumpetScale, kCherryTartScale };
// Once a cherry-tart callout was met with a drink or dessert in hand, those
// callouts grow by at most this much.
constexpr float kCherryTartGrowth = 0.12f;
// The mission asks for three cod dishes within five seconds of the first.
constexpr int kCodsInWindow = 3;

// The kind of item that completed an order, for the street's counters.
enum class Completer { kDish, kCrumpet, kCider };

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.key = streetkitchen::CalloutKey::Record, .test = &K::IsCodDish, .element = kCodDishScale},
    {.id = K::kCiderId, .element = kCiderScale},
    {.id = K::kCrumpetId, .element = kCrumpetScale},
    {.id = K::kCherryTartId, .element = kCherryTartScale},
};

// The order just became complete: tip, counters and the walk out (or the
// cherry tart asked for). A crumpet earns no tip, though more than half the
// patience left still counts the customer as one who tipped; a cider that
// brings every customer of the level to a tip reports it to the missions.
void CompleteCustomer(K& k, Transform* customer, int customerDetailsId, Completer by, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const bool patient = orders.live && orders.total && orders.live->waitingTime > orders.total->waitingTime * 0.5f;
  streetkitchen::OrderCompletion how;
  how.street = K::kStreet;
  how.tipFromBar = false;
  how.tipCoins = by == Completer::kCrumpet ? 0 : K::kTip;
  how.quickServeCounts = by != Completer::kCrumpet;
  // A cod dish counts its quick serve and angry customer once quests are open.
  how.quickAndAngryWaitForQuestLesson = by != Completer::kDish;
  how.coinsFromServing = by == Completer::kDish ? price : 0;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (by == Completer::kCrumpet)
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  else
    Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);
  if (patient) {
    Global::noOfCustomersGaveTipInALevel += 1;
    CustomerHandler* handler = CustomerHandler::instance();
    if (by == Completer::kCider && handler &&
        Global::noOfCustomersGaveTipInALevel >= static_cast<int>(handler->customerDetails.size())) {
      Global::isCollectTipFromEveryCustomerInMexican = true;
      contracts::Get<contracts::Missions>().CheckMissions();
    }
  }
  streetkitchen::FinishCompletedOrder(k, customer, move, K::kCherryTartId, done);
}

// The first lesson's last step, "Drag the cod onto the plate and the plate
// to the customer", ends with the serve of its cod dish (a plate taking the
// cod only moves its hint on to the customer): the level and the customers'
// clock run again, the lesson is saved as done and the dust bin takes items
// again.
void EndServeLesson(K& k) {
  namespace lesson = streetkitchen::lesson;
  if (!lesson::At(InGameBoardingIDs::DragCodToPlateAndServeItToCustomer) || Global::levelNumber != 1) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::DragCodToPlateAndServeItToCustomer);
  streetkitchen::RestartCustomerClock();
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  Global::set_Islevel_1_FishAndOnboardingDone(true);
  k.EnableDustBinCollider();
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems FishAndChipsKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kCodDishScale, kCherryTartId, kCherryTartGrowth,
                                             [](int id) -> std::optional<size_t> {
                                               if (id == kCrumpetId) return kCrumpetScale;
                                               if (id == kCiderId) return kCiderScale;
                                               if (id == kCherryTartId) return kCherryTartScale;
                                               return std::nullopt;
                                             });
}

void FishAndChipsKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void FishAndChipsKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void FishAndChipsKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::ServeDish}},
      {{kCrumpetId, &K::ServeCrumpet}, {kCherryTartId, &K::ServeCherryTart}, {kCiderId, &K::ServeCider}}};
  streetkitchen::ServeFromTable(*this, customer, item, "FishAndChipsKitchenManager", kServes);
}

void FishAndChipsKitchenManager::ServeDish(Transform* customer, Transform* item, Transform* callout) {
  auto* dish = item->GetComponent<ProductManager>();
  const int id = dish->productID;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [&] {
    if (!IsCodDish(id)) return;
    Global::set_NoOfCodServed(Global::NoOfCodServed() + 1);
    streetkitchen::FreePlatePlace(item);
    streetkitchen::CountTimedServe(*this, currentServeCodIn5Seconds,
                                   FishAndChipsKitchenManager::TimedChecks().Get("CheckServe3CodIn5Seconds"),
                                   &FishAndChipsKitchenManager::CheckServe3CodIn5Seconds);
    EndServeLesson(*this);
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kDish, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "FishAndChipsKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::UseUpServedCopy(*this);
  streetkitchen::FreePlatePlace(item);
  streetkitchen::SetSprite(item->gameObject(), nullptr);
  dish->Reset();
}

void FishAndChipsKitchenManager::ServeCrumpet(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking;
  booking.productId = kCrumpetId;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.count = [] { Global::set_NoOfCrumpetServed(Global::NoOfCrumpetServed() + 1); };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kCrumpet, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "Crumpet";
  // The crumpet leaves the pan.
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedMakerPortion(*this, item, callout);
}

void FishAndChipsKitchenManager::ServeCider(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(kCiderId);
  booking.count = [] {
    streetkitchen::CountDrinkServed(kStreet);
    Global::noOfSmoothiesServedIn7Seconds += 1;
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kCider, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "strawberry_smoothie";
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void FishAndChipsKitchenManager::ServeCherryTart(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kCherryTartId);
  booking.count = [] { Global::set_NoOfCherryTartServed(Global::NoOfCherryTartServed() + 1); };
  booking.servedName = "Cheryytart";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

// --- Three cod dishes in five seconds ---------------------------------------------------------

void FishAndChipsKitchenManager::CheckServe3CodIn5Seconds() {
  if (currentServeCodIn5Seconds >= kCodsInWindow) contracts::Get<contracts::Missions>().Serve3CodIn5Seconds();
  currentServeCodIn5Seconds = 0;
}
