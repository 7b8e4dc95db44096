// The catalogue from the game data, its saved keys, the three-star count and
// the claims: a claim pays the catalogue's coins and experience once, the
// claim and the coins are in the store together, and the shipped data has a
// record for every id the checks name.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "AchievementsTestSupport.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "progression/achievements/GPAchievementManager.h"

namespace achievementstest {
namespace {

class CatalogueTest : public AchievementsTest {};

TEST_F(CatalogueTest, TheCatalogueIsBuiltOnceAndReadsItsSavedKeysOnce) {
  engine::PlayerPrefs::SetInt("isUnlocked7", 1);
  engine::PlayerPrefs::SetInt("currentProgress7", 4);
  Install({{ID::complete30LevelsInARowWithoutBurningDish, 30}});
  EXPECT_EQ(Custom().noOfAchievements, 59);
  EXPECT_TRUE(Record(ID::complete30LevelsInARowWithoutBurningDish).isUnlocked);
  EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress, 4);
  EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).targetProgress, 30);
  EXPECT_EQ(Global::achievementCompletedCount, 1);
  EXPECT_FLOAT_EQ(service->achievementCompletedProgress(), 1.0f / 59.0f);

  // A second text changes no record; a change in the store is not seen
  // until the loaded flag is cleared.
  EXPECT_TRUE(Custom().ParseAchievementData(FixtureGameData({{ID::complete30LevelsInARowWithoutBurningDish, 99}})));
  EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).targetProgress, 30);
  engine::PlayerPrefs::SetInt("isUnlocked8", 1);
  service->LoadCustomAchievements();
  EXPECT_FALSE(Record(ID::completeEveryLevelInPastaStreetWith3Stars).isUnlocked);
  service->set_isAchievementsLoaded(false);
  service->LoadCustomAchievements();
  EXPECT_TRUE(Record(ID::completeEveryLevelInPastaStreetWith3Stars).isUnlocked);
}

// Every achievement's progress is one saved text; a profile saved before
// holds one key per achievement, which the load still reads and the first
// save folds into the text.
TEST_F(CatalogueTest, TheProgressOfEveryAchievementIsSavedAsOneTextThatARestartReads) {
  Install();
  Record(ID::serveACustomers).currentProgress = 3;
  Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress = 12;
  Custom().SaveCustomAchievements();
  const std::string text = Global::achievementsProgress();
  EXPECT_EQ(text.substr(0, 16), "3,0,0,0,0,0,0,12");
  for (int id = 0; id < 59; ++id)
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Global::IndexedKey("currentProgress", id))) << id;
  Restart();
  EXPECT_EQ(Record(ID::serveACustomers).currentProgress, 3);
  EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress, 12);
  EXPECT_EQ(Record(ID::serve5000Customers).currentProgress, 0);
}

TEST_F(CatalogueTest, AFreshProfileWithEveryAchievementAtZeroSavesNoProgressText) {
  Install();
  Custom().SaveCustomAchievements();
  Custom().SaveCustomAchievements(3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("achievementsProgress"));
}

// The three player level achievements follow the level, which a new profile
// reads as 1 with nothing saved: a fresh profile's check raising them to it
// leaves the text unwritten, and a restart's check reads them back, a later
// level too (saved as the level). Any other progress or an unlock is saved.
TEST_F(CatalogueTest, AFreshProfileWhoseOnlyProgressIsThePlayerLevelsSavesNoProgressText) {
  const ID levels[] = {ID::reachExperienceLevel10, ID::reachExperienceLevel20, ID::reachExperienceLevel30};
  auto checkLevels = [&] {
    for (ID id : levels) service->CheckAchievements(id);
  };
  struct Case {
    const char* name;
    std::function<void()> progress;  // after the fresh profile's first check
    bool saved;
  } cases[] = {
      {"only the player level's", [] {}, false},
      {"another achievement begun", [this] { Record(ID::serveACustomers).currentProgress = 2; }, true},
      {"a level up", [&] { PlayerExperience::set_PL(3), checkLevels(); }, false},
      {"a level achievement unlocked", [&] { PlayerExperience::set_PL(12), checkLevels(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatics();
    engine::PlayerPrefs::DeleteAll();
    Install({{ID::reachExperienceLevel10, 10}});
    service->LoadCustomAchievements();
    checkLevels();
    ASSERT_EQ(Record(ID::reachExperienceLevel20).currentProgress, 1);
    c.progress();
    auto progress = [&] {
      std::vector<std::pair<int, bool>> held{{Record(ID::serveACustomers).currentProgress, false}};
      for (ID id : levels) held.emplace_back(Record(id).currentProgress, Record(id).isUnlocked);
      return held;
    };
    const auto before = progress();
    Custom().SaveCustomAchievements();
    EXPECT_EQ(engine::PlayerPrefs::HasKey("achievementsProgress"), c.saved);
    Restart();
    service->LoadCustomAchievements();
    checkLevels();
    EXPECT_EQ(progress(), before);
  }
}

// A player's progress saved under the old keys is never lost: what the text
// does not hold, or holds damaged, is read from the achievement's own key.
TEST_F(CatalogueTest, ProgressTheTextDoesNotHoldIsReadFromTheAchievementsOldKey) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no text saved
    int serveACustomers, sevenInARow, thirtyInARow;
  };
  // Old keys: 5 for serveACustomers, 8 for the seven-level run, 4 for the thirty-level run.
  const Case cases[] = {
      {"only the old keys", nullptr, 5, 8, 4},
      {"a text of every achievement", "9,2,0,0,0,0,0,1", 9, 2, 1},
      {"a text shorter than the catalogue", "9", 9, 8, 4},
      {"damaged entries", "x,7z,0,0,0,0,0,", 5, 8, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("currentProgress0", 5);
    engine::PlayerPrefs::SetInt("currentProgress1", 8);
    engine::PlayerPrefs::SetInt("currentProgress7", 4);
    if (c.text) Global::set_achievementsProgress(c.text);
    Install();
    EXPECT_EQ(Record(ID::serveACustomers).currentProgress, c.serveACustomers);
    EXPECT_EQ(Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).currentProgress, c.sevenInARow);
    EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress, c.thirtyInARow);

    // The next save holds all of it in the text, the old keys gone with it.
    Custom().SaveCustomAchievements();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("currentProgress0"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("currentProgress7"));
    Restart();
    EXPECT_EQ(Record(ID::serveACustomers).currentProgress, c.serveACustomers);
    EXPECT_EQ(Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).currentProgress, c.sevenInARow);
    EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress, c.thirtyInARow);
  }
}

// A game data with fewer achievements than the saved text (an older
// download) saves its own and keeps the progress of those it does not list.
TEST_F(CatalogueTest, AShorterCatalogueKeepsTheSavedProgressOfTheAchievementsItDoesNotList) {
  Global::set_achievementsProgress("1,2,3,4,5,6,7,8,9,10,11,12");
  Install(FixtureGameData({}, 10));
  Record(ID::serveACustomers).currentProgress = 40;
  Custom().SaveCustomAchievements();
  EXPECT_EQ(Global::achievementsProgress(), "40,2,3,4,5,6,7,8,9,10,11,12");
  Restart();
  EXPECT_EQ(Record(ID::serveACustomers).currentProgress, 40);
  EXPECT_EQ(Record(static_cast<ID>(11)).currentProgress, 12);
}

// A save of one achievement before the saved state is loaded writes that
// one's progress and keeps every other achievement's saved progress, where a
// text of the records in memory would have put them all back to 0.
TEST_F(CatalogueTest, ASaveOfOneAchievementBeforeTheLoadKeepsTheOthersSavedProgress) {
  Global::set_achievementsProgress("4,6");
  engine::PlayerPrefs::SetInt("currentProgress7", 2);
  Install();
  service->set_isAchievementsLoaded(false);
  Record(ID::serveACustomers).currentProgress = 0;
  Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).currentProgress = 0;
  Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress = 9;
  Custom().SaveCustomAchievements(static_cast<int>(ID::complete30LevelsInARowWithoutBurningDish));
  Restart();
  EXPECT_EQ(Record(ID::serveACustomers).currentProgress, 4);
  EXPECT_EQ(Record(ID::dontLoseASingleCustomerForAny7LevelsInARow).currentProgress, 6);
  EXPECT_EQ(Record(ID::complete30LevelsInARowWithoutBurningDish).currentProgress, 9);
}

TEST_F(CatalogueTest, GameDataWithoutAUsableArrayIsRefusedAndAShortOneLeavesTheRestUnchecked) {
  for (const char* text : {"not json", "{}", "{\"Achievements\": 3}", "{\"Achievements\": []}"}) {
    achievements::CustomAchievementsManager manager;
    EXPECT_FALSE(manager.ParseAchievementData(text)) << text;
    EXPECT_FALSE(manager.built());
  }
  Install(FixtureGameData({}, 10));
  EXPECT_EQ(service->noOfAchievements(), 10);
  Global::set_totalNoOfCustomersServed(5000);
  service->CheckAchievements(ID::serve5000Customers);  // no record: nothing happens
  service->CheckLockedAchievements();
  EXPECT_FALSE(service->isUnlocked(ID::serve5000Customers));
  EXPECT_FALSE(service->achievement(ID::serve5000Customers).has_value());
}

TEST_F(CatalogueTest, TheUnlockReportSavesAndSendsItsEventOnlyWithATitle) {
  Install();
  Record(ID::serve75CupsOfCoffee).isUnlocked = true;
  Custom().ReportAchievementCleared(6, std::string("Coffee"));
  EXPECT_EQ(Saved("isUnlocked", ID::serve75CupsOfCoffee), 1);
  EXPECT_EQ(Global::achievementID, 6);
  EXPECT_EQ(recorder->Event(contracts::AnalyticsEventName::achievement_cleared), 1);
  for (const std::optional<std::string>& name :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("null")})
    Custom().ReportAchievementCleared(6, name);
  EXPECT_EQ(recorder->Event(contracts::AnalyticsEventName::achievement_cleared), 1);
}

TEST_F(CatalogueTest, ThreeStarSlotsPerStreetAndForAllCappedAtTheTargetOfTheLast) {
  Install({{ID::Complete250LevelsWith3Stars, 250}});
  std::fill(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.begin() + 300, 3);
  Global::starsAchievedPerLevel[85] = 2;
  EXPECT_EQ(Custom().CalculateStarsPerCity(-1), 250);
  EXPECT_EQ(Custom().CalculateStarsPerCity(2), 39);
  EXPECT_EQ(Custom().CalculateStarsPerCity(9), 0);
}

// --- Claims ---

TEST_F(CatalogueTest, AClaimPaysTheCatalogueOnceAndIsSavedWithTheCoins) {
  Install({{ID::serveACustomers, 1}});
  GameManagerWallet::set_TC(40);
  Global::set_totalNoOfCustomersServed(3);
  service->CheckAchievements(ID::serveACustomers);
  ASSERT_TRUE(service->isUnlocked(ID::serveACustomers));
  const int xpBefore = Global::totalXPEarned();

  EXPECT_TRUE(Custom().ClaimAchievements(0));
  EXPECT_EQ(GameManagerWallet::TC(), 140);
  EXPECT_EQ(Global::totalXPEarned(), xpBefore + 10);
  EXPECT_EQ(Saved("isClaimed", ID::serveACustomers), 1);
  EXPECT_TRUE(Global::isAchievementOnBoardingDone());

  // Again, from the screen or from anywhere: refused, nothing paid.
  EXPECT_FALSE(Custom().ClaimAchievements(0));
  EXPECT_EQ(GameManagerWallet::TC(), 140);
  Restart();
  EXPECT_TRUE(Record(ID::serveACustomers).isClaimed);
  EXPECT_FALSE(Custom().ClaimAchievements(0));
  EXPECT_EQ(GameManagerWallet::TC(), 140);
}

TEST_F(CatalogueTest, AClaimIsRefusedWhileALevelUpIsPendingOrTheAchievementIsLocked) {
  Install({{ID::serveACustomers, 1}});
  GameManagerWallet::set_TC(0);
  EXPECT_FALSE(Custom().ClaimAchievements(0));
  EXPECT_TRUE(Custom().claimAchievementClicked);
  EXPECT_FALSE(Custom().ClaimAchievements(-1));
  EXPECT_FALSE(Custom().ClaimAchievements(59));
  Record(ID::serveACustomers).isUnlocked = true;
  Global::set_isPlayerLevelUp(true);
  EXPECT_FALSE(Custom().ClaimAchievements(0));
  Global::set_isPlayerLevelUp(false);
  EXPECT_TRUE(Custom().ClaimAchievements(0));
  EXPECT_EQ(GameManagerWallet::TC(), 100);
}

// The quests screen's own tabs list the same rows as the achievements screen:
// they are told of every claim, made on either screen, and of every refresh
// the achievements' views are asked for (a mission's claim asks for one).
TEST_F(CatalogueTest, EveryPaidClaimAndEveryRefreshTellsTheQuestsScreensTabs) {
  Install({{ID::serveACustomers, 1}});
  engine::Event<>* rows = service->rowsChanged();
  ASSERT_NE(rows, nullptr);
  int told = 0;
  rows->Add([&told] { ++told; });
  EXPECT_FALSE(Custom().ClaimAchievements(0)) << "locked";
  EXPECT_EQ(told, 0) << "a refused claim changed no row";
  Record(ID::serveACustomers).isUnlocked = true;
  EXPECT_TRUE(Custom().ClaimAchievements(0)) << "as the achievements screen claims";
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(service->ClaimAchievement(0)) << "claimed already";
  EXPECT_EQ(told, 1);
  service->UpdateUI();
  service->UpdateAchievementsUI();
  EXPECT_EQ(told, 3);
}

// The quests pay (from their data); the screen's claim is refused during a
// level-up and for a quest not done or claimed already.
TEST_F(CatalogueTest, AQuestClaimPaysThroughTheQuestsOnce) {
  Install();
  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  recorder->running = {{16, "q1", "", 5, 5, 0, 9, true, true, false},
                       {1, "q2", "", 5, 5, 10, 0, true, true, false},
                       {12, "q3", "", 1, 5, 50, 0, false, false, false}};
  Global::set_isPlayerLevelUp(true);
  EXPECT_FALSE(Custom().ClaimQuests(0));
  Global::set_isPlayerLevelUp(false);
  EXPECT_TRUE(Custom().ClaimQuests(0));
  EXPECT_TRUE(Custom().ClaimQuests(1));
  EXPECT_EQ(GameManagerWallet::TG(), 9);
  EXPECT_EQ(GameManagerWallet::TC(), 10);
  EXPECT_FALSE(Custom().ClaimQuests(0));
  EXPECT_FALSE(Custom().ClaimQuests(2));
  EXPECT_FALSE(Custom().ClaimQuests(7));
  EXPECT_EQ(GameManagerWallet::TG(), 9);
  EXPECT_EQ(GameManagerWallet::TC(), 10);
}

#if defined(TARVELLO_DEV_TOOLS)
TEST_F(CatalogueTest, TheCheatSwitchOfDeveloperBuildsReplacesEveryTargetAtLoad) {
  Install();
  Global::isCheatEnabled = true;
  service->LoadCustomAchievements();
  EXPECT_EQ(Record(ID::serve700Customers).targetProgress, 1);
}
#else
TEST_F(CatalogueTest, TheCheatSwitchChangesNoTargetOutsideDeveloperBuilds) {
  Install();
  Global::isCheatEnabled = true;
  service->LoadCustomAchievements();
  EXPECT_EQ(Record(ID::serve700Customers).targetProgress, 10);
}
#endif

// --- The shipped data ---

TEST_F(CatalogueTest, TheShippedDataHasARecordForEveryIdTheChecksNameAndACaseForEveryRecord) {
  std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  ASSERT_TRUE(text.has_value());
  achievements::CustomAchievementsManager shipped;
  ASSERT_TRUE(shipped.ParseAchievementData(*text));
  ASSERT_EQ(shipped.noOfAchievements, contracts::kCustomAchievementCount);
  // A second reader of the same text takes the tree the first one parsed.
  const uint64_t parses = engine::JsonNode::SharedParseCount();
  achievements::CustomAchievementsManager second;
  ASSERT_TRUE(second.ParseAchievementData(std::string(*text)));
  EXPECT_EQ(engine::JsonNode::SharedParseCount(), parses);
  EXPECT_EQ(second.noOfAchievements, shipped.noOfAchievements);
  std::set<int> cased;
  for (const achievements::AchievementCase& c : achievements::CustomAchievementsManager::Cases()) {
    EXPECT_TRUE(cased.insert(static_cast<int>(c.id)).second) << "two cases for " << static_cast<int>(c.id);
    const achievements::CustomAchievements* r = shipped.record(c.id);
    ASSERT_NE(r, nullptr) << "no record for case " << static_cast<int>(c.id);
    EXPECT_GT(r->targetProgress, 0) << r->title;
    EXPECT_FALSE(r->title.empty()) << static_cast<int>(c.id);
    EXPECT_GT(r->coins, 0) << r->title;
  }
  EXPECT_EQ(static_cast<int>(cased.size()), contracts::kCustomAchievementCount) << "a record without a case";

  achievements::GPAchievementManager platform;
  ASSERT_TRUE(platform.LoadRecordsFromData());
  ASSERT_EQ(static_cast<int>(platform.gpAchievement.size()), contracts::kGPAchievementCount);
  std::set<std::string> ids;
  for (int i = 0; i < contracts::kGPAchievementCount; ++i) {
    const achievements::GPAchievement& r = platform.gpAchievement[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int>(r.achievementType), i);
    EXPECT_EQ(r.achievementID.size(), 18u) << i;
    EXPECT_TRUE(ids.insert(r.achievementID).second) << "shared id " << r.achievementID;
    const achievements::GPRule rule = achievements::GPAchievementManager::RuleOf(static_cast<GP>(i));
    const bool noRule = i == 7 || i == 19 || i == 34;
    EXPECT_EQ(rule.kind == achievements::GPRuleKind::None, noRule) << "member " << i;
    if (rule.inGame) {
      EXPECT_NE(shipped.record(*rule.inGame), nullptr) << "member " << i;
    }
    if (rule.kind == achievements::GPRuleKind::Counter) {
      EXPECT_GT(r.targetProgress, 0) << "member " << i;
    }
  }
  // Every store-platform member a case names is a record.
  for (const achievements::AchievementCase& c : achievements::CustomAchievementsManager::Cases())
    if (c.storePlatform) {
      EXPECT_LT(static_cast<int>(*c.storePlatform), contracts::kGPAchievementCount);
    }
}

// The achievements that read the streets' rows can be earned with the shipped
// ones: with every street's rows at their top, a level worth 500 experience
// has been bought, six speakers are owned and seven streets are fully
// upgraded.
TEST_F(CatalogueTest, TheAchievementsThatReadTheStreetsRowsCanBeEarnedWithTheShippedOnes) {
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  const std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
  ASSERT_TRUE(text.has_value());
  Install(*text);
  const auto top = [](auto& table, auto list) {
    for (auto& street : table)
      if (street.*list)
        for (auto& row : *(street.*list)) row.upgradeLevel = row.maxUpgradeLevel;
  };
  top(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
  top(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
  top(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
  top(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
  int speakers = 0;
  for (const auto& street : UpgradeManager::exteriorUpgradePerCity)
    if (street.interiorUpgrade)
      speakers += static_cast<int>(std::count_if(street.interiorUpgrade->begin(), street.interiorUpgrade->end(),
                                                 [](const InteriorUpgrade& e) { return e.name == "speakers"; }));
  Global::set_totalNooFSpeakersOwned(speakers);
  for (ID id : {ID::earn500XpFromSingleUpgrade, ID::buy6Speakers, ID::fullyUpgradeSevenRuvanes}) {
    service->CheckAchievements(id);
    EXPECT_TRUE(service->isUnlocked(id)) << Record(id).description;
  }
}

}  // namespace
}  // namespace achievementstest
