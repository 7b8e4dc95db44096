// Delivery bookkeeping: removing delivered products, completing orders,
// tips booked once, customers counted as gone, coins left on the counter, and
// the repair of order lists that disagree with the callouts shown.

#include <gtest/gtest.h>

#include "CustomersTestSupport.h"
#include "contracts/Achievements.h"
#include "contracts/Quests.h"

using namespace customers_test;

namespace {

// Checks the order, tip and departure bookkeeping of CustomerHandler by calling its static
// functions directly. The tests stand a character at the counter for a record, add callouts, and
// set patience, bar or record fields by hand before the call. They then compare the live records
// with the totals, which keep the order as it was first placed, and look at the counters in Global
// and the calls recorded by the hooks. Deliveries come first, then tips, completion and departure,
// and last the repair of lists that no longer match the callouts.
class BookkeepingTest : public CustomersTest {
 protected:
  // Record 0 orders products 3, 7 and 3, record 1 product 4, and record 2 products 5 and 6. The
  // repeated 3 lets a test see that a delivery takes off one entry and not every match.
  void SetUp() override {
    CustomersTest::SetUp();
    Global::cityID = 0;
    BuildStreet(3, 3);
    SetRows({"0,3,40,0,3|7|3", "1,1,40,0,4", "2,2,40,0,5|6"});
    StartLevel();
  }

  // Patience left as a share of the full patience.
  void SetPatience(int id, float share) { Live(id).waitingTime = Totals(id).waitingTime * share; }
  // Only the bar's vertical scale changes, not the record's waiting time, so a test can make bar
  // and patience disagree.
  void SetBar(TestMoveCustomer* move, float fill) { move->waitingBar->set_localScale({1.0f, fill, 1.0f}); }
};

TEST_F(BookkeepingTest, DeliveriesShortenTheLiveOrderOnly) {
  Stand(0, 0);
  for (int product : {3, 7, 3}) AddCallout(0, product, true);

  // The result is the number of items still owed. The first matching entry goes: 3, 7, 3 becomes
  // 7, 3 and 2 remain.
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(0, 3), 2);
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7, 3}));
  EXPECT_EQ(Live(0).numberOfItemOrdered, 2);
  EXPECT_EQ(Totals(0).itemID, (std::vector<int>{3, 7, 3}));
  EXPECT_EQ(Totals(0).numberOfItemOrdered, 3);

  // Product 5 is neither listed nor shown, so the list stays as it is.
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(0, 5), CustomerHandler::OrderRemoveNotFound);
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7, 3}));

  // A negative id, a negative product, the first id past the three records, and one far beyond
  // them.
  const std::pair<int, int> invalid[] = {{-1, 3}, {0, -1}, {3, 3}, {99, 4}};
  for (auto [id, product] : invalid)
    EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(id, product), -1) << id << ", " << product;
  Live(1).itemID.reset();
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(1, 4), -1) << "a record without a list";
}

TEST_F(BookkeepingTest, AProductShownButMissingFromTheListIsAcceptedAfterRepair) {
  Stand(0, 0);
  AddCallout(0, 7, true);
  // The callout for 7 stays while list and count are emptied. The repair lists 7 again and the
  // delivery takes it off, which is why the result is 0 and the list ends up empty.
  Live(0).itemID->clear();
  Live(0).numberOfItemOrdered = 0;
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(0, 7), 0);
  EXPECT_TRUE(Live(0).itemID->empty());

  // Neither listed nor shown, or not shown by an active character: refused.
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(0, 9), CustomerHandler::OrderRemoveNotFound);
  // The callout for 7 still hangs on the figure, but an inactive character's callouts do not
  // justify a repair.
  Figure(0)->SetActive(false);
  Live(0).itemID->clear();
  EXPECT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(0, 7), CustomerHandler::OrderRemoveNotFound);
}

// Either condition is enough, and their limits differ: the bar pays from exactly 0.5, patience
// only above 0.5. With the bar at 0.49, a share of 0.51 pays 4 and a share of 0.5 pays nothing.
// Without a character only patience decides.
TEST_F(BookkeepingTest, TipNeedsHalfABarOrMoreThanHalfThePatience) {
  struct Case {
    bool withCharacter;
    float bar, patience;
    int tip;
  };
  const Case cases[] = {
      {true, 0.5f, 0.2f, 4},  {true, 0.49f, 0.51f, 4}, {true, 0.49f, 0.5f, 0},
      {false, 0.0f, 0.6f, 4}, {false, 0.0f, 0.5f, 0},
  };
  TestMoveCustomer* move = Stand(0, 0);
  for (const Case& c : cases) {
    SetBar(move, c.bar);
    SetPatience(0, c.patience);
    EXPECT_EQ(CustomerHandler::CalculateTipAmount(0, c.withCharacter ? move : nullptr), c.tip)
        << "bar " << c.bar << ", patience " << c.patience;
  }
  // With no bar to read, patience decides alone, and 0.3 is too little. An id without a record
  // also gives 0.
  move->waitingBar = nullptr;
  SetPatience(0, 0.3f);
  EXPECT_EQ(CustomerHandler::CalculateTipAmount(0, move), 0) << "a character without a bar";
  EXPECT_EQ(CustomerHandler::CalculateTipAmount(7, nullptr), 0);
}

TEST_F(BookkeepingTest, TipIsBookedOnceWithItsCountersAndHooks) {
  auto hooks = std::make_shared<TipHooks>();
  Install<contracts::Quests>(hooks);
  Install<contracts::Quests>(hooks);
  Install<contracts::Achievements>(hooks);
  Install<contracts::Quests>(hooks);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Six completed levels are enough for the tip quests; the next test shows that five are not.
  engine::PlayerPrefs::SetInt("levelCompletedForQuest", 6);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  Global::specificQuestLocationIndex = 0;  // the quest's street is street 0
  // A total that does not start at zero shows that the tip is added to it: 100 becomes 104, while
  // the level's own counters hold just the 4.
  Global::set_totalTipsEarned(100);

  SetPatience(1, 0.9f);
  EXPECT_EQ(CustomerHandler::EnsureTipAwardedForCompletedOrder(1, nullptr), 4);
  // The second call returns the tip already booked and changes nothing, so callers may ask again
  // for the same order without paying twice. The counters and hooks below would show a second
  // booking.
  EXPECT_EQ(CustomerHandler::EnsureTipAwardedForCompletedOrder(1, nullptr), 4);
  EXPECT_EQ(Live(1).tipAmount, 4);
  EXPECT_EQ(Totals(1).tipAmount, 4);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::totalTipsEarned(), 104);
  EXPECT_EQ(Global::totalTipRecievedInALevel, 4);
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 1);
  EXPECT_EQ(hooks->tips, 1);
  EXPECT_EQ(hooks->tipsInLoc, 1);
  EXPECT_EQ(hooks->dailyEvents, (std::vector<std::vector<int>>{{7, 0, 4, -1}}));
  EXPECT_EQ(hooks->achievements, (std::vector<int>{3, 10, 27}));

  // No tip earned: nothing is booked, and it can still be earned later.
  SetPatience(2, 0.1f);
  EXPECT_EQ(CustomerHandler::EnsureTipAwardedForCompletedOrder(2, nullptr), 0);
  // Had the failed attempt marked the record as tipped, the later call at a share of 0.8 could not
  // return 4.
  EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, 1);
  SetPatience(2, 0.8f);
  EXPECT_EQ(CustomerHandler::EnsureTipAwardedForCompletedOrder(2, nullptr), 4);
}

// The first row meets every condition, and each of the last four breaks exactly one of them, so a
// zero there points to that condition. The quest slot matters only for the per-location count:
// slots 2 and 7 still count the tip in general.
TEST_F(BookkeepingTest, TipQuestsCountOnlyWhenEveryConditionHolds) {
  auto hooks = std::make_shared<TipHooks>();
  Install<contracts::Quests>(hooks);
  Install<contracts::Quests>(hooks);
  struct Case {
    const char* what;
    bool eligible, online;
    int levelsCompleted;
    bool tutorialDone;
    int questSlot;
    int tips, tipsInLoc;
  };
  const Case cases[] = {
      {"all met, quest here", true, true, 6, true, 0, 1, 1},
      {"all met, quest elsewhere", true, true, 6, true, 2, 1, 0},
      {"quest slot out of range", true, true, 6, true, 7, 1, 0},
      {"not eligible", false, true, 6, true, 0, 0, 0},
      {"offline", true, false, 6, true, 0, 0, 0},
      {"only five levels", true, true, 5, true, 0, 0, 0},
      {"quest tutorial not done", true, true, 6, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // One hooks object serves all rows, so its counts start from zero each time.
    hooks->tips = hooks->tipsInLoc = 0;
    hooks->eligible = c.eligible;
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    engine::PlayerPrefs::SetInt("levelCompletedForQuest", c.levelsCompleted);
    Global::set_IsQuestActivatedOnBoardingDone(c.tutorialDone);
    Global::specificQuestLocationIndex = c.questSlot;
    // Called directly because it takes only an amount and no record, so the once-per-order check
    // does not stop the repeated bookings.
    CustomerHandler::RecordTipGlobals(4);
    EXPECT_EQ(hooks->tips, c.tips) << c.what;
    EXPECT_EQ(hooks->tipsInLoc, c.tipsInLoc) << c.what;
  }
}

// Character 2 holds record 1, so a mix-up of character index and customer id would show. The
// return value does not say whether the order is complete, only whether the caller has to send the
// customer away; completion is read from isServed.
TEST_F(BookkeepingTest, CompletedOrderIsServedInBothTablesAndTipped) {
  TestMoveCustomer* move = Stand(2, 1);
  SetBar(move, 0.8f);
  auto* callout = AddCallout(2, 4, true);

  // Still shown: not complete.
  EXPECT_FALSE(CustomerHandler::FinalizeOrderAfterDelivery(Figure(2)->transform(), 1));
  EXPECT_FALSE(Live(1).isServed);

  // The kitchen removed the callout; the delivery removes the last entry: the
  // order is complete, and the kitchen completes it on its own path.
  engine::Destroy(callout);
  // The destroyed callout no longer counts as shown, and the list is now empty with nothing owed.
  // Finalizing therefore marks the order served although it returns false.
  ASSERT_EQ(CustomerHandler::RemoveDeliveredProductFromOrder(1, 4), 0);
  EXPECT_FALSE(CustomerHandler::FinalizeOrderAfterDelivery(Figure(2)->transform(), 1));
  EXPECT_TRUE(Live(1).isServed && Totals(1).isServed);
  // The bar at 0.8 earns the tip, and finalizing books it without a separate call.
  EXPECT_EQ(Live(1).tipAmount, 4);

  // A kitchen that lowered the count itself leaves entries in the list with no
  // callout shown: complete although the list held entries, so the caller is
  // told to send the customer away.
  Stand(1, 2);
  Live(2).numberOfItemOrdered = 0;
  EXPECT_TRUE(CustomerHandler::FinalizeOrderAfterDelivery(Figure(1)->transform(), 2));
  EXPECT_TRUE(Live(2).isServed && Totals(2).isServed);

  // A missing figure or an id without a record is refused.
  EXPECT_FALSE(CustomerHandler::FinalizeOrderAfterDelivery(nullptr, 1));
  EXPECT_FALSE(CustomerHandler::FinalizeOrderAfterDelivery(Figure(1)->transform(), 9));
}

// A customer must first be served, out of patience or paid for. A dessert that is ordered but
// neither served nor timed out can then still hold the customer. It holds one who ran out of
// patience even while walking away, but a served one only while shown and standing.
TEST_F(BookkeepingTest, ACustomerCountsAsGoneOnceNothingHoldsIt) {
  struct Case {
    const char* what;
    bool served, waitedOut, coinsCollected;
    int owed;
    bool dessert, dessertServed, dessertTimedOut;
    bool shown, walkingAway;
    bool gone;
  };
  const Case cases[] = {
      {"still waiting", false, false, false, 1, false, false, false, true, false, false},
      {"served", true, false, false, 0, false, false, false, true, false, true},
      {"out of patience", false, true, false, 1, false, false, false, true, false, true},
      {"coins collected", false, false, true, 0, false, false, false, false, false, true},
      {"out of patience, dessert pending", false, true, false, 1, true, false, false, true, true, false},
      {"served, dessert pending, standing", true, false, false, 0, true, false, false, true, false, false},
      {"served, dessert pending, walking away", true, false, false, 0, true, false, false, true, true, true},
      {"served, dessert pending, not shown", true, false, false, 0, true, false, false, false, false, true},
      {"served, dessert served", true, false, false, 0, true, true, false, true, false, true},
      {"served, dessert timed out", true, false, false, 0, true, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    // Every row reuses record 0, so all the fields the decision is tested on are written each time
    // and nothing carries over from the row before.
    CustomerDetail& record = Live(0);
    record.isServed = c.served;
    record.isWaitingTimeOver = c.waitedOut;
    record.isCoinCollected = c.coinsCollected;
    record.numberOfItemOrdered = c.owed;
    record.isOrderedSpecialItem = c.dessert;
    record.isServedSpecialItem = c.dessertServed;
    record.isWaitingTimeOverForSpecialItem = c.dessertTimedOut;
    // The character is put back at the counter before its walking and shown states are set for the
    // row.
    TestMoveCustomer* move = Stand(0, 0);
    move->isGoing = c.walkingAway;
    Figure(0)->SetActive(c.shown);
    EXPECT_EQ(CustomerHandler::CountsAsCustomerWent(&record, 0), c.gone) << c.what;
  }
  EXPECT_FALSE(CustomerHandler::CountsAsCustomerWent(nullptr, 0));
}

// Marking the pending dessert as timed out is what lets the customer count as gone, as the dessert
// rows of the previous test show. Both tables get the mark, so they stay in agreement.
TEST_F(BookkeepingTest, DepartureReleasesAPendingDessert) {
  Live(0).isOrderedSpecialItem = true;
  CustomerHandler::ResolveSpecialItemGateOnDeparture(0);
  EXPECT_TRUE(Live(0).isWaitingTimeOverForSpecialItem);
  EXPECT_TRUE(Totals(0).isWaitingTimeOverForSpecialItem);

  // Served desserts and customers without one are left alone.
  Live(1).isOrderedSpecialItem = true;
  Live(1).isServedSpecialItem = true;
  CustomerHandler::ResolveSpecialItemGateOnDeparture(1);
  // Record 2 never ordered a dessert, so there is nothing to release.
  CustomerHandler::ResolveSpecialItemGateOnDeparture(2);
  EXPECT_FALSE(Live(1).isWaitingTimeOverForSpecialItem || Live(2).isWaitingTimeOverForSpecialItem);
}

// Record 0 brings 30 + 4 and record 1 brings 25, together 59; the upgrade's extra tip of 2 makes
// 61. Record 2 is left out because its coins are already collected. Without the catalogue the
// bonus is simply absent and the sum stays 59.
TEST_F(BookkeepingTest, UncollectedCounterCoinsIncludeTipsAndTheUpgradeBonus) {
  auto upgrades = std::make_shared<FakeUpgrades>();
  upgrades->extraTip = 2;
  Install<contracts::UpgradeCatalogue>(upgrades);
  Live(0).billAmount = 30;
  Live(0).tipAmount = 4;
  Live(1).billAmount = 25;
  Live(2).billAmount = 40;
  Live(2).tipAmount = 4;
  Live(2).isCoinCollected = true;
  EXPECT_EQ(CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid(), 61);

  engine().RemoveService<contracts::UpgradeCatalogue>();
  EXPECT_EQ(CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid(), 59);
}

// The dessert callout shows product 11 and the hidden regular one product 7. Counting a dessert as
// regular would put it on the order list during a repair, and the customer would owe an item that
// is not part of the order.
TEST_F(BookkeepingTest, DessertCalloutsAreNeverPartOfTheRegularOrder) {
  Stand(0, 0);
  AddCallout(0, 11, true, "SpecialItem2");
  AddCallout(0, 7, false);
  EXPECT_TRUE(CustomerHandler::IsSpecialItemChild(
      Figure(0)->transform()->GetChild(CustomerHandler::customerDefaultChildCount)));
  // The figure's own children come first, so callouts start at customerDefaultChildCount; of the
  // two added here only product 7 counts.
  EXPECT_EQ(CustomerHandler::CountTotalRegularCalloutChildren(Figure(0)->transform()), 1);
  EXPECT_EQ(CustomerHandler::CountRegularCalloutChildren(Figure(0)->transform(), 11, false), 0);
  EXPECT_EQ(CustomerHandler::CountActiveCalloutsForProduct(Figure(0)->transform(), 7), 0) << "7 is still hidden";
  // With false as the last argument hidden callouts count too, unlike in the active count above.
  EXPECT_EQ(CustomerHandler::CountRegularCalloutChildren(Figure(0)->transform(), 7, false), 1);

  // The repair also works from hidden callouts: 3, 7, 3 is replaced by 7 alone, and the count
  // follows the list.
  CustomerHandler::RepairItemIdListFromCallouts(&Live(0), Figure(0)->transform());
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7}));
  EXPECT_EQ(Live(0).numberOfItemOrdered, 1);
}

TEST_F(BookkeepingTest, ARemovedCalloutNoLongerCounts) {
  Stand(0, 0);
  auto* served = AddCallout(0, 3, true);
  AddCallout(0, 7, true);
  // Until the frame ends the destroyed object is still a child of the figure, so counting and
  // repair have to skip it. Otherwise the repair would put the product just served back on the
  // list.
  engine::Destroy(served);  // the kitchen's removal takes effect at the end of the frame
  EXPECT_EQ(CustomerHandler::CountTotalRegularCalloutChildren(Figure(0)->transform()), 1);
  CustomerHandler::RepairItemIdListFromCallouts(&Live(0), Figure(0)->transform());
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7}));
}

TEST_F(BookkeepingTest, ListsShorterThanTheCalloutsAreRebuiltInReverseChildOrder) {
  Stand(0, 0);
  for (int product : {3, 7, 8}) AddCallout(0, product, true);
  // One entry against three callouts makes the list stale. The rebuild walks the children from
  // last to first, so callouts added as 3, 7, 8 give 8, 7, 3.
  Live(0).itemID = std::vector<int>{3};
  CustomerHandler::SyncOrderListIfStale(Figure(0)->transform(), &Live(0));
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{8, 7, 3}));
  EXPECT_EQ(Live(0).numberOfItemOrdered, 3);

  // A longer list is left alone; a missing one is created.
  Live(0).itemID = std::vector<int>{1, 2, 3, 4};
  CustomerHandler::SyncOrderListIfStale(Figure(0)->transform(), &Live(0));
  EXPECT_EQ(Live(0).itemID->size(), 4u);
  // A record without a list is treated like one that is too short, and gets the same order and
  // length from the callouts.
  Live(0).itemID.reset();
  CustomerHandler::SyncOrderListIfStale(Figure(0)->transform(), &Live(0));
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{8, 7, 3}));
}

// Record 0 owes three products, but no callout is added after the character is stood at the
// counter. Clearing the order has to do everything a normal completion does, because no delivery
// will follow to do it: empty the list, mark both tables, release the dessert, book the tip and
// raise the served count from 2 to 3.
TEST_F(BookkeepingTest, GhostOrderBecomesACompletedOne) {
  auto hooks = std::make_shared<TipHooks>();
  Install<contracts::Quests>(hooks);
  TestMoveCustomer* move = Stand(0, 0);
  SetBar(move, 0.9f);
  Live(0).isOrderedSpecialItem = true;
  const engine::Transform* figure = Figure(0)->transform();
  Global::noOfCustomersServedInCurrentLevel = 2;

  // Items owed but no callout: nobody could ever deliver them.
  ASSERT_TRUE(CustomerHandler::IsOrderListGhost(figure, &Live(0)));
  EXPECT_TRUE(CustomerHandler::ClearGhostOrder(Figure(0)->transform(), 0));
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 3) << "the level counts it served";
  EXPECT_TRUE(Live(0).itemID->empty());
  EXPECT_EQ(Live(0).numberOfItemOrdered, 0);
  EXPECT_TRUE(Live(0).isServed && Totals(0).isServed);
  EXPECT_TRUE(Live(0).isWaitingTimeOverForSpecialItem) << "the pending dessert no longer holds it";
  EXPECT_EQ(Live(0).tipAmount, 4);
  EXPECT_EQ(hooks->dailyEvents.size(), 1u);
  // The first call left nothing owed, so the order is no longer a ghost and a repeated call cannot
  // count the customer again.
  EXPECT_FALSE(CustomerHandler::ClearGhostOrder(Figure(0)->transform(), 0)) << "nothing owed any more";
  EXPECT_EQ(Global::noOfCustomersServedInCurrentLevel, 3) << "counted once";

  // An order still shown is no ghost.
  Stand(1, 1);
  AddCallout(1, 4);
  EXPECT_FALSE(CustomerHandler::IsOrderListGhost(Figure(1)->transform(), &Live(1)));
  EXPECT_FALSE(CustomerHandler::ClearGhostOrder(Figure(1)->transform(), 1));
  EXPECT_FALSE(Live(1).isServed);
}

TEST_F(BookkeepingTest, EmptiedOrderIsRestoredWhileCalloutsAreShown) {
  Stand(0, 0);
  AddCallout(0, 7, true);
  // List and count are both emptied while product 7 is still shown, which is the state the restore
  // is meant for.
  Live(0).itemID->clear();
  Live(0).numberOfItemOrdered = 0;
  EXPECT_TRUE(CustomerHandler::TryRestoreOrderListFromCalloutChildren(Figure(0)->transform(), &Live(0)));
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7}));

  // Not for a customer who still owes items, a served one, or without callouts.
  EXPECT_FALSE(CustomerHandler::TryRestoreOrderListFromCalloutChildren(Figure(0)->transform(), &Live(0)));
  // The restore had raised the count again, so it goes back to 0; that leaves isServed as the only
  // reason for the next refusal.
  Live(0).numberOfItemOrdered = 0;
  Live(0).isServed = true;
  EXPECT_FALSE(CustomerHandler::TryRestoreOrderListFromCalloutChildren(Figure(0)->transform(), &Live(0)));
  Stand(1, 1);
  // With the count at 0 and the customer not served, the lack of callouts alone causes the
  // refusal.
  Live(1).numberOfItemOrdered = 0;
  EXPECT_FALSE(CustomerHandler::TryRestoreOrderListFromCalloutChildren(Figure(1)->transform(), &Live(1)));
}

}  // namespace
