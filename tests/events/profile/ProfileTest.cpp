// The player profile over a packaged folder of its own (the word list and the
// avatar catalogue), a memory preference store and a league board the test
// answers for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/profile/ProfanityFilter.h"
#include "events/profile/ProfileAnalytics.h"
#include "events/profile/ProfileHandlers.h"
#include "events/profile/ProfileKeys.h"
#include "events/profile/ProfileService.h"
#include "events/profile/ui/ProfileViews.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::profile {
namespace {

// The game's analytics: every free-named event and its fields.
struct AnalyticsSeen : contracts::Analytics {
  std::vector<std::pair<std::string, CustomData>> events;
  // A call without data is recorded with an empty map, so it still counts as an event. The flag is
  // ignored.
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    events.emplace_back(name, data.value_or(CustomData{}));
  }
};

// Uploads nothing and counts the requests, so that a test can tell a local save from one that also
// goes to the cloud.
struct CloudCopy : contracts::CloudSave {
  int saves = 0;
  void SaveAllDataToCloud() override { ++saves; }
};

// The league board: each send waits for the test's answer.
struct Board : contracts::Leagues {
  struct Send {
    std::string name, avatar;
    // The caller's callback, kept until the test runs it. Several sends can wait at once and each
    // can be answered on its own, which lets a test answer an older name after a newer one was
    // submitted.
    std::function<void(bool, const std::string&)> answer;
  };
  std::vector<Send> sends;
  // Starts with a name no test submits, so a change shows that the profile wrote the board's name.
  std::string displayName = "LeagueChef";
  void UpdatePlayerProfileToLeague(const std::string& name, const std::string& avatar,
                                   std::function<void(bool, const std::string&)> callback) override {
    sends.push_back({name, avatar, std::move(callback)});
  }
  std::string DisplayName() override { return displayName; }
  void set_DisplayName(const std::string& name) override { displayName = name; }
};

// One avatar open to all, one locked with a price and one inactive, which gives the restore test a
// case for each reason to keep or drop an avatar.
constexpr const char* kCatalogue = R"({"dataVersion":"V_1.0","profilePictureDatas":[
  {"avatarId":"chef0001","isActive":true,"isLocked":false},
  {"avatarId":"chef0002","isActive":true,"isLocked":true,"unlockCostInfo":{"coins":100,"gems":5}},
  {"avatarId":"chef0003","isActive":false,"isLocked":false}]})";

// Each test gets its own preference store, cloud counter and folders. SetUp installs the services
// and paths, registers the handlers and writes the packaged files, all before a test builds a
// manager or a filter that reads them. Run stands for a new start of the game over the same saved
// data, and Saved looks at the store behind the manager's back. The league board is left out until
// a test calls ServeBoard.
class ProfileTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine::Paths::set_persistentDataPath(data_.path());
    engine::Paths::set_assetsPath(assets_.path());
    ::DependencyResolver::ResetForTests();
    RegisterProfileHandlers();
    // The text mixes upper case, a trailing space, a carriage return and blank lines on purpose:
    // it has to load as exactly two words.
    Packaged("BadWords/BadWords", "bad\nRUDE \r\n\n");
    Packaged("PlayerProfile/PlayerProfilesData", kCatalogue);
  }
  void TearDown() override {
    // The manager goes first, while the handlers, preferences and paths it was built over are
    // still in place.
    manager_.reset();
    ::DependencyResolver::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  void Packaged(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(assets_.path()) / "resources" / (name + ".txt");
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file when this returns.
    std::ofstream(path) << text;
  }
  // Without this call there is no league service, and a submitted name takes the path that answers
  // at once.
  void ServeBoard() { engine().SetService<contracts::Leagues>(board_); }
  // A new run over the same saved data: the manager reads the saved profile
  // and the catalogue.
  PlayerProfileManager& Run() {
    // The old manager is destroyed before the new one reads the store, so what the new one knows
    // can only come from saved data. References taken from an earlier Run are dead from here on.
    manager_.reset();
    manager_ = std::make_unique<PlayerProfileManager>();
    manager_->LoadCatalogue();
    return *manager_;
  }
  static PlayerProfileFirebaseDataHandler& LiveOps() {
    // The handler is registered under the global type and cast to this namespace's class. A
    // reference cast throws std::bad_cast if another class was registered, so a wrong registration
    // fails the test at once.
    return dynamic_cast<PlayerProfileFirebaseDataHandler&>(
        *::DependencyResolver::Resolve<::PlayerProfileFirebaseDataHandler>());
  }
  PlayerProfileProgressionData Saved() {
    PlayerProfileProgressionData nothing;
    // A marker name tells an absent or unreadable record from a saved profile whose name is empty.
    nothing.currentPlayerName = "<nothing saved>";
    return engine::FromJson<PlayerProfileProgressionData>(kProgressionKey.GetString()).value_or(nothing);
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
  std::shared_ptr<Board> board_ = std::make_shared<Board>();
  std::unique_ptr<PlayerProfileManager> manager_;
  testing_support::TempFolder data_{"profile-data"};
  testing_support::TempFolder assets_{"profile-assets"};
};

TEST_F(ProfileTest, TheFilterRefusesANameHoldingAListedWordAnywhereInAnyCase) {
  // The list's last lines are blank: they give no entry, so they refuse nothing.
  const ProfanityFilter filter;
  // "RUDE " followed by a carriage return counts as one word, its white space trimmed.
  EXPECT_EQ(filter.size(), 2u);
  struct Case {
    const char* name;
    bool refused;
  };
  // The match is a plain substring without regard to case: "Badger" and "sOBADo" hold "bad", while
  // "Bard" does not. Spaces inside the name are kept, so "b a d" and "Ru de" pass.
  const Case cases[] = {{"Badger", true},   {"mybad123", true},  {"Bard", false}, {"BAD", true},    {"b a d", false},
                        {"Rudeness", true}, {"Chef Ada", false}, {"  ", false},   {"sOBADo", true}, {"Ru de", false}};
  for (const Case& c : cases) EXPECT_EQ(filter.Contains(c.name), c.refused) << c.name;
}

TEST_F(ProfileTest, ThePackagedWordListLoadsWithoutBlankEntries) {
  // Replaces the fixture's two-word list with the game's own. TearDown resets the path again.
  engine::Paths::set_assetsPath(TARVELLO_ASSETS_DIR);
  const ProfanityFilter filter;
  // More than 10 entries shows that the real list was read. An empty entry would be a substring of
  // every name, so the two harmless names below would be refused if a blank line got in.
  EXPECT_GT(filter.size(), 10u);
  EXPECT_FALSE(filter.Contains("Chef Ada"));
  EXPECT_FALSE(filter.Contains("Guest123"));
  EXPECT_TRUE(filter.Contains("MyShitName"));
}

TEST_F(ProfileTest, TheLiveOpsRecordKeepsItsDefaultsForWhatAValueLacks) {
  // Read before any remote value has arrived.
  const PlayerProfileFirebaseData defaults = LiveOps().LiveOpsData();
  EXPECT_FALSE(defaults.killSwitch);
  EXPECT_EQ(defaults.assetBundleVersion, "V_1.0");
  EXPECT_EQ(defaults.avatarDataVersion, "V_1.0");
  EXPECT_EQ(defaults.prefabSOName, "PlayerProfileNameSO");
  EXPECT_EQ(defaults.defaultAvatarInfo.DefaultId(), "chef0001");
  EXPECT_EQ(defaults.defaultAvatarInfo.DefaultName(), "Guest123");

  struct Case {
    const char* text;
    bool killSwitch;
    const char* bundleVersion;
  };
  // Each value after the one before.
  const Case cases[] = {
      {R"({"killSwitch":true})", true, "V_1.0"},
      {"   ", true, "V_1.0"},  // blank: kept
      {R"({"assetBundleVersion":"V_2.0"})", false, "V_2.0"},
      {"{not json", false, "V_2.0"},  // no record: kept
      {"null", false, "V_1.0"},       // the defaults
  };
  // State carries over from row to row. Blank or broken text leaves the record as it was, so
  // killSwitch stays true after the second row. A readable record replaces the whole: the third
  // row lacks killSwitch, which falls back to false instead of staying true. "null" reads as a
  // record with nothing in it, which brings the version back to V_1.0.
  for (const Case& c : cases) {
    LiveOps().ReceiveRemoteData(c.text);
    EXPECT_EQ(LiveOps().LiveOpsData().killSwitch, c.killSwitch) << c.text;
    EXPECT_EQ(LiveOps().LiveOpsData().assetBundleVersion, c.bundleVersion) << c.text;
  }
  // The last good value is what the next run starts from.
  LiveOps().ReceiveRemoteData(R"({"killSwitch":true})");
  ::DependencyResolver::ResetForTests();
  // The reset dropped the handler that received the value, so the new one can only know killSwitch
  // from what was stored.
  RegisterProfileHandlers();
  EXPECT_TRUE(PlayerProfileFirebaseDataHandler::Current().killSwitch);
}

TEST_F(ProfileTest, TheSavedProfileReadsBackAndOnlyASaveReachesTheDisk) {
  PlayerProfileProgressionHandler& progression = Run().ProgressionHandler();
  EXPECT_EQ(progression.ProgressionData(), PlayerProfileProgressionData{});
  // With no name chosen there is nothing waiting for the board, so a fresh profile counts as
  // synced.
  EXPECT_TRUE(progression.ProgressionData().isNameSyncedToLB);

  progression.SetCurrentName("Ada");
  progression.SetCurrentAvatar("chef0001");
  progression.SetNameSyncedToLB(false);
  EXPECT_EQ(kProgressionKey.GetString(), "");  // the setters alone save nothing
  // With false the profile is written locally and no upload is requested.
  progression.SaveData(false);
  EXPECT_EQ(cloud_->saves, 0);
  progression.SetAutoPopupShown(true);  // saves at once, with the cloud copy
  EXPECT_EQ(cloud_->saves, 1);

  // The popup's save wrote the whole record, so the name, avatar and sync flag set earlier come
  // back with it.
  const PlayerProfileProgressionData expected{.isFirstAutoPopupShown = true,
                                              .currentAvatarSelected = "chef0001",
                                              .currentPlayerName = "Ada",
                                              .unlockedAvatars = {},
                                              .isNameSyncedToLB = false};
  EXPECT_EQ(Run().ProgressionHandler().ProgressionData(), expected);
}

TEST_F(ProfileTest, AnUnreadableSavedProfileIsKeptAsideAndTheProfileStartsAfresh) {
  // Cut-off JSON, put in the store before Run because the manager reads it while it is being
  // built.
  kProgressionKey.SetString(R"({"currentPlayerName":"Ada",)");
  PlayerProfileProgressionHandler& progression = Run().ProgressionHandler();
  EXPECT_EQ(progression.ProgressionData(), PlayerProfileProgressionData{});
  // The save overwrites the main key with the fresh profile. The broken text must still be found,
  // character for character, under the second key afterwards.
  progression.SaveData(false);
  EXPECT_EQ(kUnreadableProgressionKey.GetString(), R"({"currentPlayerName":"Ada",)");
}

TEST_F(ProfileTest, ARefusedNameIsNeitherSavedNorSent) {
  ServeBoard();
  PlayerProfileManager& manager = Run();
  struct Case {
    const char* name;
    NameRefusal refusal;
  };
  // "BADGER" is refused for "bad" and "my rude chef" for "rude". An empty name has a refusal of
  // its own, since it holds no listed word.
  const Case cases[] = {
      {"", NameRefusal::Empty}, {"BADGER", NameRefusal::BannedWord}, {"my rude chef", NameRefusal::BannedWord}};
  for (const Case& c : cases) {
    bool answered = false;
    // A refusal comes back as the return value and the callback is not run. Callers must handle
    // both ways of being answered.
    EXPECT_EQ(manager.SubmitName(c.name, [&](bool) { answered = true; }), c.refusal) << c.name;
    EXPECT_FALSE(answered);
  }
  EXPECT_TRUE(board_->sends.empty());
  // The key is still empty: neither building the manager nor a refused name writes a profile.
  EXPECT_EQ(kProgressionKey.GetString(), "");
  EXPECT_EQ(cloud_->saves, 0);
}

TEST_F(ProfileTest, AGoodNameIsSavedAtOnceAndMarkedSyncedOnlyWhenTheBoardTakesIt) {
  ServeBoard();
  PlayerProfileManager& manager = Run();
  // Set in memory without a save. It travels with the name to the board.
  manager.ProgressionHandler().SetCurrentAvatar("chef0002");
  std::vector<bool> answers;
  // A name of spaces passes the client's checks; the board decides.
  for (const char* name : {"Bard", "   "}) {
    ASSERT_EQ(manager.SubmitName(name, [&](bool synced) { answers.push_back(synced); }), NameRefusal::None);
    // Saved before any answer, waiting for the board.
    EXPECT_EQ(Saved().currentPlayerName, name);
    EXPECT_FALSE(Saved().isNameSyncedToLB);
  }
  // Both names were sent although the first had no answer yet.
  ASSERT_EQ(board_->sends.size(), 2u);
  EXPECT_EQ(board_->sends[0].name, "Bard");
  EXPECT_EQ(board_->sends[0].avatar, "chef0002");

  // This answer is for "Bard", but the current name is already the one of spaces. The board's name
  // changes, while the profile may not be marked synced, or the later name would never be sent
  // again.
  board_->sends[0].answer(true, R"({"displayName":"Bard"})");
  EXPECT_EQ(board_->displayName, "Bard");
  EXPECT_FALSE(Saved().isNameSyncedToLB);  // the later name still waits
  board_->sends[1].answer(false, "");
  // Each callback hears the result of its own send, even when its name is no longer the current
  // one.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // The refused one is the name now, waiting for the next city-map start;
  // the board's name stays the one it took.
  EXPECT_EQ(Saved().currentPlayerName, "   ");
  EXPECT_EQ(board_->displayName, "Bard");

  ASSERT_EQ(manager.SubmitName("Bard", [&](bool synced) { answers.push_back(synced); }), NameRefusal::None);
  // The third send, with no newer name after it. A reply without a displayName still counts as
  // accepted, and this time the flag is set.
  board_->sends[2].answer(true, "{}");
  EXPECT_TRUE(Saved().isNameSyncedToLB);
  EXPECT_EQ(Run().ProgressionHandler().ProgressionData().currentPlayerName, "Bard");
}

TEST_F(ProfileTest, WithoutTheLeaguesANameIsSavedUnsyncedAndAnsweredAtOnce) {
  PlayerProfileManager& manager = Run();
  std::optional<bool> answer;
  ASSERT_EQ(manager.SubmitName("Ada", [&](bool synced) { answer = synced; }), NameRefusal::None);
  // The answer has to be there as soon as SubmitName returns. An optional that was never filled is
  // not equal to false, so a missing callback fails here too.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(Saved().currentPlayerName, "Ada");
  EXPECT_FALSE(Saved().isNameSyncedToLB);
}

TEST_F(ProfileTest, ACloudRestoreKeepsOnlyAnAvatarTheCatalogueOffersThePlayer) {
  struct Case {
    const char* avatar;
    std::vector<std::string> bought;
    const char* kept;
  };
  const Case cases[] = {
      {"chef0001", {}, "chef0001"},
      {"chef0002", {"chef0002"}, "chef0002"},
      {"chef0002", {}, ""},  // locked and not bought
      {"chef0003", {}, ""},  // not offered
      {"chef9999", {}, ""},  // not in the catalogue
      {"", {}, ""},
  };
  // The store is not cleared between rows, so each restore has to replace what the last one left.
  // In the third row chef0002 and its purchase are still saved from the second; the restored copy
  // has no purchase, and the avatar must be dropped.
  for (const Case& c : cases) {
    PlayerProfileManager& manager = Run();
    PlayerProfileProgressionData restored;
    restored.currentAvatarSelected = c.avatar;
    restored.currentPlayerName = "Ada";
    restored.unlockedAvatars = c.bought;
    ASSERT_TRUE(manager.RestoreFromCloud(engine::ToJson(restored))) << c.avatar;
    EXPECT_EQ(manager.ProgressionHandler().ProgressionData().currentAvatarSelected, c.kept) << c.avatar;
    EXPECT_EQ(Saved().currentAvatarSelected, c.kept) << c.avatar;
    // The list of bought avatars is stored as it came, even when the selected avatar was dropped.
    EXPECT_EQ(Saved().unlockedAvatars, c.bought) << c.avatar;
  }
  EXPECT_EQ(cloud_->saves, 0);  // a restore is not uploaded again

  // A copy that does not read changes nothing.
  PlayerProfileManager& manager = Run();
  // A failed restore answers false and leaves the profile of the last row, whose name is still
  // "Ada".
  EXPECT_FALSE(manager.RestoreFromCloud("{\"currentPlayerName\":"));
  EXPECT_EQ(manager.ProgressionHandler().ProgressionData().currentPlayerName, "Ada");
}

TEST_F(ProfileTest, ASessionStartAfterAWipeHoldsTheWipedProfileNotTheOneBefore) {
  ProfileService part;
  part.InitializePlayerProfileDependencies();
  ProfileService::Manager().ProgressionHandler().SetCurrentName("Ada");
  ProfileService::Manager().ProgressionHandler().SaveData(false);
  kProgressionKey.Delete();  // the wipe, then the game starts again from its splash screen
  // The second start has to build the manager again from the emptied store. If it kept the earlier
  // one, "Ada" would still be in memory and the next save would write it back over the wipe.
  part.InitializePlayerProfileDependencies();
  EXPECT_EQ(part.currentPlayerName(), "");
  // The setter on the service and the save through Manager() have to reach the same new profile.
  // An empty name from Saved also shows that a record was written, since a missing one would give
  // the marker name.
  part.SetNameSyncedToLB(true);
  ProfileService::Manager().ProgressionHandler().SaveData(false);
  EXPECT_EQ(Saved().currentPlayerName, "");
}

// Needs no fixture: ShownName is static and gets both names, the default and the limit as
// arguments.
TEST(ProfileNameShown, TheSavedNameElseTheLeaguesCutToTheLimitElseTheDefault) {
  struct Case {
    const char* saved;
    const char* league;
    const char* shown;
  };
  // The league's name is cut before it is tested for blanks. Twelve spaces and an "x" are cut to
  // twelve spaces, which are blank, so the default is shown; tested the other way round, an
  // empty-looking name would appear.
  const Case cases[] = {
      {"Ada", "LeagueChef", "Ada"},
      {"", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},  // 15 characters, a limit of 12
      {"   ", "Short", "Short"},                // a blank saved name is not shown
      {"", "", "Guest123"},
      {"", "            x", "Guest123"},  // blank within the limit
      {"<b>Ada</b>", "", "<b>Ada</b>"},   // plain text, as typed
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::PlayerProfileUIView::ShownName(c.saved, c.league, "Guest123", 12), c.shown)
        << '"' << c.saved << "\" / \"" << c.league << '"';
}

}  // namespace
}  // namespace events::profile

namespace events::profile {
namespace {

TEST_F(ProfileTest, TheAnalyticsBridgeFillsTheEightSlotsAndAddsSlotsForLongerLists) {
  auto seen = std::make_shared<AnalyticsSeen>();
  engine().SetService<contracts::Analytics>(seen);
  using Abstraction = Corvane::PlayerProfile::Abstraction::IAnalyticsManager;
  std::shared_ptr<Abstraction> bridge = ::DependencyResolver::Resolve<Abstraction>();
  // Stops the test here, as the calls below go through this pointer.
  ASSERT_TRUE(bridge) << "the profile's handlers register the bridge";
  using Slots = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    // No list at all and an empty list are different inputs, and the cases cover both: each leaves
    // its slots at the fillers.
    std::optional<std::vector<double>> metrics;
    std::optional<std::vector<std::string>> attributes;
    Slots expected;  // the slots checked, besides the eight always there
  };
  // Unused metrics are sent as "0" and unused attributes as the text "null". Numbers lose needless
  // decimals: 100 goes out as "100" and 2.5 as "2.5". A fifth value is not dropped but gets a slot
  // numbered 5.
  const std::vector<Case> cases = {
      {"no lists",
       std::nullopt,
       std::nullopt,
       {{"custom_metric_1", "0"}, {"custom_metric_4", "0"}, {"custom_attrib_1", "null"}, {"custom_attrib_4", "null"}}},
      {"two metrics",
       std::vector<double>{2.5, 100},
       std::vector<std::string>{},
       {{"custom_metric_1", "2.5"}, {"custom_metric_2", "100"}, {"custom_metric_3", "0"}, {"custom_metric_4", "0"}}},
      {"three attributes",
       std::nullopt,
       std::vector<std::string>{"profile_picture", "chef0002", "new"},
       {{"custom_attrib_1", "profile_picture"},
        {"custom_attrib_2", "chef0002"},
        {"custom_attrib_3", "new"},
        {"custom_attrib_4", "null"}}},
      {"five of each",
       std::vector<double>{1, 2, 3, 4, 5},
       std::vector<std::string>{"a", "b", "c", "d", "e"},
       {{"custom_metric_5", "5"}, {"custom_attrib_5", "e"}}},
  };
  for (const Case& c : cases) {
    // One recorder serves all the cases, so it is emptied first and events[0] belongs to the case
    // at hand.
    seen->events.clear();
    bridge->TrackEvent("ui_button_click", c.metrics, c.attributes);
    ASSERT_EQ(seen->events.size(), 1u) << c.what;
    EXPECT_EQ(seen->events[0].first, "ui_button_click") << c.what;
    const Slots& sent = seen->events[0].second;
    // The four metric and four attribute slots must be present for every case, also where no value
    // was given for them.
    for (int n = 1; n <= 4; ++n) {
      EXPECT_TRUE(sent.count("custom_metric_" + std::to_string(n))) << c.what << " metric " << n;
      EXPECT_TRUE(sent.count("custom_attrib_" + std::to_string(n))) << c.what << " attribute " << n;
    }
    for (const auto& [key, value] : c.expected) {
      // Checked before at(), which throws when the key is missing.
      ASSERT_TRUE(sent.count(key)) << c.what << " " << key;
      EXPECT_EQ(sent.at(key), value) << c.what << " " << key;
    }
  }
}

TEST_F(ProfileTest, TheProfilesReportsGoThroughTheBridgeAndAreSkippedWithoutOne) {
  auto seen = std::make_shared<AnalyticsSeen>();
  engine().SetService<contracts::Analytics>(seen);
  ProfileAnalytics::TrackAvatarSelected("chef0001");
  // 100 and 5 are the coins and gems chef0002 costs in the catalogue. They arrive in metric slots
  // 1 and 2, while the third attribute, left unused by a purchase, arrives as "null".
  ProfileAnalytics::TrackAvatarBought("chef0002", 100, 5);
  ASSERT_EQ(seen->events.size(), 2u);
  EXPECT_EQ(seen->events[0].first, "ui_button_click");
  EXPECT_EQ(seen->events[0].second.at("custom_attrib_2"), "chef0001");
  EXPECT_EQ(seen->events[0].second.at("custom_attrib_3"), "new");
  EXPECT_EQ(seen->events[1].first, "currency_sunk");
  EXPECT_EQ(seen->events[1].second.at("custom_metric_1"), "100");
  EXPECT_EQ(seen->events[1].second.at("custom_metric_2"), "5");
  EXPECT_EQ(seen->events[1].second.at("custom_attrib_1"), "profile_picture");
  EXPECT_EQ(seen->events[1].second.at("custom_attrib_3"), "null");

  // No bridge registered: the reports go nowhere and nothing fails.
  ::DependencyResolver::ResetForTests();
  // The analytics service is still installed, so an empty record after the next report is due to
  // the missing bridge alone.
  seen->events.clear();
  ProfileAnalytics::TrackAvatarSelected("chef0001");
  EXPECT_TRUE(seen->events.empty());
}

}  // namespace
}  // namespace events::profile
