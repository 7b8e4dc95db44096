// The reset of all saved data: which keys go, in which order, and what the
// features around it are told.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "core/savedkeys/SavedKeys.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/ProgressionFakes.h"
#include "state/reset/UnloadGlobal.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace state_test {
namespace {

using engine::PlayerPrefs;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The memory store, with every deletion and outside event in one journal.
class JournalStore final : public engine::PreferenceStore {
 public:
  // Public so that the fixture and the missions fake can add their own marks between the deleted
  // keys. One list gives one order for both, and the angle brackets keep marks apart from real
  // keys.
  std::vector<std::string> journal;

  std::optional<engine::PreferenceValue> Get(std::string_view key) override { return inner_.Get(key); }
  void Set(std::string_view key, engine::PreferenceValue value) override { inner_.Set(key, std::move(value)); }
  bool Has(std::string_view key) override { return inner_.Has(key); }
  // The key is noted even when inner_ does not hold it, so the order tests can run without storing
  // each key first.
  void Delete(std::string_view key) override {
    journal.emplace_back(key);
    inner_.Delete(key);
  }
  // Leaves no entry in the journal, so a reset that cleared the store this way would fail the
  // tests that look for single keys.
  void DeleteAll() override { inner_.DeleteAll(); }
  void Save() override {}
  std::vector<std::string> Keys() override { return inner_.Keys(); }

  // Gives the position of the first match, or journal.size() if there is none. Callers compare
  // with the size to show that something never happened, and a missing entry counts as later than
  // every present one.
  size_t IndexOf(std::string_view entry) const {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
  }

 private:
  engine::MemoryPreferenceStore inner_;
};

struct RecordingMissions : contracts::Missions {
  using Interface = contracts::Missions;
  // Must be set before ResetMissions runs, since the mark is written through it. The fixture
  // assigns it right after installing the fake.
  std::shared_ptr<JournalStore> store;
  void ResetMissions() override { store->journal.push_back("<missions reset>"); }
};

class ResetAllSavedData : public StateTest {
 protected:
  // The base set-up comes first because the services are installed into its engine. The static
  // handler lists are cleared before the recorders are added, so each mark is written by this
  // fixture alone.
  void SetUp() override {
    StateTest::SetUp();
    UnloadGlobal::ResetForTests();
    Hub::ResetForTests();
    store = std::make_shared<JournalStore>();
    engine().SetService<engine::PreferenceStore>(store);

    auto catalogue = Install<FakeUpgradeCatalogue>();
    // These counts decide how far the upgrade keys run. With 6 ingredients the last index is 5, so
    // NCIUL_225 (street 22, index 5) goes and NCIUL_226 stays.
    catalogue->newCityIngredients = 6;
    catalogue->newCityProducts = 3;
    catalogue->newCityAppliances = 2;
    catalogue->street0Ingredients = 3;
    catalogue->street0Products = 1;
    catalogue->street0Appliances = 1;
    // Pairs of street and number of upgrades: {3, 5} makes exterior34 the last key of street 3.
    // Street 21 has upgrades too, so that exterior_210 can show that the reset stops before it.
    catalogue->exterior = {{0, 2}, {3, 5}, {20, 4}, {21, 5}};
    Install<RecordingAchievements>()->count = 5;
    Install<RecordingMissions>()->store = store;

    // The handlers capture the fixture and read store when they run, not when they are added.
    UnloadGlobal::onResetAllPlayerPrefData.Add([this] { store->journal.push_back("<features told>"); });
    Hub::Me().SubscribeSignal<ResetPreferenceSignal>(
        engine::Delegate<>([this] { store->journal.push_back("<signal>"); }));
  }
  void TearDown() override {
    // The handlers added in SetUp point to this fixture and sit in static lists, so they have to
    // go before it is destroyed.
    UnloadGlobal::ResetForTests();
    Hub::ResetForTests();
    StateTest::TearDown();
  }

  std::shared_ptr<JournalStore> store;
};

// The demo's end wipes the whole profile in one frame: its thousands of
// deletions are one transaction, so a kill half-way through leaves the old
// progress whole instead of half of it, and the wipe costs one commit.
TEST_F(ResetAllSavedData, TheWholeWipeIsOneTransaction) {
  // Declared first and so destroyed last, after the stores that work on a file inside it.
  testing_support::TempFolder folder("reset");
  const std::string file = folder.path() + "/prefs.sqlite";
  auto sqlite = std::make_shared<engine::SqlitePreferenceStore>(file);
  // Takes the place of the journal store for this test, because commits and written rows are
  // counted by the SQLite store.
  engine().SetService<engine::PreferenceStore>(sqlite);
  // Every listed key is stored first, so that its deletion has a real row to remove.
  for (std::string_view key : UnloadGlobal::allKeys) PlayerPrefs::SetInt(key, 7);
  for (std::string_view key : UnloadGlobal::allKeys1) PlayerPrefs::SetInt(key, 7);
  for (int i = 0; i < 960; ++i) PlayerPrefs::SetInt(Global::IndexedKey("starsAchievedPerLevel", i), 7);
  PlayerPrefs::SetInt("PopcornOreoUnlocked", 1);
  // Commits the preparation, so that the two counters read next do not include it.
  PlayerPrefs::Commit();
  const int commitsBefore = sqlite->commits();
  const long long rowsBefore = sqlite->rowsWritten();

  UnloadGlobal::ResetAllPlayerPrefData();
  PlayerPrefs::Commit();
  // The reset and the Commit after it may add one commit between them. A commit inside the reset
  // on top of the final one would give two.
  EXPECT_EQ(sqlite->commits(), commitsBefore + 1);
  // A lower bound: the 960 star rows plus 600 of the 825 entries in the two key tables.
  EXPECT_GE(sqlite->rowsWritten() - rowsBefore, 960 + 600);

  // Both holds on the store, the service and the local pointer, are given up before the file is
  // opened again. The checks below then read what reached the file, not what was in memory.
  engine().RemoveService<engine::PreferenceStore>();
  sqlite.reset();
  engine::SqlitePreferenceStore reopened(file);
  EXPECT_FALSE(reopened.Has("TC"));
  EXPECT_FALSE(reopened.Has("starsAchievedPerLevel959"));
  EXPECT_TRUE(reopened.Has("PopcornOreoUnlocked"));
}

TEST_F(ResetAllSavedData, DeletesExactlyTheListedKeysAndTheIndexedFamiliesInMemory) {
  // Two streets have per-level lists; the streets between them have none.
  Global::levelAllStars = {{5, {"3", "7"}}};
  Global::levelAttemptCountPerCity = {{9, {2}}};

  struct Key {
    const char* key;
    bool deleted;
  };
  // Indexed families are mostly checked at their last index, and several also one past it:
  // starsAchievedPerLevel959 must go and starsAchievedPerLevel960 must stay. A loop that is one
  // step too short or too long shows up at these edges.
  const Key keys[] = {
      // The fixed tables.
      {"IsAllDataPushedToPB", true},
      {"LevelsPlayed", true},
      {"TC", true},
      {"TG", true},
      {"TB", true},
      {"PX", true},
      {"PL", true},
      {"lastTarget", true},
      {"PLU", true},
      {"currentDay", true},
      {"caribbeanRewardToGetStartOnboardingDone", true},
      // Listed under a key their property no longer uses: both keys go.
      {"autoEnableQuestPopup", true},
      {"autoEnableQuestPopup_v3", true},
      {"NoOfFeijoadaServed", true},
      {"NoOfFejioadaServed", true},
      {"ChallengeTriggerTime", true},
      {"ChallengeTriggerTimeNew", true},
      {"ChallengeEndTime", true},
      {"ChallengeEndTimeNew", true},
      // Not listed: kept.
      {"PopcornOreoUnlocked", false},
      {"LeaderboardDisplayName", false},
      {"DailyQuest_SubQuestPickCount_v30", false},
      {"attempts_before_level_win0", false},
      {"GPAchievementisReported60", false},
      // Indexed families, as long as the lists in memory.
      {"challangeRemaingTimeForNotifiInSec23", true},
      {"challangeRemaingTimeForNotifiInSec24", false},
      {"notificationDateForChallenge0", true},
      {"curLN0", true},
      {"nLN23", true},
      {"ccurLN4", true},
      {"cnLN23", true},
      {"securLN", true},
      {"secnLN", true},
      {"starsAchievedPerLevel959", true},
      {"starsAchievedPerLevel960", false},
      {"starsAchievedPerSeasonalEventLevel14", true},
      {"starsChallangeAchievedPerLevel299", true},
      {"starsChallangeAchievedPerLevel300", false},
      {"isCityDataLoadedFromCloud23", true},
      {"listOfKeysToBePushedtoCloud0", false},  // the list in memory is empty
      {"CUL23", true},
      {"citiesDownloadable7", true},
      {"lastLevelPopUpShowedPerCityWithAll3StarComplete2", true},
      {"latestChallangeLevelUnlocked23", true},
      {"CITY5LAS1", true},
      {"CITY5LAS2", false},
      {"CITY0LAS0", false},
      {"CITY9LACPC0", true},
      {"seg_container42", true},
      {"isChallangeRewardClaimed23", true},
      {"isChallengeShownForNewCity0", true},
      {"randomCitiesChallengeArray16", true},
      {"isChallangedtimerEnd3", true},
      {"Lfirebase_Completed23", true},
      {"totalGemsEarnedPerChallengeLocation23", true},
      {"dailyBonusTimer23", true},
      {"challangerTimer23", true},
      {"bonusLevelIndexPerCity23", true},
      {"bundleVersion23", true},
      {"isUnlocked4", true},
      {"currentProgress4", true},
      {"achievementsProgress", true},
      {"isClaimed5", false},
      {"NCIUL05", true},
      {"NCIUL105", true},
      {"NCIUL_115", true},
      {"NCIUL_225", true},
      {"NCIUL_226", false},
      {"NCPUL_222", true},
      {"NCPUL_232", false},
      {"NCAUL101", true},
      {"IUL2", true},
      {"IUL3", false},
      {"PUL0", true},
      {"AUL0", true},
      {"interior1", true},
      {"exterior34", true},
      {"exterior_203", true},
      {"exterior_210", false},  // above the streets in play
      {"citiesDownloaded23", true},
      {"GPAchievementisUnlocked0", true},
      {"GPAchievementisReported59", true},
      {"IsAgreementPopUpShown", true},
  };
  // An int does for every key, whatever type the game stores there, because only the key's
  // presence is checked. Since all of them exist before the reset, a missing one afterwards was
  // deleted by it.
  for (const Key& k : keys) PlayerPrefs::SetInt(k.key, 1);
  UnloadGlobal::ResetAllPlayerPrefData();
  for (const Key& k : keys) EXPECT_EQ(!PlayerPrefs::HasKey(k.key), k.deleted) << k.key;
  // The language is not merely deleted: the reset leaves a stored value behind.
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "English");
}

TEST_F(ResetAllSavedData, RunsTablesThenFeaturesThenTheChainThenTheSignal) {
  engine::LogCapture log;
  UnloadGlobal::ResetAllPlayerPrefData();
  const std::vector<std::string>& j = store->journal;

  EXPECT_TRUE(log.Contains(engine::LogType::Log, "------------------------------------------- Deleting data"));
  // The positions below are computed from these two sizes, so a changed table should stop the test
  // here and not at a confusing index.
  ASSERT_EQ(UnloadGlobal::allKeys.size(), 628u);
  ASSERT_EQ(UnloadGlobal::allKeys1.size(), 197u);
  // Both tables in their order, with the four moved keys after their listed key.
  const size_t tableDeletes = 628 + 197 + 4;
  ASSERT_GT(j.size(), tableDeletes);
  EXPECT_EQ(j.front(), "IsAllDataPushedToPB");
  EXPECT_EQ(j[store->IndexOf("autoEnableQuestPopup") + 1], "autoEnableQuestPopup_v3");
  // Adding one to a found position gives the direct neighbour, which is stricter than an
  // earlier-or-later check: nothing may come between the last table key and this mark.
  EXPECT_EQ(j[store->IndexOf("caribbeanRewardToGetStartOnboardingDone") + 1], "<features told>");
  EXPECT_EQ(j[store->IndexOf("LevelsPlayed") + 1], "TC");
  // 628 + 197 + 4 is 829 deletions at positions 0 to 828, so the mark sits at 829 and the first
  // key of the chain at 830.
  EXPECT_EQ(store->IndexOf("<features told>"), tableDeletes);
  EXPECT_EQ(j[tableDeletes + 1], "challangeRemaingTimeForNotifiInSec0");
  EXPECT_LT(store->IndexOf("bundleVersion0"), store->IndexOf("<missions reset>"));
  EXPECT_LT(store->IndexOf("<missions reset>"), store->IndexOf("isUnlocked0"));
  EXPECT_EQ(j[j.size() - 2], "IsAgreementPopUpShown");
  // The signal comes after the last deletion, so its subscribers find the wipe finished.
  EXPECT_EQ(j.back(), "<signal>");
}

// A feature's progress kept under keys of its own table goes with the rest,
// with no line of the reset naming it; its device-only keys stay.
TEST_F(ResetAllSavedData, DeletesTheProgressKeysOfEveryFeatureTableAndKeepsTheirDeviceKeys) {
  // A key listed without a scope counts as progress and is wiped; DeviceOnly has to be asked for.
  static constexpr SavedKey kList[] = {{"wipeFeatureScore"}, {"wipeFeatureCache", SavedKeyScope::DeviceOnly}};
  // A family lists only the start of its keys. The reset is given no length for it, and both 0 and
  // 17 have to go although nothing between them is stored.
  static constexpr SavedKeyFamily kFamilies[] = {{"wipeFeatureLevel"}};
  static constexpr SavedKeyTable kTable{"WipeFeature", kList, kFamilies};
  SavedKeyTables::ResetForTests();
  const SavedKeyTable* tables[] = {&kTable};
  SavedKeyTables::Install(tables);
  PlayerPrefs::SetInt("wipeFeatureScore", 5);
  PlayerPrefs::SetInt("wipeFeatureLevel0", 1);
  PlayerPrefs::SetInt("wipeFeatureLevel17", 1);
  PlayerPrefs::SetString("wipeFeatureCache", "{}");

  UnloadGlobal::ResetAllPlayerPrefData();
  // The installed tables are static, so they are taken out again before the checks and later tests
  // do not see this one.
  SavedKeyTables::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("wipeFeatureScore"));
  EXPECT_FALSE(PlayerPrefs::HasKey("wipeFeatureLevel0"));
  EXPECT_FALSE(PlayerPrefs::HasKey("wipeFeatureLevel17"));
  EXPECT_TRUE(PlayerPrefs::HasKey("wipeFeatureCache"));
  // With the fixed tables, before the features are told.
  EXPECT_LT(store->IndexOf("caribbeanRewardToGetStartOnboardingDone"), store->IndexOf("wipeFeatureScore"));
  EXPECT_LT(store->IndexOf("wipeFeatureLevel17"), store->IndexOf("<features told>"));
}

TEST_F(ResetAllSavedData, AChainStepRunsTheRestOfTheChainOnly) {
  // Only this one of the reported and unlocked achievement keys is stored. It must appear in the
  // journal and its neighbour 8 must not, while isUnlocked0 is deleted without being stored.
  PlayerPrefs::SetInt("GPAchievementisUnlocked7", 1);
  UnloadGlobal::DeleteAchievements();
  const std::vector<std::string>& j = store->journal;
  EXPECT_EQ(j.front(), "isUnlocked0");
  EXPECT_EQ(j.back(), "IsAgreementPopUpShown");
  EXPECT_NE(store->IndexOf("GPAchievementisUnlocked7"), j.size());
  EXPECT_EQ(store->IndexOf("GPAchievementisUnlocked8"), j.size()) << "only stored achievement keys";
  // A position equal to the journal's size means the entry is absent, so none of the earlier
  // stages may have run.
  for (const char* earlier : {"TC", "curLN0", "bundleVersion0", "<missions reset>", "<features told>", "<signal>"}) {
    EXPECT_EQ(store->IndexOf(earlier), j.size()) << earlier;
  }
}

TEST_F(ResetAllSavedData, DailyQuestKeysAreDeletedOnTheirOwn) {
  UnloadGlobal::DeleteAllDailyQuestRelatedKeys();
  std::vector<std::string> expected;
  // The 3 belongs to the prefix and the index follows it: index 0 gives
  // DailyQuest_SubQuestPickCount_v30, the key that the full reset keeps. The bound is inclusive,
  // which makes 51 keys, and comparing whole lists also rules out other deletions.
  for (int i = 0; i <= 50; ++i) expected.push_back("DailyQuest_SubQuestPickCount_v3" + std::to_string(i));
  EXPECT_EQ(store->journal, expected);
}

TEST_F(ResetAllSavedData, AfterTheResetThePlayerStartsAfresh) {
  GameManagerWallet::set_TC(500);
  GameManagerWallet::set_TG(20);
  GameManagerWallet::set_TB(3);
  PlayerExperience::set_PL(9);
  PlayerExperience::set_PX(40);
  Global::set_oldLanguageSelected("German");
  // These last three are plain fields in memory. Deleting saved keys would not change them, so the
  // reset has to assign them itself.
  Global::invokedFromState = "SettingsState";
  Global::tapCount = 4;
  Global::totalSecondsForPlayerLevelUp = 12.0f;

  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(GameManagerWallet::TB(), 0);
  // A fresh player is at level 1, not 0, even with the saved level gone.
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_EQ(PlayerExperience::PX(), 0);
  EXPECT_EQ(Global::oldLanguageSelected(), "English");
  EXPECT_EQ(Global::invokedFromState, "NullStateID");
  EXPECT_EQ(Global::tapCount, 0);
  EXPECT_EQ(Global::totalSecondsForPlayerLevelUp, 0.0f);
}

}  // namespace
}  // namespace state_test
