// The older store's vocabulary: the pack table, the payer type with the
// Thanksgiving limit, and the pack value tables from the game data.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/PackIdentifiersKeys.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using store::InAppPurchaseScript;
using store::PackRequested;
using store::PurchaseValue;

// The payer facts, the experiment variant and the saved limit live outside the controller, so
// installing a new run does not reset them. The fixture puts them back to a first-time player
// before each test.
class PackIdentifiersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InAppPurchaseScript::InstallForRun(engine());
    controller = InAppPurchaseScript::Instance();
    ASSERT_NE(controller, nullptr);
    Global::set_noOfPurchasesDone(0);
    Global::set_IsThanksGivingOfferConvertedPayer(false);
    Global::set_Is20DollarIapPurchasedOnce(false);
    // A stored limit is kept by SetTypeOfPayer, so a key left over from another test would hide
    // the value that is given to a new player.
    store::kPackIdentifierKeys["LimitFor20DollarIAPPurchase"].Delete();
    Global::iAP_PercentageValue = Global::IAP_PercentageValue::Zero;
  }
  void TearDown() override {
    // The variant changes every pack value parsed after it, so it must not leak into tests that
    // use another fixture.
    Global::iAP_PercentageValue = Global::IAP_PercentageValue::Zero;
    EngineTest::TearDown();
  }
  InAppPurchaseScript* controller = nullptr;
};

// The table is indexed by the enum's value, so a member added in the enum and not at the same
// place in the table shifts every later row. The checks also keep names and ids unique, since an
// id on two rows could not be traced back to one pack.
TEST(PackTable, EveryMemberIsItsRowAndEveryFixedIdNamesOnePack) {
  const auto table = store::PackTable();
  ASSERT_EQ(table.size(), 87u);
  std::set<std::string_view> ids, names;
  for (size_t v = 0; v < table.size(); ++v) {
    EXPECT_EQ(static_cast<size_t>(table[v].pack), v) << table[v].name;
    EXPECT_TRUE(names.insert(table[v].name).second) << table[v].name;
    // A row holds up to two fixed product ids, and an empty one means that the place is unused.
    // Empty ids are skipped because they would collide with each other in the set.
    for (std::string_view id : {table[v].firstId, table[v].secondId}) {
      if (id.empty()) continue;
      EXPECT_TRUE(ids.insert(id).second) << id << " is sold as two packs";
      EXPECT_EQ(store::PackForProductId(id), table[v].pack) << id;
    }
  }
  // Together with the index check this puts Default at value 86, behind all real packs, so a new
  // pack has to be added in front of it.
  EXPECT_EQ(table.back().name, "Default");
}

TEST(PackTable, ProductIdsResolveToTheirPacks) {
  struct Case {
    std::string_view id;
    std::optional<PackRequested> pack;
  };
  const Case cases[] = {
      // the store packs' shifted numbers
      {"coinpack_5.1", PackRequested::coinpack1},
      {"coinpack_1.11", PackRequested::coinpack2},
      {"coinpack_1.2", PackRequested::coinpack2},
      {"gempack_5.2", PackRequested::gempack4},
      {"gempack_4.22", PackRequested::gempack5},
      // the seasonal packs numbered one lower, gem packs 4 and 5 swapped
      {"coin_pack1_christmas_offer", PackRequested::christmasOffer_coinpack2},
      {"gem_pack5_christmas_offer", PackRequested::christmasOffer_gempack4},
      {"coin_pack2_easter_offer", PackRequested::chineseOffer_coinPack3},
      {"combo_pack_easter_offer", PackRequested::easterOffer_comboPack},
      {"location_purchase_payer", PackRequested::location_purchase},
      {"ticket_pack3", PackRequested::pelbinEvent_ticket_pack3},
      {"30_boosters_pack", PackRequested::SKU_RVF_30_boosters_pack},
      // sold under the member's own name
      {"starter_v3_combo_pack_100", PackRequested::starter_v3_combo_pack_100},
      {"combo_pack_cms_15", PackRequested::combo_pack_cms_15},
      // no pack
      {"coinpack_1.1", std::nullopt},
      {"Default", std::nullopt},
      {"", std::nullopt},
      {"location_earlyunlock", std::nullopt},
  };
  // Ids must match in full: "coinpack_1.11" and "coinpack_1.2" both name coinpack2, but
  // "coinpack_1.1" names nothing although it begins like the first. The member name Default is not
  // sold either, so it gives no pack.
  for (const Case& c : cases) EXPECT_EQ(store::PackForProductId(c.id), c.pack) << c.id;
}

// SetTypeOfPayer takes the type from the purchase count alone, so a converted player without a
// purchase is still a NonPayer. The starting limit is 5 for a payer who was not converted and 4
// otherwise. It is stored only when no limit is stored yet, and a stored 0 stays 0, because the
// key's presence counts and not its value.
TEST_F(PackIdentifiersTest, PayerTypeAndTheThanksgivingLimitGivenOnce) {
  struct Case {
    const char* name;
    int purchases;
    bool converted;
    bool bought20;
    std::optional<int> savedLimit;  // what an earlier run left
    contracts::TypeOfPayer type;
    int limit;
  };
  const Case cases[] = {
      {"no purchase", 0, false, false, std::nullopt, contracts::TypeOfPayer::NonPayer, 4},
      {"converted, no purchase", 0, true, false, std::nullopt, contracts::TypeOfPayer::NonPayer, 4},
      {"one purchase", 1, false, false, std::nullopt, contracts::TypeOfPayer::Payer, 5},
      {"converted payer", 3, true, false, std::nullopt, contracts::TypeOfPayer::Payer, 4},
      // a new run keeps what is left of the limit
      {"two used in an earlier run", 1, false, false, 3, contracts::TypeOfPayer::Payer, 3},
      {"all used", 2, false, false, 0, contracts::TypeOfPayer::Payer, 0},
      // after the 20-dollar pack the limit is not touched (reads its default)
      {"20-dollar pack bought", 1, false, true, std::nullopt, contracts::TypeOfPayer::Payer, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InAppPurchaseScript::InstallForRun(engine());  // a new run
    controller = InAppPurchaseScript::Instance();
    // The key is deleted before the case's own limit is saved and before SetTypeOfPayer runs; in
    // another order the case would start from the limit of the one before.
    store::kPackIdentifierKeys["LimitFor20DollarIAPPurchase"].Delete();
    if (c.savedLimit) InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(*c.savedLimit);
    Global::set_noOfPurchasesDone(c.purchases);
    Global::set_IsThanksGivingOfferConvertedPayer(c.converted);
    Global::set_Is20DollarIapPurchasedOnce(c.bought20);
    controller->SetTypeOfPayer();
    EXPECT_EQ(controller->typeOfPayer, c.type);
    EXPECT_EQ(InAppPurchaseScript::LimitFor20DollarIAPPurchase(), c.limit);
    // The key exists afterwards unless the 20-dollar pack was bought with nothing saved. There the
    // limit of 5 is just the default read for a missing key, and nothing was written.
    EXPECT_EQ(store::kPackIdentifierKeys["LimitFor20DollarIAPPurchase"].Has(), !c.bought20 || c.savedLimit);
  }
}

// The limit is given at the first call, here 4 for a non-payer. When the player becomes a payer
// the type follows at once, but the 3 that are left must not go up to a payer's 5, neither in this
// run nor after the next install.
TEST_F(PackIdentifiersTest, AFirstPurchaseLaterInTheRunNeitherRaisesNorResetsTheLimit) {
  controller->SetTypeOfPayer();
  EXPECT_EQ(controller->typeOfPayer, contracts::TypeOfPayer::NonPayer);
  EXPECT_EQ(InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 4);
  InAppPurchaseScript::set_LimitFor20DollarIAPPurchase(3);  // one double payout used
  Global::set_noOfPurchasesDone(1);
  controller->SetTypeOfPayer();
  EXPECT_EQ(controller->typeOfPayer, contracts::TypeOfPayer::Payer);
  EXPECT_EQ(InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 3);
  InAppPurchaseScript::InstallForRun(engine());  // the next run
  InAppPurchaseScript::Instance()->SetTypeOfPayer();
  EXPECT_EQ(InAppPurchaseScript::LimitFor20DollarIAPPurchase(), 3);
}

std::string GameData(const std::string& rows) { return R"({"dataVersion":"1","IAP":[)" + rows + "]}"; }
// The arguments are pasted in as raw JSON, so a caller can pass a number, a quoted number, null or
// an object. One row feeds both tables: the first two values become a coin pack entry and the last
// two a gem pack entry.
std::string Row(const std::string& cc, const std::string& cg, const std::string& gc, const std::string& gg) {
  return R"({"coinpack_coins":)" + cc + R"(,"coinpack_gems":)" + cg + R"(,"gempack_coins":)" + gc +
         R"(,"gempack_gems":)" + gg + "}";
}

// A quoted number may have blanks around it, while "12x", null, 1.5 and an object all read as 0
// without spoiling the row. The quarter is rounded first and then added or taken away: 150 gives
// 38, so 188 up and 112 down, and 250 gives 62, so 312 up and 188 down.
TEST_F(PackIdentifiersTest, ValueRowsReadNumbersAndQuotedNumbersAndAdjustByTheExperiment) {
  struct Case {
    const char* name;
    Global::IAP_PercentageValue variant;
    std::string row;
    PurchaseValue coins, gems;
  };
  const Case cases[] = {
      {"plain", Global::IAP_PercentageValue::Zero, Row("120", "\" 7 \"", "\"30\"", "150"), {120, 7}, {30, 150}},
      // quarters of 150, 250, 6, 1: 37.5 -> 38, 62.5 -> 62, 1.5 -> 2, 0.25 -> 0
      {"up", Global::IAP_PercentageValue::Positive25, Row("150", "250", "6", "1"), {188, 312}, {8, 1}},
      {"down", Global::IAP_PercentageValue::Negetive25, Row("150", "250", "2", "1"), {112, 188}, {2, 1}},
      {"not a number reads 0", Global::IAP_PercentageValue::Zero, Row("\"12x\"", "null", "1.5", "{}"), {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tables are read once per run, so without a new run the later cases would see the first
    // case's values.
    InAppPurchaseScript::InstallForRun(engine());
    controller = InAppPurchaseScript::Instance();
    // Has to be set before parsing, because the tables store the adjusted values.
    Global::iAP_PercentageValue = c.variant;
    // The same row is sent twice to check that each row adds one entry to both tables and is
    // adjusted once.
    controller->ParseIAPData(GameData(c.row + "," + c.row));
    ASSERT_EQ(controller->purchaseValueForCoinPack.size(), 2u);
    ASSERT_EQ(controller->purchaseValueForGemPack.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(controller->purchaseValueForCoinPack[k].coins, c.coins.coins);
      EXPECT_EQ(controller->purchaseValueForCoinPack[k].gems, c.coins.gems);
      EXPECT_EQ(controller->purchaseValueForGemPack[k].coins, c.gems.coins);
      EXPECT_EQ(controller->purchaseValueForGemPack[k].gems, c.gems.gems);
    }
  }
}

// A text that is not JSON, or whose IAP is an object instead of a list, does not use up the run's
// single read: the good text after them is still taken. Once a table is filled, a later text
// neither replaces nor extends it, so the 9s never appear.
TEST_F(PackIdentifiersTest, TablesAreReadOncePerRunAndABrokenTextLeavesThemUnread) {
  controller->ParseIAPData("not json");
  EXPECT_TRUE(controller->purchaseValueForCoinPack.empty());
  controller->ParseIAPData(R"({"IAP":{}})");
  EXPECT_TRUE(controller->purchaseValueForCoinPack.empty());
  controller->ParseIAPData(GameData(Row("1", "2", "3", "4")));
  ASSERT_EQ(controller->purchaseValueForCoinPack.size(), 1u);
  controller->ParseIAPData(GameData(Row("9", "9", "9", "9") + "," + Row("9", "9", "9", "9")));
  ASSERT_EQ(controller->purchaseValueForCoinPack.size(), 1u);
  EXPECT_EQ(controller->purchaseValueForCoinPack[0].coins, 1);
  EXPECT_EQ(controller->purchaseValueForGemPack[0].gems, 4);
}

// An empty text counts as not there yet, so the call can be repeated until the data has arrived.
// Clearing the text afterwards does no harm, since the tables keep their own numbers.
TEST_F(PackIdentifiersTest, TheGameDataTextIsReadOnceTheLoadingSceneHasSetIt) {
  Global::gameData.clear();
  controller->ReadPackValuesFromGameData();
  EXPECT_TRUE(controller->purchaseValueForCoinPack.empty());
  Global::gameData = GameData(Row("5", "0", "0", "6"));
  controller->ReadPackValuesFromGameData();
  Global::gameData.clear();
  ASSERT_EQ(controller->purchaseValueForCoinPack.size(), 1u);
  EXPECT_EQ(controller->purchaseValueForGemPack[0].gems, 6);
}

// Direction 1 adds the quarter, -1 takes it away and 0 leaves the value alone. Halves go to the
// even neighbour: 10 has a quarter of 2.5, which becomes 2 and gives 12, while 14 has 3.5, which
// becomes 4 and gives 18. A negative value grows away from zero, and a result beyond 32 bits stops
// at the limit instead of wrapping round.
TEST(PackValues, AQuarterRoundsHalvesToEvenAndHoldsThe32BitRange) {
  struct Case {
    int32_t value;
    int direction;
    int32_t out;
  };
  const Case cases[] = {{150, 1, 188},
                        {150, -1, 112},
                        {250, 1, 312},
                        {250, -1, 188},
                        {2, 1, 2},
                        {6, 1, 8},
                        {10, 1, 12},
                        {14, 1, 18},
                        {0, 1, 0},
                        {-150, 1, -188},
                        {1000, 0, 1000},
                        {INT32_MAX, 1, INT32_MAX},
                        {INT32_MIN, 1, INT32_MIN}};
  for (const Case& c : cases)
    EXPECT_EQ(store::AdjustedPackValue(c.value, c.direction), c.out) << c.value << " " << c.direction;
}

// The id list and the index list run in parallel, so entry 8 of one belongs to entry 8 of the
// other: "gempack_4.11" sits at position 4. Positions are counted from 0 and skip 5, so they must
// not be taken as a running number of packs.
TEST_F(PackIdentifiersTest, PopularTagListsHoldTwelveIdsEachAndNeverPositionFive) {
  controller->PopulateCoinsGemsSKUId();
  const store::PopularTagSKUId& tags = controller->popularTagSKUId;
  ASSERT_EQ(tags.gemsSKUId.size(), 12u);
  ASSERT_EQ(tags.coinsSKUId.size(), 12u);
  ASSERT_EQ(tags.gemsPackIndex.size(), 12u);
  ASSERT_EQ(tags.coinsPackIndex.size(), 12u);
  for (int32_t slot : tags.gemsPackIndex) EXPECT_NE(slot, 5);
  for (int32_t slot : tags.coinsPackIndex) EXPECT_NE(slot, 5);
  EXPECT_EQ(tags.gemsSKUId[8], "gempack_4.11");
  EXPECT_EQ(tags.gemsPackIndex[8], 4);
  EXPECT_EQ(tags.coinsSKUId[11], "coinpack_6.2");
  EXPECT_EQ(tags.coinsPackIndex[11], 6);
  // The lists are rebuilt from empty; appending would leave 24 entries after this second call.
  controller->PopulateCoinsGemsSKUId();  // a rebuild does not grow them
  EXPECT_EQ(controller->popularTagSKUId.coinsSKUId.size(), 12u);
}

}  // namespace
