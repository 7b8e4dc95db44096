// Delivery bookkeeping, tips and order repair. The order exists as the live
// record's list and as the callout children over the customer character; in
// every repair the callouts count as the truth.

#include <algorithm>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace {

// Tip quests count only after this many completed levels.
constexpr int kLevelsBeforeTipQuests = 5;

// A callout child that is still there for the player: a kitchen that has just
// removed one has queued it for destruction.
bool IsPresent(const engine::GameObject* child) { return engine::IsAlive(child) && !child->pendingDestroy(); }

// The flag is needed because 0 is also accepted as a product id by the repair below; the returned
// number alone cannot tell "product 0" from "no ProductDetails". The child must not be null.
int ProductOf(const engine::GameObject* child, bool& hasProduct) {
  auto* product = child->GetComponent<ProductDetails>();
  hasProduct = product != nullptr;
  return product ? product->ID : 0;
}

// Null for a missing transform or a character without the component; the tip calculation accepts
// null and then judges by the waiting time alone.
MoveCustomer* MoveCustomerOf(const engine::Transform* customerTransform) {
  return customerTransform ? customerTransform->GetComponent<MoveCustomer>() : nullptr;
}

}  // namespace

// --- Counting -----------------------------------------------------------------------------

engine::Transform* CustomerHandler::FindActiveCustomerTransform(int customerDetailsId) {
  // Searches by the id on the CustomerID marker, not by position in Customers, because the slot a
  // character stands in is not its record's id.
  CustomerHandler* handler = instance();
  if (!handler || customerDetailsId < 0) return nullptr;
  for (const auto& figure : handler->Customers) {
    // Characters that are switched off are skipped, so null can also mean that the customer is no
    // longer shown.
    if (!figure || !figure->activeSelf()) continue;
    auto* marker = figure->GetComponent<CustomerID>();
    if (marker && marker->ID == customerDetailsId) return figure->transform();
  }
  return nullptr;
}

// Desserts are children of the same character as the dish callouts and are told apart by name
// prefix alone. Renaming the dessert copies without regard to the prefix would make them count as
// dishes still owed.
bool CustomerHandler::IsSpecialItemChild(const engine::Transform* child) {
  if (!child || !engine::IsAlive(child->gameObject())) return false;
  const std::string& name = child->gameObject()->name();
  return !name.empty() && std::string_view(name).starts_with(kSpecialItemChildPrefix);
}

// The shared count behind the two public variants. A negative productId means any product;
// activeOnly leaves out callouts that are switched off.
int CustomerHandler::CountRegularCalloutChildren(const engine::Transform* customerTransform, int productId,
                                                 bool activeOnly) {
  if (!customerTransform) return 0;
  int count = 0;
  // The first customerDefaultChildCount children belong to the character itself; only those after
  // them are callouts. A child added to the character's own set must be matched in that constant.
  for (int i = customerTransform->childCount() - 1; i >= customerDefaultChildCount; --i) {
    const engine::Transform* child = customerTransform->GetChild(i);
    if (!child || !IsPresent(child->gameObject()) || IsSpecialItemChild(child)) continue;
    if (activeOnly && !child->gameObject()->activeSelf()) continue;
    // Counting everything includes children without ProductDetails, which the list repair leaves
    // out.
    if (productId < 0) {
      ++count;
      continue;
    }
    bool hasProduct = false;
    // ProductOf runs first and sets hasProduct, which is read after the &&. Swapping the operands
    // would read the flag before it is filled.
    if (ProductOf(child->gameObject(), hasProduct) == productId && hasProduct) ++count;
  }
  return count;
}

int CustomerHandler::CountActiveCalloutsForProduct(const engine::Transform* customerTransform, int productID) {
  // Stopped here because a negative id would otherwise be taken as "any product".
  if (productID < 0) return 0;
  return CountRegularCalloutChildren(customerTransform, productID, true);
}

// Includes callouts that are switched off: an indecisive customer's dishes stay hidden until their
// reveal but are still owed.
int CustomerHandler::CountTotalRegularCalloutChildren(const engine::Transform* customerTransform) {
  return CountRegularCalloutChildren(customerTransform, -1, false);
}

// Repeated dishes count separately: a list of 4, 4, 9 gives 2 for product 4.
int CustomerHandler::CountRequestedProduct(const CustomerDetail* customerDetail, int productID) {
  if (!customerDetail || !customerDetail->itemID) return 0;
  return static_cast<int>(std::count(customerDetail->itemID->begin(), customerDetail->itemID->end(), productID));
}

// An order holds at most one dessert here, so the answer is 0 or 1, and 0 once it has been served.
int CustomerHandler::CountRequestedSpecialItem(const CustomerDetail* customerDetail, int specialProductID) {
  if (!customerDetail || customerDetail->isServedSpecialItem) return 0;
  return customerDetail->specialItemID == specialProductID ? 1 : 0;
}

// --- Delivery ---------------------------------------------------------------------------------

int CustomerHandler::RemoveDeliveredProductFromOrder(int customerDetailsId, int deliveredProductId) {
  // Returns the number of dishes still owed, -1 for a bad id or a missing record or list, and
  // OrderRemoveNotFound when the dish is not part of the order even after a repair.
  if (customerDetailsId < 0 || deliveredProductId < 0) return -1;
  CustomerDetail* record = LiveRecord(customerDetailsId);
  if (!record || !record->itemID) return -1;

  // A lambda because the search may run twice: the repair replaces the list, which makes the first
  // iterator unusable.
  auto find = [&] { return std::find(record->itemID->begin(), record->itemID->end(), deliveredProductId); };
  auto entry = find();
  if (entry == record->itemID->end()) {
    // Shown over the customer but missing from the list: the list is stale.
    engine::Transform* figure = FindActiveCustomerTransform(customerDetailsId);
    if (!figure || CountRegularCalloutChildren(figure, deliveredProductId, false) == 0) return OrderRemoveNotFound;
    RepairItemIdListFromCallouts(record, figure);
    entry = find();
    // Still possible after a repair, so the iterator is tested again before it is erased.
    if (entry == record->itemID->end()) return OrderRemoveNotFound;
  }
  // Takes out one entry only. Delivering 4 to an order of 4, 4, 9 leaves 4, 9 and returns 2. The
  // count is then taken from the list so that the two agree.
  record->itemID->erase(entry);
  record->numberOfItemOrdered = static_cast<int>(record->itemID->size());
  return record->numberOfItemOrdered;
}

// Closes an order once neither the record nor the callouts show a dish left. It marks both records
// as served and settles the tip.
bool CustomerHandler::FinalizeOrderAfterDelivery(engine::Transform* customerTransform, int customerDetailsId) {
  if (!instance() || !customerTransform || customerDetailsId < 0) return false;
  CustomerDetail* record = LiveRecord(customerDetailsId);
  if (!record) return false;

  // Read before the sync, which can replace the list.
  const bool hadEntries = record->itemID && !record->itemID->empty();
  // Has to come before the test below, since a list shorter than the callouts is rebuilt here and
  // numberOfItemOrdered with it.
  SyncOrderListIfStale(customerTransform, record);
  // Both sources must be empty. A delivered callout that is already queued for destruction is not
  // counted, so it does not hold the order open.
  if (record->numberOfItemOrdered >= 1 || CountTotalRegularCalloutChildren(customerTransform) > 0) return false;

  if (!record->isServed) {
    record->isServed = true;
    if (CustomerDetail* totals = TotalsRecord(customerDetailsId)) totals->isServed = true;
  }
  EnsureTipAwardedForCompletedOrder(customerDetailsId, MoveCustomerOf(customerTransform));
  return hadEntries;
}

// The tip is all or nothing. Either sign of quick service earns it: a bar at half or more, or more
// than half of the waiting time left. With 40 in the totals record, a live value of 21 earns
// kTipCoins, while 20 does so only if the bar is at 0.5 or above.
int CustomerHandler::CalculateTipAmount(int customerDetailsId, const MoveCustomer* moveCustomer) {
  const CustomerDetail* live = LiveRecord(customerDetailsId);
  const CustomerDetail* totals = TotalsRecord(customerDetailsId);
  if (!live || !totals) return 0;
  const bool barAtLeastHalf =
      moveCustomer && moveCustomer->waitingBar && moveCustomer->waitingBar->localScale().y >= 0.5f;
  const bool moreThanHalfLeft = live->waitingTime > totals->waitingTime / 2.0f;
  return barAtLeastHalf || moreThanHalfLeft ? kTipCoins : 0;
}

int CustomerHandler::EnsureTipAwardedForCompletedOrder(int customerDetailsId, const MoveCustomer* moveCustomer) {
  CustomerDetail* live = LiveRecord(customerDetailsId);
  if (!live) return 0;
  // Makes repeated calls harmless: a tip already given is returned without being added to the
  // totals again. A tip of 0 is not remembered as settled, so a later call works it out anew.
  if (live->tipAmount >= 1) return live->tipAmount;
  const int tip = CalculateTipAmount(customerDetailsId, moveCustomer);
  // Stored in both records before the global totals are raised, so the next call stops at the
  // check above.
  live->tipAmount = tip;
  if (CustomerDetail* totals = TotalsRecord(customerDetailsId)) totals->tipAmount = tip;
  if (tip > 0) RecordTipGlobals(tip);
  return tip;
}

// Adds one customer's tip to the level and overall totals, then tells quests and achievements. It
// has no guard against being called twice for the same customer; EnsureTipAwardedForCompletedOrder
// provides that.
void CustomerHandler::RecordTipGlobals(int tipAmount) {
  Global::tipEarnedInCurrentLevel += tipAmount;
  Global::set_totalTipsEarned(Global::totalTipsEarned() + tipAmount);
  Global::totalTipRecievedInALevel += tipAmount;
  Global::noOfCustomerWhoPayedTipInALevel += 1;

  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // The limit is exclusive: with 5 levels completed the counters stay still, with 6 they move.
  if (quests.isEligibleForQuest() && MenuSystem::CheckInternetConnection() &&
      Global::levelCompletedForQuest() > kLevelsBeforeTipQuests && Global::IsQuestActivatedOnBoardingDone()) {
    // Counts customers, not coins; the coin amount goes out with the event below.
    quests.set_noOfCustGaveTips(quests.noOfCustGaveTips() + 1);
    const std::vector<int>& locations = quests.specificQuestLocation();
    const int slot = Global::specificQuestLocationIndex;
    // The slot is checked against the list first, so an index without a location skips only the
    // per-location counter.
    if (slot >= 0 && slot < static_cast<int>(locations.size()) &&
        Global::cityID == locations[static_cast<size_t>(slot)])
      quests.set_noOfCustGaveTipsInLoc(quests.noOfCustGaveTipsInLoc() + 1);
  }

  // Sent on every call, outside the conditions above.
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::TipsCollect, contracts::e_QUEST_SUB_TYPE::None, tipAmount, -1);

  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  // These checks come after the tip totals were raised, so this tip is already included in them.
  achievements.CheckGPAchievement(contracts::GPAchievementID::earn1000CoinsInTips);
  achievements.CheckGPAchievement(contracts::GPAchievementID::earn3000CoinsInTips);
  achievements.CheckGPAchievement(contracts::GPAchievementID::Earn20000Coins);
}

// Gives up a dessert that was ordered but neither served nor timed out, by marking it as timed
// out. Without this the dessert would go on holding back CountsAsCustomerWent for that customer.
void CustomerHandler::ResolveSpecialItemGateOnDeparture(int customerDetailsId) {
  CustomerDetail* live = LiveRecord(customerDetailsId);
  if (!live || !live->isOrderedSpecialItem || live->isServedSpecialItem || live->isWaitingTimeOverForSpecialItem)
    return;
  live->isWaitingTimeOverForSpecialItem = true;
  if (CustomerDetail* totals = TotalsRecord(customerDetailsId)) totals->isWaitingTimeOverForSpecialItem = true;
}

// Decides whether a customer is finished with. It must have paid, timed out or been served, and a
// pending dessert then holds it back unless the served customer has left the scene or is leaving.
bool CustomerHandler::CountsAsCustomerWent(const CustomerDetail* customerDetail, int customerDetailsId) {
  if (!customerDetail) return false;
  if (!customerDetail->isCoinCollected && !customerDetail->isWaitingTimeOver && !customerDetail->isServed) return false;
  // True only while the dessert can still be delivered; serving it or its time-out ends the hold.
  const bool dessertHolds = customerDetail->isOrderedSpecialItem && !customerDetail->isServedSpecialItem &&
                            !customerDetail->isWaitingTimeOverForSpecialItem;
  if (!dessertHolds) return true;
  // A served customer whose dessert is still pending has gone once its
  // character is no longer shown or is already walking out.
  if (!customerDetail->isServed || customerDetail->numberOfItemOrdered > 0) return false;
  // Only active characters are found, so null means that it is no longer shown.
  engine::Transform* figure = FindActiveCustomerTransform(customerDetailsId);
  if (!figure) return true;
  const MoveCustomer* move = MoveCustomerOf(figure);
  return move && move->isGoing;
}

// Sums what is left on the counter by customers with a bill who have not had their coins
// collected. Empty records and bills of 0 are skipped.
int CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid() {
  CustomerHandler* handler = instance();
  if (!handler) return 0;
  const int extraTip = contracts::Get<contracts::UpgradeCatalogue>().extraTipAmount();
  int coins = 0;
  for (const auto& record : handler->customerDetails) {
    if (!record || record->billAmount == 0 || record->isCoinCollected) continue;
    coins += record->CoinsLeftOnCounter(extraTip);
  }
  return coins;
}

// --- Order repair -------------------------------------------------------------------------------

bool CustomerHandler::IsOrderListGhost(const engine::Transform* customerTransform,
                                       const CustomerDetail* customerDetail) {
  // A ghost is a record that still owes dishes while no callout is left to serve, so no delivery
  // could ever complete it.
  return customerDetail && customerTransform && customerDetail->numberOfItemOrdered >= 1 &&
         CountTotalRegularCalloutChildren(customerTransform) == 0;
}

// Returns true only if a ghost was found and cleared, so it can be called on any customer without
// disturbing an order in progress.
bool CustomerHandler::ClearGhostOrder(engine::Transform* customerTransform, int customerDetailsId) {
  CustomerDetail* record = LiveRecord(customerDetailsId);
  if (!record || !IsOrderListGhost(customerTransform, record)) return false;
  // Leaves an empty list and not a missing one, so RemoveDeliveredProductFromOrder can still
  // search it.
  record->itemID.emplace();
  record->numberOfItemOrdered = 0;
  // This guard keeps a customer from being added to the served count twice.
  if (!record->isServed) {
    record->isServed = true;
    if (CustomerDetail* totals = TotalsRecord(customerDetailsId)) totals->isServed = true;
    ResolveSpecialItemGateOnDeparture(customerDetailsId);
    // Served all its callout showed (an order can name a dish the street
    // draws no callout for): it counts among the level's served customers.
    Global::noOfCustomersServedInCurrentLevel += 1;
  }
  // Runs for an already served customer too, since its tip may not have been settled yet.
  EnsureTipAwardedForCompletedOrder(customerDetailsId, MoveCustomerOf(customerTransform));
  return true;
}

// Repairs in one direction only: 1 listed against 2 shown is rebuilt, 3 listed against 2 shown is
// left alone. A missing list counts as 0.
void CustomerHandler::SyncOrderListIfStale(const engine::Transform* customerTransform, CustomerDetail* customerDetail) {
  if (!customerDetail) return;
  const int listed = customerDetail->itemID ? static_cast<int>(customerDetail->itemID->size()) : 0;
  if (listed < CountTotalRegularCalloutChildren(customerTransform))
    RepairItemIdListFromCallouts(customerDetail, customerTransform);
}

// Rebuilds the list from the callouts and discards the old one entirely. With no character the
// list ends up empty and the count is 0.
void CustomerHandler::RepairItemIdListFromCallouts(CustomerDetail* customerDetail,
                                                   const engine::Transform* customerTransform) {
  if (!customerDetail) return;
  std::vector<int>& items = customerDetail->itemID.emplace();
  if (customerTransform) {
    // Walks the same range with the same filters as the callout count, but from the last child
    // down, so the new list is in reverse child order.
    for (int i = customerTransform->childCount() - 1; i >= customerDefaultChildCount; --i) {
      const engine::Transform* child = customerTransform->GetChild(i);
      if (!child || !IsPresent(child->gameObject()) || IsSpecialItemChild(child)) continue;
      bool hasProduct = false;
      const int product = ProductOf(child->gameObject(), hasProduct);
      // Children without a usable product id are dropped, so the list can end up shorter than the
      // callout count.
      if (hasProduct && product >= 0) items.push_back(product);
    }
  }
  customerDetail->numberOfItemOrdered = static_cast<int>(items.size());
}

bool CustomerHandler::TryRestoreOrderListFromCalloutChildren(const engine::Transform* customerTransform,
                                                             CustomerDetail* customerDetail) {
  // A served order, or one that still has entries, is not touched; rebuilding a served one could
  // make it owe dishes again.
  if (!customerDetail || !customerTransform || customerDetail->isServed || customerDetail->numberOfItemOrdered > 0)
    return false;
  if (CountTotalRegularCalloutChildren(customerTransform) == 0) return false;
  RepairItemIdListFromCallouts(customerDetail, customerTransform);
  // Can still be false after a repair, if none of the callouts carried a product id.
  return customerDetail->numberOfItemOrdered > 0;
}
