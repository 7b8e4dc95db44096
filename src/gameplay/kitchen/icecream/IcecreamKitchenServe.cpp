// The ice-cream kitchen's serve: a held ice cream, smoothie or cake pop
// matched against a customer's order callouts and booked (bill, experience,
// patience given back, the tip and the counters of a completed order, the
// four-flavours and three-smoothies mission windows, the first level's last
// lesson step), the callout grown under a dragged item and the callouts'
// rest sizes.
//
// One held item serves one callout. A cake pop is taken only while the
// customer's cake-pop order is open; otherwise it stays the player's and
// flies back, so no cake pop leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Time.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeLesson.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = IcecreamKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kIceCreamScale, kSmoothieScale, kCakePopScale };
// Once a cake-pop callout was met with a smoothie or cake pop in hand, those
// callouts grow by at most this much.
constexpr float kCakePopGrowth = 0.12f;
// The first level's lesson ends with its first lavender ice cream served.
constexpr int kLessonIceCream = 372;

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems IcecreamKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kIceCreamScale, kCakePopId, kCakePopGrowth,
                                             [](int id) -> std::optional<size_t> {
                                               if (IsSmoothie(id)) return kSmoothieScale;
                                               if (id == kCakePopId) return kCakePopScale;
                                               return std::nullopt;
                                             });
}

namespace {

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.key = streetkitchen::CalloutKey::Record, .test = &K::IsIceCream, .element = kIceCreamScale},
    {.test = &K::IsSmoothie, .element = kSmoothieScale},
    {.id = K::kCakePopId, .element = kCakePopScale},
};

}  // namespace

void IcecreamKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void IcecreamKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void IcecreamKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::ServeIceCream}}, {{&K::IsSmoothie, &K::ServeSmoothie}, {kCakePopId, &K::ServeCakePop}}};
  streetkitchen::ServeFromTable(*this, customer, item, "IcecreamKitchenManager", kServes);
}

void IcecreamKitchenManager::ServeIceCream(Transform* customer, Transform* item, Transform* callout) {
  auto* cone = item->GetComponent<ProductManager>();
  const int dish = cone->productID;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(dish);
  booking.count = [&] {
    Global::set_NoOfIceCreamsServedInIceCreamStreet(Global::NoOfIceCreamsServedInIceCreamStreet() + 1);
    Global::set_NoOfCandyFlossIceCreamServed(Global::NoOfCandyFlossIceCreamServed() + 1);
    const int flavour = FlavourOf(dish);
    bool newFlavour = false;
    if (flavour >= 0 && !icecreamFlavoursList[static_cast<size_t>(flavour)]) {
      icecreamFlavoursList[static_cast<size_t>(flavour)] = true;
      icecreamFlavoursListCounter += 1;
      newFlavour = true;
    }
    if (dish == kLessonIceCream)
      streetkitchen::EndFirstServeLesson(InGameBoardingIDs::ServeIceCreamToCustomer,
                                         &Global::set_IsLevel1_IceCreamStreetOnboardinDone, dustbin.get());
    // The window opens with the first flavour of a round, once: the same
    // flavour served again while it is the round's only one opens none.
    if (newFlavour && icecreamFlavoursListCounter == 1)
      streetkitchen::ScheduleTimedServeCheck(
          *this, IcecreamKitchenManager::TimedChecks().Get("ServeAllYourFlavoursOfIceCreamIn10Seconds"),
          &IcecreamKitchenManager::ServeAllYourFlavoursOfIceCreamIn10Seconds);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*iceCream=*/true); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "IcecreamKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  DropSelection();
  matched = true;
  cone->Reset();
  // A cone served from the maker leaves its slot ready for the next one.
  if (engine::GameObject* holder = engine::ParentOf(item->gameObject());
      holder && streetkitchen::Contains(holder->name(), "Slot"))
    ResetIceCremCone(item);
}

void IcecreamKitchenManager::ServeSmoothie(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductDetails>()->ID;
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(id);
  booking.count = [this] {
    Global::set_NoOfIceCreamSmoothiesServed(Global::NoOfIceCreamSmoothiesServed() + 1);
    if (Global::NoOf3SmoothiesIn15SecInIceCream() == 0)
      streetkitchen::ScheduleTimedServeCheck(*this,
                                             IcecreamKitchenManager::TimedChecks().Get("Serve3SmoothiesIn15Sec"));
    Global::set_NoOf3SmoothiesIn15SecInIceCream(Global::NoOf3SmoothiesIn15SecInIceCream() + 1);
    streetkitchen::CountDrinkServed(kStreet);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*iceCream=*/false); };
  booking.patience = increaseWaitingTime;
  booking.servedName = id == kSpearmintSmoothieId ? "Spearmint_Smoothie"
                       : id == kRoseSmoothieId    ? "Rose_Smoothie"
                                                  : "forestBerry_Smoothie";
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void IcecreamKitchenManager::ServeCakePop(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kCakePopId);
  booking.count = [] { Global::set_NoOfIceCreamsCandyPopsServed(Global::NoOfIceCreamsCandyPopsServed() + 1); };
  booking.servedName = "cake_pop";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void IcecreamKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, bool iceCream) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  how.tipCoins = kTip;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);
  if (iceCream && done.tip > 0) Global::noOfCustomersGaveTipInALevel += 1;
  streetkitchen::FinishCompletedOrder(*this, customer, move, kCakePopId, done, [iceCream] {
    if (iceCream) Global::noOfBreakfastCustomerServeIn1Seconds += 1;
  });
}
