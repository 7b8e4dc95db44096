// Starting a level from the map: the numbers written for each track, the
// lock check, the first-level tutorial steps, the truck tap, the refusals,
// and the curtain after which the screen host loads the street's scene.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "gameplay/level/data/LevelData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

class LevelMapStartTest : public LevelMapTest {
 protected:
  void BuildAndEnter(int street = 0) {
    Build();
    Enter(street);
    audio->ClearCalls();
  }
  bool Started() const { return Global::isGamePlayState; }
};

struct NumberingCase {
  const char* name;
  std::function<void(LevelMapTest&)> arrange;
  int street;
  int levelNo;
  int levelNumber, challangeLevelNumber, seasonalEventLevelNo;
  int absolute, absoluteChallenge, absoluteSeasonal;
};

void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

class LevelNumberingTest : public LevelMapStartTest, public kitchenkit::WithCase<NumberingCase> {
 public:
  static void Carnival(LevelMapTest&) {
    Global::isChallangeUnlocked[2] = true;
    Global::isChallengeEnabled[2] = true;
  }
  static void Seasonal(LevelMapTest& f) {
    f.seasonal->running = true;
    f.seasonal->clicked = 1;
  }
};

KITCHEN_TEST_P(LevelNumberingTest, ATappedLevelIsNumberedForTheShownTrack) {
  const NumberingCase& c = GetParam();
  BuildAndEnter(c.street);
  if (c.arrange) c.arrange(*this);
  map->SelectLevel(c.levelNo);
  EXPECT_EQ(Global::levelNumber, c.levelNumber);
  EXPECT_EQ(Global::challangeLevelNumber, c.challangeLevelNumber);
  EXPECT_EQ(Global::seasonalEventLevelNo, c.seasonalEventLevelNo);
  EXPECT_EQ(GameManager::levelNumber, c.absolute);
  EXPECT_EQ(GameManager::challangeLevelNumber, c.absoluteChallenge);
  EXPECT_EQ(GameManager::seasonalEventLevelNumber, c.absoluteSeasonal);
  if (c.levelNumber > 0) {
    EXPECT_EQ(Global::levelNoForAnalytics(), c.levelNumber);
  }
}

KITCHEN_CASES(Tracks, LevelNumberingTest,
              kitchenkit::Cases(NumberingCase{"PastaStreetFirstLevel", nullptr, 0, 0, 1, 0, 0, 0, 0, 0},
                                NumberingCase{"Street3Level12", nullptr, 3, 11, 12, 0, 0, 131, 0, 0},
                                NumberingCase{"LastStreetLastLevel", nullptr, 23, 39, 40, 0, 0, 959, 0, 0},
                                NumberingCase{"FestivalStreet", nullptr, 24, 4, 5, 0, 0, 4, 0, 0},
                                NumberingCase{"SecondFestivalSlot", nullptr, 25, 0, 1, 0, 0, 15, 0, 0},
                                NumberingCase{"CarnivalTrack", LevelNumberingTest::Carnival, 2, 3, 0, 4, 0, 0, 33, 0},
                                NumberingCase{"SeasonalTrack", LevelNumberingTest::Seasonal, 5, 3, 0, 4, 4, 0, 0, 3},
                                // Both conditions: the map shows the seasonal track, so the tap is a seasonal level.
                                NumberingCase{"SeasonalWinsOverCarnival",
                                              [](LevelMapTest& f) {
                                                LevelNumberingTest::Carnival(f);
                                                LevelNumberingTest::Seasonal(f);
                                              },
                                              2, 3, 0, 4, 4, 0, 0, 3}),
              [](const ::testing::TestParamInfo<NumberingCase>& p) { return std::string(p.param.name); });

// A level started from the map used to report as its coins sourced whatever
// the last grant paid (a daily reward, a bought pack): it has sourced none.
TEST_F(LevelMapStartTest, ALevelStartedFromTheMapNamesNoCoinsSourced) {
  BuildAndEnter(0);
  GameManagerWallet::ReportSourced(500, 0, {"Daily Reward Claim", "D 1"});
  map->SelectLevel(0);
  EXPECT_EQ(analytics->attemptCoins, std::vector<double>{0.0});
}

TEST_F(LevelMapStartTest, TheFirstLevelStartsAndTheCurtainLeadsIntoTheStreetsScene) {
  BuildAndEnter(0);
  map->SelectLevel(0);
  EXPECT_TRUE(Started());
  EXPECT_TRUE(MenuSystem::isLevelClicked);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain is closing";
  EXPECT_EQ(analytics->levelAttempts, 1);
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_EQ(leagues->selected, std::vector<int>{0});
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);

  CurtainClosed();
  EXPECT_EQ(ActiveScene(), "City1");
  EXPECT_FALSE(Global::loadCitySelectionState);
  // The street scene's level reader finds the level the map numbered.
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::lastLevelKey(), "Level1");
}

TEST_F(LevelMapStartTest, ALevelOpensOnlyOnceTheLevelBeforeItHasAStar) {
  BuildAndEnter(3);
  map->SelectLevel(11);
  EXPECT_FALSE(Started()) << "slot 130 (level 11 of street 3) has no star";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP_DISABLE), 1);
  EXPECT_EQ(Global::levelNumber, 12) << "the numbers stay written";
  EXPECT_EQ(leagues->selected, std::vector<int>{11});

  Global::starsAchievedPerLevel[130] = 1;
  map->SelectLevel(11);
  EXPECT_TRUE(Started());
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
}

TEST_F(LevelMapStartTest, EventLevelsOpenByTheTicketOfTheLevelBefore) {
  BuildAndEnter(2);
  LevelNumberingTest::Carnival(*this);
  map->SelectLevel(3);
  EXPECT_FALSE(Started());
  Global::starsAchievedPerChallangeLevel[2 * 15 + 2] = 1;
  map->SelectLevel(3);
  EXPECT_TRUE(Started());

  Global::isGamePlayState = false;
  MenuSystem::isBackDisabled = false;
  seasonal->running = true;
  seasonal->clicked = 1;
  map->SelectLevel(3);
  EXPECT_FALSE(Started()) << "the seasonal track checks the seasonal stars, not the carnival's";
  Global::starsAchievedPerSeasonalEvent[2] = 1;
  map->SelectLevel(3);
  EXPECT_TRUE(Started());
}

struct RefusalCase {
  const char* name;
  std::function<void(LevelMapStartTest&)> arrange;
  int levelNo;
  bool leaguesTold;
  int disabledSounds;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public LevelMapStartTest, public kitchenkit::WithCase<RefusalCase> {};

KITCHEN_TEST_P(RefusalTest, NothingStarts) {
  const RefusalCase& c = GetParam();
  BuildAndEnter(0);
  c.arrange(*this);
  const bool curtainBefore = MenuSystem::isBackDisabled;
  map->SelectLevel(c.levelNo);
  EXPECT_FALSE(Started());
  EXPECT_EQ(MenuSystem::isBackDisabled, curtainBefore) << "no curtain";
  EXPECT_EQ(analytics->levelAttempts, 0);
  EXPECT_EQ(!leagues->selected.empty(), c.leaguesTold);
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP_DISABLE), c.disabledSounds);
}

KITCHEN_CASES(Taps, RefusalTest,
              kitchenkit::Cases(RefusalCase{"WhileTheCurtainRuns",
                                            [](LevelMapStartTest&) { MenuSystem::isBackDisabled = true; }, 0, false, 0},
                                RefusalCase{"NegativeIndexEvenDuringATutorialStep",
                                            [](LevelMapStartTest& f) {
                                              f.tutorial->playing = true;
                                              f.tutorial->step = static_cast<int>(LevelSelection::kTapLevel1Again);
                                            },
                                            -1, false, 0},
                                RefusalCase{"DuringTheLevelUpScreen",
                                            [](LevelMapStartTest&) { Global::set_isPlayerLevelUp(true); }, 0, true, 1},
                                RefusalCase{"FirstLevelDuringAnotherTutorialStep",
                                            [](LevelMapStartTest& f) {
                                              f.tutorial->playing = true;
                                              f.tutorial->step = 40;
                                            },
                                            0, true, 0},
                                RefusalCase{"SecondLevelWithTheFirstUnwon", [](LevelMapStartTest&) {}, 1, true, 1}),
              [](const ::testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

TEST_F(LevelMapStartTest, OfflineAnEventLevelShowsTheOnlineNoticeAndNumbersNothing) {
  BuildAndEnter(2);
  LevelNumberingTest::Carnival(*this);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  map->SelectLevel(0);
  EXPECT_TRUE(CitySelectionState::challengeOfflinePopupActive);
  EXPECT_FALSE(Started());
  EXPECT_EQ(Global::challangeLevelNumber, 0);
  EXPECT_TRUE(leagues->selected.empty());
}

TEST_F(LevelMapStartTest, TheWelcomeStepEndsWithTheFirstLevelsTap) {
  BuildAndEnter(0);
  tutorial->playing = true;
  tutorial->step = static_cast<int>(LevelSelection::kTapLevel1Again);
  map->levelSelectionScrollRect->set_enabled(false);
  map->SelectLevel(0);
  EXPECT_EQ(tutorial->hidden, std::vector<int>{static_cast<int>(LevelSelection::kTapLevel1Again)});
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone());
  EXPECT_FALSE(tutorial->playing);
  EXPECT_TRUE(map->levelSelectionScrollRect->enabled());
  EXPECT_TRUE(Started());
}

TEST_F(LevelMapStartTest, TheSecondLevelStepEndsAndFreesTheRowBeforeTheLockCheck) {
  BuildAndEnter(0);
  tutorial->playing = true;
  tutorial->step = static_cast<int>(LevelSelection::kTapLevel2);
  tutorial->objectsShown = {static_cast<int>(LevelSelection::kTapLevel2)};
  Step();
  EXPECT_FALSE(map->levelSelectionScrollRect->enabled()) << "the row is frozen while level 2 is asked for";
  map->SelectLevel(1);
  EXPECT_EQ(tutorial->hidden, std::vector<int>{static_cast<int>(LevelSelection::kTapLevel2)});
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone());
  EXPECT_TRUE(map->levelSelectionScrollRect->enabled());
  EXPECT_FALSE(Started()) << "level 1 is still unwon";
}

TEST_F(LevelMapStartTest, TheTruckTapPlaysTheLatestUnlockedLevel) {
  SaveStars(0, {2, 3});
  Global::latestLevelUnlocked[0] = 3;
  BuildAndEnter(0);
  map->OnClickTruck();
  EXPECT_EQ(Global::levelNumber, 3);
  EXPECT_TRUE(Started());
}

// The map is in view while its opening curtain still holds taps back: one
// tap on a level is enough, served as soon as taps are let through (it used
// to be dropped, and only a second tap seconds later started the level).
TEST_F(LevelMapStartTest, OneTapDuringTheOpeningCurtainStartsTheLevelWhenItLetsTapsThrough) {
  BuildAndEnter(0);
  MenuSystem::isBackDisabled = true;  // the curtain opens over the map
  map->SelectLevel(0);
  EXPECT_FALSE(Started()) << "not while the curtain holds taps";
  Step(3, 0.125f);
  EXPECT_FALSE(Started());

  MenuSystem::isBackDisabled = false;  // the opening lets taps through
  Step(1, 0.125f);
  EXPECT_TRUE(Started());
  EXPECT_EQ(analytics->levelAttempts, 1);
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_EQ(Global::levelNumber, 1);

  // Taken once: later frames start nothing more.
  Step(4, 0.125f);
  EXPECT_EQ(analytics->levelAttempts, 1);
}

// The city map's way into the map shows it under a closing curtain, and the
// menu scene is then loaded again onto a new map. A tap on the first map used
// to die with it, so a single tap often started nothing; it is carried to the
// new map and served there once its curtain has opened. A tap while the map
// is being left, or on another street's map, is not carried.
struct CarriedTapCase {
  const char* name;
  bool intoThisMap;  // the closing curtain leads into the level map again
  int nextStreet;
  bool starts;
};

void PrintTo(const CarriedTapCase& c, std::ostream* os) { *os << c.name; }

class CarriedTapTest : public LevelMapStartTest, public kitchenkit::WithCase<CarriedTapCase> {};

KITCHEN_TEST_P(CarriedTapTest, ATapOnTheMapUnderTheCityMapsClosingCurtainIsServedByTheReloadedMap) {
  const CarriedTapCase& c = GetParam();
  BuildAndEnter(0);
  Global::loadLevelSelectionScreen = c.intoThisMap;
  MenuSystem::isBackDisabled = true;  // the curtain closes over the map
  map->SelectLevel(0);
  EXPECT_FALSE(Started());

  // The menu scene is loaded again: the tapped map goes, a new one comes.
  engine::SceneManager::LoadScene("MainMenu");
  Step(2, 0.125f);
  LevelSelection::ResetInstanceForTests();
  places.clear();
  // The new menu's start opens on the level map when it was asked for.
  Global::cityID = c.nextStreet;
  Build();
  if (host->currentStateID != StateID::LevelSelectionState) Enter(c.nextStreet);
  Step(3, 0.125f);
  EXPECT_FALSE(Started()) << "not while the new map's curtain still opens";

  MenuSystem::isBackDisabled = false;
  Step(2, 0.125f);
  EXPECT_EQ(Started(), c.starts);
  EXPECT_EQ(analytics->levelAttempts, c.starts ? 1 : 0);
  if (c.starts) {
    EXPECT_EQ(Global::levelNumber, 1);
  }
}

KITCHEN_CASES(Reloads, CarriedTapTest,
              kitchenkit::Cases(CarriedTapCase{"IntoTheSameStreetsMap", true, 0, true},
                                CarriedTapCase{"WhileTheMapIsLeft", false, 0, false},
                                CarriedTapCase{"IntoAnotherStreetsMap", true, 3, false}));

// A curtain that closes because a level was already chosen keeps no second tap.
TEST_F(LevelMapStartTest, ATapWhileTheCurtainClosesIntoALevelIsNotKept) {
  BuildAndEnter(0);
  map->SelectLevel(0);
  ASSERT_TRUE(Started());
  map->SelectLevel(0);
  MenuSystem::isBackDisabled = false;
  Step(2, 0.125f);
  EXPECT_EQ(analytics->levelAttempts, 1);
}

TEST_F(LevelMapStartTest, TheDemoLevelStartsWithoutTheMapsCurtainAndEvenWhileOneRuns) {
  BuildAndEnter(0);
  ServerDataHandler::set_OpenDemoLevel(true);
  map->SelectLevel(0);
  EXPECT_TRUE(Started());
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the street scene's own start covers the demo level";

  Global::isGamePlayState = false;
  MenuSystem::isBackDisabled = true;
  map->SelectLevel(0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(analytics->levelAttempts, 2);
}

}  // namespace
}  // namespace levelmap_test
