// The cross-promotion's records and saved state, without its screen: the
// links it may open, the record handler and the claims as the registry hands
// them out (also across a restart), the cloud copy's record of the claims,
// the built-in promotions' flags and packaged records, and the remote record
// the game ships.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "services/offers/OffersService.h"
#include "services/offers/crosspromotion/CrossPromotionData.h"
#include "services/offers/crosspromotion/CrossPromotionInstall.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"
#include "state/experience/PlayerExperience.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace offers::crosspromotion {
namespace {

namespace fs = std::filesystem;
using Corvane::Tarvello::Dependepncy::DataDependencies;

// Checks the cross-promotion objects over an in-memory preference store, a link opener that
// records what it is given, and this cloud, which just counts the saves asked of it. Tests change
// state through the registry's handlers or through OffersService, then read the saved keys back as
// text. Restart empties the registry but keeps the preference store, so what a handler knows
// afterwards must have come from saved text. The last two tests read the assets the game ships.
class CloudCopy : public contracts::CloudSave {
 public:
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

class CrossPromotionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine::Application::SetUrlOpener(links_);
    InstallCrossPromotionForRun(engine());
  }
  void TearDown() override {
    // The opener, the player's level and the assets path are set outside this object and would
    // reach the next test if they were not put back here.
    engine::Application::SetUrlOpener(nullptr);
    ::DependencyResolver::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  // A new run on the same device: the registry's objects are made again.
  void Restart() {
    ::DependencyResolver::ResetForTests();
    InstallCrossPromotionForRun(engine());
  }
  // Asks the registry anew on each call. A handler kept from before a Restart would still be the
  // old run's.
  static std::shared_ptr<CrossPromotionProgressHandler> Progress() { return CrossPromotionProgressHandler::Resolve(); }
  // A key that was never saved reads as empty text.
  static std::string Saved(const SavedKey& key) { return key.GetString(""); }

  // The engine is handed these same objects, so the test can look into what the code under test
  // has written. Googletest makes a new fixture for each test, so each starts with an empty store.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
  std::shared_ptr<engine::RecordingUrlOpener> links_ = std::make_shared<engine::RecordingUrlOpener>();
  OffersService offers_;
};

TEST_F(CrossPromotionTest, OnlyHttpsLinksAreOpenedAndARefusedOneStaysOutOfTheLog) {
  struct Case {
    const char* url;
    bool opens;
  };
  // Besides other schemes, the refused ones include an https link without a host, one with a space
  // inside and one with a space in front.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.corvane.stonewick", true},
      {"http://play.google.com/store/apps/details?id=com.corvane.stonewick", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"javascript:alert('secret-token')", false},
      {"mailto:secret-token@example.com", false},
      {"file:///etc/passwd", false},
      {" https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    links_->opened.clear();
    engine::LogCapture log;
    // The check and the opening must agree on each text, and the opener must have received exactly
    // the accepted link or nothing.
    EXPECT_EQ(IsPromotionLink(c.url), c.opens);
    EXPECT_EQ(OpenPromotionLink(c.url), c.opens);
    EXPECT_EQ(links_->opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    if (!c.opens) {
      EXPECT_TRUE(log.Contains("[Cross Promotion] refused to open a link that is not https"));
      // Two of the refused texts contain this word, so the log line may say that a link was
      // refused but must not quote it.
      EXPECT_FALSE(log.Contains("secret-token"));
    }
  }
}

TEST_F(CrossPromotionTest, TheTypeIsReadByItsExactName) {
  struct Case {
    const char* text;
    CrossPromotionType type;
  };
  // "swk" fails on case alone. "2" is the number under which SWK is saved in the claims, and it is
  // still not taken as a name.
  for (const Case& c :
       {Case{"SWK", CrossPromotionType::SWK}, Case{"DazorerUzizodu", CrossPromotionType::DazorerUzizodu},
        Case{"swk", CrossPromotionType::None}, Case{"2", CrossPromotionType::None},
        Case{"None", CrossPromotionType::None}, Case{"", CrossPromotionType::None}}) {
    SCOPED_TRACE(c.text);
    CrossPromotionData data;
    data.promotionType = c.text;
    EXPECT_EQ(data.PromotionType(), c.type);
  }
}

TEST_F(CrossPromotionTest, TheRegistryHandsOutTheRecordHandlerWhichReadsTheSavedTextAtTheNextStart) {
  // The session's registration of the registry's objects keeps them.
  DataDependencies::Initialize();
  ASSERT_TRUE(CrossPromotionFirebaseHandler::Resolve()) << "the stand-in is handed out";
  ASSERT_TRUE(CrossPromotionProgressHandler::Resolve());
  EXPECT_FALSE(CrossPromotionFirebaseHandler::Resolve()->CrossPromotionFirebaseData().enableFeature);
  EXPECT_EQ(CrossPromotionFirebaseHandler::Resolve()->FirebaseCrosspromotionData(),
            R"({"enableFeature":false,"unlockXp":0,"crosspromotions":null})")
      << "nothing saved reads as the empty record";

  // The text arrives through DataDependencies and is read back through the registry, so both have
  // to lead to the same saved record.
  DataDependencies::CrossPromotionFirebaseHandler()->ReceiveRemoteData(
      R"({"enableFeature":true,"unlockXp":4,"crosspromotions":[{"promotionType":"SWK","enablePromotion":true,)"
      R"("redirectionUrl":"https://example.com/swk","gemReward":25}]})");
  EXPECT_NE(Saved(kCrossPromotionKeys["CrossPromotionFirebase"]).find("\"unlockXp\":4"), std::string::npos);
  Restart();
  // The reference points into this run's handler and must not be used after the next Restart.
  const CrossPromotionFirebaseData& record = CrossPromotionFirebaseHandler::Resolve()->CrossPromotionFirebaseData();
  EXPECT_TRUE(record.enableFeature);
  // The record asks for level 4 and the limit is inclusive: at 3 the list is withheld altogether,
  // at 4 it is handed out.
  PlayerExperience::set_PL(3);
  EXPECT_FALSE(record.IsPromotionActive());
  EXPECT_FALSE(record.GetAllPromotions().has_value());
  PlayerExperience::set_PL(4);
  ASSERT_TRUE(record.GetAllPromotions().has_value());
  EXPECT_EQ(record.GetAllPromotions()->size(), 1u);

  // An unreadable text turns the offer off at once and at the next start.
  engine::LogCapture log;
  // The text is cut off in the middle. The player's level is still 4, so the offer goes off
  // because of the record and not because of the level.
  DataDependencies::CrossPromotionFirebaseHandler()->ReceiveRemoteData("{\"enableFeature\":true,");
  EXPECT_FALSE(CrossPromotionFirebaseHandler::Resolve()->CrossPromotionFirebaseData().enableFeature);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Cross Promotion] the saved record of TRV_CrossPromotion"));
  Restart();
  EXPECT_FALSE(CrossPromotionFirebaseHandler::Resolve()->CrossPromotionFirebaseData().IsPromotionActive());
}

TEST_F(CrossPromotionTest, ClaimsAreKeptByTypeAndSurviveARestart) {
  CrossPromotionProgressData& data = Progress()->ProgressionData;
  EXPECT_FALSE(data.HasPromotionStatus(CrossPromotionType::SWK));
  // Asking for a status creates it when there is none, which is why the list holds one entry
  // below. HasPromotionStatus just looks and adds nothing.
  CrossPromotionStatus& status = data.GetPromotionStatus(CrossPromotionType::SWK);
  EXPECT_EQ(&data.GetPromotionStatus(CrossPromotionType::SWK), &status) << "asked again, the same status";
  EXPECT_EQ(data.crossPromotionStatus->size(), 1u);
  status.isQuestCompleted = true;
  // With false the claims go to the device alone; with true the cloud copy is asked to save as
  // well.
  Progress()->SaveData(false);
  EXPECT_EQ(cloud_->saves, 0);
  EXPECT_EQ(Saved(kCrossPromotionKeys["CrossPromotionProgression"]),
            R"({"crossPromotionStatus":[{"promotionType":2,"isQuestCompleted":true}]})");
  Progress()->SaveData(true);
  EXPECT_EQ(cloud_->saves, 1) << "asked for, the cloud copy saves too";

  Restart();
  EXPECT_TRUE(Progress()->ProgressionData.GetPromotionStatus(CrossPromotionType::SWK).isQuestCompleted);
  // Checked with HasPromotionStatus, since GetPromotionStatus would add the very entry whose
  // absence is tested.
  EXPECT_FALSE(Progress()->ProgressionData.HasPromotionStatus(CrossPromotionType::DazorerUzizodu));
  Progress()->ResetProgress();
  EXPECT_FALSE(Progress()->ProgressionData.HasPromotionStatus(CrossPromotionType::SWK));
  // The reset empties the claims in memory and leaves the saved text, so a restart without a save
  // would bring them back.
  EXPECT_NE(Saved(kCrossPromotionKeys["CrossPromotionProgression"]), "") << "a reset in memory is not saved";
}

TEST_F(CrossPromotionTest, TheCloudCopyCarriesTheClaimsAndABadRecordLeavesTheDevicesOwn) {
  Progress()->ProgressionData.GetPromotionStatus(CrossPromotionType::DazorerUzizodu).isQuestCompleted = true;
  // The cloud's text is made from the claims in memory; no SaveData call was needed before it.
  EXPECT_EQ(offers_.CrossPromotionProgressData(),
            std::optional<std::string>(R"({"crossPromotionStatus":[{"promotionType":1,"isQuestCompleted":true}]})"));

  // A restore replaces the claims and does not merge them: the claim of type 1 made above is
  // missing from the saved text below.
  offers_.set_CrossPromotionProgressData(R"({"crossPromotionStatus":[{"promotionType":2,"isQuestCompleted":true}]})");
  EXPECT_TRUE(Progress()->ProgressionData.GetPromotionStatus(CrossPromotionType::SWK).isQuestCompleted);
  EXPECT_EQ(Saved(kCrossPromotionKeys["CrossPromotionProgression"]),
            R"({"crossPromotionStatus":[{"promotionType":2,"isQuestCompleted":true}]})")
      << "a restore is saved on the device";
  EXPECT_EQ(cloud_->saves, 0) << "a restore does not save back to the cloud";

  engine::LogCapture log;
  offers_.set_CrossPromotionProgressData("[1,2");
  // The claim from the previous restore is still there, so the bad text was refused before it
  // touched the claims in memory.
  EXPECT_TRUE(Progress()->ProgressionData.GetPromotionStatus(CrossPromotionType::SWK).isQuestCompleted);
  EXPECT_TRUE(log.Contains("the cloud copy's claims do not read"));

  // Claims saved on the device that do not read go to the cloud as they are,
  // never as an empty record that would make them claimable again.
  kCrossPromotionKeys["CrossPromotionProgression"].SetString("{\"crossPromotionStatus\":[{");
  Restart();
  EXPECT_TRUE(Progress()->unreadable);
  EXPECT_EQ(offers_.CrossPromotionProgressData(), std::optional<std::string>("{\"crossPromotionStatus\":[{"));
  Progress()->SaveData(false);
  // While the saved text is unreadable, a save leaves it as it is; writing the empty claims in
  // memory over it would lose the player's record.
  EXPECT_EQ(Saved(kCrossPromotionKeys["CrossPromotionProgression"]), "{\"crossPromotionStatus\":[{");
  // A list without entries is still a readable record, and that is enough to end the unreadable
  // state.
  offers_.set_CrossPromotionProgressData(R"({"crossPromotionStatus":[]})");
  EXPECT_FALSE(Progress()->unreadable) << "a readable restore replaces them";
}

TEST_F(CrossPromotionTest, TheBuiltInPromotionsFlagsAndDatesAreTheCityMapsAndTheResetsToRead) {
  auto record = offers_.crossPromotion();
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->isDownloaded);
  EXPECT_TRUE(record->promotionStartDate.empty());
  offers_.set_PromotionStartDate("01/02/2027 10:00:00");
  offers_.set_SwkPromotionStartDate("01/03/2027 11:00:00");
  offers_.set_PromotionIsDownloaded(true);
  // The default of -1 tells a key that was never written from one that holds 0.
  EXPECT_EQ(kCrossPromotionKeys["IsVLPromoDownloaded"].GetInt(-1), 1) << "flags are the integer 1";
  kCrossPromotionKeys["IsSwkDownloaded"].SetInt(2);  // anything but 1 reads false
  // Fetched again after the writes, so the checks below do not rest on the first record following
  // them.
  record = offers_.crossPromotion();
  EXPECT_TRUE(record->isDownloaded);
  EXPECT_TRUE(offers_.PromotionIsDownloaded());
  EXPECT_FALSE(record->isSwkDownloaded);
  EXPECT_EQ(record->promotionStartDate, "01/02/2027 10:00:00");
  EXPECT_EQ(record->swkPromotionStartDate, "01/03/2027 11:00:00");
  EXPECT_EQ(offers_.promotionStaticPopUp(), nullptr) << "there is no promotion popup to hold the back key";
}

TEST_F(CrossPromotionTest, ThePackagedPromotionsReadAndABadOneIsLeftOutWithALogLine) {
  engine::Paths::set_assetsPath(TARVELLO_ASSETS_DIR);
  const BuiltInPromotions shipped = BuiltInPromotions::Load();
  // Both must be present before the lines below look into them, so a missing one ends the test
  // here.
  ASSERT_TRUE(shipped.velmora) << "\"Data\"";
  ASSERT_TRUE(shipped.stonewick) << "\"SWKData\"";
  EXPECT_TRUE(IsPromotionLink(shipped.velmora->url));
  EXPECT_GT(shipped.stonewick->reward, 0);

  testing_support::TempFolder assets{"crosspromotion-assets"};
  fs::create_directories(assets.path() + "/resources");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before Load reads it.
  std::ofstream(assets.path() + "/resources/Data.json") << R"({"url":"http://example.com/velmora","reward":25})";
  std::ofstream(assets.path() + "/resources/SWKData.json") << "not json";
  // Has to come before Load, which would otherwise read the shipped assets again.
  engine::Paths::set_assetsPath(assets.path());
  engine::LogCapture log;
  // The two files fail in different ways: the first parses but has an http link, the second is not
  // JSON at all. Each gets its own log line and neither makes Load throw.
  const BuiltInPromotions bad = BuiltInPromotions::Load();
  EXPECT_FALSE(bad.velmora);
  EXPECT_FALSE(bad.stonewick);
  EXPECT_TRUE(log.Contains("the packaged promotion \"Data\" needs an https link and a positive reward"));
  EXPECT_TRUE(log.Contains("the packaged promotion \"SWKData\" does not read"));
}

TEST_F(CrossPromotionTest, TheShippedRemoteRecordReadsAndEachOfItsPromotionsCanBePaidAndFollowed) {
  std::ifstream in(fs::path(TARVELLO_ASSETS_DIR) / "content/RemoteConfig/RemoteConfigValues.json");
  std::ostringstream text;
  text << in.rdbuf();
  // Parsing with exceptions off turns bad or empty text into a discarded value, so a missing file
  // fails the next check instead of throwing.
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  // The key must be known to exist first, since reading a missing key from a const json object is
  // undefined.
  ASSERT_TRUE(values.is_object() && values.contains("TRV_CrossPromotion"));
  // The entry is itself a string holding JSON, so it needs a second parse; the record sits under
  // experimentData and is turned back into text for FromJson.
  const nlohmann::json value = nlohmann::json::parse(values["TRV_CrossPromotion"].get<std::string>(), nullptr, false);
  ASSERT_TRUE(value.is_object() && value.contains("experimentData"));
  std::optional<CrossPromotionFirebaseData> record =
      engine::FromJson<CrossPromotionFirebaseData>(value["experimentData"].dump());
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->crosspromotions);
  for (const CrossPromotionData& p : *record->crosspromotions) {
    SCOPED_TRACE(p.promotionType);
    // None would mean that the shipped name matches no known type, so a claim could not be kept
    // under its own type.
    EXPECT_NE(p.PromotionType(), CrossPromotionType::None);
    EXPECT_TRUE(IsPromotionLink(p.redirectionUrl));
    EXPECT_GT(p.gemReward, 0);
  }
}

}  // namespace
}  // namespace offers::crosspromotion
