// The oriental kitchen's serve: a held plate dish, green tea, dumplings or
// pudding matched against a customer's order callouts and booked (bill,
// experience, patience given back, the tip and the counters of a completed
// order, the timed mission windows), the callout grown under a dragged item
// and the callouts' rest sizes.
//
// One held item serves one callout: a customer who ordered two glasses of
// green tea needs two glasses. A pudding is taken only while the customer's
// pudding order is open; otherwise the piece stays the player's and flies
// back, so no pudding leaves the tray unpaid.
//
// Main thread only.

#include <array>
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
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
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

// The street's served products: the plate dishes, then the tea, the
// dumplings and the pudding.
enum : int { kFirstPlateDish = 189, kLastPlateDish = 212, kGreenTea = 213, kDumpling = 214, kPudding = 215 };

// Each plate dish by its letters: the protein first (T tofu, F fish, S
// steak), then B bok choy, Sg soy gravy and N noodles.
constexpr std::array<const char*, kLastPlateDish - kFirstPlateDish + 1> kDishNames{
    "T",    "F",   "S",    "TN",   "TB",  "TSg",  "FN",   "FB",  "FSg",  "SN",    "SB",    "SSg",
    "TSgN", "TBN", "TBSg", "FSgN", "FBN", "FBSg", "SSgN", "SBN", "SBSg", "TBSgN", "FBSgN", "SBSgN"};

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kPlateDishScale, kGreenTeaScale, kDumplingScale, kPuddingScale };
// The rest size of a callout named after the pudding.
constexpr float kPuddingCalloutRest = 0.9f;

bool IsPlateDish(int id) { return id >= kFirstPlateDish && id <= kLastPlateDish; }
std::string DishName(int id) { return IsPlateDish(id) ? kDishNames[static_cast<size_t>(id - kFirstPlateDish)] : ""; }
bool IsTofuDish(int id) { return DishName(id).rfind('T', 0) == 0; }
bool IsFishDish(int id) { return DishName(id).rfind('F', 0) == 0; }
bool IsSoyGravyDish(int id) { return DishName(id).find("Sg") != std::string::npos; }

using streetkitchen::RestScaleAt;

void CountMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems AsianKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  auto* plate = item->GetComponent<ProductManager>();
  auto* product = plate ? nullptr : item->GetComponent<ProductDetails>();
  // Every matching callout grows; the record names the last one, the lowest.
  streetkitchen::WalkCallouts(customer->transform(), /*shownOnly=*/false, [&](Transform* callout, int id) {
    if (plate) {
      const float rest = RestScaleAt(deliveryItemOrignalScale, kPlateDishScale);
      record.originalScale = rest;
      if (id == plate->productID) streetkitchen::GrowCallout(callout, scaleOnDrag, rest, scaleOnDrag * rest, record);
      return false;
    }
    if (!product || id != product->ID) return false;
    std::optional<size_t> element;
    if (id == kPudding)
      element = kPuddingScale;
    else if (id == kDumpling)
      element = kDumplingScale;
    else if (id == kGreenTea)
      element = kGreenTeaScale;
    if (!element) return false;
    const float rest = RestScaleAt(deliveryItemOrignalScale, *element);
    record.originalScale = rest;
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest + maxScaledSizeOfDeliveryItem, record);
    return false;
  });
  return record;
}

namespace {

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.test = &IsPlateDish, .element = kPlateDishScale},
    {.id = kGreenTea, .element = kGreenTeaScale},
    {.id = kDumpling, .element = kDumplingScale},
    {.id = kPudding, .fixedRest = kPuddingCalloutRest},
};

}  // namespace

void AsianKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void AsianKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void AsianKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<AsianKitchenManager> kServes{
      {{&IsPlateDish, &AsianKitchenManager::ServePlate}},
      {{kPudding, &AsianKitchenManager::ServePudding},
       {kDumpling, &AsianKitchenManager::ServeDumpling},
       {kGreenTea, &AsianKitchenManager::ServeGreenTea}}};
  streetkitchen::ServeFromTable(*this, customer, item, "AsianKitchenManager", kServes);
}

void AsianKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout) {
  auto* plate = item->GetComponent<ProductManager>();
  const int dish = plate->productID;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(dish);
  booking.count = [&] {
    streetkitchen::FreePlatePlace(item);
    if (IsTofuDish(dish)) streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfTofuServedIn7Seconds"));
    if (IsFishDish(dish)) Global::set_NoOfAsianFishServed(Global::NoOfAsianFishServed() + 1);
    if (IsSoyGravyDish(dish)) Global::set_NoOfAsianSoyGravyServed(Global::NoOfAsianSoyGravyServed() + 1);
    Global::set_NoOfMainDishesServedInAsianStreat(Global::NoOfMainDishesServedInAsianStreat() + 1);
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Plate, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "AsianKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void AsianKitchenManager::ServeGreenTea(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(kGreenTea);
  booking.count = [this] {
    streetkitchen::CountDrinkServed(kStreet);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfGreenTeaServedIn8Seconds"));
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::GreenTea, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "green_tea";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedGlass(*this, item, callout);
}

void AsianKitchenManager::ServeDumpling(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking;
  booking.productId = kDumpling;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_ASIAN_DUMPLING_VESSEL_PICK;
  booking.count = [] { Global::set_NoOfDumplingDishesServed(Global::NoOfDumplingDishesServed() + 1); };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Dumpling, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "dumpling";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPortion<PotatoWedgesManager>(*this, item, callout);
}

void AsianKitchenManager::ServePudding(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kPudding);
  booking.count = [this] {
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfPuddingServedIn2Seconds"));
    Global::set_NoOfAsianPuddingServed(Global::NoOfAsianPuddingServed() + 1);
  };
  booking.servedName = "pudding";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void AsianKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, ServedKind kind, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::Dumpling;
  how.coinsFromServing = kind == ServedKind::Plate ? price : 0;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  if (done.tip > 0) {
    Global::noOfCustomersGaveTipInALevel += 1;
    CustomerHandler* handler = CustomerHandler::instance();
    if (handler && Global::noOfCustomersGaveTipInALevel == static_cast<int>(handler->customerDetails.size())) {
      Global::isCollectTipFromEveryCustomerInAsian = true;
      CountMissions();
    }
  }
  streetkitchen::FinishCompletedOrder(*this, customer, move, kPudding, done);
}
