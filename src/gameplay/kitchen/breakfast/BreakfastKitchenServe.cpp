// The breakfast kitchen's serve: a held plate dish, orange juice, pancake or
// danish pastry matched against a customer's order callouts and booked
// (bill, experience, patience given back, the tip and the counters of a
// completed order, the timed mission windows), the callout grown under a
// dragged item and the callouts' rest sizes.
//
// One held item serves one callout. A pastry is taken only while the
// customer's pastry order is open; otherwise the piece stays the player's
// and flies back, so no pastry leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;
using engine::GameObject;
using engine::Transform;
using K = BreakfastKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kPlateDishScale, kJuiceScale, kPancakeScale, kPastryScale };
// The rest size of a callout named after the pastry.
constexpr float kPastryCalloutRest = 0.9f;
// Once a pastry callout was met, pancake, juice and pastry callouts grow
// by at most this much.
constexpr float kPastryGrowth = 0.12f;

using streetkitchen::RestScaleAt;

void CountMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems BreakfastKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return {};
  return streetkitchen::GrowMatchingCallouts(*this, customer->transform(), item->transform(), kPlateDishScale,
                                             kDanishPastryId, kPastryGrowth, [](int id) -> std::optional<size_t> {
                                               if (id == kDanishPastryId) return kPastryScale;
                                               if (id == kPancakeId) return kPancakeScale;
                                               if (id == kOrangeJuiceId) return kJuiceScale;
                                               return std::nullopt;
                                             });
}

namespace {

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.test = &K::IsPlateDish, .element = kPlateDishScale},
    {.id = K::kOrangeJuiceId, .element = kJuiceScale},
    {.id = K::kPancakeId, .element = kPancakeScale},
    {.id = K::kDanishPastryId, .fixedRest = kPastryCalloutRest},
};

}  // namespace

void BreakfastKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void BreakfastKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void BreakfastKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&K::ServePlate}},
                                                    {{kDanishPastryId, &K::ServeDanishPastry},
                                                     {kPancakeId, &K::ServePancake},
                                                     {kOrangeJuiceId, &K::ServeOrangeJuice}}};
  streetkitchen::ServeFromTable(*this, customer, item, "BreakfastKitchenManager", kServes);
}

void BreakfastKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout) {
  auto* plate = item->GetComponent<ProductManager>();
  const int dish = plate->productID;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(dish);
  booking.count = [&] {
    if (IsPlateDish(dish)) streetkitchen::FreePlatePlace(item);
    if (IsEggDish(dish))
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBreakfastServe2EggIn3Seconds"));
    if (IsSausageDish(dish))
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBreakfastServe4SausageIn6Seconds"));
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Plate, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "BreakfastKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void BreakfastKitchenManager::ServePancake(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking;
  booking.productId = kPancakeId;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_SELECT_APPETIZER;
  booking.count = [this] {
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBreakfastServe2PancakeIn7Seconds"));
    Global::set_NoOfBreakfastPanCakeServed(Global::NoOfBreakfastPanCakeServed() + 1);
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Pancake, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "pancake";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPortion<PotatoWedgesManager>(*this, item, callout);
}

void BreakfastKitchenManager::ServeOrangeJuice(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(kOrangeJuiceId);
  booking.count = [this] {
    streetkitchen::CountDrinkServed(kStreet);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBreakfastServe2JuiceIn2Seconds"));
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::OrangeJuice, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "orange_juice";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedGlass(*this, item, callout);
}

void BreakfastKitchenManager::ServeDanishPastry(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kDanishPastryId);
  booking.servedName = "danish_pastry";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void BreakfastKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, ServedKind kind, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::Pancake;
  how.coinsFromServing = kind == ServedKind::Plate ? price : 0;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  // Every customer completed here is the breakfast street's: none counts
  // on the tex-mex street's counter, whose mission it would advance.
  Global::set_NoOfCustomersServedInBreakfast(Global::NoOfCustomersServedInBreakfast() + 1);
  if (done.tip > 0) {
    Global::noOfCustomersGaveTipInALevel += 1;
    CustomerHandler* handler = CustomerHandler::instance();
    if (handler && Global::noOfCustomersGaveTipInALevel >= static_cast<int>(handler->customerDetails.size())) {
      Global::isCollectTipFromEveryCustomer = true;
      if (kind != ServedKind::Pancake) CountMissions();
    }
  }
  streetkitchen::FinishCompletedOrder(*this, customer, move, kDanishPastryId, done, [this] {
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBreakfastCustomerServeIn1Seconds"));
  });
}
