// The Brazil kitchen's serve: a held feijoada plate, one-pot shrimp bowl,
// lemonade or papaya cream matched against a customer's order callouts and
// booked (bill, experience, patience given back, the tip and the counters of
// a completed order, the first level's lesson the orange plate ends), the
// callouts' sizes while a dish is dragged over a customer and at rest, and
// the street's timed windows: customers served within 2 seconds, and the
// pork check of a window nothing opens on this street.
//
// One held item serves one callout. A papaya cream is taken only while the
// customer's papaya-cream order is open; otherwise it stays the player's and
// flies back, so none leaves the tray unpaid.
//
// Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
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
using K = BrazilKitchenManager;

// The customers of this street tip four coins while more than half their
// patience is left.
constexpr int kTip = 4;
// A papaya-cream callout met during a drag lets every other callout grow
// this much above its rest size from then on.
constexpr float kGrowthAfterPapayaCream = 0.12f;

// The entry of deliveryItemOrignalScale a callout of product `id` rests at;
// nothing for the papaya cream at rest and for other ids.
std::optional<size_t> RestEntry(int id, bool withPapayaCream) {
  if (K::IsPlate(id)) return K::kPlateCallout;
  if (id == K::kLemonadeId) return K::kLemonadeCallout;
  if (id == K::kShrimpId) return K::kShrimpCallout;
  if (withPapayaCream && id == K::kPapayaCreamId) return K::kPapayaCreamCallout;
  return std::nullopt;
}

void RestCallout(Transform* callout, const std::vector<float>& rest) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  const std::optional<size_t> entry = id ? RestEntry(*id, false) : std::nullopt;
  if (!entry) return;
  const float s = streetkitchen::RestScaleAt(rest, *entry);
  callout->set_localScale({s, s, 1});
}

// The customer whose order pops up: only its plates and its lemonade.
void RestPoppedUpCallout(Transform* callout, const std::vector<float>& rest) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  if (id && (K::IsPlate(*id) || *id == K::kLemonadeId)) RestCallout(callout, rest);
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void BrazilKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void BrazilKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestPoppedUpCallout);
}

ScaledDeliveryItems BrazilKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kPlateCallout, kPapayaCreamId,
                                             kGrowthAfterPapayaCream, [](int id) { return RestEntry(id, true); });
}

// --- The serve --------------------------------------------------------------------------------

void BrazilKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::ServePlate}},
      {{kShrimpId, &K::ServeShrimp}, {kLemonadeId, &K::ServeLemonade}, {kPapayaCreamId, &K::ServePapayaCream}}};
  streetkitchen::ServeFromTable(*this, customer, item, "BrazilKitchenManager", kServes);
}

// --- A completed order ------------------------------------------------------------------------

void BrazilKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, int productId, int price) {
  const bool plate = IsPlate(productId);
  if (productId == kShrimpId)
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  else
    Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);

  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  how.tipCoins = kTip;
  how.quickServeCounts = productId != kShrimpId;
  how.coinsFromServing = plate ? price : 0;
  const streetkitchen::CompletedOrder done =
      streetkitchen::CompleteOrder(streetkitchen::OrderRecords::Of(customerDetailsId), customerDetailsId, move, how);
  if (done.tip > 0) {
    if (productId == kLemonadeId)
      streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInMexican);
    else
      Global::noOfCustomersGaveTipInALevel += 1;
  }
  // A plate's customer walks out inside the customers-served-in-2-seconds window.
  std::function<void()> window;
  if (plate)
    window = [this] { streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfCustomerServedIn2Secs")); };
  streetkitchen::FinishCompletedOrder(*this, customer, move, kPapayaCreamId, done, window);
}

// --- The dishes -------------------------------------------------------------------------------

streetkitchen::ServeBooking BrazilKitchenManager::Booking(Transform* customer, int productId) {
  streetkitchen::ServeBooking booking;
  booking.productId = productId;
  booking.countBeforeBill = true;
  booking.complete = [this, customer, productId](int c, int price) { CompleteCustomer(customer, c, productId, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "BrazilKitchenManager";
  return booking;
}

void BrazilKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductManager>()->productID;
  streetkitchen::ServeBooking booking = Booking(customer, id);
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.count = [this, item, id] {
    Global::set_NoOfFejioadaServed(Global::NoOfFejioadaServed() + 1);
    if (HasAcaraje(id)) Global::set_NoOfAkrajeServed(Global::NoOfAkrajeServed() + 1);
    streetkitchen::FreePlatePlace(item);
    // The orange plate ends the first level's lesson.
    if (id == kOrangePlateId)
      streetkitchen::EndFirstServeLesson(InGameBoardingIDs::brazilStreetDragPlateToCustomer,
                                         &Global::set_BrazilStreetLv1OnboardingDone, dustbin.get(),
                                         /*moveClockOn=*/true);
  };
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void BrazilKitchenManager::ServeShrimp(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = Booking(customer, kShrimpId);
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.count = [] {
    Global::set_NoOfShrimpServed(Global::NoOfShrimpServed() + 1);
    Global::set_NoOfCrumpetServed(Global::NoOfCrumpetServed() + 1);
  };
  // The bowl is used up: it leaves the induction cooker's slot.
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedMakerPortion(*this, item, callout);
}

void BrazilKitchenManager::ServeLemonade(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = Booking(customer, kLemonadeId);
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  booking.count = [] {
    Global::set_NoOfLemonadeServed(Global::NoOfLemonadeServed() + 1);
    Global::noOfSmoothiesServedIn7Seconds += 1;
    streetkitchen::CountDrinkServed(kStreet);
  };
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void BrazilKitchenManager::ServePapayaCream(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kPapayaCreamId);
  booking.count = [] { Global::set_NoOfPapayaCreamServed(Global::NoOfPapayaCreamServed() + 1); };
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

// --- The timed mission windows ----------------------------------------------------------------

void BrazilKitchenManager::CheckServe3PorkIn5Seconds() {
  if (currentServePorkIn5Seconds > 2) contracts::Get<contracts::Missions>().Serve3CodIn5Seconds();
  currentServePorkIn5Seconds = 0;
}
