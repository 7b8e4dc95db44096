// The reward model as its callers see it: a reward id's rewards from the two
// tables, tables that do not read leaving the held ones, and the payment of
// coins, gems and boosters (kinds without a counter are not paid).

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/MainMenu.h"
#include "contracts/events/Festival.h"
#include "core/storage/BasicUtilities.h"
#include "services/rewards/RewardsService.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;

// Stands in for the festival and records booster payments as type and count pairs in the order
// they arrive, so a test can check the amounts, the sequence and that nothing else was paid.
class CountingFestival : public contracts::Festival {
 public:
  void AddBoosterCount(contracts::BoosterType type, int count) override { added.emplace_back(type, count); }
  // Answers that boosters can be counted, so the payment test may expect both booster kinds to
  // reach `added`.
  bool BoostersCounted() override { return true; }
  std::vector<std::pair<contracts::BoosterType, int>> added;
};

// The HUD flag as the menu holds it, and whether it was held at each change
// the wallet told (the menu's counters redraw on those unless held).
class CountingMainMenu : public contracts::MainMenu {
 public:
  // Subscribes while the object is being built. The lambda captures `this` and writes to
  // `heldAtChange`, so the object has to stay at one address; the fixture keeps it behind a
  // shared_ptr.
  CountingMainMenu()
      : watch_(GameManagerWallet::Changed(), engine::Delegate<contracts::Currency>(
                                                 [this](contracts::Currency) { heldAtChange.push_back(heldBack); })) {}
  void set_dontUpdateHUD(bool value) override { heldBack = value; }
  // Only counts the call. The payment tests expect 0, because the counters are meant to follow the
  // wallet's own change notices.
  void UpdateTreasury() override { ++treasuryUpdates; }
  bool heldBack = false;
  int treasuryUpdates = 0;
  // One entry per change notice, holding the value of `heldBack` at that moment. The final flag
  // alone could not show whether the hold came before or after a payment.
  std::vector<bool> heldAtChange;

 private:
  // Declared last on purpose: members are built in declaration order, so `heldAtChange` exists
  // before the subscription can write to it, and the connection is destroyed before the vector is.
  engine::Connection watch_;
};

// The ids "b" and " b" differ only by a leading space and carry different kinds, so a lookup that
// trims would be noticed. "Shared" is also the name of a group below.
constexpr const char* kRewards = R"({"rewardStructure":[
    {"rewardID":"C100","rewardType":"Coins","rewardQuantity":100,"rewardIcon":"Coins_1"},
    {"rewardID":"C200","rewardType":"Coins","rewardQuantity":200,"rewardIcon":"Coins_2"},
    {"rewardID":"G5","rewardType":"Gems","rewardQuantity":5,"rewardIcon":"Gems_3"},
    {"rewardID":"NB2","rewardType":"NoBurn","rewardQuantity":2,"rewardIcon":"NoBurn_0"},
    {"rewardID":"a","rewardType":"Coins","rewardQuantity":1},
    {"rewardID":"b","rewardType":"Coins","rewardQuantity":2},
    {"rewardID":" b","rewardType":"Gems","rewardQuantity":3},
    {"rewardID":"Shared","rewardType":"Gems","rewardQuantity":9}]})";
// Combo lists its members in another order than the reward table, so a result in table order would
// fail. LoopA and LoopB name each other, which makes a cycle whichever one is asked for.
constexpr const char* kGroups = R"({"GroupData":[
    {"rewardGroup":"Combo","rewardGroupName":"Combo","rewardId":"G5,C100,C200","rewardIcon":"CoinsNGems_4"},
    {"rewardGroup":"Broken","rewardId":"C100,Missing"},
    {"rewardGroup":"Nested","rewardId":"NB2,Combo,G5"},
    {"rewardGroup":"Twice","rewardId":"Combo,Combo"},
    {"rewardGroup":"Shared","rewardId":"C100"},
    {"rewardGroup":"LoopA","rewardId":"C100,LoopB,G5"},
    {"rewardGroup":"LoopB","rewardId":"C200,LoopA,NB2"},
    {"rewardGroup":"Blanks","rewardId":"a,,b"},
    {"rewardGroup":"Spaced","rewardId":"a, b"}]})";

class RewardsServiceTest : public testing_support::HttpEngineTest {
 protected:
  RewardsServiceTest() : HttpEngineTest("rewards") {}
  // Clears the static state of BasicUtilities, through which LoadTables writes its files, so that
  // one test's tables do not reach the next.
  void ResetStatics() override { Utilities::BasicUtilities::ResetForTests(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::MainMenu>(menu);
    // The menu subscribed to the wallet when the fixture was constructed, before this call. The
    // payment tests need that subscription to go on delivering afterwards.
    GameManagerWallet::InstallForRun(engine());
  }
  // Goes through the files the service itself reads, so parsing and refusal are tested too. A
  // second call works on the same service object, which is how a test can see whether the tables
  // already held survive.
  void LoadTables(const std::string& rewards, const std::string& groups) {
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardDataFileName, rewards, false);
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardGroupDataFileName, groups, false);
    service.LoadData();
    service.LoadGroupData();
  }
  // Counts messages, not occurrences: a message containing the fragment twice adds 1. Messages
  // from before the last log().Clear() are not included.
  int Count(std::string_view fragment) {
    int n = 0;
    for (const engine::LogMessage& m : log().messages()) n += m.text.find(fragment) != std::string::npos;
    return n;
  }
  // Keeps order and repeats, since both matter when groups are expanded.
  static std::vector<std::string> Ids(const std::vector<RewardsData>& list) {
    std::vector<std::string> out;
    for (const RewardsData& r : list) out.push_back(r.rewardID);
    return out;
  }
  static RewardsData Reward(RewardDataType type, int value) {
    RewardsData r;
    r.rewardType = type;
    r.rewardValue = value;
    r.rewardID = "test";
    return r;
  }

  // Called directly by the tests and not registered with the engine. The festival and the menu are
  // registered, as shared pointers, so the engine and the test look at the same objects.
  rewards::RewardsService service;
  std::shared_ptr<CountingFestival> festival = std::make_shared<CountingFestival>();
  std::shared_ptr<CountingMainMenu> menu = std::make_shared<CountingMainMenu>();
};

TEST_F(RewardsServiceTest, AnIdIsOneRewardOrTheMembersOfItsGroup) {
  LoadTables(kRewards, kGroups);
  struct Case {
    const char* id;
    std::vector<std::string> expected;
  };
  // Members are expanded depth first. For LoopA: C100 is taken, LoopB is entered and gives C200,
  // its LoopA member is skipped because that group is still open, NB2 follows, and back in LoopA
  // comes G5. An empty piece, as in "a,,b", is dropped, but spaces are kept, so "a, b" finds the
  // reward " b". An unknown member costs only itself.
  for (const Case& c : {
           Case{"", {}},
           Case{"C200", {"C200"}},
           Case{"Combo", {"G5", "C100", "C200"}},
           Case{"Nothing", {}},
           Case{"Broken", {"C100"}},
           // A member may be a further group, resolved in place.
           Case{"Nested", {"NB2", "G5", "C100", "C200", "G5"}},
           // Naming a group twice is no cycle: both are paid.
           Case{"Twice", {"G5", "C100", "C200", "G5", "C100", "C200"}},
           Case{"Shared", {"Shared"}},
           // Cut off where the group comes back to itself.
           Case{"LoopA", {"C100", "C200", "NB2", "G5"}},
           Case{"LoopB", {"C200", "C100", "G5", "NB2"}},
           Case{"Blanks", {"a", "b"}},
           Case{"Spaced", {"a", " b"}},
       }) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Ids(service.GetRewardData(c.id)), c.expected);
  }
  EXPECT_TRUE(log().Contains("names the unknown reward Missing"));
  EXPECT_TRUE(log().Contains("reward group LoopA comes back to the group LoopA inside itself"));
  // The group of the same name would give C100, which is coins, so the kind tells which table
  // answered.
  const std::vector<RewardsData> shared = service.GetRewardData("Shared");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].rewardType, RewardDataType::Gems) << "an id in both tables is the single reward";
  const std::vector<RewardsData> single = service.GetRewardData("G5");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].rewardType, RewardDataType::Gems);
  EXPECT_EQ(single[0].rewardValue, 5);
}

// A table that does not read would turn every pack off: it is refused whole
// and the table held stays.
TEST_F(RewardsServiceTest, ATableThatDoesNotReadLeavesTheHeldOne) {
  // Sound tables go in first; the loop then tries to replace them with bad ones.
  LoadTables(kRewards, kGroups);
  // The tables with a single bad row are refused whole because no readable row remains. A bad row
  // beside good ones is only left out, as ABadRowIsLeftOutAndTheRestOfTheTableRead shows.
  for (const char* bad : {"", "<html>503</html>", R"({"rewardStructure":{}})", R"({"rewardStructure":[]})",
                          R"({"rewardStructure":[{"rewardID":"X","rewardType":"Tokens","rewardQuantity":1}]})",
                          R"({"rewardStructure":[{"rewardID":"X","rewardType":0,"rewardQuantity":1}]})",
                          R"({"rewardStructure":[{"rewardID":"X","rewardType":"Coins","rewardQuantity":-5}]})",
                          R"({"rewardStructure":[{"rewardID":"X","rewardType":"Coins","rewardQuantity":"5"}]})",
                          R"({"rewardStructure":[{"rewardID":"X","rewardType":"Coins","rewardQuantity":2.5}]})",
                          R"({"rewardStructure":[{"rewardType":"Coins","rewardQuantity":5}]})",
                          // The old form of the table.
                          R"({"rewardData":[{"rewardID":"X","rewardType":0,"rewardValue":1}]})"}) {
    SCOPED_TRACE(bad);
    // The bad group table reuses the name Combo, so had it replaced the held one, the lookup below
    // would change.
    LoadTables(bad, R"({"GroupData":[{"rewardGroup":"Combo","rewardId":3}]})");
    // Needs both held tables: the group row for the member list and the reward rows for G5, C100
    // and C200.
    EXPECT_EQ(Ids(service.GetRewardData("Combo")), (std::vector<std::string>{"G5", "C100", "C200"}));
    EXPECT_TRUE(log().Contains("does not read as the reward table"));
    EXPECT_TRUE(log().Contains("does not read as the reward-group table"));
    // Without this, the messages of one pass would satisfy the checks of the next.
    log().Clear();
  }
}

TEST_F(RewardsServiceTest, CoinsAndGemsArePaidTimesTheMultiplierAndBoostersToTheirCounters) {
  GameManagerWallet::set_TC(10);
  GameManagerWallet::set_TG(1);
  // The multiplier of 2 applies to currency only: coins 100 * 2 + 7 * 2 = 214 and gems 5 * 2 = 10,
  // while the boosters arrive as 2 and 3.
  service.GiveRewards(
      {Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 5), Reward(RewardDataType::NoBurn, 2),
       Reward(RewardDataType::JukeBox, 3), Reward(RewardDataType::Coins, 7)},
      false, engine::Vector3::zero(), false, 2);
  EXPECT_EQ(GameManagerWallet::TC(), 10 + 214);
  EXPECT_EQ(GameManagerWallet::TG(), 1 + 10);
  EXPECT_EQ(festival->added, (std::vector<std::pair<contracts::BoosterType, int>>{
                                 {contracts::BoosterType::NoBurn, 2}, {contracts::BoosterType::Jukebox, 3}}));
  // Three entries for coins, gems and coins again. Boosters do not pass through the wallet, and
  // the two setters at the top of the test leave no entry.
  EXPECT_EQ(menu->heldAtChange, (std::vector<bool>{false, false, false})) << "each payment drawn as it is made";
  EXPECT_EQ(menu->treasuryUpdates, 0) << "the wallet's changes draw the counters";
  EXPECT_FALSE(menu->heldBack);
}

TEST_F(RewardsServiceTest, KindsWithoutACounterAndBadAmountsPayNothing) {
  // Leaves room for only 5 more coins, so the payment of 100 has to stop at the limit.
  GameManagerWallet::set_TC(std::numeric_limits<int32_t>::max() - 5);
  GameManagerWallet::set_TG(3);
  service.GiveRewards({Reward(RewardDataType::KCash, 50), Reward(RewardDataType::CoinMultiplier, 2),
                       Reward(RewardDataType::XPMultiplier, 2), Reward(RewardDataType::NoAds, 1),
                       Reward(RewardDataType::Gems, -4), Reward(RewardDataType::Coins, 100)},
                      true, engine::Vector3::zero(), false, 0);
  // Also shows that a multiplier of 0 does not cancel the payment: 100 * 0 would have left the
  // balance 5 short of the maximum.
  EXPECT_EQ(GameManagerWallet::TC(), std::numeric_limits<int32_t>::max()) << "a balance never wraps to negative";
  EXPECT_EQ(GameManagerWallet::TG(), 3);
  EXPECT_TRUE(festival->added.empty());
  for (const char* kind : {"KCash", "CoinMultiplier", "XPMultiplier", "NoAds"})
    EXPECT_TRUE(log().Contains(std::string("of kind ") + kind + " has no counter")) << kind;
  EXPECT_TRUE(log().Contains("has a negative value; not paid"));
  EXPECT_TRUE(log().Contains("a reward multiplier of 0"));
  // The grant sets the hold and leaves it set; letting go is up to the screen that asked for it.
  EXPECT_TRUE(menu->heldBack);
  // Held from before the first payment: a coin drawn before its flight
  // landed gave the reward away.
  EXPECT_EQ(menu->heldAtChange, (std::vector<bool>{true}));
  EXPECT_EQ(menu->treasuryUpdates, 0);
}

// The shipped tables read and every group names rewards the table has.
TEST_F(RewardsServiceTest, ThePackagedTablesReadAndEveryGroupResolves) {
  service.LoadData();
  service.LoadGroupData();
  ASSERT_FALSE(service.rewardTable().empty());
  ASSERT_FALSE(service.groupTable().empty());
  for (const auto& [group, data] : service.groupTable()) {
    SCOPED_TRACE(group);
    EXPECT_FALSE(service.rewardTable().count(group)) << "a group id must not hide a reward id";
    // Equal sizes mean no member was lost: an unknown id would make the list shorter, and a nested
    // group of several rewards would make it longer.
    EXPECT_EQ(service.GetRewardData(group).size(), data.rewardId.size());
  }
  // Checked last so that it covers messages from loading and from resolving the groups alike.
  EXPECT_FALSE(log().Contains("[Rewards]"));
}

// One mistyped row of a published table must not take every pack with it:
// the row is left out and named, the rest of the table is read.
TEST_F(RewardsServiceTest, ABadRowIsLeftOutAndTheRestOfTheTableRead) {
  // Each bad reward row has one fault: an unknown kind, an unknown icon kind, an icon index that
  // is no number, or a negative quantity. "Last" stands after them to show that reading goes on
  // past a bad row.
  LoadTables(R"({"rewardStructure":[
      {"rewardID":"Good","rewardType":"Coins","rewardQuantity":10},
      {"rewardID":"BadType","rewardType":"Tokens","rewardQuantity":10},
      {"rewardID":"BadIcon","rewardType":"Coins","rewardQuantity":10,"rewardIcon":"Gold_1"},
      {"rewardID":"BadIndex","rewardType":"Coins","rewardQuantity":10,"rewardIcon":"Gems_x"},
      {"rewardID":"Negative","rewardType":"Gems","rewardQuantity":-1},
      {"rewardID":"Good","rewardType":"Gems","rewardQuantity":99},
      {"rewardID":"Last","rewardType":"JukeBox","rewardQuantity":1}]})",
             R"({"GroupData":[
      {"rewardGroup":"G","rewardId":"Good,Last"},
      {"rewardGroup":"BadIcon","rewardId":"Good","rewardIcon":"Gems_"},
      {"rewardGroup":"NoMembers","rewardId":["Good"]},
      {"rewardGroup":"G","rewardId":"Last"}]})");
  EXPECT_EQ(Ids(service.GetRewardData("G")), (std::vector<std::string>{"Good", "Last"}));
  // BadIcon is a row in both tables, so an empty answer means neither of the two was kept.
  for (const char* dropped : {"BadType", "BadIcon", "BadIndex", "Negative", "NoMembers"}) {
    SCOPED_TRACE(dropped);
    EXPECT_TRUE(service.GetRewardData(dropped).empty());
    EXPECT_TRUE(log().Contains(std::string(dropped) + " ")) << "each left-out row is named";
  }
  const std::vector<RewardsData> good = service.GetRewardData("Good");
  ASSERT_EQ(good.size(), 1u);
  EXPECT_EQ(good[0].rewardType, RewardDataType::Coins) << "a repeated id keeps its first row";
  // The fragment is matched letter by letter, spelling included, so it has to change together with
  // the logged text.
  EXPECT_EQ(Count("Error: Duplicate reward itentified while parsing... ID: Good"), 1);
  EXPECT_EQ(Count("Error: Duplicate reward group itentified while parsing... ID: G"), 1);
}

// Reward screens pick their sprite list by the icon's kind and the sprite by
// its index.
TEST_F(RewardsServiceTest, EachRewardAndGroupHasItsIcon) {
  // An icon name splits at the underscore into kind and index. One piece, three pieces or no icon
  // at all keeps the row with the default icon, unlike "Gems_x" in the test above, which costs the
  // row.
  LoadTables(R"({"rewardStructure":[
      {"rewardID":"G3","rewardType":"Gems","rewardQuantity":1,"rewardIcon":"Gems_3"},
      {"rewardID":"Bare","rewardType":"Gems","rewardQuantity":1,"rewardIcon":"Gems"},
      {"rewardID":"Three","rewardType":"Gems","rewardQuantity":1,"rewardIcon":"Gems_1_2"},
      {"rewardID":"None","rewardType":"KCash","rewardQuantity":1},
      {"rewardID":"K","rewardType":"KCash","rewardQuantity":1,"rewardIcon":"KCash_12"}]})",
             R"({"GroupData":[{"rewardGroup":"Mix","rewardId":"G3,K","rewardIcon":"CoinsNGems_4"}]})");
  using contracts::RewardIconData;
  using contracts::RewardIconType;
  struct Case {
    const char* id;
    // Empty for an id in neither table, which keeps an unknown id apart from a known one with the
    // default icon.
    std::optional<RewardIconData> icon;
  };
  for (const Case& c : {Case{"G3", RewardIconData{RewardIconType::Gems, 3}},
                        // Not two pieces: the default icon.
                        Case{"Bare", RewardIconData{}}, Case{"Three", RewardIconData{}}, Case{"None", RewardIconData{}},
                        Case{"K", RewardIconData{RewardIconType::KCash, 12}},
                        Case{"Mix", RewardIconData{RewardIconType::CoinsNGems, 4}}, Case{"Unknown", std::nullopt}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(service.GetRewardIconData(c.id), c.icon);
  }
}

// A group that comes back to itself is logged once, however often a screen
// asks for it.
TEST_F(RewardsServiceTest, AGroupCycleIsLoggedOnce) {
  LoadTables(kRewards, kGroups);
  // Both lookups are repeated on one service without reloading, so it has to remember across calls
  // what it has already logged.
  for (int i = 0; i < 3; ++i) {
    service.GetRewardData("LoopA");
    service.GetRewardData("Broken");
  }
  EXPECT_EQ(Count("comes back to the group"), 1);
  EXPECT_EQ(Count("names the unknown reward Missing"), 1);
}

}  // namespace
