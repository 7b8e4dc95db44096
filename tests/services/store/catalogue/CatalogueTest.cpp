// The store pack catalogue and its purchase glue: the built-in catalogue and a
// downloaded copy, the index and the payer filter, the remote record and the
// version decision, and the receiver that grants a bought pack.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "content/versions/DataVersionHandler.h"
#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "services/rewards/RewardsService.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace {

using namespace store::catalogue;
using contracts::TypeOfPayer;

// Lets a test choose the payer kind through a plain field. The catalogue's filter asks the store
// contract for it, so changing the field changes which packs are offered.
class PayerStore : public contracts::Store {
 public:
  contracts::TypeOfPayer typeOfPayer() override { return payer; }
  contracts::TypeOfPayer payer = contracts::TypeOfPayer::NonPayer;
};

// Two coin rewards make a sum (300) differ from a last value (200), which the purchase tests below
// rely on.
constexpr const char* kRewards = R"({"rewardStructure":[
    {"rewardID":"C100","rewardType":"Coins","rewardQuantity":100},
    {"rewardID":"C200","rewardType":"Coins","rewardQuantity":200},
    {"rewardID":"G5","rewardType":"Gems","rewardQuantity":5},
    {"rewardID":"NB2","rewardType":"NoBurn","rewardQuantity":2}]})";
// The kinds are deliberately mixed in this list, so that a result ordered by kind can be told from
// one in list order. The second group exists but names no reward.
constexpr const char* kGroups = R"({"GroupData":[
    {"rewardGroup":"Mixed","rewardId":"G5,C100,NB2,C200"},
    {"rewardGroup":"Empty","rewardId":""}]})";

// A pack object of the catalogue text.
std::string Pack(const std::string& sku, const std::string& rewardId, const std::string& accessibleTo = "Both",
                 const std::string& type = "CoinsPack") {
  // The arguments are spliced in without escaping, so they must hold no quote or backslash. A sku
  // of "a" gives skuId "a" and iosSkuId "ios.a", which lets a test tell the two ids apart.
  return R"({"packType":")" + type + R"(","skuId":")" + sku + R"(","iosSkuId":"ios.)" + sku + R"(","rewardId":")" +
         rewardId + R"(","accessibleTo":")" + accessibleTo + R"(","defaultPrice":0.99})";
}

// Gives each test a reward model, a wallet and a store of known payer kind, and wires the
// catalogue and the data registry to them. Tests either load the built-in content or write their
// own files first; the loaders read from storage, so a file has to be written before the matching
// load call.
class CatalogueTest : public testing_support::HttpEngineTest {
 protected:
  CatalogueTest() : HttpEngineTest("store-catalogue") {}
  void ResetStatics() override {
    Utilities::DownloadHandler::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  // Repeats the reset after the workers have stopped, when no download can write to these statics
  // any more.
  void AfterWorkersStop() override { ResetStatics(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // The prefix of each catalogue address; the download test builds the address it expects from
    // the same text.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
    engine().SetService<contracts::Rewards>(rewardModel);
    engine().SetService<contracts::Store>(store);
    // The reward model pays through the wallet contract.
    GameManagerWallet::InstallForRun(engine());
    // As the program does it: the store's mappings first, then the
    // registry's own registration, which keeps them.
    InstallCatalogueForRun(engine());
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::Initialize();
    Corvane::Tarvello::DataVersioning::DataVersionDependency::DataVersionHandler()->InitVersioning();
  }
  // The reward model reads its tables from files, so they are written first and loaded after.
  // Tests of the built-in content skip this helper and load directly.
  void UseRewardTables(const char* rewards = kRewards, const char* groups = kGroups) {
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardDataFileName, rewards, false);
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardGroupDataFileName, groups, false);
    rewardModel->LoadData();
    rewardModel->LoadGroupData();
  }
  // Stores `text` as the downloaded catalogue and loads it.
  std::shared_ptr<const IapBundleData> LoadDownloaded(const std::string& text) {
    Utilities::BasicUtilities::WriteFile(IAPConstants::IAPDataFileName, text, true);
    IAPDependency::LoadData();
    // The shared pointer keeps this catalogue alive after a later load has put another in use, and
    // comparing pointers shows whether a reload took place.
    return IAPDependency::IAPDataHandler()->bundleData();
  }
  bool Frames(const std::function<bool()>& done) {
    // 2000 steps of 1/60 s are about 33 seconds of engine time.
    return StepUntil(done, 2000, 1.0f / 60.0f, std::chrono::microseconds(100));
  }

  // GoogleTest builds a new fixture object for each test, so reward tables loaded in one test do
  // not reach the next.
  std::shared_ptr<rewards::RewardsService> rewardModel = std::make_shared<rewards::RewardsService>();
  std::shared_ptr<PayerStore> store = std::make_shared<PayerStore>();
};

// ------------------------------------------------------------------ the shipped content

// Every pack the game ships is sold: its SKU is the price sheet's and its
// reward id gives rewards; the store declares each SKU once.
TEST_F(CatalogueTest, EveryShippedPackReadsResolvesAndIsOnThePriceSheet) {
  // The reward tables have to be there when the sold SKUs are listed below, because a pack whose
  // reward id gives nothing is left out of that list.
  rewardModel->LoadData();
  rewardModel->LoadGroupData();
  IAPDependency::LoadData();
  // The reference is good only while the handler keeps this bundle, so nothing in this test may
  // load the catalogue again after this line.
  const IapBundleData& catalogue = *IAPDependency::IAPDataHandler()->bundleData();
  // With an empty list the loops below would pass without having checked a pack.
  ASSERT_FALSE(catalogue.iapStoreData.empty());
  ASSERT_FALSE(catalogue.miniStoreData.empty());
  ASSERT_FALSE(catalogue.comboPackData.empty());

  std::optional<std::string> sheetText = engine::Resources::LoadText("SkuIDMapper/SkuIdConfig");
  ASSERT_TRUE(sheetText);
  // Android and iOS ids go into one set, because each pack is looked up under both of its ids.
  std::set<std::string> onSheet;
  const engine::JsonNode sheet = engine::JsonNode::Parse(*sheetText);
  for (const engine::JsonNode& row : sheet["config"].items()) {
    onSheet.insert(row["androidSkuId"].Value());
    onSheet.insert(row["iOSSkuId"].Value());
  }
  // Combo packs go through the same check as single ones, so it reads only what both kinds have.
  auto check = [&](const BundleData& pack) {
    SCOPED_TRACE(pack.skuId);
    EXPECT_TRUE(pack.HasAllData());
    EXPECT_TRUE(onSheet.count(pack.skuId)) << "the store client has no price for it";
    EXPECT_TRUE(onSheet.count(pack.iosSkuId));
    EXPECT_GT(pack.defaultPrice, 0.0f);
    // The filter compares these texts exactly; a pack with any other spelling would be offered to
    // nobody.
    EXPECT_TRUE(pack.accessibleTo == "Both" || pack.accessibleTo == "Payer" || pack.accessibleTo == "NonPayer");
  };
  for (const BundleData& pack : catalogue.miniStoreData) check(pack);
  for (const BundleData& pack : catalogue.iapStoreData) check(pack);
  for (const ComboBundleData& pack : catalogue.comboPackData) check(pack);

  const std::vector<std::string> skus = IAPDependency::CatalogueSkuIds();
  // A set drops repeats, so equal sizes mean that no SKU is declared twice.
  EXPECT_EQ(std::set<std::string>(skus.begin(), skus.end()).size(), skus.size());
  // The index also holds packs without rewards while the sold list does not, so equal sizes mean
  // that no indexed pack is lost for want of rewards.
  EXPECT_EQ(skus.size(), catalogue.allBundleData.size());
  for (TypeOfPayer payer : {TypeOfPayer::NonPayer, TypeOfPayer::Payer}) {
    store->payer = payer;
    EXPECT_FALSE(catalogue.GetIAPBundleBasedOnType().empty());
    EXPECT_FALSE(catalogue.GetComboStoreBundleBasedOnType().empty());
  }
  // The catalogue's complaints carry this tag; its absence shows that the built-in content loads
  // without one.
  EXPECT_FALSE(log().Contains("[IAP Catalogue]"));
}

// ------------------------------------------------------------------ reading and the index

TEST_F(CatalogueTest, TheFirstPackOfASkuIsIndexedAndAnEmptySkuIsNot) {
  UseRewardTables();
  // SKU "a" stands in the mini store and the main store, "b" in the main store and the combo list,
  // with different reward ids, so the id found under each SKU shows which list was indexed first:
  // mini store, main store, combo packs.
  const auto catalogue = LoadDownloaded(std::string(R"({"miniStoreData":[)") + Pack("a", "C100") + "," +
                                        Pack("", "C100") + R"(],"iapStoreData":[)" + Pack("a", "G5") + "," +
                                        Pack("b", "G5") + R"(],"comboPackData":[)" + Pack("b", "Mixed") + "]}");
  ASSERT_EQ(catalogue->allBundleData.size(), 2u);
  EXPECT_EQ(catalogue->GetBundleData("a")->rewardId, "C100") << "the mini store's entry wins";
  EXPECT_EQ(catalogue->GetBundleData("b")->rewardId, "G5") << "a combo pack does not replace a single pack";
  EXPECT_EQ(catalogue->GetBundleData(""), nullptr);
  // The index is keyed by skuId alone; an iOS id finds nothing in it.
  EXPECT_EQ(catalogue->GetBundleData("ios.a"), nullptr);
  EXPECT_EQ(catalogue->miniStoreData.size(), 2u) << "the pack without a SKU stays in its list";
  EXPECT_FALSE(catalogue->miniStoreData[1].HasAllData());
  EXPECT_EQ(IAPDependency::CatalogueSkuIds(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CatalogueTest, PacksAreOfferedByExactAccessText) {
  struct Case {
    const char* accessibleTo;
    TypeOfPayer payer;
    bool offered;
  };
  // A converted payer is treated like a payer: offered "Payer" packs and refused "NonPayer" ones.
  // The lower-case "payer" and the empty text match no kind, so such a pack is hidden from
  // everyone and does not fall back to "Both".
  for (const Case& c :
       {Case{"Both", TypeOfPayer::NonPayer, true}, Case{"Both", TypeOfPayer::Payer, true},
        Case{"Payer", TypeOfPayer::Payer, true}, Case{"Payer", TypeOfPayer::OfferConvertedPayer, true},
        Case{"Payer", TypeOfPayer::NonPayer, false}, Case{"NonPayer", TypeOfPayer::NonPayer, true},
        Case{"NonPayer", TypeOfPayer::OfferConvertedPayer, false}, Case{"payer", TypeOfPayer::Payer, false},
        Case{"payer", TypeOfPayer::NonPayer, false}, Case{"", TypeOfPayer::NonPayer, false}}) {
    SCOPED_TRACE(std::string(c.accessibleTo) + " to " + std::to_string(static_cast<int>(c.payer)));
    EXPECT_EQ(IapBundleData::OfferedTo(c.accessibleTo, c.payer), c.offered);
  }
  UseRewardTables();
  const auto catalogue = LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("p", "C100", "Payer") + "," +
                                        Pack("n", "C100", "NonPayer") + "," + Pack("b", "C100", "Both") + "]}");
  // Set after the catalogue was loaded: the filter asks for the payer kind when it is called, so a
  // player who becomes a payer during a run sees other packs without a reload. The packs keep
  // their catalogue order, here "p" then "b".
  store->payer = TypeOfPayer::OfferConvertedPayer;
  const std::vector<BundleData> offered = catalogue->GetIAPBundleBasedOnType();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].skuId, "p");
  EXPECT_EQ(offered[1].skuId, "b");
}

TEST_F(CatalogueTest, APacksRewardsComeByKindAndAnIdWithoutRewardsGivesNone) {
  UseRewardTables();
  const auto catalogue = LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("mixed", "Mixed") + "," +
                                        Pack("empty", "Empty") + "," + Pack("unknown", "Nope") + "]}");
  const std::optional<std::vector<contracts::RewardsData>> rewards =
      catalogue->GetBundleData("mixed")->GetBundleRewards();
  ASSERT_TRUE(rewards);
  std::vector<std::string> ids;
  for (const contracts::RewardsData& r : *rewards) ids.push_back(r.rewardID);
  // The group lists G5, C100, NB2, C200. The result has coins first, then gems, then NoBurn, and
  // the two coin rewards keep their order within the kind.
  EXPECT_EQ(ids, (std::vector<std::string>{"C100", "C200", "G5", "NB2"}));
  for (const char* sku : {"empty", "unknown"}) {
    SCOPED_TRACE(sku);
    // Two ways to have no rewards: "empty" names a group that lists nothing, "unknown" names an id
    // found in neither table. Both packs stay in the index and can be looked up, but they give an
    // empty optional, not an empty list.
    EXPECT_FALSE(catalogue->GetBundleData(sku)->HasRewardData());
    EXPECT_FALSE(catalogue->GetBundleData(sku)->GetBundleRewards());
    EXPECT_TRUE(log().Contains(std::string("pack ") + sku + " names the reward id"));
  }
  EXPECT_EQ(IAPDependency::CatalogueSkuIds(), (std::vector<std::string>{"mixed"}))
      << "a pack without rewards is not sold";
}

// A downloaded copy that does not read must not empty the store.
TEST_F(CatalogueTest, ADownloadedCopyThatDoesNotReadLeavesTheBuiltInCatalogue) {
  rewardModel->LoadData();
  rewardModel->LoadGroupData();
  IAPDependency::LoadData();
  // The size of the built-in catalogue is the measure for the loop: each unreadable copy has to
  // lead back to it.
  const size_t builtIn = IAPDependency::IAPDataHandler()->bundleData()->allBundleData.size();
  ASSERT_GT(builtIn, 0u);
  // The cases are an empty file, a page that is not JSON, an object where a list belongs, a list
  // whose entries are not objects, and a list at the top level. Valid JSON is therefore not
  // enough; the shape has to fit as well.
  for (const char* bad :
       {"", "<html>Service Unavailable</html>", R"({"iapStoreData":{"a":1}})", R"({"iapStoreData":[1,2]})", "[]"}) {
    SCOPED_TRACE(bad);
    const auto catalogue = LoadDownloaded(bad);
    EXPECT_EQ(catalogue->allBundleData.size(), builtIn);
    EXPECT_TRUE(log().Contains("does not read as the store catalogue; the built-in catalogue is used"));
    // Otherwise the message of this round would satisfy the check of the next.
    log().Clear();
  }
  const auto newer = LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("only", "IAP_Coins_1") + "]}");
  EXPECT_EQ(newer->allBundleData.size(), 1u) << "a downloaded copy that reads takes precedence";
}

// ------------------------------------------------------------------ the remote record and the download

TEST_F(CatalogueTest, TheRemoteRecordReadsItsDefaultsUntilATextThatReadsArrives) {
  auto remote = IAPDependency::IAPFirebaseDataHandler();
  ASSERT_TRUE(remote) << "the registry builds the catalogue's remote record";
  // Compares identity, not content: the registry and the catalogue's accessor have to hand out the
  // same object, or remote data received through one would not show in the other.
  EXPECT_EQ(remote, std::dynamic_pointer_cast<store::catalogue::IAPFirebaseDataHandler>(
                        Corvane::Tarvello::Dependepncy::DataDependencies::iapFirebaseDataHandler()));
  EXPECT_FALSE(remote->iapFirebaseData().enableFeature);
  EXPECT_EQ(remote->iapFirebaseData().coinsExtraPercent, 25);
  EXPECT_EQ(remote->iapFirebaseData().gemsStrikeOutPercent, 5);
  EXPECT_EQ(remote->iapFirebaseData().iapDataVersion, "V_1.0");
  EXPECT_EQ(remote->FirebaseIAPData(), remote->rawDefaultDataForIAP());

  remote->ReceiveRemoteData(
      R"({"enableFeature":true,"coinsExtraPercent":40,"iapDataVersion":"V_1.2","popularTagSKUIdData":[{"gemsSKUId":["g"]}]})");
  EXPECT_TRUE(remote->iapFirebaseData().enableFeature);
  EXPECT_EQ(remote->iapFirebaseData().coinsExtraPercent, 40);
  // The text above does not name this field, so it keeps its default of 25; a remote text needs to
  // carry only what it changes.
  EXPECT_EQ(remote->iapFirebaseData().gemsExtraPercent, 25);
  ASSERT_EQ(remote->iapFirebaseData().popularTagSKUIdData.size(), 1u);
  EXPECT_EQ(remote->iapFirebaseData().popularTagSKUIdData[0].gemsSKUId, (std::vector<std::string>{"g"}));

  // An unreadable text does not keep the last good record. The whole record goes back to its
  // defaults: enableFeature from true to false and the version from V_1.2 to V_1.0.
  remote->ReceiveRemoteData("not json");
  EXPECT_FALSE(remote->iapFirebaseData().enableFeature);
  EXPECT_EQ(remote->iapFirebaseData().iapDataVersion, "V_1.0");
  EXPECT_TRUE(log().Contains("TRV_IAPData"));
}

// A newer version is fetched and kept only when it reads; the catalogue in
// use stays until the next start.
TEST_F(CatalogueTest, ANewerCatalogueIsFetchedKeptOnlyWhenItReadsAndUsedAtTheNextStart) {
  UseRewardTables();
  // Held for the whole loop, so that the catalogue in use can be compared by pointer after each
  // download.
  const auto inUse = LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("old", "C100") + "]}");
  struct Case {
    const char* version;
    std::string body;
    bool kept;
  };
  // The first body is not JSON, the second is JSON with the wrong shape, the third reads. A failed
  // round leaves the recorded version at V_1.0, so each later version still counts as newer and is
  // fetched.
  for (const Case& c :
       {Case{"V_1.2", "<html>Service Unavailable</html>", false}, Case{"V_1.3", R"({"comboPackData":{"a":1}})", false},
        Case{"V_1.4", std::string(R"({"iapStoreData":[)") + Pack("new", "C200") + "]}", true}}) {
    SCOPED_TRACE(c.version);
    auto remote = IAPDependency::IAPFirebaseDataHandler();
    ASSERT_TRUE(remote);
    remote->ReceiveRemoteData(std::string(R"({"iapDataVersion":")") + c.version + "\"}");
    // The version is a folder of the address, so each version has an address, and here a reply, of
    // its own.
    const std::string url =
        std::string("https://cdn.example/Game+Config+Sheets/IAP/StoreConfigData/") + c.version + "/NewIAPConfig.txt";
    fake->AddReply(url, {.status = 200, .body = c.body});
    // Requests of earlier rounds stay in the list, so a new one shows only as growth over this
    // count.
    const size_t before = fake->requests().size();
    auto downloader = IAPDependency::IAPDataDownloader();
    ASSERT_TRUE(downloader);
    // The dispatcher reaches the same object through the registry.
    EXPECT_EQ(downloader, std::dynamic_pointer_cast<store::catalogue::IAPDataDownloader>(
                              Corvane::Tarvello::Dependepncy::DataDependencies::IAPDataDownloader()));
    downloader->DownloadData();
    EXPECT_EQ(downloader->IAPDataUrl, url);
    ASSERT_TRUE(Frames([&] { return log().Contains("IAPConfig data  > New") && fake->requests().size() > before; }));
    // The wait above ends once the request has been made; these further steps give the reply time
    // to be read and then stored or dropped before the results are checked.
    Step(10);
    // The version is recorded together with the kept copy. Recorded for a body that was dropped,
    // it would keep a good copy of that version from being fetched later.
    EXPECT_EQ(store::catalogue::IAPDataHandler::IAPDataVersion(), c.kept ? c.version : "V_1.0");
    EXPECT_EQ(IAPDependency::IAPDataHandler()->bundleData(), inUse) << "the catalogue in use stays for this run";
    // A second handler reading the same storage stands for the next start. After the two bad
    // bodies it still finds "old"; after V_1.4 it finds "new" in its place.
    store::catalogue::IAPDataHandler next;
    next.LoadData();
    EXPECT_EQ(next.bundleData()->GetBundleData("new") != nullptr, c.kept);
    EXPECT_EQ(next.bundleData()->GetBundleData("old") != nullptr, !c.kept);
    // The next round waits for the same log text and would otherwise find this round's line.
    log().Clear();
  }
}

// A game update whose built-in catalogue is newer than the downloaded copy
// puts the built-in one in use at once, without a request.
TEST_F(CatalogueTest, ANewerBuiltInCatalogueReplacesAnOlderDownloadAtOnce) {
  rewardModel->LoadData();
  rewardModel->LoadGroupData();
  LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("old", "IAP_Coins_1") + "]}");
  // Marks the stored download as older than the built-in catalogue. The remote record then asks
  // for V_1.0, which the built-in one already is, so the decision falls on the local copy.
  store::catalogue::IAPDataHandler::set_IAPDataVersion("V_0.9");
  IAPDependency::IAPFirebaseDataHandler()->ReceiveRemoteData(R"({"iapDataVersion":"V_1.0"})");
  const size_t before = fake->requests().size();
  IAPDependency::IAPDataDownloader()->DownloadData();
  ASSERT_TRUE(Frames([&] { return log().Contains("IAPConfig data  > Local"); }));
  EXPECT_EQ(store::catalogue::IAPDataHandler::IAPDataVersion(), "V_1.0");
  // Read again after the decision, because here, unlike after a fetch, the catalogue is exchanged
  // within the run.
  const auto inUse = IAPDependency::IAPDataHandler()->bundleData();
  EXPECT_EQ(inUse->GetBundleData("old"), nullptr);
  EXPECT_NE(inUse->GetBundleData("com.corvane.tarvello.coin_pack_1"), nullptr);
  // No request was added, so the change also works without a connection.
  EXPECT_EQ(fake->requests().size(), before);
}

// ------------------------------------------------------------------ the purchase glue

TEST_F(CatalogueTest, ABoughtPackIsGrantedInFullOncePerDelivery) {
  UseRewardTables();
  // The store's controller, which reports what the pack paid.
  store::InAppPurchaseScript::InstallForRun(engine());
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("mixed", "Mixed") + "," + Pack("empty", "Empty") + "]}");
  // Known starting balances, so that the sums below show exactly what the pack paid.
  GameManagerWallet::set_TC(1000);
  GameManagerWallet::set_TG(10);
  std::vector<std::string> announced;
  int uiUpdates = 0;
  // Kept as named delegates because the same ones have to be removed again at the end.
  engine::Delegate<std::string> onBought = [&](std::string sku) { announced.push_back(sku); };
  engine::Delegate<> onUi = [&] { ++uiUpdates; };
  store::catalogue::IAPCallBackManager::onPurchaseCallback += onBought;
  store::catalogue::IAPCallBackManager::updateUI += onUi;

  // A SKU outside the catalogue gives false, and neither the wallet nor the listeners notice it.
  EXPECT_FALSE(IAPDependency::OnProcessIAPPurchase("not-ours"));
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  EXPECT_TRUE(announced.empty());

  ASSERT_TRUE(IAPDependency::OnProcessIAPPurchase("mixed"));
  // 1000 plus 100 plus 200. No frame is stepped between the purchase and this check, so the coins
  // cannot be waiting for an animation.
  EXPECT_EQ(GameManagerWallet::TC(), 1300) << "paid at once, no flight needed";
  EXPECT_EQ(GameManagerWallet::TG(), 15);
  // The sourced amounts are totals over the pack's rewards, written as text: 100 and 200 coins
  // give "300".
  EXPECT_EQ(Global::gcSourced, "300");
  EXPECT_EQ(Global::pcSourced, "5");
  ASSERT_TRUE(controller->receiverCredited);
  EXPECT_EQ(controller->receiverCredited->coins, 300);
  EXPECT_EQ(controller->receiverCredited->gems, 5);
  EXPECT_EQ(Global::offerID, "null");
  EXPECT_EQ(announced, (std::vector<std::string>{"mixed"}));
  EXPECT_EQ(uiUpdates, 1);

  // Still true, unlike the unknown SKU above: the pack is in the catalogue, so the purchase counts
  // as handled. It pays nothing, and the log line is what tells of it.
  EXPECT_TRUE(IAPDependency::OnProcessIAPPurchase("empty"));
  EXPECT_EQ(GameManagerWallet::TC(), 1300);
  EXPECT_TRUE(log().Contains("the bought pack empty names the reward id"));
  // The callbacks are static and outlive this test, while the delegates refer to its local
  // variables; left attached, a later purchase would write to variables that no longer exist.
  store::catalogue::IAPCallBackManager::onPurchaseCallback -= onBought;
  store::catalogue::IAPCallBackManager::updateUI -= onUi;
}

TEST_F(CatalogueTest, APurchaseNamesItsPacksLastCoinAndGemValues) {
  UseRewardTables();
  LoadDownloaded(std::string(R"({"iapStoreData":[)") + Pack("mixed", "Mixed") + "," + Pack("empty", "Empty") + "]}");
  auto prepare = IAPDependency::IAPPurchaseEventHandler();
  ASSERT_TRUE(prepare);
  prepare->OnPurchasePack("mixed");
  // The last coin reward in kind order, C200, and not the sum of 300 that the grant reports. With
  // a single gem reward, last value and sum are both 5.
  EXPECT_EQ(Global::sKUGCValue, std::optional<std::string>("200"));
  EXPECT_EQ(Global::sKUPCValue, std::optional<std::string>("5"));
  // One pack is known but has no rewards, the other is not in the catalogue. Both leave the values
  // of the earlier pack standing, so these globals can still describe a pack other than the one
  // just asked for.
  for (const char* sku : {"empty", "not-ours"}) {
    SCOPED_TRACE(sku);
    prepare->OnPurchaseCoinPack(sku);
    EXPECT_EQ(Global::sKUGCValue, std::optional<std::string>("200")) << "nothing changes without pack data";
  }
  EXPECT_TRUE(log().Contains("Pack Data not found..."));
}

}  // namespace
