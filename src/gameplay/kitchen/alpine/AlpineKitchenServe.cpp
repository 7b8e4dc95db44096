// The alpine kitchen's serve: a held plate dish (rosti, pretzel bun or
// potato skins), Schorle, chocolate fondue or black-forest cake matched
// against a customer's order callouts and booked (bill, experience, patience
// given back, the tip and the counters of a completed order, the potato and
// seven-second mission windows), the callouts grown under a dragged item and
// their rest sizes.
//
// One held item serves one callout. A cake is taken only while the
// customer's cake order is open; otherwise it stays the player's and flies
// back, so no cake leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = AlpineKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kDishScale, kPotatoScale, kSchorleScale, kFondueScale, kCakeScale };
// Once a cake callout was met with a product in hand, those callouts grow
// by at most this much.
constexpr float kCakeGrowth = 0.05f;
// The potato window judges at its third potato.
constexpr int kPotatoesInWindow = 3;

// Whether the unlimited-dessert booster runs on this street: the tray then
// keeps its pieces.
bool UnlimitedCake() {
  return Global::isUnlimitedSpecialItemPowerUpActivated &&
         (Global::isUnlimitedSpecialItemPowerUpOnCityID == K::kStreet ||
          Global::isUnlimitedSpecialItemPowerUpOnCityID == -1);
}

// A callout of one of the street's products back at its rest scale: a dish
// by its record, Schorle and fondue by their names, the cake by either;
// other children stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  std::optional<size_t> element;
  const auto* details = callout->GetComponent<ProductDetails>();
  if (!details) return;
  const std::string& name = callout->gameObject()->name();
  if (K::IsPlateDish(details->ID))
    element = kDishScale;
  else if (K::IsPotatoDish(details->ID))
    element = kPotatoScale;
  else if (name == std::to_string(K::kSchorleId))
    element = kSchorleScale;
  else if (name == std::to_string(K::kFondueId))
    element = kFondueScale;
  // The cake's callout is named "SpecialItem2"; it goes back by its id too,
  // so that it never stays grown.
  else if (name == std::to_string(K::kBlackForestId) || details->ID == K::kBlackForestId)
    element = kCakeScale;
  if (!element) return;
  const float s = RestScaleAt(rest, *element);
  callout->set_localScale({s, s, 1});
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems AlpineKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kDishScale, kBlackForestId, kCakeGrowth,
                                             [this](int id) -> std::optional<size_t> {
                                               // Schorle and fondue grow by the usual amount.
                                               if (id == kSchorleId || id == kFondueId)
                                                 maxScaledSizeOfDeliveryItem = 0.15f;
                                               if (id == kSchorleId) return kSchorleScale;
                                               if (id == kFondueId) return kFondueScale;
                                               if (id == kBlackForestId) return kCakeScale;
                                               return std::nullopt;
                                             });
}

void AlpineKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void AlpineKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

// --- The serve --------------------------------------------------------------------------------

void AlpineKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::ServePlateDish}},
      {{kFondueId, &K::ServeDrink}, {kSchorleId, &K::ServeDrink}, {kBlackForestId, &K::ServeBlackForest}}};
  streetkitchen::ServeFromTable(*this, customer, item, "AlpineKitchenManager", kServes);
}

void AlpineKitchenManager::ServePlateDish(Transform* customer, Transform* item, Transform* callout, int id) {
  auto* dish = item->GetComponent<ProductManager>();
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [&] {
    if (!IsPotatoDish(id)) return;
    Global::set_NoOfPotSServed(Global::NoOfPotSServed() + 1);
    if (currentServePotSIn5Seconds == 0)
      streetkitchen::ScheduleTimedServeCheck(*this,
                                             AlpineKitchenManager::TimedChecks().Get("CheckServe3PotSIn5Seconds"),
                                             &AlpineKitchenManager::CheckServe3PotSIn5Seconds);
    currentServePotSIn5Seconds += 1;
    if (currentServePotSIn5Seconds == kPotatoesInWindow) {
      CancelInvoke(AlpineKitchenManager::TimedChecks().Get("CheckServe3PotSIn5Seconds").method);
      CheckServe3PotSIn5Seconds();
    }
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, /*plateDish=*/true, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "AlpineKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FreePlatePlace(item);
  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  streetkitchen::SetSprite(item->gameObject(), nullptr);
  dish->Reset();
}

void AlpineKitchenManager::ServeDrink(Transform* customer, Transform* item, Transform* callout, int id) {
  const bool schorle = id == kSchorleId;
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.quest = schorle ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*plateDish=*/false, 0); };
  booking.patience = increaseWaitingTime;
  booking.servedName = schorle ? "Schorle" : "ChocolateFondue";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  // The fondue station keeps its picture (its child); a Schorle's are spent.
  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  if (schorle) streetkitchen::DestroyChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  ResetCustomerOrderScale();
}

void AlpineKitchenManager::ServeBlackForest(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kBlackForestId);
  booking.count = [] { Global::set_NoOfBlackForestCakeServed(Global::NoOfBlackForestCakeServed() + 1); };
  booking.servedName = "Blackforest";
  // A customer whose cake order is not open takes no cake: it stays in hand.
  if (!streetkitchen::BookSpecialItemServe(customer, item, booking)) return;
  wrongDelivery = false;

  streetkitchen::ClearServedDessert(*this, item, /*keepPiece=*/UnlimitedCake());
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
}

void AlpineKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, bool plateDish, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  how.tipCoins = plateDish ? kDishTip : merchandiseTipAmount;
  how.quickServeCounts = plateDish;
  how.angryServeCounts = plateDish;
  if (plateDish) how.coinsFromServing = price;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (done.tip > 0) streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInAlpine);
  streetkitchen::FinishCompletedOrder(*this, customer, move, kBlackForestId, done, [this] {
    if (Global::NoOfCustomersServedIn7SecondsAlpine() == 0)
      streetkitchen::ScheduleTimedServeCheck(*this,
                                             AlpineKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn7Secs"));
    Global::set_NoOfCustomersServedIn7SecondsAlpine(Global::NoOfCustomersServedIn7SecondsAlpine() + 1);
  });
}

// --- The timed mission windows ----------------------------------------------------------------

void AlpineKitchenManager::CheckServe3PotSIn5Seconds() {
  if (currentServePotSIn5Seconds >= kPotatoesInWindow) contracts::Get<contracts::Missions>().Serve3PotSIn5Seconds();
  currentServePotSIn5Seconds = 0;
}
