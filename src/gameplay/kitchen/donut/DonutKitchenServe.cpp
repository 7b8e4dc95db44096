// The donut kitchen's serve: a held donut plate, donut holes, strawberry
// smoothie or cheesecake bar matched against a customer's order callouts
// and booked (bill, experience, patience given back, the tip and the
// counters of a completed order, the lessons of levels 1 and 13), the
// callouts' sizes while a dish is dragged over a customer and at rest, and
// the street's five-second mission window.
//
// One held item serves one callout. A cheesecake bar is taken only while the
// customer's cheesecake order is open; otherwise it stays the player's and
// flies back, so none leaves the tray unpaid.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeLesson.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using K = DonutStreetKitchenManager;
using Step = InGameBoardingIDs;

// The customers of this street tip four coins while more than half their
// patience is left.
constexpr int kTip = 4;
// A cheesecake callout met during a drag lets every other callout grow this
// much above its rest size from then on.
constexpr float kGrowthAfterCheesecake = 0.12f;
// The street's mission the five-second window completes (Mission4; the
// slots count from 0).
constexpr int kFiveSecondsMission = 3;
// The levels whose lessons a serve ends: the donut with sprinkles at the
// first, the donut holes at the thirteenth.
constexpr int kFirstLessonLevel = 1;
constexpr int kDonutHolesLessonLevel = 13;

// The entry of deliveryItemOrignalScale a dragged product's callout rests at.
std::optional<size_t> GrowthEntry(int id) {
  if (K::IsPlate(id)) return K::kPlateCallout;
  if (id == K::kSmoothieId) return K::kSmoothieCallout;
  if (id == K::kDonutHolesId) return K::kDonutHolesCallout;
  if (id == K::kCheesecakeBarsId) return K::kCheesecakeBarsCallout;
  return std::nullopt;
}

// A callout at rest: every product id of the plates up to the smoothie
// first at the plates' size, then the smoothie, the donut holes and the
// cheesecake bars (told apart by their callouts' names) at their own.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  auto* shown = callout->GetComponent<ProductDetails>();
  if (shown && shown->ID >= K::kFirstPlateId && shown->ID <= K::kSmoothieId) {
    const float s = streetkitchen::RestScaleAt(rest, K::kPlateCallout);
    callout->set_localScale({s, s, 1});
  }
  const std::string& name = callout->gameObject()->name();
  std::optional<size_t> entry;
  if (name == std::to_string(K::kSmoothieId))
    entry = K::kSmoothieCallout;
  else if (name == std::to_string(K::kDonutHolesId))
    entry = K::kDonutHolesCallout;
  else if (name == std::to_string(K::kCheesecakeBarsId))
    entry = K::kCheesecakeBarsCallout;
  if (!entry) return;
  const float s = streetkitchen::RestScaleAt(rest, *entry);
  callout->set_localScale({s, s, 1});
}

// More than half the customer's patience is left.
bool Fast(const streetkitchen::OrderRecords& orders) {
  return orders.live && orders.total && orders.live->waitingTime > orders.total->waitingTime * 0.5f;
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void DonutStreetKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void DonutStreetKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

ScaledDeliveryItems DonutStreetKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kPlateCallout, kCheesecakeBarsId,
                                             kGrowthAfterCheesecake, &GrowthEntry);
}

// --- The serve --------------------------------------------------------------------------------

void DonutStreetKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&K::ServePlate}},
                                                    {{kDonutHolesId, &K::ServeDonutHoles},
                                                     {kSmoothieId, &K::ServeSmoothie},
                                                     {kCheesecakeBarsId, &K::ServeCheesecakeBars}}};
  streetkitchen::ServeFromTable(*this, customer, item, "DonutStreetKitchenManager", kServes);
}

// --- A completed order ------------------------------------------------------------------------

void DonutStreetKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, int productId, int price) {
  const bool holes = productId == kDonutHolesId;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  // Plates and smoothies count in the five-second window, whether the
  // customer leaves or stays for the cheesecake bars.
  if (holes)
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  else
    streetkitchen::CountTimedServe(*this, Global::noOfCustomerServedIn5SecondsInDonut,
                                   DonutStreetKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn5Seconds"),
                                   &DonutStreetKitchenManager::CheckNoOfCustomerServedIn5Seconds);

  auto* move = customer->GetComponent<MoveCustomer>();
  const bool fast = Fast(orders);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  // Donut holes earn no tip, however quick the customer was.
  how.tipCoins = holes ? 0 : kTip;
  how.quickServeCounts = !holes;
  how.coinsFromServing = IsPlate(productId) ? price : 0;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (fast) {
    if (productId == kSmoothieId)
      streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInMexican);
    else
      Global::noOfCustomersGaveTipInALevel += 1;
  }
  streetkitchen::FinishCompletedOrder(*this, customer, move, kCheesecakeBarsId, done);
}

// --- The dishes -------------------------------------------------------------------------------

streetkitchen::ServeBooking DonutStreetKitchenManager::Booking(Transform* customer, int productId) {
  streetkitchen::ServeBooking booking;
  booking.productId = productId;
  booking.countBeforeBill = true;
  booking.complete = [this, customer, productId](int c, int price) { CompleteCustomer(customer, c, productId, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "DonutStreetKitchenManager";
  return booking;
}

void DonutStreetKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductManager>()->productID;
  streetkitchen::ServeBooking booking = Booking(customer, id);
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.count = [this, item, id] {
    Global::set_totalNoOfDonutsServed(Global::totalNoOfDonutsServed() + 1);
    if (HasHotChocolate(id)) Global::set_totalNoOfHotChocolateServed(Global::totalNoOfHotChocolateServed() + 1);
    streetkitchen::FreePlatePlace(item);
    // The donut with sprinkles ends the first level's lesson.
    if (id == kSprinklesPlateId)
      streetkitchen::EndServeLesson(kFirstLessonLevel, Step::donutServeToCustomer,
                                    &Global::set_Islevel_1_DonutOnboardingDone, dustbin.get(), /*moveClockOn=*/true);
  };
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void DonutStreetKitchenManager::ServeDonutHoles(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = Booking(customer, kDonutHolesId);
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.count = [this] {
    Global::set_totalNoOfDonutHolesServed(Global::totalNoOfDonutHolesServed() + 1);
    streetkitchen::EndServeLesson(kDonutHolesLessonLevel, Step::donutServeDonutHolesToCustomer,
                                  &Global::set_Islevel_13_DonutOnboardingDone, dustbin.get(), /*moveClockOn=*/true);
  };
  // The bowl is used up: it leaves the fryer's slot.
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedMakerPortion(*this, item, callout);
}

void DonutStreetKitchenManager::ServeSmoothie(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = Booking(customer, kSmoothieId);
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  booking.count = [] {
    Global::set_totalNoOfSmoothiesServed(Global::totalNoOfSmoothiesServed() + 1);
    streetkitchen::CountDrinkServed(kStreet);
  };
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void DonutStreetKitchenManager::ServeCheesecakeBars(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kCheesecakeBarsId);
  booking.count = [] { Global::set_totalNoOfCheesecakeBarsServed(Global::totalNoOfCheesecakeBarsServed() + 1); };
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

// --- The timed mission window -----------------------------------------------------------------

// Two or more plate or smoothie customers finished within the window
// complete the street's mission; the window closes either way.
void DonutStreetKitchenManager::CheckNoOfCustomerServedIn5Seconds() {
  if (Global::noOfCustomerServedIn5SecondsInDonut > 1)
    contracts::Get<contracts::Missions>().CheckForMission(kFiveSecondsMission, Global::cityID);
  Global::noOfCustomerServedIn5SecondsInDonut = 0;
}
