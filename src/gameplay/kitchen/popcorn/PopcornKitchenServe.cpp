// The popcorn kitchen's serve: a held popcorn bucket (a bag from a bag place
// or the freezer), cola, ice cream or caramel popcorn brownie matched
// against a customer's order callouts and booked (bill, experience, patience
// given back, the tip and the counters of a completed order, the lessons of
// levels 1, 15 and 18), the callouts' sizes while an item is dragged over a
// customer and at rest, and the street's timed windows: orders served within
// 2 seconds and customers served within 2 seconds, both fed by buckets.
//
// One held item serves one callout. A brownie is taken only while the
// customer's brownie order is open; otherwise it stays the player's and
// flies back, so none leaves the tray unpaid.
//
// Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeLesson.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using K = PopcornKitchenManager;

// The customers of this street tip four coins while more than half their
// patience is left.
constexpr int kTip = 4;
// The stored bag a bucket may come from.
constexpr const char* kStoredBag = "Cooked Ingredients";
// The lessons this street ends with a serve.
constexpr int kBucketLessonLevel = 15;
constexpr int kIceCreamLessonLevel = 18;

// The entry of deliveryItemOrignalScale a callout of product `id` grows
// from; nothing for other ids.
std::optional<size_t> GrowthEntry(int id) {
  switch (id) {
    case K::kColaId:
      return K::kColaCallout;
    case K::kMentheIceCreamId:
      return K::kMentheCallout;
    case K::kCassisIceCreamId:
    case K::kBrownieId:
      return K::kCassisCallout;
    default:
      return std::nullopt;
  }
}

// A callout's rest size: a bucket by its product id, the others by their
// names; other callouts keep theirs.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  std::optional<float> s;
  const auto* record = callout->GetComponent<ProductDetails>();
  if (record && K::IsBucket(record->ID)) {
    s = streetkitchen::RestScaleAt(rest, K::kBucketCallout);
  } else {
    const std::optional<int> id = streetkitchen::CalloutId(callout);
    if (id == K::kBrownieId)
      s = K::kBrownieCalloutRest;
    else if (id && GrowthEntry(*id))
      s = streetkitchen::RestScaleAt(rest, *GrowthEntry(*id));
  }
  if (s) callout->set_localScale({*s, *s, 1});
}

// What a bucket counts for: popcorn, chocolate and toppings served. The bare
// bases count nothing; the other buckets up to 801 hold toppings; 802 to 810
// and the four bases with chocolate hold chocolate; the rest hold both.
struct BucketCounts {
  bool popcorn = false;
  bool chocolate = false;
  bool toppings = false;
};
BucketCounts CountsOf(int id) {
  if (id == 770 || id == 778 || id == 786 || id == 794) return {};
  if (id <= 801) return {true, false, true};
  if (id <= 810 || id == 818 || id == 826 || id == 834) return {true, true, false};
  return {true, true, true};
}

void Raise(int (*read)(), void (*write)(const int&)) { write(read() + 1); }

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void PopcornKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void PopcornKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

ScaledDeliveryItems PopcornKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kBucketCallout, kBrownieId, kBrownieCalloutGrowth,
                                             &GrowthEntry);
}

// --- The serve --------------------------------------------------------------------------------

void PopcornKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&K::IsBucket, &K::ServeBucket}},
                                                    {{kColaId, &K::ServeCola},
                                                     {kMentheIceCreamId, &K::ServeIceCream},
                                                     {kCassisIceCreamId, &K::ServeIceCream},
                                                     {kBrownieId, &K::ServeBrownie}}};
  streetkitchen::ServeFromTable(*this, customer, item, "PopcornKitchenManager", kServes);
}

// --- A completed order ------------------------------------------------------------------------

void PopcornKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, int productId) {
  const bool bucket = IsBucket(productId);
  const bool iceCream = productId == kMentheIceCreamId || productId == kCassisIceCreamId;
  if (iceCream)
    Raise(&Global::NoOfCustomersServedInAsiaStreat, &Global::set_NoOfCustomersServedInAsiaStreat);
  else
    Raise(&Global::NoOfCustomersServedInTexMex, &Global::set_NoOfCustomersServedInTexMex);

  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  how.tipCoins = kTip;
  // An ice cream served quickly counts for no quest.
  how.quickServeCounts = !iceCream;
  const streetkitchen::CompletedOrder done =
      streetkitchen::CompleteOrder(streetkitchen::OrderRecords::Of(customerDetailsId), customerDetailsId, move, how);
  if (done.tip > 0 && productId != kColaId) Global::noOfCustomersGaveTipInALevel += 1;
  // A bucket's customer walks out inside the customers-served-in-2-seconds window.
  std::function<void()> window;
  if (bucket)
    window = [this] {
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfCustomersServedIn2SecondsInPopcorn"));
    };
  streetkitchen::FinishCompletedOrder(*this, customer, move, kBrownieId, done, window);
}

// --- The items --------------------------------------------------------------------------------

streetkitchen::ServeBooking PopcornKitchenManager::Booking(Transform* customer, int productId) {
  streetkitchen::ServeBooking booking;
  booking.productId = productId;
  booking.complete = [this, customer, productId](int c, int /*price*/) { CompleteCustomer(customer, c, productId); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "PopcornKitchenManager";
  return booking;
}

void PopcornKitchenManager::ServeBucket(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductManager>()->productID;
  const bool stored = item->gameObject()->name() == kStoredBag;
  streetkitchen::ServeBooking booking = Booking(customer, id);
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.countBeforeBill = true;
  booking.count = [this, item, id, stored] {
    const BucketCounts counts = CountsOf(id);
    if (counts.popcorn) Raise(&Global::totalNoOfPopcornServed, &Global::set_totalNoOfPopcornServed);
    if (counts.chocolate) Raise(&Global::totalNoOfPopcornChocolateServed, &Global::set_totalNoOfPopcornChocolateServed);
    if (counts.toppings) Raise(&Global::totalNoOfToppingsServed, &Global::set_totalNoOfToppingsServed);
    if (stored) {
      // A bag from the freezer: the freezer closes and the hand lets it go.
      const int level = ApplianceLevel(kFoodFreezerEntry);
      streetkitchen::Show(streetkitchen::At(storagePanelClose, level), true);
      streetkitchen::Show(streetkitchen::At(storagePanelOpen, level), false);
      itemSelected = nullptr;
      isItemSelected = false;
      ProductManager::added = false;
      shouldMove = false;
    } else {
      streetkitchen::FreePlatePlace(item);
      streetkitchen::SetSprite(item->gameObject(), nullptr);
    }
    if (id == kLesson15BucketId)
      streetkitchen::EndServeLesson(kBucketLessonLevel, InGameBoardingIDs::popcornServerToCustomer,
                                    &Global::set_PopcornStreetLv15OnboardingDone, dustbin.get(), /*moveClockOn=*/true);
    else if (id == kLesson1BucketId)
      streetkitchen::EndFirstServeLesson(InGameBoardingIDs::popcornServerToCustomer,
                                         &Global::set_PopcornStreetLv1OnboardingDone, dustbin.get(),
                                         /*moveClockOn=*/true);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfOrdersServedIn5SecondsInPopcorn"));
  };
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  if (!stored) {
    streetkitchen::FinishServedPlateDish(*this, item, callout);
    return;
  }
  // The stored bag stays in the freezer, emptied.
  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::UseUpServedCopy(*this);
  item->GetComponent<ProductManager>()->Reset();
}

void PopcornKitchenManager::ServeCola(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = Booking(customer, kColaId);
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  booking.count = [] {
    Raise(&Global::totalNoOfColasServedInPopcorn, &Global::set_totalNoOfColasServedInPopcorn);
    streetkitchen::CountDrinkServed(kStreet);
  };
  booking.servedName = "Cola";
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void PopcornKitchenManager::ServeIceCream(Transform* customer, Transform* item, Transform* callout, int id) {
  const bool menthe = id == kMentheIceCreamId;
  streetkitchen::ServeBooking booking = Booking(customer, id);
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_PICK_WAFFLE_ICECREAM;
  booking.count = [this, menthe] {
    if (menthe)
      streetkitchen::EndServeLesson(kIceCreamLessonLevel, InGameBoardingIDs::popcornDragMentheIceCreamToCustomer,
                                    &Global::set_PopcornStreetLv18OnboardingDone, dustbin.get(),
                                    /*moveClockOn=*/true);
    Raise(&Global::totalNoOfIceCreamScoopsServed, &Global::set_totalNoOfIceCreamScoopsServed);
  };
  booking.servedName = menthe ? "MentheIceCream" : "CassisIceCream";
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  // The stand's picker stays; only the copy is used up.
  streetkitchen::ClearServedItem(*this, item, callout);
  itemSelected = nullptr;
  streetkitchen::UseUpServedCopy(*this);
}

void PopcornKitchenManager::ServeBrownie(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kBrownieId);
  booking.count = [] {
    Raise(&Global::totalNoOfCaramelPopcornBrownieServed, &Global::set_totalNoOfCaramelPopcornBrownieServed);
  };
  booking.servedName = "CaramelPopcornBrownie";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

// --- The timed mission windows ----------------------------------------------------------------
