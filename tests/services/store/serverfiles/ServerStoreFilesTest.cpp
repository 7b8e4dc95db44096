// The server-controlled store files: which copy a run uses (download, stored,
// built-in), a download stored only when all three files read and name only
// what the game sells and pays, the player's group, the entries hidden for
// unknown ids, one process at a time with one list of sprites, and the text
// table's fallbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "content/paths/AwsConstants.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/serverfiles/ServerControlLocalization.h"
#include "services/store/serverfiles/ServerFilesKeys.h"
#include "services/store/serverfiles/ServerIAPHandler.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using store::serverfiles::ServerControlLocalization;
using store::serverfiles::ServerIAPHandler;
namespace fs = std::filesystem;

// The fake server answers by full URL, so this must stay equal to the base URL set in SetUp plus
// the folder the game adds to it.
constexpr const char* kRoot = "https://cdn.example/Game+Config+Sheets/";

// The brackets are needed: the inner sum makes a std::string first, while kRoot + "IAP/Android_"
// would add two pointers and not compile. For "1.0.5" the path ends in
// IAP/Android_1.0.5/ServerIAPConfigLive.txt.
std::string ConfigUrl(const std::string& v) { return kRoot + ("IAP/Android_" + v + "/ServerIAPConfigLive.txt"); }
// The text table's folder is "V" plus the version, without the "Android_" that the other two files
// have.
std::string CsvUrl(const std::string& v) {
  return kRoot + ("Localisation/V" + v + "/ServerControlLocalizedDataLive.txt");
}
std::string BundleUrl(const std::string& v) {
  return kRoot + ("IAPAssets/Android_" + v + "/servercontrolassetbundleLive");
}

// The picture comes from the game's own content, so the test bundles carry real image data. A file
// that cannot be opened gives an empty vector and no error here.
std::vector<std::uint8_t> Png() {
  std::ifstream in(engine::Paths::assetsPath() + "/content-src/StoreFiles/1.0.1/servercontrolassetbundle/Bg.png",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every sprite gets the same picture, so tests can tell sprites apart by name only. The string is
// built from a range because the bytes may hold zeros, which would cut short a string built from a
// plain char pointer.
std::string Bundle(std::vector<std::string> sprites) {
  engine::BundleWriter writer;
  for (std::string& name : sprites) writer.AddSprite(std::move(name), Png());
  const std::vector<std::uint8_t> bytes = writer.Build();
  return std::string(bytes.begin(), bytes.end());
}

// A group of the seven sections with one coin pack and one offer.
engine::JsonNode Group(const std::string& coinSku, const std::string& coins, const std::string& offerSku = "offer_a",
                       const std::string& rewardId = "IAP_Coins_1") {
  // A coin pack pays offerCoinRewarded + coinRewarded x offerMultipier, so `coins` = "150" gives
  // 50 + 150 x 2 = 350. The offer's popup P2 has its entry in autoPopupData, while the pack's P1
  // has none. Amounts and prices are strings, as the handler has to parse them.
  const std::string text = R"({"iapMSData":[{"titleKey":"MS_Combo","skuName":"ms_a","id":"ms","type":"gemAndCoin",
      "usdPrice":"4.99","popUpId":"-1","coinRewarded":"10","gemRewarded":"1","offerMultipier":"1",
      "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$4.99"}],
    "miniStoreTitle":[{"Title":"MS_Title","Description":"MS_Desc","OfferInfo":"MS_Info"}],
    "iapCoinsData":[{"skuName":")" +
                           coinSku +
                           R"(","id":"coins_1","type":"coin","usdPrice":"0.99","popUpId":"P1",
      "coinRewarded":")" + coins +
                           R"(","gemRewarded":"0","offerMultipier":"2","offerCoinRewarded":"50",
      "offerGemRewarded":"0","price":"$0.99","coinRewardId":")" +
                           rewardId + R"("}],
    "iapGemsData":[],
    "iapSlotTextData":[{"Title":"Slot_Title","SubTitle":"Slot_Sub","ButtonText":"Slot_Button"}],
    "offerData":[{"id":"weekend","skuName":")" +
                           offerSku +
                           R"(","usdPrice":"19.99","popUpId":"P2","offerEndPopup":"Offer_Ended",
      "coinRewarded":"100","gemRewarded":"2","type":"combo"}],
    "autoPopupData":[{"id":"P2","Title":"Popup_Title","SubTitle":"Popup_Sub","ButtonText":"Slot_Button",
      "EndingInText":"Popup_Ends"}]})";
  return engine::JsonNode::Parse(text);
}

// NonPayer has to be set before Payer: a download with the groups the other way round is refused,
// as a case below shows.
std::string Configuration(const engine::JsonNode& nonPayer, const engine::JsonNode& payer) {
  engine::JsonNode document = engine::JsonNode::Object();
  document.Set("NonPayer", nonPayer);
  document.Set("Payer", payer);
  return document.Dump();
}

// The rows are uneven on purpose: Popup_Title has no French text, Offer_Ended has one field too
// many, and keys such as Slot_Sub and MS_Desc have no row. The localisation tests rely on each of
// these gaps.
constexpr const char* kCsv =
    "KEY,English,French\nMS_Title,Quick Top-up,Recharge rapide\nPopup_Title,Weekend Feast\n"
    "Offer_Ended,Over,Fini,extra field\nSlot_Button,Get,Obtenir\n";

// Runs the handler against a fake server and real files in the persistent data folder. A test
// prepares stored copies or replies, sets the live version, creates the handler and steps until a
// run is counted as done.
class ServerStoreFilesTest : public testing_support::HttpEngineTest {
 protected:
  ServerStoreFilesTest() : HttpEngineTest("store-serverfiles") {}
  // The handler, the base URL and the language are static and would otherwise leak from one test
  // into the next.
  void ResetStatics() override {
    ServerIAPHandler::ResetForRun();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    Localization::ResetForTests();
  }
  void AfterWorkersStop() override { ResetStatics(); }
  // The resets come before the base URL and the id checks are set, so they cannot undo them. Zero
  // purchases puts the player in the NonPayer group, which is why most tests look for coin_np.
  void SetUp() override {
    HttpEngineTest::SetUp();
    ResetStatics();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::set_noOfPurchasesDone(0);
    TrustIds();
  }
  // A new run: no handler, nothing served.
  void Fresh() {
    // Stored files, the saved version, the purchase count and the reachability are left as they
    // are. A test can therefore play a second start on the files of the first, but a loop over
    // cases must clean up the rest itself.
    ResetStatics();
    fake->ClearReplies();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
    TrustIds();
  }
  // The game sells and pays every id but those named "unknown...".
  static void TrustIds() {
    // Both checks use the same rule, so a test makes an id fail just by its name, such as
    // "unknown_offer" or "unknown_r".
    ServerIAPHandler::set_idChecks([](const std::string& id) { return !id.starts_with("unknown"); },
                                   [](const std::string& id) { return !id.starts_with("unknown"); });
  }
  // Only the configuration can be delayed; that is enough to keep a run open while a test makes
  // further asks.
  void Serve(const std::string& version, const std::string& configuration, const std::string& csv,
             const std::string& bundle, int delayFrames = 0) {
    fake->AddReply(ConfigUrl(version), {.status = 200, .body = configuration, .delayFrames = delayFrames});
    fake->AddReply(CsvUrl(version), {.status = 200, .body = csv});
    fake->AddReply(BundleUrl(version), {.status = 200, .body = bundle});
  }
  // `coins` is the amount before the multiplier: the default "500" is seen by CoinsOf as 50 + 500
  // x 2 = 1050. The two groups differ in the coin pack's sku, which shows the group in use.
  void ServeGood(const std::string& version, const std::string& coins = "500", int delayFrames = 0) {
    Serve(version, Configuration(Group("coin_np", coins), Group("coin_p", coins)), kCsv, Bundle({"Bg", "Coins"}),
          delayFrames);
  }
  // Stored copies as a finished download of `version` leaves them.
  void Store(const std::string& version, const std::string& coins) {
    // The stored bundle has "Stored" where the served one has "Coins", and tests pass different
    // coin amounts, so the two sources can be told apart.
    engine::File::WriteAllText(Local(ServerIAPHandler::kConfigurationLocal),
                               Configuration(Group("coin_np", coins), Group("coin_p", coins)));
    engine::File::WriteAllText(Local(ServerIAPHandler::kLocalisationLocal), kCsv);
    engine::File::WriteAllText(Local(ServerIAPHandler::kBundleLocal), Bundle({"Bg", "Stored"}));
    // The version is saved apart from the files, so a test can damage a file and leave the version
    // claiming it is current.
    store::serverfiles::kServerFilesKeys["ServerControlVersion"].SetString(version);
  }
  // No separator is added between the folder and the name.
  static std::string Local(std::string_view name) { return engine::Paths::persistentDataPath() + std::string(name); }
  static std::string Stored(std::string_view name) {
    return engine::File::TryReadAllText(Local(name)).value_or("<none>");
  }
  ServerIAPHandler& Handler() { return *ServerIAPHandler::Instance(); }
  // `runs` is the total since the handler was created, not the number still to come: after a first
  // RunDone(), the next run is awaited with RunDone(2). The wait gives up after 600 steps of 1/60
  // s, ten seconds of game time, and returns false.
  bool RunDone(int runs = 1) {
    return StepUntil([&] { return Handler().processRuns() >= runs; }, 600, 1.0f / 60.0f,
                     std::chrono::microseconds(100));
  }
  // The answer depends on the group in use: a sku of the other group, or of files not in use,
  // gives "none".
  std::string CoinsOf(const std::string& sku) {
    auto bought = Handler().PurchasedProductFor(sku);
    return bought ? bought->RewardCoins : "none";
  }
  // Added to failed expectations, so that the output shows what was logged in place of the
  // expected message.
  std::string LogText() {
    std::string text;
    for (const engine::LogMessage& m : log().messages()) text += m.text + "\n";
    return text;
  }
  std::size_t RequestsTo(const std::string& url) {
    std::size_t n = 0;
    // The comparison adds 1 for each request to exactly this URL and 0 for others.
    for (const auto& r : fake->requests()) n += r.url == url;
    return n;
  }
};

// --- Which copy a run uses -------------------------------------------------

TEST_F(ServerStoreFilesTest, TheVersionsDecideBetweenDownloadStoredAndBuiltInCopies) {
  struct Case {
    const char* name;
    const char* live;
    const char* saved;  // nullptr: nothing stored
    bool online;
    bool downloads;
    const char* coins;  // of coin_np after the run; "none": the built-in files
    const char* savedAfter;
  };
  // The coins show the source: 350 is the stored copy, 1050 the download and "none" the built-in
  // files, which do not sell coin_np. With nothing stored and no live version, the local version
  // reads "1.0.0". The "../1.0.5" case must send no request at all, since the version becomes part
  // of a URL path.
  const Case cases[] = {
      {"live unknown, files stored", "-1", "1.0.4", true, false, "350", "1.0.4"},
      {"live unknown, nothing stored", "-1", nullptr, true, false, "none", "1.0.0"},
      {"saved equals live", "1.0.4", "1.0.4", true, false, "350", "1.0.4"},
      {"offline", "1.0.5", "1.0.4", false, false, "350", "1.0.4"},
      {"a newer live version", "1.0.5", "1.0.4", true, true, "1050", "1.0.5"},
      {"first run downloads", "1.0.5", nullptr, true, true, "1050", "1.0.5"},
      {"a live version that is no version name", "../1.0.5", "1.0.4", true, false, "350", "1.0.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Fresh keeps files and the saved version, so without this a case with nothing stored would
    // find the copy of the case before it.
    for (auto name :
         {ServerIAPHandler::kConfigurationLocal, ServerIAPHandler::kLocalisationLocal, ServerIAPHandler::kBundleLocal})
      engine::File::Delete(Local(name));
    store::serverfiles::kServerFilesKeys["ServerControlVersion"].Delete();
    if (c.saved) Store(c.saved, "150");
    // The files are served even in cases that expect no download, so a missing request comes from
    // the handler's decision and not from a missing reply.
    ServeGood("1.0.5");
    // Set in every case, because Fresh does not bring the connection back after the offline one.
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    // Earlier cases may have left requests in the list, so only its growth during this case
    // counts.
    const std::size_t before = fake->requests().size();
    // The live version must be known before the handler is created, as the first run decides by
    // it.
    store::serverfiles::set_serverControlFileLiveVersion(c.live);
    store::serverfiles::CreateHandler();
    ASSERT_TRUE(RunDone());
    EXPECT_EQ(fake->requests().size() > before, c.downloads);
    // 50 + 150 x 2 stored, 50 + 500 x 2 downloaded.
    EXPECT_EQ(CoinsOf("coin_np"), c.coins);
    EXPECT_EQ(store::serverfiles::serverControlFileLocalVersion(), c.savedAfter);
    EXPECT_TRUE(Handler().SpriteNamed("Bg")) << "every source has the popup's background";
  }
}

// The city map asks again when the live version arrived after the first run;
// once per run, and not while a run is under way.
TEST_F(ServerStoreFilesTest, TheCityMapsLateAskDownloadsOncePerRun) {
  Store("1.0.4", "150");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  // With no live version set, the first run uses the stored copy and asks the server for nothing.
  EXPECT_TRUE(fake->requests().empty());
  store::serverfiles::set_serverControlFileLiveVersion("1.0.5");
  ServeGood("1.0.5");
  store::serverfiles::StartServerControlDownload();
  ASSERT_TRUE(RunDone(2));
  EXPECT_EQ(CoinsOf("coin_np"), "1050");
  // A version newer than the one just stored would be a reason to download, so only the
  // once-per-run rule can hold this ask back. The 30 steps give a wrongly started run time to
  // show.
  store::serverfiles::set_serverControlFileLiveVersion("1.0.6");
  store::serverfiles::StartServerControlDownload();
  Step(30);
  EXPECT_EQ(Handler().processRuns(), 2) << "a second ask in the same run starts nothing";
}

// --- A download stored only when it all reads -------------------------------

TEST_F(ServerStoreFilesTest, ADownloadThatDoesNotReadLeavesTheStoredFilesAndVersion) {
  // The good configuration is shared by the cases that spoil only the table or the bundle, so each
  // case has a single reason to be refused.
  const std::string good = Configuration(Group("coin_np", "500"), Group("coin_p", "500"));
  engine::JsonNode noOffers = Group("coin_p", "500");
  noOffers.Remove("offerData");
  // The content is valid and only the order differs, as the object keeps its keys in the order
  // they were set.
  engine::JsonNode payerFirst = engine::JsonNode::Object();
  payerFirst.Set("Payer", Group("coin_p", "500"));
  payerFirst.Set("NonPayer", Group("coin_np", "500"));
  struct Case {
    const char* name;
    int configStatus;
    std::string configuration;
    std::string csv;
    std::string bundle;
    // A part of the log message that names the reason, so a case cannot pass by being refused for
    // something else.
    const char* logged;
  };
  // An error page is refused by its status, or by not being JSON when it comes with status 200. An
  // empty body counts as not arrived, unlike a table with only its heading row. The missing
  // section and the unknown reward sit in the Payer group although the player is a NonPayer, so
  // both groups are checked before anything is stored.
  const Case cases[] = {
      {"an error page", 503, "<html>Service Unavailable</html>", kCsv, Bundle({"Bg"}), "did not arrive"},
      {"an error page served as a success", 200, "<html>Service Unavailable</html>", kCsv, Bundle({"Bg"}), "not JSON"},
      {"a group without a section", 200, Configuration(Group("coin_np", "500"), noOffers), kCsv, Bundle({"Bg"}),
       "offerData"},
      {"the groups in the other order", 200, payerFirst.Dump(), kCsv, Bundle({"Bg"}), "NonPayer"},
      {"an unknown product", 200, Configuration(Group("coin_np", "500", "unknown_offer"), Group("coin_p", "500")), kCsv,
       Bundle({"Bg"}), "unknown_offer"},
      {"an unknown reward", 200, Configuration(Group("coin_np", "500"), Group("coin_p", "500", "o", "unknown_r")), kCsv,
       Bundle({"Bg"}), "unknown_r"},
      {"a table of one row", 200, good, "KEY,English\n", Bundle({"Bg"}), "text table"},
      {"an empty table", 200, good, "", Bundle({"Bg"}), "did not arrive"},
      {"no bundle", 200, good, kCsv, "not a bundle", "sprite bundle"},
      {"a bundle without the background", 200, good, kCsv, Bundle({"Coins"}), "Bg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Store runs again for each case, so each one starts from version 1.0.4 and its own intact
    // files.
    Store("1.0.4", "150");
    // The texts are read back before the run, so the later checks compare what is on disk byte for
    // byte.
    const std::string storedBefore = Stored(ServerIAPHandler::kConfigurationLocal);
    const std::string bundleBefore = Stored(ServerIAPHandler::kBundleLocal);
    fake->AddReply(ConfigUrl("1.0.5"), {.status = c.configStatus, .body = c.configuration});
    fake->AddReply(CsvUrl("1.0.5"), {.status = 200, .body = c.csv});
    fake->AddReply(BundleUrl("1.0.5"), {.status = 200, .body = c.bundle});
    // Without this, a message from an earlier case could satisfy the checks below.
    log().Clear();
    store::serverfiles::set_serverControlFileLiveVersion("1.0.5");
    store::serverfiles::CreateHandler();
    ASSERT_TRUE(RunDone());
    EXPECT_EQ(Stored(ServerIAPHandler::kConfigurationLocal), storedBefore);
    EXPECT_EQ(Stored(ServerIAPHandler::kBundleLocal), bundleBefore);
    // The version must stay with the files: saving "1.0.5" here would make the next start take the
    // old copies for the new ones.
    EXPECT_EQ(store::serverfiles::serverControlFileLocalVersion(), "1.0.4");
    EXPECT_EQ(CoinsOf("coin_np"), "350") << "the run goes on with the stored files";
    EXPECT_TRUE(log().Contains("were not taken")) << LogText();
    EXPECT_TRUE(log().Contains(c.logged)) << LogText();
    // Stops at the first case with the wrong reason, so the log is not printed again for the cases
    // after it.
    if (!log().Contains(c.logged)) break;
  }
}

// A stored copy that no longer reads: the built-in files are used, and the
// saved version "0" makes the next start download again.
TEST_F(ServerStoreFilesTest, ADamagedStoredCopyFallsBackToTheBuiltInAndIsDownloadedAgain) {
  Store("1.0.4", "150");
  // The JSON is cut off in the middle while the saved version still equals the live one set next,
  // so no download can hide the damage.
  engine::File::WriteAllText(Local(ServerIAPHandler::kConfigurationLocal), "{\"NonPayer\":{\"iapMSData\":[");
  store::serverfiles::set_serverControlFileLiveVersion("1.0.4");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  EXPECT_TRUE(log().Contains("does not read")) << LogText();
  EXPECT_EQ(CoinsOf("coin_np"), "none");
  EXPECT_TRUE(Handler().PurchasedProductFor("com.corvane.tarvello.coin_pack_1")) << "the built-in configuration";
  // "0" differs from the live version, which is what brings about the download in the second half.
  EXPECT_EQ(store::serverfiles::serverControlFileLocalVersion(), "0");

  // Plays the next start of the game: the damaged file and the saved "0" stay on disk, and the
  // live version is the same as before. Only the "0" can cause the download that gives 1050.
  Fresh();
  ServeGood("1.0.4");
  store::serverfiles::set_serverControlFileLiveVersion("1.0.4");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  EXPECT_EQ(CoinsOf("coin_np"), "1050");
  EXPECT_EQ(store::serverfiles::serverControlFileLocalVersion(), "1.0.4");
}

// --- The player's group and the hidden entries -------------------------------

TEST_F(ServerStoreFilesTest, ThePlayersGroupIsSelectedAndAPurchaseSwitchesIt) {
  Store("1.0.4", "150");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  EXPECT_EQ(CoinsOf("coin_np"), "350");
  EXPECT_EQ(CoinsOf("coin_p"), "none");
  // Both groups' products are declared to the store, the group's alone shown.
  const std::vector<std::string> ids = store::serverfiles::ServerProductIds();
  // ms_a and offer_a are in both groups. Comparing sets ignores the order and any repeats, so this
  // checks which ids are declared and not how often.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
            (std::set<std::string>{"ms_a", "coin_np", "offer_a", "coin_p"}));

  // One purchase is enough to move the player to the Payer group, but the switch shows only after
  // another run, here from the stored files.
  Global::set_noOfPurchasesDone(1);
  store::serverfiles::RestartFromLocal();
  ASSERT_TRUE(RunDone(2));
  EXPECT_EQ(CoinsOf("coin_p"), "350");
  EXPECT_EQ(CoinsOf("coin_np"), "none");
  EXPECT_EQ(Handler().originalPriceInUsd().at("coin_p"), 0.99f);
  // The offer's sku leads to its popUpId, not to its own id "weekend".
  EXPECT_EQ(Handler().popupIdsForMonetizationSwrve().at("offer_a"), "P2");
  // One analytics record per entry with an id and a type, and the street unlocks.
  const std::vector<store::serverfiles::SkuDataForSwrve>& records = Handler().listSkuDataForSwrves();
  // Only the first element names the type, which the braces after it take over.
  // location_earlyunlock is in no section of the test's files, so the handler must add it itself.
  for (const store::serverfiles::SkuDataForSwrve& r : {store::serverfiles::SkuDataForSwrve{"ms_a", "ms", "gemAndCoin"},
                                                       {"coin_p", "coins_1", "coin"},
                                                       {"offer_a", "weekend", "combo"},
                                                       {"location_earlyunlock", "LocationUnlock", "LocationUnlock"}})
    EXPECT_NE(std::find(records.begin(), records.end(), r), records.end()) << r.skuName;
  // The list must be rebuilt in each run: a coin_np record here would be left over from the
  // NonPayer run.
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.skuName == "coin_np"; }), 0);
}

TEST_F(ServerStoreFilesTest, AnEntryNamingAnUnknownIdIsHiddenAndTheRestShown) {
  // The same unknown offer that gets a whole download refused only loses its own entry when it is
  // met in a stored file. Both groups are the same, so the player's group does not matter. No
  // version is saved, yet the stored files are used.
  engine::JsonNode group = Group("coin_np", "150", "unknown_offer");
  engine::File::WriteAllText(Local(ServerIAPHandler::kConfigurationLocal), Configuration(group, group));
  engine::File::WriteAllText(Local(ServerIAPHandler::kLocalisationLocal), kCsv);
  engine::File::WriteAllText(Local(ServerIAPHandler::kBundleLocal), Bundle({"Bg"}));
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  EXPECT_EQ(CoinsOf("coin_np"), "350");
  EXPECT_FALSE(Handler().PurchasedProductFor("unknown_offer"));
  // The entry has to be gone from the JSON text as well as from the lookup, since that text is
  // given out too.
  EXPECT_EQ(Handler().serverControlJSONData().find("unknown_offer"), std::string::npos);
  EXPECT_TRUE(log().Contains("unknown_offer")) << LogText();
  EXPECT_TRUE(log().Contains("hidden")) << LogText();
}

// --- One process, one list of sprites ----------------------------------------

TEST_F(ServerStoreFilesTest, ARunAskedDuringARunFollowsItAndTheSpritesAreNotDoubled) {
  Store("1.0.4", "150");
  // The 20 frames keep the first run waiting for its configuration while the asks below are made.
  ServeGood("1.0.5", "500", /*delayFrames=*/20);
  store::serverfiles::set_serverControlFileLiveVersion("1.0.5");
  store::serverfiles::CreateHandler();
  // If the run were already over, the asks would not fall within it and the rest of the test would
  // prove nothing.
  ASSERT_TRUE(Handler().isProcessRunning());
  store::serverfiles::RestartFromLocal();
  store::serverfiles::RestartFromLocal();
  store::serverfiles::StartServerControlDownload();
  ASSERT_TRUE(RunDone(2));
  Step(30);
  // The three asks are merged into one follow-up run: 1 + 1 = 2, not 4. The 30 extra steps leave
  // room for a wrong third run to appear.
  EXPECT_EQ(Handler().processRuns(), 2) << "the asks during the run make one run after it";
  // The follow-up run reads what the first one stored and does not download again.
  EXPECT_EQ(RequestsTo(ConfigUrl("1.0.5")), 1u);
  // Bg and Coins make two; a run that added to the list without emptying it would leave four.
  EXPECT_EQ(Handler().AssetBundleSprites().size(), 2u);
  store::serverfiles::RestartFromLocal();
  ASSERT_TRUE(RunDone(3));
  EXPECT_EQ(Handler().AssetBundleSprites().size(), 2u);
}

// The purchase record names the offer popup and the dollar price the store
// files give a product; without the handler it says so.
TEST_F(ServerStoreFilesTest, ThePurchaseRecordTakesTheOfferAndPriceOfTheStoreFiles) {
  store::InAppPurchaseScript::InstallForRun(engine());
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr);
  // No handler exists yet, so even a sku the store files sell gets "null" and "0" and a line in
  // the log.
  controller->productSKU = "coin_np";
  controller->SetRecordExtras(true);
  EXPECT_EQ(controller->offerName, "null");
  EXPECT_EQ(controller->usdPrice, "0");
  EXPECT_TRUE(log().Contains("ServerIAPHandler.instance is null"));

  Store("1.0.4", "150");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  struct Case {
    const char* sku;
    const char* offer;
    const char* price;
  };
  // A popUpId of "-1" means no popup, so ms_a has a price but the offer "null". A sku the files
  // lack gets "null" and "0", the same as without a handler.
  for (const Case& c : {Case{"coin_np", "P1", "0.99"}, Case{"offer_a", "P2", "19.99"}, Case{"ms_a", "null", "4.99"},
                        Case{"elsewhere", "null", "0"}}) {
    controller->productSKU = c.sku;
    controller->SetRecordExtras(true);
    EXPECT_EQ(controller->offerName, c.offer) << c.sku;
    EXPECT_EQ(controller->usdPrice, c.price) << c.sku;
  }
}

// --- Localisation ------------------------------------------------------------

TEST_F(ServerStoreFilesTest, TheGroupIsLocalisedInTheGamesLanguage) {
  Store("1.0.4", "150");
  // The language is set before the handler is created, because the group is localised during the
  // run.
  Localization::set_language("French");
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  // The handler keeps two texts: this one with the keys replaced, and serverControlJSONData with
  // the keys as they came.
  const engine::JsonNode localized = engine::JsonNode::Parse(Handler().serverControlLocalizedJSON());
  EXPECT_EQ(localized["miniStoreTitle"][0]["Title"].Value(), "Recharge rapide");
  EXPECT_EQ(localized["autoPopupData"][0]["Title"].Value(), "Weekend Feast") << "French is empty: English";
  EXPECT_EQ(localized["autoPopupData"][0]["ButtonText"].Value(), "Obtenir");
  // The row's extra fourth field is ignored and does not shift the French text.
  EXPECT_EQ(localized["offerData"][0]["offerEndPopup"].Value(), "Fini");
  EXPECT_EQ(localized["iapSlotTextData"][0]["SubTitle"].Value(), "Slot_Sub") << "a key without a row stays";
  // The group itself keeps its keys.
  EXPECT_EQ(engine::JsonNode::Parse(Handler().serverControlJSONData())["miniStoreTitle"][0]["Title"].Value(),
            "MS_Title");
}

TEST(ServerControlLocalizationTest, LookupsFallBackToTheFirstLanguageAndTheKey) {
  // This test has no fixture, so it has to reset the static table, language and overrides itself,
  // here and at the end.
  ServerControlLocalization::ResetForTests();
  ASSERT_TRUE(ServerControlLocalization::LoadCSV(kCsv));
  ServerControlLocalization::set_language("French");
  struct Case {
    const char* key;
    const char* text;
  };
  // Popup_Title falls back to English because its French is missing, "Nowhere" comes back as
  // itself, and an empty key gives an empty text.
  for (const Case& c : {Case{"MS_Title", "Recharge rapide"}, Case{"Popup_Title", "Weekend Feast"},
                        Case{"Offer_Ended", "Fini"}, Case{"Nowhere", "Nowhere"}, Case{"", ""}})
    EXPECT_EQ(ServerControlLocalization::Get(c.key), c.text) << c.key;
  // A language the table lacks reads the first column, not keys.
  ServerControlLocalization::set_language("Hindi");
  EXPECT_EQ(ServerControlLocalization::Get("MS_Title"), "Quick Top-up");
  // An override wins until it is removed.
  ServerControlLocalization::ReplaceKey("MS_Title", "Sale!");
  EXPECT_EQ(ServerControlLocalization::Get("MS_Title"), "Sale!");
  // An empty text removes the override and does not show as an empty string.
  ServerControlLocalization::ReplaceKey("MS_Title", "");
  EXPECT_EQ(ServerControlLocalization::Get("MS_Title"), "Quick Top-up");
  // A text of one row is no table: the one in use stays.
  EXPECT_FALSE(ServerControlLocalization::LoadCSV("KEY,English\n"));
  EXPECT_FALSE(ServerControlLocalization::LoadCSV(""));
  // The language is still Hindi, which this table lacks, so the answer is the English text of the
  // table loaded first.
  EXPECT_EQ(ServerControlLocalization::Get("Slot_Button"), "Get");
  // Quoted fields keep their commas; a later row of a key wins.
  ASSERT_TRUE(ServerControlLocalization::LoadCSV("KEY,English\nA,\"one, two\"\nB,first\nB,second\n,skipped\n"));
  EXPECT_EQ(ServerControlLocalization::Get("A"), "one, two");
  EXPECT_EQ(ServerControlLocalization::Get("B"), "second");
  // The heading KEY is not counted as a language, and a new table replaces the old list: French is
  // gone.
  EXPECT_EQ(ServerControlLocalization::knownLanguages(), (std::vector<std::string>{"English"}));
  ServerControlLocalization::ResetForTests();
}

// Before the store files' table arrives, the first lookup loads the built-in
// table, once; a table loaded after it replaces it and is not loaded over.
TEST(ServerControlLocalizationTest, TheFirstLookupLoadsTheBuiltInTableAndALoadedOneIsKept) {
  ServerControlLocalization::ResetForTests();
  ServerControlLocalization::set_language("French");
  // Nothing was loaded before this, so the French text can only come from the built-in table.
  EXPECT_EQ(ServerControlLocalization::Get("MS_Title"), "Recharge rapide");
  // A table is already in use, and the call still returns true.
  EXPECT_TRUE(ServerControlLocalization::LoadDictionary());
  // The order is that of the table's columns. The first one matters, as it is the fallback for
  // missing texts and languages.
  EXPECT_EQ(ServerControlLocalization::knownLanguages(),
            (std::vector<std::string>{"English", "French", "Arabic", "Chinese", "German", "Spanish", "Indonesian",
                                      "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Hindi"}));
  ASSERT_TRUE(ServerControlLocalization::LoadCSV("KEY,English\nMS_Title,Top-up\n"));
  EXPECT_TRUE(ServerControlLocalization::LoadDictionary());
  // The language is still French, which the new table lacks, so its English column answers.
  // "Recharge rapide" here would mean that LoadDictionary had loaded over the newer table.
  EXPECT_EQ(ServerControlLocalization::Get("MS_Title"), "Top-up") << "the built-in table came back over the server's";
  ServerControlLocalization::ResetForTests();
}

// --- What a purchase reports --------------------------------------------------

TEST_F(ServerStoreFilesTest, APurchasedProductReportsTheGroupsAmounts) {
  engine::JsonNode group = Group("coin_np", "150");
  // "ten" cannot be read as a number, so this product has no amount to report.
  group["iapGemsData"].Add(engine::JsonNode::Parse(
      R"({"skuName":"gem_bad","coinRewarded":"0","gemRewarded":"ten","offerMultipier":"1","id":"g","type":"gem"})"));
  // Only the configuration is stored, and it is used although no text table or bundle lies beside
  // it.
  engine::File::WriteAllText(Local(ServerIAPHandler::kConfigurationLocal), Configuration(group, group));
  store::serverfiles::CreateHandler();
  ASSERT_TRUE(RunDone());
  const auto bought = Handler().PurchasedProductFor("coin_np");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->ID, "coins_1");
  EXPECT_EQ(bought->Type, "coin");
  // 50 + 150 x 2 = 350: the sum is worked out from the entry and not copied from its coinRewarded.
  EXPECT_EQ(bought->RewardCoins, "350");
  EXPECT_EQ(bought->RewardGems, "0");
  EXPECT_EQ(bought->Price, "$0.99");
  // A product whose amounts do not read is not reported at all, rather than with zero gems, and
  // the log gives the reason.
  EXPECT_FALSE(Handler().PurchasedProductFor("gem_bad"));
  EXPECT_TRUE(log().Contains("not whole numbers")) << LogText();
}

}  // namespace
