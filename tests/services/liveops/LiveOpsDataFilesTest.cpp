// The live-ops data files as their readers see them: the refill-cost rows
// landing on their own streets, the XP reward table replacing a variant's
// rewards below level 20 only, the product prices, and fetched copies that do
// not read never taking the stored copy's place.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/liveops/refills/SpecialItemRefill.h"
#include "services/liveops/skuids/SkuIDMapper.h"
#include "services/liveops/xp/LiveOpsDataFiles.h"
#include "services/liveops/xp/XpRewards.h"
#include "state/experience/PlayerExperience.h"
#include "support/HttpEngineTest.h"

namespace {

using namespace liveops;

class LiveOpsDataFilesTest : public testing_support::HttpEngineTest {
 protected:
  LiveOpsDataFilesTest() : HttpEngineTest("liveops-files") {}
  // The data handlers, prices and XP values live in statics, so without this reset one test's
  // tables and registry entries would still be there in the next.
  void ResetStatics() override {
    Utilities::DownloadHandler::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SpecialItemLimits::ResetForTests();
    Products::ResetForTests();
    Ingredients::ResetForTests();
    // Left empty so that the checks on playerXP show that the document under test filled it.
    UpgradeManager::playerXP.reset();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // The tests register fake replies under full addresses built on this base, so its trailing
    // slash matters: the paths are joined straight onto it.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
    // As the program does it: the module's mappings first, then the
    // registry's own registration, which keeps them.
    datafiles::InitializeDependencies();
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::Initialize();
    // Has to follow the two registrations above, because the handler it starts is obtained from
    // DataVersionDependency.
    Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()->InitVersioning();
  }
  // Puts a limit on the wait, so a condition that never comes true returns false and fails the
  // test instead of hanging it. Callers wrap it in ASSERT_TRUE for that reason.
  bool Frames(const std::function<bool()>& done) {
    return StepUntil(done, 2000, 1.0f / 60.0f, std::chrono::microseconds(100));
  }
};

// ------------------------------------------------------------------ refill costs

TEST_F(LiveOpsDataFilesTest, RefillRowsSetTheStreetTheirLocationNames) {
  auto remote = refills::RefillDependencies::SpecialItemFirebaseDataHandler();
  auto table = refills::RefillDependencies::SpecialItemRefillCostDataHandler();
  ASSERT_TRUE(remote && table) << "the registry builds the live-ops classes";
  // Both flags are needed before the prices may change: the kill switch off and the updated values
  // on. They must arrive before SetupSpecialItemRefillCostData, which consults them.
  remote->ReceiveRemoteData(R"({"killSwitch":false,"useUpdatedValues":true,"version":"V_1.0"})");
  // The rows cover the special cases: location 0 has a fourth price, 5 carries a fourth that its
  // street has no place for, 19 and 20 are neighbours that must stay apart, and 22 and 24 lie on
  // either side of the last location handled.
  table->RefillData = refills::ReadRefillCostTable(R"({"SpecialItemsRefillCost":[
      {"Location":0,"Default":9,"Upgrade1":8,"Upgrade2":7,"Upgrade3":6},
      {"Location":5,"Default":11,"Upgrade1":12,"Upgrade2":13,"Upgrade3":14},
      {"Location":19,"Default":21,"Upgrade1":22,"Upgrade2":23},
      {"Location":20,"Default":31,"Upgrade1":32,"Upgrade2":33},
      {"Location":22,"Default":1,"Upgrade1":1,"Upgrade2":1},
      {"Location":24,"Default":1,"Upgrade1":1,"Upgrade2":1}]})");
  ASSERT_TRUE(table->RefillData);
  table->SetupSpecialItemRefillCostData();

  EXPECT_EQ(UpgradeManager::refillCostSI2, (std::vector<int>{9, 8, 7, 6}));
  // Upgrade3 was 14 in this row and is dropped; only location 0 keeps four prices.
  EXPECT_EQ(SpecialItemLimits::refillCostAsianPudding, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(SpecialItemLimits::refillCostCaramelPopcornBrownie, (std::vector<int>{21, 22, 23}))
      << "street 20's row must not overwrite street 19's";
  EXPECT_EQ(SpecialItemLimits::refillCostCheesecakeBars, (std::vector<int>{31, 32, 33}));
  // Location 22 is still reached and logged, and 24 is not. Nothing here settles what happens to
  // 23.
  EXPECT_TRUE(log().Contains("SIRC:: Locations  : 22"));
  EXPECT_FALSE(log().Contains("SIRC:: Locations  : 24"));
}

TEST_F(LiveOpsDataFilesTest, RefillPricesStayUnlessTheRemoteRecordAllowsTheirReplacement) {
  struct Case {
    const char* remote;
    const char* logged;
  };
  for (const Case& c : {
           // With an empty or unreadable remote value the kill switch counts as on, so a device
           // that never got the record keeps its built-in prices.
           Case{"", "SIRC:: Refill cost Kill switch is on, not going ahead!"},
           Case{R"({"killSwitch":false,"useUpdatedValues":false})", "SIRC:: UseUpdatedValue is off, not going ahead!"},
           Case{"not json", "SIRC:: Refill cost Kill switch is on, not going ahead!"},
       }) {
    SCOPED_TRACE(c.remote);
    auto remote = refills::RefillDependencies::SpecialItemFirebaseDataHandler();
    auto table = refills::RefillDependencies::SpecialItemRefillCostDataHandler();
    remote->ReceiveRemoteData(c.remote);
    // The prices 40, 41 and 42 are far from the built-in 2, 3 and 4 expected below, so a row
    // applied by mistake would show at once.
    table->RefillData = refills::ReadRefillCostTable(
        R"({"SpecialItemsRefillCost":[{"Location":1,"Default":40,"Upgrade1":41,"Upgrade2":42}]})");
    ASSERT_TRUE(table->RefillData);
    table->SetupSpecialItemRefillCostData();
    EXPECT_EQ(SpecialItemLimits::refillCostChoclateTruffle, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(log().Contains(c.logged));
  }
}

TEST_F(LiveOpsDataFilesTest, ThePackagedRefillTableIsReadAtStartWithTheShippedPrices) {
  datafiles::LoadSpecialItemRefillCostData();
  auto table = refills::RefillDependencies::SpecialItemRefillCostDataHandler();
  ASSERT_TRUE(table->RefillData);
  // There are 21 rows and the one at index 20 has location 20, so the table runs up to street 20.
  EXPECT_EQ(table->RefillData->SpecialItemsRefillCost.size(), 21u);
  EXPECT_EQ(table->RefillData->SpecialItemsRefillCost[20].Location, 20);
}

// A row that reads wrongly would set a price of 0 gems: such a table is
// refused whole, and the prices stay.
TEST_F(LiveOpsDataFilesTest, ARefillTableWithAMissingOrMistypedPriceDoesNotRead) {
  // The second row fails because location 0 also needs Upgrade3, which other locations may leave
  // out. The fourth shows that a number in quotes is not converted: "3" is refused as a location.
  for (const char* text : {
           R"({"SpecialItemsRefillCost":[{"Location":3,"Default":4,"Upgrade1":6}]})",
           R"({"SpecialItemsRefillCost":[{"Location":0,"Default":1,"Upgrade1":1,"Upgrade2":2}]})",
           R"({"SpecialItemsRefillCost":[{"Location":3,"Default":"free","Upgrade1":6,"Upgrade2":8}]})",
           R"({"SpecialItemsRefillCost":[{"Location":"3","Default":4,"Upgrade1":6,"Upgrade2":8}]})",
           R"({"SpecialItemsRefillCost":{"Location":3}})",
           R"({"SpecialItemsRefillCost":[3]})",
           "<html>404</html>",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(refills::ReadRefillCostTable(text));
  }
  // The counterpart to the list above: a complete row reads, and the additional "Item" text does
  // not get in the way.
  EXPECT_TRUE(refills::ReadRefillCostTable(
      R"({"SpecialItemsRefillCost":[{"Location":3,"Item":"Donuts","Default":4,"Upgrade1":6,"Upgrade2":8}]})"));
}

TEST_F(LiveOpsDataFilesTest, ARemoteValueThatDoesNotReadIsLoggedWithItsKeyAndTheDefaultsHold) {
  auto remote = refills::RefillDependencies::SpecialItemFirebaseDataHandler();
  // The text "no" is not taken as false. The field has the wrong type, so the kill switch keeps
  // its default, which is on.
  remote->ReceiveRemoteData(R"({"killSwitch":"no","useUpdatedValues":true})");
  EXPECT_TRUE(log().Contains("[LiveOps] TRV_SpecialItemRefill: \"killSwitch\" has the wrong type"));
  EXPECT_TRUE(remote->IsKillSwitchOn());
  auto xpRecord = xp::XpDependencies::XpRewardFirebaseDataHandler();
  xpRecord->ReceiveRemoteData("<html>503</html>");
  EXPECT_TRUE(log().Contains("[LiveOps] TRV_XpRewardRebalancing: the value is not a JSON object"));
  // Version 2 is the default of a record that never read, and it is the version the download test
  // further down expects to be fetched.
  EXPECT_EQ(xpRecord->FirebaseRecord().xpDataVersion, 2);
}

// ------------------------------------------------------------------ XP rewards

// A document whose three variants give distinct coin rewards.
std::string Document() {
  // Builds one variant with 30 coin rewards counting up from the given number, so 2000 gives 2000,
  // 2001 and so on to 2029. Only two products have an XP value here, which lets a test see what
  // happens to the ones left out.
  auto variant = [](int coins) {
    std::string list;
    for (int i = 0; i < 30; ++i) list += (i ? "," : "") + std::to_string(coins + i);
    return R"({"productXp":{"mainBeverageXP":9,"Taco_Flan_XP":77},"ingredientXp":{"ingredientXP":[4,5,6]},
        "PlayerXP":{"target":"10,20,30","player_initial_target":"5","variable":"7","xp_coinreward":")" +
           list + R"(","xp_gemreward":"1,1,1"}})";
  };
  // The first coin reward tells which variant was applied: 1000 for a, 2000 for b and 3000 for c.
  return R"({"variant_a":)" + variant(1000) + R"(,"variant_b":)" + variant(2000) + R"(,"variant_c":)" + variant(3000) +
         "}";
}

TEST_F(LiveOpsDataFilesTest, TheRewardTableReplacesTheVariantsRewardsBelowLevelTwenty) {
  // The packaged reward table: 31 rows, level 0 first.
  auto rewards = xp::XpDependencies::XpRewardDataHandler();
  // Reads the packaged rows; LoadXpRewardData below then joins them into the comma-separated
  // strings that the XP code takes.
  rewards->LoadData();
  ASSERT_TRUE(rewards->XpData);
  ASSERT_EQ(rewards->XpData->XpData.size(), 31u);
  rewards->LoadXpRewardData();
  // The string holds 30 values although the table has 31 rows, so one row adds nothing. Thirty
  // values have 29 commas between them.
  EXPECT_EQ(std::count(rewards->XpCoinReward.begin(), rewards->XpCoinReward.end(), ','), 29) << "30 values";
  EXPECT_EQ(rewards->XpCoinReward.substr(0, 12), "50,200,300,3");

  xp::XpRebalancing holder;
  holder.xpRebalancingJson = xp::ReadXpRebalancingDocument(Document());
  ASSERT_TRUE(holder.xpRebalancingJson);
  UpgradeManager::EnsureLoaded();
  // A copy taken before any document is applied. Its first three values are then replaced by the
  // document's 4, 5 and 6, which gives the list expected at the end.
  std::vector<int> ingredientXp = Ingredients::IngredientXP;
  // At least one value must lie past the document's three, or the check that the rest stay
  // unchanged would prove nothing.
  ASSERT_GT(ingredientXp.size(), 3u);
  std::copy_n(std::vector<int>{4, 5, 6}.begin(), 3, ingredientXp.begin());
  struct Case {
    int level;
    int firstCoins;
    int firstGems;
  };
  // The two sides of the limit: at level 19 the rewards are the table's, 50 coins and 3 gems; at
  // level 20 they are the variant's own, 2000 and 1.
  for (const Case& c : {Case{19, 50, 3}, Case{20, 2000, 1}}) {
    SCOPED_TRACE(c.level);
    PlayerExperience::set_PL(c.level);
    // As an earlier document left it.
    Products::donutXP = 99;
    // Index 1 picks variant_b, as the 2000 coins at level 20 show. The level must be set before
    // this call, since it decides whose rewards are used.
    holder.SetXpData(1);
    ASSERT_TRUE(UpgradeManager::playerXP);
    EXPECT_EQ(UpgradeManager::playerXP->rewardedCoins.front(), c.firstCoins);
    EXPECT_EQ(UpgradeManager::playerXP->rewardedGolds.front(), c.firstGems);
    // The targets come from the document at both levels; the table replaces rewards only.
    EXPECT_EQ(UpgradeManager::playerXP->target, (std::vector<int>{10, 20, 30}));
  }
  EXPECT_EQ(Products::mainBeverageXP, 9);
  EXPECT_EQ(Products::Taco_Flan_XP, 77);
  EXPECT_EQ(Products::donutXP, 7) << "a value the variant leaves out is the catalogue's built-in one";
  EXPECT_EQ(Ingredients::IngredientXP, ingredientXp)
      << "the document's values from the first ingredient on; those past its end keep theirs";
}

TEST_F(LiveOpsDataFilesTest, ADocumentThatDoesNotReadIsRefused) {
  // The cases go from text that is no JSON object, through a document with a variant missing, to
  // one bad value. The last two name all three variants, so their refusal does not hang on a
  // missing one.
  for (const char* text : {"", "<html>502</html>", R"({"variant_a":{}})", R"([1,2])",
                           R"({"variant_a":{"PlayerXP":{"target":"1,x"}},"variant_b":{},"variant_c":{}})",
                           R"({"variant_a":{"productXp":{"donutXP":"many"}},"variant_b":{},"variant_c":{}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(xp::ReadXpRebalancingDocument(text));
  }
}

// The document of a first run (the record's version 2, none saved) comes
// from its address; one that fails or does not read changes no XP value and
// saves no version, so the next run asks again.
TEST_F(LiveOpsDataFilesTest, OnlyARebalancingDocumentThatReadsIsStoredAndApplied) {
  const std::string url = "https://cdn.example/Game+Config+Sheets/XpRebalancing/V2/XpRebalancingData.txt";
  struct Case {
    int status;
    std::string body;
    bool applied;
  };
  analytics::variants::SwrveManager::InstallForRun(engine());
  // Variant b is what makes 2000 the expected first coin reward once the document is applied.
  analytics::variants::SwrveManager::Instance()->xpRebalancingVariant =
      analytics::variants::XpRebalancingVariant::variant_b;
  // The case that succeeds has to come last. It saves version 2 and writes the data file, and the
  // failing cases expect to find neither.
  for (const Case& c : {Case{500, "<html>down</html>", false}, Case{200, "<html>Service Unavailable</html>", false},
                        Case{200, R"({"variant_a":{}})", false}, Case{200, Document(), true}}) {
    SCOPED_TRACE(c.body.substr(0, 40));
    // A new service for each case, so nothing that the last one held in memory can answer for this
    // one. The saved version and the file are not touched.
    engine().RemoveService<xp::XpRebalancing>();
    xp::XpRebalancing::InstallForRun(engine());
    fake->AddReply(url, {.status = c.status, .body = c.body});
    // Level 25 is past the limit of 20, so the packaged reward table stays out of it and the
    // document's own coins can be seen.
    PlayerExperience::set_PL(25);
    const size_t before = fake->requests().size();
    xp::XpRebalancing::Instance()->CheckVersion();
    // Compares with the count taken before the call, because requests from earlier cases are still
    // in the list.
    ASSERT_TRUE(Frames([&] { return fake->requests().size() > before; }));
    // A recorded request only means that it was sent; these frames give the reply time to be
    // handled before the results are read.
    Step(20);
    // The document sets 9 and the built-in value is 2, so 2 after a failed case means no XP value
    // was touched.
    EXPECT_EQ(Products::mainBeverageXP, c.applied ? 9 : 2);
    EXPECT_EQ(xp::XpRebalancing::SavedVersion(), c.applied ? 2 : 1);
    EXPECT_EQ(DataFileExists("XpRebalancingData.txt"), c.applied);
    if (c.applied) {
      ASSERT_TRUE(UpgradeManager::playerXP);
      EXPECT_EQ(UpgradeManager::playerXP->rewardedCoins.front(), 2000) << "variant b, level 25";
    }
  }
}

// ------------------------------------------------------------------ product ids

TEST_F(LiveOpsDataFilesTest, APriceIsTheFirstEntryOfItsPlatformIdAndZeroForAnUnknownOne) {
  auto handler = skuids::SkuIdDependencies::SkuIDMapperDataHandler();
  // gems_1 appears twice with different prices, and the expected 0.99 is the first. Gems_2 differs
  // from the id asked for only in its capital letter and must not match.
  handler->SkuIdIapConfigData = skuids::ReadSkuIdSheet(R"({"config":[
      {"androidSkuId":"gems_1","defaultPriceInUSD":0.99},
      {"androidSkuId":"gems_1","defaultPriceInUSD":5.0},
      {"androidSkuId":"Gems_2","defaultPriceInUSD":2.5}]})");
  ASSERT_TRUE(handler->SkuIdIapConfigData);
  EXPECT_FLOAT_EQ(datafiles::DefaultPriceInUSD("gems_1"), 0.99f);
  EXPECT_FLOAT_EQ(datafiles::DefaultPriceInUSD("gems_2"), 0.0f) << "case-sensitive";
  EXPECT_TRUE(log().Contains("gems_2 id not found in the config sheet"));
}

// Nothing in this test loads or fetches a sheet, so the price lookup has to fall back on the
// packaged one by itself.
TEST_F(LiveOpsDataFilesTest, WithoutALoadThePackagedSheetAnswers) {
  EXPECT_FLOAT_EQ(datafiles::DefaultPriceInUSD("com.corvane.tarvello.gems_pack_1"), 0.99f);
}

// The built-in sheet is V_1.0: above a saved V_0.1 it is copied out and its
// version saved; equal to the wanted and saved version with a copy in place,
// nothing is fetched.
TEST_F(LiveOpsDataFilesTest, TheProductSheetIsCopiedOrKeptWithoutAFetchWhenNoNewVersionIsWanted) {
  struct Case {
    const char* saved;
    bool copyInPlace;
    const char* answer;
  };
  for (const Case& c : {Case{"V_0.1", false, "EOS data  > Local"}, Case{"V_1.0", true, "EOS data  > Old"}}) {
    SCOPED_TRACE(c.saved);
    // The log is searched for a line anywhere in it, so the lines of the first case must be gone
    // before the second is checked.
    log().Clear();
    if (c.copyInPlace) {
      // The first case has already written the built-in sheet to this place. This replaces it with
      // an id of its own, which the lookup after the loop uses to show that the copy was kept.
      Utilities::BasicUtilities::WriteFile("SkuIDMapper/SkuIdConfig",
                                           R"({"config":[{"androidSkuId":"stored","defaultPriceInUSD":3}]})", true);
    }
    // The saved version and the wanted one must both be in place before DownloadData, which
    // chooses between copying, keeping and fetching by comparing them.
    skuids::SkuIDMapperDataHandler::set_SkuIdDataVersion(c.saved);
    skuids::SkuIdDependencies::SkuIDMapperFirebaseHandler()->ReceiveRemoteData(R"({"dataVersion":"V_1.0"})");
    skuids::SkuIdDependencies::SkuIDMapperDataDownloader()->DownloadData();
    Step(3);
    EXPECT_TRUE(log().Contains(c.answer));
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_EQ(skuids::SkuIDMapperDataHandler::SkuIdDataVersion(), "V_1.0");
  }
  // The kept copy is the one the next start reads.
  ASSERT_TRUE(skuids::SkuIdDependencies::SkuIDMapperDataHandler()->LoadData());
  EXPECT_FLOAT_EQ(datafiles::DefaultPriceInUSD("stored"), 3.0f);
}

// A sheet fetched for a new version: one that reads replaces the stored copy
// and its version is saved; garbage or an error page served as a success
// leaves both as they were.
TEST_F(LiveOpsDataFilesTest, OnlyAFetchedSheetThatReadsReplacesTheStoredOne) {
  const std::string stored = R"({"config":[{"androidSkuId":"kept","defaultPriceInUSD":1.5}]})";
  struct Case {
    const char* version;
    const char* body;
    bool replaces;
  };
  // The second body is valid JSON, but its config is an object where a list is needed, so being
  // well-formed is not enough to replace the stored sheet.
  for (const Case& c :
       {Case{"V_1.4", "<html>Service Unavailable</html>", false}, Case{"V_1.5", R"({"config":{"a":1}})", false},
        Case{"V_1.6", R"({"config":[{"androidSkuId":"new","defaultPriceInUSD":2}]})", true}}) {
    SCOPED_TRACE(c.body);
    // The copy and its version are put back for each case, so that each starts from the same
    // stored state.
    Utilities::BasicUtilities::WriteFile("SkuIDMapper/SkuIdConfig", stored, true);
    skuids::SkuIDMapperDataHandler::set_SkuIdDataVersion("V_1.0");
    auto remote = skuids::SkuIdDependencies::SkuIDMapperFirebaseHandler();
    remote->ReceiveRemoteData(std::string(R"({"dataVersion":")") + c.version + "\"}");
    // The wanted version is part of the address, so each case has its own address and its own
    // reply.
    const std::string url =
        std::string("https://cdn.example/Game+Config+Sheets/SkuIds/Config/") + c.version + "/SkuIdConfig.txt";
    fake->AddReply(url, {.status = 200, .body = c.body});
    const size_t before = fake->requests().size();
    auto downloader = skuids::SkuIdDependencies::SkuIDMapperDataDownloader();
    downloader->DownloadData();
    EXPECT_EQ(downloader->EosDataUrl, url);
    // Waits for both signs: the log line shows that the downloader chose to fetch, and the higher
    // count shows that the request went out.
    ASSERT_TRUE(Frames([&] { return log().Contains("EOS data  > New") && fake->requests().size() > before; }));
    Step(10);
    const std::string now = Utilities::BasicUtilities::ReadTextFile("SkuIDMapper/SkuIdConfig", true);
    EXPECT_EQ(now == stored, !c.replaces);
    EXPECT_EQ(skuids::SkuIDMapperDataHandler::SkuIdDataVersion(), c.replaces ? c.version : "V_1.0");
    // Without this the next case would find the old "New" line and its wait would rest on the
    // request count alone.
    log().Clear();
  }
}

}  // namespace
