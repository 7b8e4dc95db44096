// The cloud-save document: its exact text, the gates of the save, the load
// path's answers and time-outs, the decision between the cloud copy and the
// device, and what a damaged copy or a kill during the commit leaves behind.
//
// The saved games are a small in-memory client that answers on the next
// frame. The comparison and the choice popup of GoogleCloudSave and the
// loading scene's continuation are stood in by DecisionParts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using platform::SavedGameMetadata;
using platform::SavedGameRequestStatus;

// One saved game in memory; every call answers at the next poll.
class FakeSavedGames : public platform::GameServices {
 public:
  bool signedIn = true;
  // Answers of the next opens and commits; success when none is queued.
  std::deque<SavedGameRequestStatus> openAnswers, commitAnswers;
  bool answerReads = true;
  // Called as a commit comes in, before it is kept (a kill there).
  std::function<void()> onCommit;
  std::vector<uint8_t> stored;
  int opens = 0, commits = 0, reads = 0, deletes = 0;

  bool IsSignedIn() override { return signedIn; }
  bool SignIn(Done done) override {
    signedIn = true;
    if (done) done(true);
    return true;
  }
  void SignOut() override { signedIn = false; }
  std::string localUserId() override { return "player"; }
  void ReportProgress(const std::string&, double, Done) override {}
  bool ShowAchievementsList() override { return false; }
  void Poll(double) override {
    auto due = std::move(waiting_);
    waiting_.clear();
    for (auto& answer : due) answer();
  }
  void OpenWithAutomaticConflictResolution(const std::string& filename, platform::DataSource,
                                           platform::ConflictResolutionStrategy, OpenDone done) override {
    ++opens;
    const SavedGameRequestStatus status = Take(openAnswers);
    waiting_.push_back([done, filename, status] {
      SavedGameMetadata game;
      game.filename = filename;
      game.isOpen = true;
      done(status, game);
    });
  }
  void CommitUpdate(const SavedGameMetadata& game, const platform::SavedGameMetadataUpdate&, std::vector<uint8_t> bytes,
                    OpenDone done) override {
    ++commits;
    if (onCommit) onCommit();
    const SavedGameRequestStatus status = Take(commitAnswers);
    if (status == SavedGameRequestStatus::Success) stored = std::move(bytes);
    waiting_.push_back([done, game, status] { done(status, game); });
  }
  void ReadBinaryData(const SavedGameMetadata&, ReadDone done) override {
    ++reads;
    if (!answerReads) return;
    waiting_.push_back([this, done] { done(SavedGameRequestStatus::Success, stored); });
  }
  void Delete(const SavedGameMetadata&) override {
    ++deletes;
    stored.clear();
  }

  void Keep(const std::string& text) { stored.assign(text.begin(), text.end()); }

 private:
  static SavedGameRequestStatus Take(std::deque<SavedGameRequestStatus>& answers) {
    if (answers.empty()) return SavedGameRequestStatus::Success;
    const SavedGameRequestStatus s = answers.front();
    answers.pop_front();
    return s;
  }
  std::vector<std::function<void()>> waiting_;
};

// The server clock at a fixed local wall-clock time.
struct FixedSession : contracts::Session {
  engine::DateTime now = engine::DateTime(2027, 1, 2, 3, 4, 5, engine::DateTimeKind::Local);
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

constexpr int32_t kIndiaOffset = 5 * 3600 + 30 * 60;
// 01/02/2027 03:04:05 at +5:30 is 2027-01-01 21:34:05 UTC.
constexpr int64_t kSavedAtUtc = 1798839245;

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The document with the whole entry of `key` (from its quote to its closing
// bracket) replaced by `entry`.
std::string ReplaceEntry(std::string document, const std::string& key, const std::string& entry) {
  const size_t start = document.find("\"" + key + "\":[");
  size_t end = document.find('[', start);
  for (int depth = 0; end < document.size(); ++end) {
    if (document[end] == '[') ++depth;
    if (document[end] == ']' && --depth == 0) break;
  }
  return document.replace(start, end + 1 - start, entry);
}

class CloudDocumentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    GameData::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::set_persistentDataPath(folder.path());
    clock().SetLocalOffsetSeconds(kIndiaOffset);
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string("device-A"); });
    session = std::make_shared<FixedSession>();
    engine().SetService<contracts::Session>(session);
    games = std::make_shared<FakeSavedGames>();
    platform::InstallGameServices(engine(), games);
    CloudDataManager::InstallForRun(engine());
    manager = CloudDataManager::Instance();
    CloudDataManager::DecisionParts parts;
    parts.goOn = [this] { ++goOns; };
    parts.askAboutOtherDevice = [this](std::function<void()> yes, std::function<void()> no) {
      ++popups;
      answerYes = std::move(yes);
      answerNo = std::move(no);
      return true;
    };
    parts.compare = [this](const PBGameData&) { return higher; };
    parts.openChoicePopup = [this](const PBGameData&) { ++choicePopups; };
    manager->SetDecisionPartsForTests(parts);
    holder = engine::GameObject::Create("CloudSave")->AddComponent<GameData>();
    holder->city = SaveCityForPB{};
    holder->city.name = "Pasta";
    holder->city.isUnlocked = true;
    holder->city.unlockedLevels = 3;
    holder->saveCityAfterBubbleTeaForPB = SaveCityAfterBubbleTeaForPB{};
    holder->saveCityAfterBubbleTeaForPB.name = "Tea";
    holder->saveCityAfterBubbleTeaForPB.isAutoCookerEnabled = true;
    holder->pBGameData.coins = 250;
  }
  void TearDown() override {
    GameData::ResetForTests();
    engine::SystemInfo::ResetForTests();
    GooglePlayServices::set_isLoadCalled(false);
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
    engine::Paths::ResetForTests();
  }

  std::optional<std::string> LocalCopy() {
    return engine::File::TryReadAllText(CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME));
  }
  std::optional<std::string> CommittedCopy() {
    return engine::File::TryReadAllText(CloudDataManager::LocalFilePath(CloudDataManager::kCommittedFileName));
  }
  // A full save, its build at the end of the frame and the cloud's answers.
  void SaveAndSettle() {
    manager->SaveAllDataToCloud();
    Step(4);
  }
  // A document as this device saves it now, from another device `age` seconds ago.
  std::string DocumentFrom(const std::string& device, int64_t age) {
    GooglePlayServices::set_isLoadCalled(false);
    manager->SaveAllDataToCloud();
    Step();
    std::string document = *LocalCopy();
    document.pop_back();
    const std::string info = R"({"deviceID":"device-A","timeWhenSaved":"01/02/2027 03:04:05","lastTimeSaved":)" +
                             std::to_string(kSavedAtUtc) + "}";
    const std::string other = R"({"deviceID":")" + device + R"(","timeWhenSaved":"then","lastTimeSaved":)" +
                              std::to_string(kSavedAtUtc - age) + "}";
    document.replace(document.find(info), info.size(), other);
    return document;
  }

  testing_support::TempFolder folder{"cloud-document"};
  std::shared_ptr<FixedSession> session;
  std::shared_ptr<FakeSavedGames> games;
  CloudDataManager* manager = nullptr;
  GameData* holder = nullptr;
  HigherData higher = HigherData::noHigherData;
  int goOns = 0, popups = 0, choicePopups = 0;
  // The multiple-device question's answers, as the last one asked them.
  std::function<void()> answerYes, answerNo;
};

TEST_F(CloudDocumentTest, AFullSaveWritesTheDocumentInItsKeyOrderWithoutBlanks) {
  // Another feature's absent record handed over, and a feature record's
  // entry handed over by hand, which the records' own capture overrides; the
  // street never played.
  manager->WriteDocumentEntries({{"HANDED_OVER_DATA", ""}, {"PARTY_BUS_DATA", R"({"startTime":"0"})"}});
  manager->SaveAllDataToCloud();
  EXPECT_FALSE(LocalCopy()) << "the document is built at the end of the frame";
  Step();

  const std::string oldStreet =
      R"({"name":"Pasta","isUnlocked":true,"unlockedLevels":3,"lastLevelPopUpShowedPerCity":false,)"
      R"("allStarLevelsCountPerCity":0,"ingredients":null,"products":null,"appliances":null,"cityMissions":null,)"
      R"("interiorUpgrade":null,"kitchenUpgradeDetails":null,"ingredientUpgradeDetails":null,)"
      R"("productUpgradeDetails":null})";
  const std::string laterStreet =
      R"({"name":"Tea","isUnlocked":false,"unlockedLevels":0,"lastLevelPopUpShowedPerCity":false,)"
      R"("allStarLevelsCountPerCity":0,"ingredients":null,"products":null,"appliances":null,"cityMissions":null,)"
      R"("interiorUpgrade":null,"kitchenUpgradeDetails":null,"ingredientUpgradeDetails":null,)"
      R"("productUpgradeDetails":null,"isAutoCookerEnabled":true,"isAutoCookerPurchased":false,)"
      R"("isAutoCookerUnlocked":false,"startDateAutoCookerAvailable":"","specialItemUnlocked":0})";
  std::string expected = R"({"DataInfo":[{"deviceID":"device-A","timeWhenSaved":"01/02/2027 03:04:05",)"
                         R"("lastTimeSaved":)" +
                         std::to_string(kSavedAtUtc) + R"(}],"gameData":[)" + engine::ToJson(holder->pBGameData) + "]";
  for (int street = 0; street <= 20; ++street)
    expected += ",\"City_" + std::to_string(street) + "\":[" + (street < 12 ? oldStreet : laterStreet) + "]";
  std::string unseen = "false";
  for (int street = 1; street < 24; ++street) unseen += ",false";
  // The feature records of a new player, in the document's order.
  expected += R"(,"PARTY_BUS_DATA":[{"startTime":"01/01/0001 00:00:00","isCooldownTimerActive":false,)"
              R"("isRewardClaimed":false,"busLevel":"0","noOfClaims":"0","noOfParticipates":"0"}],)"
              R"("PARTY_BUS_INFO_DATA":[{"isInfoOnBoardingSeen":false}],)"
              R"("PROPERTIES_DATA":[{"totalAdsViewed":0,"firstLaunchDate":"01/02/2027 03:04:05","sessionCount":0,)"
              R"("challengeCountForAnalytics":0,"totalOffersCompleted":0,"statPastaLevel":0,"totalPartiesStarted":0,)"
              R"("iapData":{"purchaseDataList":[]},"totalChallengesBoughtin":0,"lastPartyStartTime":"",)"
              R"("lastPartyClaimTime":"","totalUsdSpentOnIap":0.0}],)"
              R"("SPACE_STREET_DATA":[{"is30GemRewardRecieved":false}],)"
              R"("REGEN_POPUP_DATA":[{"isRegenPopUpSeen":[)" +
              unseen +
              R"(]}],)"
              R"("STAR_COLLECT_EVENT_DATA":[{"isTimerStarted":false,"isTimerEnded":false,"eventStartDate":0,)"
              R"("eventEndDate":0,"collectedStars":0,"currentEventVersionNum":0,"currentAssetVersionNum":0,)"
              R"("gemsEarned":0,"milestone1Collected":false,"milestone2Collected":false,"milestone3Collected":false,)"
              R"("eventCompletedDate":0}],)"
              R"("OFFER_DATA":[{"list":[]}],"OFFER_COUNT":[{"uniqueId":"OFFER_COUNT","count":0}],)"
              R"("LAST_PLAYED_LOCATION":[-1],)"
              R"("SUPER_CHEF_EVENT_DATA":[{"superChefEventStartDate_Data":"03/20/2021 05:30:00",)"
              R"("superChefEventEndDate_Data":"03/23/2021 05:30:00","superChefEventStartOnBoardingDone_Data":false,)"
              R"("superChefEventTastyPastryOnBoardingDone_Data":false,"superChefEventGetStartedClicked_Data":false,)"
              R"("superChefEventRunningVersion_Data":"0","superChefEventCityID_Data":"0",)"
              R"("superChefEventMilestine1Claimed_Data":false,"superChefEventMilestine2Claimed_Data":false,)"
              R"("superChefEventMilestine3Claimed_Data":false,"superChefEventEndedForCheck_Data":false,)"
              R"("superChefEventLikesCollected_Data":"0","superChefEventTicketsCollected_Data":"100",)"
              R"("superChefEventTastyPastryCollected_Data":"3","superChefEventNoBurnOnBoardingDone_Data":false,)"
              R"("superChefEventEndedVersion_Data":"-1"}],)"
              R"("RESTURANT_OFFER_DATA":[{"isResturantOfferShownForCity_Data":[]}],)"
              R"("EARLY_UNLOCK_DATA":[{"earlyUnlockStartTime":""}],)"
              R"("PELBIN_EVENT_DATA":[{"pelbinEventEndDateForUser_Data":"","pelbinEventStartOnBoarding_Data":false,)"
              R"("pelbinEventTastyPastryOnBoardingDone_Data":false,"pelbinEventNoBurnOnBoardingDone_Data":false,)"
              R"("pelbinEventLikesCollected_Data":"0","pelbinEventRunningVersion_Data":"0",)"
              R"("pelbinEventTicketsCollected_Data":"50","pelbinEventEndedVersion_Data":"-1",)"
              R"("pelbinEventEndedForCheck_Data":false}],)"
              R"("PELBIN_COOKBOOK_DATA":[{"pelbinRecipeUnlocked_Data":"000"}],)"
              R"("PIGGY_BANK_DATA":[{"piggyBankTimerStartDate_Data":"","piggyBankGemCollected_Data":0,)"
              R"("xpForCurrentPiggyBank":0,"piggyBankVariant_Data":"","piggyBankMaster_Data":""}],)"
              R"("HANDED_OVER_DATA":[]})";
  EXPECT_EQ(*LocalCopy(), expected + "\n");
  EXPECT_EQ("{" + CloudDataManager::dataToSave + "}", expected);
}

TEST_F(CloudDocumentTest, ADocumentAppliedAndBuiltAgainIsTheSameDocument) {
  // The space street's reward taken: the city map's record carries it.
  Global::set_IsSpaceStreetAllLevelsCompleted(true);
  manager->WriteDocumentEntries({{"HANDED_OVER_DATA", R"({"round":3})"}});
  manager->SaveAllDataToCloud();
  Step();
  std::string first = *LocalCopy();
  first.pop_back();
  ASSERT_NE(first.find(R"("SPACE_STREET_DATA":[{"is30GemRewardRecieved":true}])"), std::string::npos);

  // Another holder's records and another state of the map's record, then the document back.
  holder->city = SaveCityForPB{};
  holder->saveCityAfterBubbleTeaForPB = SaveCityAfterBubbleTeaForPB{};
  holder->pBGameData.coins = 1;
  Global::set_IsSpaceStreetAllLevelsCompleted(false);
  // Everything the apply writes waits for one commit at its end.
  std::vector<bool> heldWhileApplying;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.text == "CLD:: applying the cloud copy") heldWhileApplying.push_back(engine::PreferenceCommitsHeld());
  });
  ASSERT_TRUE(manager->WriteAllCloudDataToLocal(first));
  engine::Log::Unsubscribe(listener);
  EXPECT_EQ(heldWhileApplying, std::vector<bool>{true});
  EXPECT_FALSE(engine::PreferenceCommitsHeld());
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted()) << "the map's record is restored by the apply";

  manager->SaveAllDataToCloud();
  Step();
  EXPECT_EQ(*LocalCopy(), first + "\n");
  // The features that apply their own entries get them once; the records'
  // entries were restored by the apply and are not handed out again.
  const auto restored = manager->TakeRestoredDocumentEntries({"SPACE_STREET_DATA", "HANDED_OVER_DATA", "City_3"});
  EXPECT_EQ(restored.count("SPACE_STREET_DATA"), 0u);
  EXPECT_EQ(restored.at("HANDED_OVER_DATA"), R"({"round":3})");
  EXPECT_EQ(restored.count("City_3"), 1u);
  EXPECT_TRUE(manager->TakeRestoredDocumentEntries({"HANDED_OVER_DATA", "City_3"}).empty());
}

// A save writes again only the street records (and the snapshot's long lists)
// that changed since the last one and keeps the others' text: after each change of the table the
// document is the one a whole rebuild writes (a new manager, which keeps
// nothing from an earlier save), and it carries the change.
TEST_F(CloudDocumentTest, ADocumentFromTheKeptStreetTextsIsTheOneAWholeRebuildWrites) {
  auto save = [this] {
    manager->SaveAllDataToCloud();
    Step();
    return CloudDataManager::dataToSave;
  };
  auto first = [](auto& slots) -> auto& {
    if (!slots) slots.emplace();
    if (slots->empty()) slots->resize(1);
    if (!slots->front()) slots->front().emplace();
    return *slots->front();
  };
  struct Change {
    const char* name;
    std::function<void(GameData&)> make;
  };
  const Change changes[] = {
      {"nothing", [](GameData&) {}},
      {"the coins", [](GameData& h) { h.pBGameData.coins += 40; }},
      {"a level's stars",
       [](GameData& h) {
         h.pBGameData.starsInEachLevel = std::vector<int>{3, 2, 0};
       }},
      {"a level's attempts", [](GameData& h) { h.pBGameData.before_LevelAttempt.assign(3, 1); }},
      {"the stars taken away", [](GameData& h) { h.pBGameData.starsInEachLevel.reset(); }},
      {"a product's level", [&](GameData& h) { first(h.city.products).level = 2; }},
      {"an upgrade's progress from 0 to -0", [&](GameData& h) { first(h.city.products).timeProgress = -0.0f; }},
      {"an upgrade's progress back to 0", [&](GameData& h) { first(h.city.products).timeProgress = 0.0f; }},
      {"a mission claimed", [&](GameData& h) { first(h.city.cityMissions).isClaimed = true; }},
      {"an exterior's text",
       [](GameData& h) { h.city.interiorUpgrade = std::vector<PBText>{std::string(R"({"level":1})")}; }},
      {"the street's stars", [](GameData& h) { h.city.allStarLevelsCountPerCity = 2; }},
      {"a later street's auto-cooker bought",
       [](GameData& h) { h.saveCityAfterBubbleTeaForPB.isAutoCookerPurchased = true; }},
      {"a later street's start date",
       [](GameData& h) { h.saveCityAfterBubbleTeaForPB.startDateAutoCookerAvailable = "01/03/2027 10:00:00"; }},
      {"a later street's appliance", [&](GameData& h) { first(h.saveCityAfterBubbleTeaForPB.appliances).level = 4; }},
      {"a later street's shared fields", [](GameData& h) { h.saveCityAfterBubbleTeaForPB.unlockedLevels = 7; }},
  };
  std::string before = save();
  for (const Change& c : changes) {
    c.make(*holder);
    const std::string pieced = save();
    if (std::string_view(c.name) != "nothing") {
      EXPECT_TRUE(pieced != before) << c.name << ": the change is not in the document";
    }
    CloudDataManager::InstallForRun(engine());
    manager = CloudDataManager::Instance();
    // (Compared whole, not printed: the document is some 20 KB.)
    EXPECT_TRUE(pieced == save()) << c.name << ": the kept texts are not the records' own";
    before = pieced;
  }
}

TEST_F(CloudDocumentTest, TheSaveGatesDecideWhetherTheFileAndTheCloudAreWritten) {
  struct Case {
    const char* name;
    bool videoPlaying, loadAnswered, signedIn, busy;
    bool fileWritten, committed;
  };
  const Case cases[] = {
      {"all clear", false, true, true, false, true, true},
      {"rewarded video playing", true, true, true, false, false, false},
      {"before the run's cloud read was answered", false, false, true, false, true, false},
      {"signed out (offline play)", false, true, false, false, true, false},
      {"another cloud call in flight", false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::File::Delete(CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME));
    games->commits = 0;
    Global::isVideoPlaying = c.videoPlaying;
    GooglePlayServices::set_isLoadCalled(c.loadAnswered);
    games->signedIn = c.signedIn;
    manager->set_IsProcessing(c.busy);
    SaveAndSettle();
    EXPECT_EQ(LocalCopy().has_value(), c.fileWritten);
    EXPECT_EQ(games->commits, c.committed ? 1 : 0);
    if (c.committed) {
      // The cloud and the committed copy hold the document without its line end.
      std::string document = *LocalCopy();
      document.pop_back();
      EXPECT_EQ(Text(games->stored), document);
      EXPECT_EQ(*CommittedCopy(), document);
      EXPECT_FALSE(manager->IsProcessing());
    }
    Global::isVideoPlaying = false;
    manager->set_IsProcessing(false);
  }
}

TEST_F(CloudDocumentTest, WithoutAnAbsoluteDataFolderNoLocalCopyIsWrittenAnywhere) {
  const std::string relative = "cloud-document-relative-" + std::to_string(::getpid());
  engine::Paths::set_persistentDataPath(relative);
  EXPECT_EQ(CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME), "");
  GooglePlayServices::set_isLoadCalled(true);
  SaveAndSettle();
  EXPECT_FALSE(engine::File::Exists(relative + "/TRV_GAME_DATA.txt"));
  EXPECT_FALSE(engine::File::Exists(relative + "/filename-abcdefg.txt"));
  // The cloud still gets the document.
  EXPECT_EQ(games->commits, 1);
  manager->ReadDataFromText();
  EXPECT_EQ(goOns, 1);
  engine::Directory::Delete(relative, true);
}

TEST_F(CloudDocumentTest, ASaveDuringARewardedVideoIsDroppedAndLoggedOnce) {
  std::vector<std::string> lines;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    const std::string_view text = m.text;
    if (text.find("SaveAllDataToCloud skipped") != std::string_view::npos) lines.emplace_back(text);
  });
  GooglePlayServices::set_isLoadCalled(true);
  Global::isVideoPlaying = true;
  SaveAndSettle();
  SaveAndSettle();
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(LocalCopy());
  Global::isVideoPlaying = false;
  SaveAndSettle();
  EXPECT_TRUE(LocalCopy());
  EXPECT_EQ(games->commits, 1);
  // A new video after a save that went ahead logs again.
  Global::isVideoPlaying = true;
  SaveAndSettle();
  EXPECT_EQ(lines.size(), 2u);
  Global::isVideoPlaying = false;
  engine::Log::Unsubscribe(listener);
}

TEST_F(CloudDocumentTest, AFailedCloudWriteIsTriedAgainAFewTimesThenLeftToTheNextSave) {
  GooglePlayServices::set_isLoadCalled(true);
  // Fails once, then goes through on the retry two seconds later.
  games->commitAnswers = {SavedGameRequestStatus::TimeoutError};
  SaveAndSettle();
  EXPECT_EQ(games->commits, 1);
  EXPECT_FALSE(manager->IsProcessing());
  Step(150);
  EXPECT_EQ(games->commits, 2);
  EXPECT_FALSE(games->stored.empty());

  // Never goes through: three retries, and no more.
  games->stored.clear();
  games->commits = 0;
  games->openAnswers.assign(10, SavedGameRequestStatus::InternalError);
  SaveAndSettle();
  Step(60 * 30);
  EXPECT_EQ(games->opens, 2 + 4);
  EXPECT_FALSE(manager->IsProcessing());
  EXPECT_TRUE(games->stored.empty());
}

// A purchase saved while the write of the save before it is under way (the
// no-ads bought right after a level's save): the cloud ends on the newer
// document, where it kept the older copy until some later save.
TEST_F(CloudDocumentTest, ASaveWhileAWriteIsUnderWayReachesTheCloudOnceItEnds) {
  struct Case {
    const char* name;
    SavedGameRequestStatus firstCommit;
    int stepsToSettle;
  };
  for (const Case& c :
       {Case{"the write goes through", SavedGameRequestStatus::Success, 4},
        Case{"the write fails, and its retry carries the newer", SavedGameRequestStatus::TimeoutError, 150}}) {
    SCOPED_TRACE(c.name);
    games->stored.clear();
    games->commits = 0;
    games->commitAnswers = {c.firstCommit};
    GooglePlayServices::set_isLoadCalled(true);
    manager->SaveAllDataToCloud();
    Step();
    ASSERT_TRUE(manager->IsProcessing());
    session->now = session->now.AddSeconds(60);
    manager->SaveAllDataToCloud();
    Step(c.stepsToSettle);
    std::string newer = *LocalCopy();
    newer.pop_back();
    EXPECT_EQ(games->commits, 2);
    EXPECT_TRUE(Text(games->stored) == newer) << "the cloud kept the older document";
    EXPECT_FALSE(manager->IsProcessing());
  }
}

TEST_F(CloudDocumentTest, AClaimedMissionAsksForAFullSaveOneSecondLater) {
  CloudDataManager::isMissionAchievementClaimed = true;
  Step(30);
  EXPECT_FALSE(LocalCopy());
  Step(40);
  EXPECT_TRUE(LocalCopy());
  EXPECT_FALSE(CloudDataManager::isMissionAchievementClaimed);
}

TEST_F(CloudDocumentTest, OnTheLoadingSceneTheSaveWaitsForTheNextScene) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  engine::SceneManager::LoadScene("Splash");
  Step();
  GooglePlayServices::set_isLoadCalled(true);
  SaveAndSettle();
  EXPECT_FALSE(LocalCopy());
  EXPECT_EQ(games->commits, 0);
  engine::SceneManager::LoadScene("MainMenu");
  Step(4);
  EXPECT_TRUE(LocalCopy());
  EXPECT_EQ(games->commits, 1);
}

// ------------------------------------------------------------------ the load path

TEST_F(CloudDocumentTest, AReadThatDoesNotAnswerGoesOnAfterFiveSecondsAndItsLateAnswerIsIgnored) {
  games->answerReads = false;
  manager->LoadFromCloud();
  EXPECT_TRUE(manager->IsProcessing());
  Step(60 * 4);
  EXPECT_EQ(goOns, 0);
  Step(65);
  EXPECT_EQ(goOns, 1);
  EXPECT_TRUE(manager->timeout());
  EXPECT_FALSE(manager->IsProcessing()) << "a time-out leaves the run's later cloud calls free";
  EXPECT_FALSE(GooglePlayServices::isLoadCalled());
  Step(60 * 10);
  EXPECT_EQ(goOns, 1);
}

TEST_F(CloudDocumentTest, AReadAnsweredWithoutDataGoesOnHalfASecondLaterAndAllowsCloudWrites) {
  for (const std::string& stored : {std::string(), std::string("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(stored.empty() ? "no bytes" : "bytes that read as empty text");
    goOns = 0;
    GooglePlayServices::set_isLoadCalled(false);
    games->Keep(stored);
    manager->LoadFromCloud();
    Step(4);
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_TRUE(GooglePlayServices::isLoadCalled());
    EXPECT_EQ(goOns, 0);
    Step(30);
    EXPECT_EQ(goOns, 1);
    Step(60 * 6);
    EXPECT_EQ(goOns, 1) << "the time-out watch was stopped";
  }
}

TEST_F(CloudDocumentTest, AFailedOpenLeavesTheBusyFlagClearAndTheTimeOutGoesOn) {
  games->openAnswers = {SavedGameRequestStatus::AuthenticationError};
  manager->LoadFromCloud();
  Step(3);
  EXPECT_FALSE(manager->IsProcessing());
  Step(60 * 5);
  EXPECT_EQ(goOns, 1);
}

TEST_F(CloudDocumentTest, AnotherDevicesRecentSaveStopsAtThePopupAndAnOlderOneGoesOnToTheComparison) {
  struct Case {
    const char* name;
    std::string device;
    int64_t age;
    bool popup;
  };
  const Case cases[] = {
      {"another device, 2 min 59 s", "device-B", 179, true},
      {"another device, exactly 3 min", "device-B", 180, true},
      {"another device, 3 min 1 s", "device-B", 181, false},
      {"another device, saved in the future", "device-B", -30, true},
      {"this device, 10 s", "device-A", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder->pBGameData.coins = 250;
    const std::string document = DocumentFrom(c.device, c.age);
    popups = goOns = 0;
    higher = HigherData::cloudXP;
    holder->pBGameData.coins = 5;
    manager->WriteToLocal(document, true);
    Step(40);
    EXPECT_EQ(popups, c.popup ? 1 : 0);
    EXPECT_EQ(goOns, c.popup ? 0 : 1);
    // Applied (the cloud's 250 coins) only past the popup.
    EXPECT_EQ(holder->pBGameData.coins, c.popup ? 5 : 250);
    EXPECT_EQ(GooglePlayServices::isLoadCalled(), !c.popup);
  }
}

// What the comparison decides, and where one copy would drop coins or gems
// the other holds: two devices that both played offline come back with a
// copy ahead in experience and one with more in the wallet (an offline
// device's 704 coins and 7 gems became the other's 628 and 5). The player
// chooses then, and no cloud write goes out before they have.
TEST_F(CloudDocumentTest, TheComparisonDecidesAndAsksWhereACopyWouldDropCoinsOrGems) {
  struct Case {
    const char* name;
    HigherData result;
    int deviceCoins, deviceGems;  // the cloud copy has 250 coins and 5 gems
    bool appliedWhole, savedAgain, choice, goesOn;
  };
  const Case cases[] = {
      {"the cloud is ahead and richer", HigherData::cloudXP, 100, 2, true, false, false, true},
      {"the cloud is ahead, the device has more coins", HigherData::cloudXP, 704, 5, false, false, true, false},
      {"the cloud is ahead, the device has more gems", HigherData::cloudXP, 100, 7, false, false, true, false},
      {"the device is ahead and richer", HigherData::deviceXP, 300, 9, false, true, false, true},
      {"the device is ahead, the cloud has more coins", HigherData::deviceXP, 200, 9, false, false, true, false},
      {"the device is ahead, the cloud has more gems", HigherData::deviceXP, 300, 4, false, false, true, false},
      {"all equal", HigherData::noHigherData, 250, 5, false, true, false, true},
      {"the same experience, the cloud has more coins", HigherData::cloudGC, 200, 5, false, false, true, false},
      {"the same experience, the device has more gems", HigherData::deviceGC, 250, 8, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder->pBGameData.coins = 250;
    holder->pBGameData.gems = 5;
    const std::string document = DocumentFrom("device-B", 3600);
    engine::File::Delete(CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME));
    manager->TakeRestoredDocumentEntries({"City_0"});
    manager->TakeChoiceDocument();
    GameManagerWallet::set_TC(c.deviceCoins);
    GameManagerWallet::set_TG(c.deviceGems);
    goOns = choicePopups = 0;
    games->commits = 0;
    higher = c.result;
    manager->WriteToLocal(document, true);
    Step(40);
    EXPECT_EQ(manager->TakeRestoredDocumentEntries({"City_0"}).size(), c.appliedWhole ? 1u : 0u);
    EXPECT_EQ(LocalCopy().has_value(), c.savedAgain);
    EXPECT_EQ(choicePopups, c.choice ? 1 : 0);
    EXPECT_EQ(goOns, c.goesOn ? 1 : 0);
    EXPECT_EQ(GameManagerWallet::TC(), c.deviceCoins) << "nothing of the device's wallet goes before an answer";
    if (!c.choice) continue;
    // While the player chooses, the device's saves stay on the device.
    SaveAndSettle();
    EXPECT_TRUE(LocalCopy());
    EXPECT_EQ(games->commits, 0);
    const std::optional<std::string> waiting = manager->TakeChoiceDocument();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(*waiting, document) << "the choice keeps the other copy as it came";
    SaveAndSettle();
    EXPECT_EQ(games->commits, 1) << "the answer lets the writes go out again";
  }
}

// A copy this device saved itself is never a conflict: the device went on
// after it (a write that did not go out, a kill before the next, a start
// offline) and its state is the later one. The latest save this profile
// built is kept across runs: a run whose server clock started behind the
// last one's (the next start's local copy older than the cloud's) still
// knows the cloud's copy for its own. Another profile on this device (a
// reinstall) and a profile after the wipe have no record of that save, and
// the comparison decides.
TEST_F(CloudDocumentTest, ThisDevicesOwnEarlierCopyKeepsTheDevicesStateWithoutAQuestion) {
  enum class Records { KeptAndFiles, KeptOnly, FilesOnly, None, Wiped };
  struct Case {
    const char* name;
    const char* savedBy;
    int64_t cloudAge;  // the cloud copy's age against this profile's last save
    Records records;
    bool kept;  // the device's state stays and goes to the cloud
  };
  const Case cases[] = {
      {"this device, an older save", "device-A", 600, Records::KeptAndFiles, true},
      {"this device, the save this profile made last", "device-A", 0, Records::KeptAndFiles, true},
      {"this device, a later save than this profile's", "device-A", -600, Records::KeptAndFiles, false},
      {"this device, the local copy behind but the kept save not", "device-A", 600, Records::KeptOnly, true},
      {"this device, a profile from before the kept save (its files)", "device-A", 600, Records::FilesOnly, true},
      {"this device, another profile (a reinstall)", "device-A", 600, Records::None, false},
      {"this device, after the wipe", "device-A", 600, Records::Wiped, false},
      {"another device", "device-B", 600, Records::KeptAndFiles, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder->pBGameData.coins = 250;
    const std::string document = DocumentFrom(c.savedBy, c.cloudAge + 3600);
    // This profile's copy as saved at `t`.
    const std::string base = *LocalCopy();
    auto stamped = [&base](int64_t t) {
      std::string copy = base.substr(0, base.size() - 1);
      const std::string at = std::to_string(kSavedAtUtc);
      return copy.replace(copy.find(at), at.size(), std::to_string(t));
    };
    CloudDataManager::ForgetOwnSaves();
    // The profile's own last save an hour before now; with KeptOnly the run's
    // local copy is from a clock that started two hours behind.
    if (c.records == Records::KeptAndFiles || c.records == Records::FilesOnly)
      CloudDataManager::WriteDataIntoText(stamped(kSavedAtUtc - 3600), CloudDataManager::SAVE_FILE_NAME);
    if (c.records == Records::KeptOnly)
      CloudDataManager::WriteDataIntoText(stamped(kSavedAtUtc - 7200), CloudDataManager::SAVE_FILE_NAME);
    if (c.records == Records::KeptAndFiles || c.records == Records::KeptOnly || c.records == Records::Wiped)
      cloudsave::kCloudDocumentKeys["cloudLastOwnSave"].SetString(std::to_string(kSavedAtUtc - 3600));
    if (c.records == Records::Wiped) UnloadGlobal::ResetAllPlayerPrefData();
    manager->TakeRestoredDocumentEntries({"City_0"});
    GameManagerWallet::set_TC(100);
    GameManagerWallet::set_TG(0);
    higher = HigherData::cloudGC;
    goOns = choicePopups = 0;
    GooglePlayServices::set_isLoadCalled(false);
    games->commits = 0;
    manager->WriteToLocal(document, true);
    Step(40);
    EXPECT_EQ(choicePopups, c.kept ? 0 : 1);
    EXPECT_EQ(goOns, c.kept ? 1 : 0);
    EXPECT_EQ(games->commits, c.kept ? 1 : 0) << "the device's state goes to the cloud";
    EXPECT_TRUE(manager->TakeRestoredDocumentEntries({"City_0"}).empty()) << "nothing of the copy is applied";
    manager->TakeChoiceDocument();
  }
}

// The other device saved moments ago: the player is asked. Yes goes on here
// through the comparison; No starts the loading over with its login choice.
TEST_F(CloudDocumentTest, TheMultipleDeviceQuestionsYesGoesOnAndItsNoStartsTheLoadingOver) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  holder->pBGameData.coins = 250;
  const std::string document = DocumentFrom("device-B", 60);
  higher = HigherData::cloudXP;
  GameManagerWallet::set_TC(0);
  manager->WriteToLocal(document, true);
  Step(40);
  ASSERT_EQ(popups, 1);
  EXPECT_EQ(goOns, 0);
  ASSERT_TRUE(answerYes);
  answerYes();
  Step(40);
  EXPECT_EQ(popups, 1) << "Yes is not asked again";
  EXPECT_EQ(goOns, 1);
  EXPECT_EQ(manager->TakeRestoredDocumentEntries({"City_0"}).size(), 1u) << "the comparison applied the copy";

  popups = goOns = 0;
  Global::m_bIsRefreshFromSettings = false;
  manager->WriteToLocal(document, true);
  Step(40);
  ASSERT_EQ(popups, 1);
  ASSERT_TRUE(answerNo);
  answerNo();
  Step(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings) << "the login choice comes back after the server time";
  EXPECT_EQ(goOns, 0);
  EXPECT_TRUE(manager->TakeRestoredDocumentEntries({"City_0"}).empty());
}

// While the preference commits are held (a level's result, the demo's result
// until its hand-over) nothing goes to the cloud: a kill then loses what the
// hold holds on the device, and the cloud must not have it either. The save
// waits for the hold's end and carries the state that stands then.
TEST_F(CloudDocumentTest, ASaveDuringAHoldWaitsForItsEndAndCarriesTheStateThen) {
  GooglePlayServices::set_isLoadCalled(true);
  engine::HoldPreferenceCommits();
  holder->pBGameData.coins = 61;  // the demo's result
  SaveAndSettle();
  EXPECT_FALSE(LocalCopy());
  EXPECT_EQ(games->commits, 0);
  holder->pBGameData.coins = 0;  // the hand-over's wipe
  engine::ReleasePreferenceCommits();
  Step(4);
  ASSERT_EQ(games->commits, 1);
  EXPECT_NE(Text(games->stored).find(R"("gameData":[{"coins":0,)"), std::string::npos);

  // A hold taken in the frame of a save, after its captures, stops its build too.
  games->commits = 0;
  manager->SaveAllDataToCloud();
  engine::HoldPreferenceCommits();
  Step(4);
  EXPECT_EQ(games->commits, 0);
  engine::ReleasePreferenceCommits();
  Step(4);
  EXPECT_EQ(games->commits, 1);
}

// The game's saves over a few frames of a level (its result, experience,
// achievements): each reaches the local copy at its frame's end, as the
// device keeps everything, and one upload carries the newest of them at the
// level's end, its result's hold released or its scene left. Outside a
// level a save goes up at once.
TEST_F(CloudDocumentTest, ABurstOfSavesInALevelSendsOneUploadAtTheLevelsEnd) {
  engine::SceneManager::RegisterScene("City3", [] {});
  engine::SceneManager::RegisterScene("MainMenu", [] {});
  struct Case {
    const char* name;
    std::function<void()> levelsEnd;
  };
  const Case cases[] = {
      {"the scene left", [] { engine::SceneManager::LoadScene("MainMenu"); }},
      {"the result's hold released",
       [this] {
         engine::HoldPreferenceCommits();
         Step(3);
         engine::ReleasePreferenceCommits();
       }},
  };
  engine::DontDestroyOnLoad(holder->gameObject());
  GooglePlayServices::set_isLoadCalled(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneManager::LoadScene("City3");
    Step(4);
    games->commits = 0;
    for (int coins : {300, 310, 320}) {
      holder->pBGameData.coins = coins;
      manager->RequestSave();
      Step(5);
      const std::optional<std::string> local = LocalCopy();
      ASSERT_TRUE(local);
      EXPECT_NE(local->find(R"("gameData":[{"coins":)" + std::to_string(coins) + ","), std::string::npos)
          << "the local copy missed a save";
    }
    Step(60 * 5);
    EXPECT_TRUE(manager->UploadDue());
    EXPECT_TRUE(manager->IsProcessing());
    EXPECT_EQ(games->commits, 0) << "a save of the level went up alone";
    c.levelsEnd();
    Step(4);
    EXPECT_FALSE(manager->UploadDue());
    ASSERT_EQ(games->commits, 1);
    EXPECT_NE(Text(games->stored).find(R"("gameData":[{"coins":320,)"), std::string::npos);
    Step(60 * 5);
    EXPECT_EQ(games->commits, 1) << "the level sent a second upload";
  }
  // On the map a save goes up at once.
  engine::SceneManager::LoadScene("MainMenu");
  Step(4);
  games->commits = 0;
  manager->RequestSave();
  Step(4);
  EXPECT_EQ(games->commits, 1);
}

// The log says which copy came (its size and save time), never its text:
// the whole progress and this device's id stay out of it.
TEST_F(CloudDocumentTest, TheLoadedCopyIsLoggedByItsSizeAndSaveTimeNotItsText) {
  holder->city.name = "StreetNameOnlyInTheDocument";
  const std::string document = DocumentFrom("device-B", 3600);
  std::vector<std::string> lines;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) { lines.push_back(m.text); });
  games->Keep(document);
  manager->LoadFromCloud();
  Step(40);
  engine::Log::Unsubscribe(listener);
  bool sized = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("StreetNameOnlyInTheDocument"), std::string::npos) << line;
    if (line.find("CLD:: Data loaded from Cloud: " + std::to_string(document.size()) + " bytes, saved then (") !=
        std::string::npos)
      sized = true;
  }
  EXPECT_TRUE(sized);
}

TEST_F(CloudDocumentTest, ADamagedCopyAppliesNothingOfItself) {
  const std::string good = DocumentFrom("device-B", 3600);
  const std::string cases[] = {
      good.substr(0, good.size() / 2),
      ReplaceEntry(good, "City_1", R"("City_1":[7])"),
      ReplaceEntry(good, "City_20", R"("City_20":{"first":{"name":"Tea"}})"),
      ReplaceEntry(good, "gameData", R"("gameData":["coins"])"),
      "[]",
      "not json",
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged.substr(0, 40));
    goOns = 0;
    higher = HigherData::cloudXP;
    holder->pBGameData.coins = 5;
    holder->city.name = "Mine";
    manager->TakeRestoredDocumentEntries({"City_0"});
    GooglePlayServices::set_isLoadCalled(false);
    games->Keep(damaged);
    manager->LoadFromCloud();
    Step(40);
    EXPECT_EQ(holder->pBGameData.coins, 5);
    EXPECT_EQ(holder->city.name, "Mine");
    EXPECT_TRUE(manager->TakeRestoredDocumentEntries({"City_0"}).empty());
    EXPECT_FALSE(manager->WriteAllCloudDataToLocal(damaged));
    // The copy stays in the cloud: no write of this run replaces it.
    EXPECT_FALSE(GooglePlayServices::isLoadCalled());
    EXPECT_EQ(goOns, 1);
  }
}

TEST_F(CloudDocumentTest, AKeyCountsOnlyAsAMemberOfTheDocument) {
  // "DataInfo" and "City_1" occur only inside other values.
  const std::string document = R"({"City_10":[{"name":"City_1"}],"OFFER_DATA":[{"note":"DataInfo"}]})";
  EXPECT_FALSE(CloudDataManager::ReadDataInfo(document));
  manager->WriteToLocal(document, true);
  Step(40);
  EXPECT_EQ(popups, 0);
  EXPECT_EQ(goOns, 1);
  ASSERT_TRUE(manager->WriteAllCloudDataToLocal(document));
  const auto restored = manager->TakeRestoredDocumentEntries({"City_1", "City_10"});
  EXPECT_EQ(restored.count("City_1"), 0u);
  EXPECT_EQ(holder->city.name, "City_1") << "street 10's record is the one applied";
}

TEST_F(CloudDocumentTest, ARestoreNeverPutsAnEmptyPurchaseHistoryOverAStoredOne) {
  const IapData::PurchaseData stored{std::string("01/01/2026 10:00:00"), 1.99f};
  const IapData::PurchaseData fromCloud{std::string("02/01/2026 11:00:00"), 4.99f};
  struct Case {
    const char* name;
    std::vector<IapData::PurchaseData> cloud;
    std::vector<IapData::PurchaseData> kept;
  };
  const Case cases[] = {
      {"the cloud copy has none", {}, {stored}},
      {"the cloud copy has its own", {fromCloud, fromCloud}, {fromCloud, fromCloud}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder->pBGameData.iapData.purchaseDataList = c.cloud;
    const std::string document = DocumentFrom("device-B", 3600);
    holder->pBGameData.iapData.purchaseDataList = {stored};
    ASSERT_TRUE(manager->WriteAllCloudDataToLocal(document));
    EXPECT_EQ(engine::ToJson(holder->pBGameData.iapData), engine::ToJson(IapData{c.kept}));
  }
}

TEST_F(CloudDocumentTest, TheLocalCopyIsReadBackAndItsAbsenceGoesOnAtOnce) {
  manager->ReadDataFromText();
  EXPECT_EQ(goOns, 1);
  goOns = 0;
  SaveAndSettle();
  higher = HigherData::cloudXP;
  holder->pBGameData.coins = 9;
  manager->ReadDataFromText();
  EXPECT_EQ(holder->pBGameData.coins, 250);
  Step(40);
  EXPECT_EQ(goOns, 1);
}

TEST_F(CloudDocumentTest, DeletingTheSavedGameNeedsTheSignIn) {
  games->Keep("{}");
  games->signedIn = false;
  manager->DeleteSavedGame();
  Step(3);
  EXPECT_EQ(games->deletes, 0);
  EXPECT_FALSE(GooglePlayServices::isLoadCalled());
  games->signedIn = true;
  manager->DeleteSavedGame();
  Step(3);
  EXPECT_EQ(games->deletes, 1);
  EXPECT_TRUE(GooglePlayServices::isLoadCalled());
}

// A kill while the commit is out: the local copy, the committed copy and
// the preferences are whole.
TEST_F(CloudDocumentTest, AKillDuringTheCommitLosesNothing) {
  const std::string prefs = folder.path() + "/prefs.sqlite";
  EXPECT_EXIT(
      {
        engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(prefs));
        Global::set_isResetDone(true);
        engine::PlayerPrefs::Commit();
        GooglePlayServices::set_isLoadCalled(true);
        games->onCommit = [] { _exit(3); };
        manager->SaveAllDataToCloud();
        Step(10);
        _exit(0);
      },
      ::testing::ExitedWithCode(3), "");
  std::string document = *LocalCopy();
  ASSERT_EQ(document.back(), '\n');
  document.pop_back();
  engine::JsonNode parsed;
  EXPECT_TRUE(engine::JsonNode::ParseStrict(document, parsed));
  EXPECT_EQ(*CommittedCopy(), document);
  engine::SqlitePreferenceStore reopened(prefs);
  const auto flag = reopened.Get("isResetDone");
  ASSERT_TRUE(flag);
  EXPECT_EQ(std::get<int32_t>(*flag), 1);
}

TEST_F(CloudDocumentTest, TheRunFlagStartsClearAndTheSavedFlagsAreKept) {
  GooglePlayServices::set_isLoadCalled(true);
  CloudDataManager::InstallForRun(engine());
  EXPECT_FALSE(GooglePlayServices::isLoadCalled());
  GooglePlayServices::set_clickNoInternet(true);
  GooglePlayServices::set_isResetDone(true);
  EXPECT_TRUE(GooglePlayServices::clickNoInternet());
  EXPECT_TRUE(Global::isResetDone());
}

}  // namespace
