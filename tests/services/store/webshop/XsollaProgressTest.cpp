// The web shop's order progress: the grant of an order's coins and gems, the
// reward factory, the reward screen's list, redemption marks, the saved form
// and its clean-up, and the grant written in one commit with its mark.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/storage/PreferenceWrites.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "services/store/webshop/XsollaProgress.h"
#include "support/EngineTest.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;
using Corvane::Xsolla::Manager::XsollaGrantPorts;
using Corvane::Xsolla::Manager::XsollaProgressManager;
using Corvane::Xsolla::Manager::XsollaRewardFactoryHandler;
using Corvane::Xsolla::Model::XsollaOrder;
using Corvane::Xsolla::Model::XsollaOrderItem;
using Corvane::Xsolla::Model::XsollaProgressData;

// The parameters are in another order than the members: the struct takes amount first and sku
// third. The amount is text, so a test can pass one that is not a number.
XsollaOrderItem Item(std::string sku, int quantity, std::string amount = "0", std::string type = "virtual_currency") {
  return XsollaOrderItem{std::move(amount), quantity, std::move(sku), std::move(type)};
}

// The order's own amount is separate from its items' amounts, and it is the one that counts as
// money spent.
XsollaOrder Order(int id, std::vector<XsollaOrderItem> items, bool isFree = false, double amount = 4.99) {
  XsollaOrder order;
  order.orderId = id;
  order.orderAmount = amount;
  order.isFree = isFree;
  order.xsollaOrderItem = std::move(items);
  return order;
}

// A wallet that counts what it is paid.
struct FakeWallet {
  // grants counts calls, not rewards, so an order of two items paid in one go adds 1. The last
  // call's rewards are kept for checks on their labels.
  int coins = 0, gems = 0, grants = 0, purchases = 0;
  double usd = 0;
  std::vector<RewardsData> last;
  // The ports point at this wallet, so it must outlive them. Assigning a fresh value to it keeps
  // them valid.
  XsollaGrantPorts Ports() {
    XsollaGrantPorts p;
    p.giveRewards = [this](const std::vector<RewardsData>& rewards) {
      ++grants;
      last = rewards;
      for (const RewardsData& r : rewards) (r.rewardType == RewardDataType::Gems ? gems : coins) += r.rewardValue;
    };
    p.trackUsdSpent = [this](double amount) { usd += amount; };
    p.countPurchase = [this] { ++purchases; };
    return p;
  }
};

class XsollaProgressTest : public testing_support::EngineTest {
 protected:
  // A progress manager loads the saved record when it is built, so what another test saved has to
  // go first.
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
  }
  FakeWallet wallet;
};

TEST_F(XsollaProgressTest, TheRewardFactoryKnowsExactlyGemsAndCoins) {
  struct Case {
    const char* sku;
    bool known;
    RewardDataType type;
  };
  // The match is exact, and the two names differ in their first letter's case: "gems" but "Coins".
  // In the rows marked unknown the type is not read, because the loop moves on once no reward kind
  // is found.
  const Case cases[] = {{"gems", true, RewardDataType::Gems},  {"Coins", true, RewardDataType::Coins},
                        {"Gems", false, RewardDataType::Gems}, {"coins", false, RewardDataType::Coins},
                        {"GEMS", false, RewardDataType::Gems}, {"", false, RewardDataType::Coins},
                        {"gems ", false, RewardDataType::Gems}};
  XsollaRewardFactoryHandler factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku);
    const auto* kind = factory.GetReward(c.sku);
    ASSERT_EQ(kind != nullptr, c.known);
    if (!kind) continue;
    const RewardsData reward = kind->CreateReward(250);
    EXPECT_EQ(reward.rewardType, c.type);
    EXPECT_EQ(reward.rewardValue, 250);
  }
}

TEST_F(XsollaProgressTest, AnOrderGrantsItsCurrencyItemsOnceAndCountsOnlyPaidOrders) {
  struct Case {
    const char* what;
    XsollaOrder order;
    int coins, gems, grants, purchases;
    double usd;
    const char* source;
  };
  // Spending follows the order, not what it grants: the row with the sku "Gems" gives nothing, yet
  // counts one purchase of 4.99. The free order grants 50 gems and counts neither. A quantity of
  // zero or below is left out, so the last row makes no grant at all.
  const Case cases[] = {
      {"a paid order of two items", Order(1, {Item("gems", 500, "4.99"), Item("Coins", 20000)}, false, 4.99), 20000,
       500, 1, 1, 4.99, "IAP purchase/xsolla_paid"},
      {"a free order", Order(2, {Item("gems", 50)}, true, 0), 0, 50, 1, 0, 0, "IAP purchase/xsolla_free"},
      {"a sku in the wrong case", Order(3, {Item("Gems", 500)}), 0, 0, 0, 1, 4.99, ""},
      {"an item that is not currency", Order(4, {Item("gems", 500, "1", "bundle")}), 0, 0, 0, 1, 4.99, ""},
      {"a quantity below zero", Order(5, {Item("Coins", -300), Item("gems", 0)}), 0, 0, 0, 1, 4.99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wallet = {};
    XsollaProgressData data;
    ASSERT_TRUE(data.TryAddOrder(c.order));
    data.DistributeUnclaimedRewards(wallet.Ports());
    data.DistributeUnclaimedRewards(wallet.Ports());  // already claimed: nothing again
    EXPECT_EQ(wallet.coins, c.coins);
    EXPECT_EQ(wallet.gems, c.gems);
    EXPECT_EQ(wallet.grants, c.grants) << "all of an order's rewards go in one grant";
    EXPECT_EQ(wallet.purchases, c.purchases);
    EXPECT_DOUBLE_EQ(wallet.usd, c.usd);
    EXPECT_TRUE(data.xsollaOrderInfos[0].isClaimed) << "an order without currency is still claimed";
    if (c.grants) {
      EXPECT_EQ(wallet.last.front().analyticsSource, c.source);
    }
  }
}

// The price decides the name. "2.5" counts for gems, "abc" is no number, "1" then counts for
// Coins, and "0" is no price. The third item is thus the last priced one, and all four rewards
// carry its sku, even the gems.
TEST_F(XsollaProgressTest, TheLastPricedItemNamesTheGrant) {
  XsollaProgressData data;
  data.TryAddOrder(
      Order(1, {Item("gems", 5, "2.5"), Item("Coins", 9, "abc"), Item("Coins", 7, "1"), Item("gems", 1, "0")}));
  data.DistributeUnclaimedRewards(wallet.Ports());
  ASSERT_EQ(wallet.last.size(), 4u);
  for (const RewardsData& r : wallet.last) EXPECT_EQ(r.analyticsItem, "Coins");
}

// GrantAndSave returns just the ids it newly stored: 7 and 9 at first, then 11 alone, since 9 is
// known and the second 11 repeats the first. Gems come to 10 + 1 = 11 and coins to 100.
TEST_F(XsollaProgressTest, AStoredOrderIdIsNeverAddedOrGrantedAgain) {
  XsollaProgressManager progress;
  const auto first =
      progress.GrantAndSave({Order(7, {Item("gems", 10)}), Order(9, {Item("Coins", 100)})}, wallet.Ports());
  const auto second = progress.GrantAndSave(
      {Order(9, {Item("Coins", 100)}), Order(11, {Item("gems", 1)}), Order(11, {Item("gems", 1)})}, wallet.Ports());
  EXPECT_EQ(first, (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(second, (std::vector<int32_t>{11}));
  EXPECT_EQ(wallet.gems, 11);
  EXPECT_EQ(wallet.coins, 100);
  EXPECT_EQ(progress.ProgressionData().GetUnRedeemedOrders(), (std::vector<int32_t>{7, 9, 11}));

  // The next run reads the same record: the orders stay granted.
  XsollaProgressManager nextRun;
  nextRun.GrantAndSave({Order(7, {Item("gems", 10)})}, wallet.Ports());
  EXPECT_EQ(wallet.gems, 11);
}

TEST_F(XsollaProgressTest, TheRewardScreenListsGrantedUnshownOrdersOnce) {
  XsollaProgressData data;
  data.TryAddOrder(Order(1, {Item("Coins", 100), Item("gems", 5)}));
  data.TryAddOrder(Order(2, {Item("Coins", 100)}));
  data.DistributeUnclaimedRewards(wallet.Ports());
  // Added after the grant, so it is unclaimed: it stays off the list below and still counts as
  // unshown afterwards.
  data.TryAddOrder(Order(3, {Item("gems", 9)}));  // not granted yet

  const std::vector<RewardsData> shown = data.GetRewardsToDisplay();
  // Orders 1 and 2 both give 100 coins and stay two entries, which with the 5 gems makes three.
  ASSERT_EQ(shown.size(), 3u) << "orders are not merged";
  EXPECT_EQ(shown[0].rewardValue, 100);
  EXPECT_EQ(shown[1].rewardType, RewardDataType::Gems);
  EXPECT_EQ(shown[2].rewardValue, 100);
  // The labels for analytics belong to the grant; rewards listed for the screen do not carry them.
  EXPECT_TRUE(shown[0].analyticsSource.empty());
  ASSERT_EQ(data.GetUnShownOrders().size(), 1u);
  EXPECT_EQ(data.GetUnShownOrders()[0].orders.orderId, 3);
  // Listing marks the orders as shown, so a second call is empty. Order 3 is still missing because
  // it was never claimed.
  EXPECT_TRUE(data.GetRewardsToDisplay().empty());
}

TEST_F(XsollaProgressTest, RedeemMarksOnlyStoredOrdersAndCleanUpDropsFullyProcessedOnes) {
  XsollaProgressData data;
  for (int id : {1, 2, 3}) data.TryAddOrder(Order(id, {Item("gems", 1)}));
  data.DistributeUnclaimedRewards(wallet.Ports());
  // Id 99 is not stored and is passed over. Orders 1 and 2 are marked, which leaves 3 open.
  data.RedeemOrder({1, 2, 99});
  EXPECT_EQ(data.GetUnRedeemedOrders(), (std::vector<int32_t>{3}));
  data.xsollaOrderInfos[0].isShown = true;  // claimed, redeemed, shown
  data.xsollaOrderInfos[2].isShown = true;  // claimed and shown, not redeemed
  engine::PlayerPrefs::SetString(XsollaProgressManager::xsollaPlayerProgressionPP, engine::ToJson(data));

  // The capture has to start before the manager is built, because the clean-up and its log line
  // happen while the saved record is loaded.
  engine::LogCapture log;
  XsollaProgressManager progress;
  std::vector<int32_t> left;
  for (const auto& info : progress.ProgressionData().xsollaOrderInfos) left.push_back(info.orders.orderId);
  // An order is dropped only when claimed, redeemed and shown. Order 2 was not shown and order 3
  // not redeemed, so both stay.
  EXPECT_EQ(left, (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(log.Contains("[Xsolla] ID=> 1 is removed successfully"));
}

TEST_F(XsollaProgressTest, TheSavedFormRoundTripsAndBadTextGivesAnEmptyRecord) {
  XsollaProgressManager progress;
  progress.ProgressionData().TryAddOrder(Order(5, {Item("gems", 3, "1.5")}));
  progress.ProgressionData().isPackIntroDone = true;
  int pushes = 0;
  // The callback given here is what SaveData(true) calls after a save that should also reach the
  // cloud.
  XsollaProgressManager pushing([&] { ++pushes; });
  pushing.set_ProgressionData(progress.ProgressionData());
  pushing.SaveData(true);
  EXPECT_EQ(pushes, 1);
  const std::string saved = engine::PlayerPrefs::GetString("xsollaPlayerProgression");
  // rfind from position 0 equals 0 only if the text begins this way, so this fixes the names and
  // the order of the saved fields. Changing them would break records that players already have.
  EXPECT_EQ(saved.rfind("{\"xsollaOrderInfos\":[{\"orders\":{\"txnNo\":\"\",\"purchaseDate\":\"\",\"orderId\":5,", 0),
            0u)
      << saved;
  EXPECT_NE(saved.find("\"isClaimed\":false,\"isRedeemed\":false,\"isShown\":false}],\"isHudIntroDone\":false,"
                       "\"isPackIntroDone\":true}"),
            std::string::npos)
      << saved;
  XsollaProgressManager loaded;
  ASSERT_EQ(loaded.ProgressionData().xsollaOrderInfos.size(), 1u);
  EXPECT_EQ(loaded.ProgressionData().xsollaOrderInfos[0].orders.xsollaOrderItem[0].amount, "1.5");

  // "[1,2]" is valid JSON but not an object, so it shows that parsing alone is not enough to give
  // a record.
  for (const char* text : {"", "   ", "not json", "[1,2]"}) {
    SCOPED_TRACE(text);
    engine::PlayerPrefs::SetString("xsollaPlayerProgression", text);
    XsollaProgressManager fresh;
    EXPECT_TRUE(fresh.ProgressionData().xsollaOrderInfos.empty());
  }
}

// A kill at any moment of the grant leaves the file with both the wallet's
// change and the order's claimed mark, or with neither.
TEST_F(XsollaProgressTest, TheGrantAndItsClaimedMarkReachTheFileInOneCommit) {
  // The process id in the name keeps test processes that run at the same time off each other's
  // file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("webshop-" + std::to_string(getpid()) + ".sqlite")).string();
  std::filesystem::remove(file);
  auto prefs = std::make_shared<engine::SqlitePreferenceStore>(file);
  engine().SetService<engine::PreferenceStore>(prefs);
  std::vector<std::set<std::string>> commits;
  // The observer notes which keys each commit wrote. It refers to a local variable, so it is
  // cleared below before that goes out of scope.
  engine::SetPreferenceCommitObserver(
      [&](const std::vector<std::string>& keys) { commits.emplace_back(keys.begin(), keys.end()); });

  XsollaProgressManager progress;
  XsollaGrantPorts ports = wallet.Ports();
  ports.giveRewards = [](const std::vector<RewardsData>& rewards) {
    engine::PlayerPrefs::SetInt("TC", rewards.front().rewardValue);
    // GrantAndSave holds commits back while it grants, so this one must not write the coins alone.
    // Without the hold, the file would for a moment have the 700 coins but no claimed mark, and a
    // kill there would grant them again.
    engine::PlayerPrefs::Commit();  // a frame ending in the middle of the grant
  };
  // Drops what building the manager may have written, so that only the grant's commits are
  // counted.
  commits.clear();
  progress.GrantAndSave({Order(3, {Item("Coins", 700)})}, ports);
  engine::SetPreferenceCommitObserver({});

  // The hold must be released by now, or later changes would not reach the file.
  ASSERT_FALSE(engine::PreferenceCommitsHeld());
  std::vector<std::set<std::string>> withWallet;
  for (const auto& keys : commits)
    if (keys.count("TC")) withWallet.push_back(keys);
  ASSERT_EQ(withWallet.size(), 1u) << "the wallet's change is written once";
  EXPECT_TRUE(withWallet[0].count("xsollaPlayerProgression")) << "beside the order's claimed mark";

  // The service and the local pointer both let go of the store before a second one opens the same
  // file, so the values below are read from the file and not from the first store's memory.
  engine().RemoveService<engine::PreferenceStore>();
  prefs.reset();
  auto nextRun = std::make_shared<engine::SqlitePreferenceStore>(file);
  engine().SetService<engine::PreferenceStore>(nextRun);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TC"), 700);
  XsollaProgressManager reread;
  ASSERT_EQ(reread.ProgressionData().xsollaOrderInfos.size(), 1u);
  EXPECT_TRUE(reread.ProgressionData().xsollaOrderInfos[0].isClaimed);
  engine().RemoveService<engine::PreferenceStore>();
  nextRun.reset();
  std::filesystem::remove(file);
}

}  // namespace
