// The result screen's creation and its entry: what each level kind records
// (stars, unlock pointers, the three-star list), the event completion
// rewards, the special levels routed away, re-entry, and the order of the
// calls the entry makes to other features.

#include <ostream>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/LevelResult.h"
#include "contracts/Tutorial.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/levelmap/LevelSelection.h"
#include "support/CaseTables.h"

namespace results_test {
namespace {

// Stores a previous best the way the game finds it: in the preference store.
void SaveBest(int slot, int stars) {
  // The save takes a slot number and no stars, so the value has to be in the table before it is
  // called.
  Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = stars;
  Global::SaveStarsAchievedForLevel(slot);
}

int SavedStars(int slot) {
  // The -1 wipes the value in memory, so what comes back was read from the store. The table holds
  // the loaded value afterwards.
  Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = -1;
  Global::LoadStarsAchievedForLevel(slot);
  return Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
}

// Names a parameterised test by its case. The test framework needs these names to be unique and
// made of letters, digits and underscores, so a case's name field may hold no spaces.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& p) {
  return p.param.name;
}

// Helpers shared by the carnival and seasonal tests: whether the player can leave the screen,
// whether a level map is there to lead on, and which reward events were sent.
class ResultRewardTest : public ResultTest {
 public:
  // Retry, home and next take taps.
  bool ExitsOpen() const {
    // Retry and home are held as images, so their buttons come from the same objects. An exit
    // counts as open when it takes taps and, for these two, does not show the grey sprite. A
    // half-closed screen therefore gives false.
    auto* retry = result->retryButton->gameObject()->GetComponent<engine::ui::Button>();
    auto* home = result->homeButton->gameObject()->GetComponent<engine::ui::Button>();
    return retry->interactable() && home->interactable() && result->resultScreenNextButton->interactable() &&
           result->retryButton->sprite() != result->greyButton && result->homeButton->sprite() != result->greyButton;
  }
  // A level map in the loaded scenes, as where the result screen shows over it.
  void LoadALevelMap() { GameObject::Create("LevelMap")->AddComponent<LevelSelection>(); }
  // The currency and challenge-completed events, in order; the feeds' own
  // level events are left out.
  std::vector<int> RewardEvents() const {
    // Of the recorded events 1 and 77 are kept, in the order sent. A paid carnival reward gives 1
    // then 77, and a seasonal one gives 1 alone.
    std::vector<int> out;
    for (int e : recorder->events)
      if (e == 1 || e == 77) out.push_back(e);
    return out;
  }
};

// --- creation and the screen host -----------------------------------------------------------

TEST_F(ResultTest, CreatedDisabledAsStateSixWithTheAdsModuleAndItsLinksInstalled) {
  // The screen must stay disabled until the host switches to it; the next test sees it enabled
  // after Enter.
  EXPECT_FALSE(result->enabled());
  EXPECT_EQ(result->stateID, StateID::LevelResultState);
  // The recorder implements several contracts, so it is cast to its Ads part before the two
  // addresses are compared.
  EXPECT_EQ(&contracts::Get<contracts::Ads>(), static_cast<contracts::Ads*>(recorder.get()));

  // Stops the test here if the contract is missing, as everything below reads through it.
  ASSERT_TRUE(contracts::Served<contracts::LevelResult>());
  contracts::LevelResult& screen = contracts::Get<contracts::LevelResult>();
  EXPECT_EQ(screen.resultScreen(), panel);
  EXPECT_EQ(screen.bgOverlay(), result->bgOverlay);
  EXPECT_EQ(screen.resultScreenNextButton(), result->resultScreenNextButton);
  EXPECT_EQ(screen.missionButton(), result->missionButton);
  EXPECT_EQ(screen.totalBalanceLabel(), result->totalBalanceLabel);
  EXPECT_EQ(screen.bonusLockImage(), nullptr);
  screen.set_scoreLabel("340");
  EXPECT_EQ(result->scoreLabel->text(), "340");

  // Without the screen every widget is null and the score goes nowhere.
  engine::DestroyImmediate(result);
  // Destroying the screen must withdraw its contract.
  EXPECT_FALSE(contracts::Served<contracts::LevelResult>());
  // Fetched afresh, because the earlier reference led to the destroyed screen. Get still answers
  // with an object that can be called, so callers need no check of their own.
  contracts::LevelResult& none = contracts::Get<contracts::LevelResult>();
  EXPECT_EQ(none.resultScreen(), nullptr);
  EXPECT_EQ(none.totalBalanceLabel(), nullptr);
  EXPECT_EQ(none.resultScreenNextButton(), nullptr);
  none.set_scoreLabel("12");
}

TEST_F(ResultTest, TheHostsSwitchToStateSixRunsTheEntryAndEnablesTheScreen) {
  // Collects the value of each signal, so the comparison below checks both that one signal came
  // and that it carried false.
  std::vector<bool> networkPauses;
  auto onPause = [&networkPauses](const OnPauseNetworkCheckSignal& s) { networkPauses.push_back(s.isPaused); };
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me()
      .SubscribeSignal<OnPauseNetworkCheckSignal>(engine::Delegate<const OnPauseNetworkCheckSignal&>(onPause));
  LightStars(1);

  Enter();

  EXPECT_EQ(Current(), StateID::LevelResultState);
  // The level screen is left once during the switch, before the result takes over as current.
  EXPECT_EQ(level->exited, 1);
  EXPECT_TRUE(result->enabled());
  EXPECT_EQ(networkPauses, std::vector<bool>{false});
  EXPECT_EQ(result->starAchieved, 1);
  EXPECT_TRUE(result->isFirstEntry);
  EXPECT_TRUE(result->isAnimatedOnce);
  EXPECT_TRUE(result->isFireAnalytics);
  EXPECT_TRUE(result->isLevelAttemptFired);
}

// --- normal levels ----------------------------------------------------------------------------

struct StarsCase {
  // Stars lit in this run, the best already saved, and the best expected in the store afterwards.
  int lit;
  int previousBest;
  int stored;
};
// A stable description keeps the discovered test names the same from run to run.
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.lit << " lit over a best of " << c.previousBest; }

class ResultStarsTest : public ResultTest, public kitchenkit::WithCase<StarsCase> {};

KITCHEN_TEST_P(ResultStarsTest, TheSavedStarsKeepTheBestResult) {
  const StarsCase c = GetParam();
  // Level numbers count from 1 and slots from 0 with 40 per street, so level 7 of street 2 is slot
  // 2 * 40 + 6 = 86.
  SetNormalLevel(2, 7);
  const int slot = GameManager::levelNumber;
  SaveBest(slot, c.previousBest);
  LightStars(c.lit);

  Enter();

  // The screen and earnedStars report this run, while the store keeps the better of the two. One
  // star over a best of 3 gives 1 here and 3 in the store.
  EXPECT_EQ(result->starAchieved, c.lit);
  EXPECT_EQ(result->isLevelFailed, c.lit == 0);
  EXPECT_EQ(SavedStars(slot), c.stored);
  EXPECT_EQ(Global::earnedStars, c.lit);
}

// Covers a first win, a better one, a worse one that must not lower the best, and a failure over a
// best of 2 that leaves it at 2.
KITCHEN_CASES(Stars, ResultStarsTest,
              kitchenkit::Cases(StarsCase{1, 0, 1}, StarsCase{2, 1, 2}, StarsCase{3, 0, 3}, StarsCase{3, 2, 3},
                                StarsCase{1, 3, 3}, StarsCase{2, 3, 3}, StarsCase{0, 2, 2}));

// The pointer before the win, the level won and the pointer expected after it, with levels counted
// from 1.
struct UnlockCase {
  const char* name;
  int latest;
  int level;
  int expected;
  bool askedForNextChallengeStreet;
};
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class ResultUnlockTest : public ResultTest, public kitchenkit::WithCase<UnlockCase> {};

KITCHEN_TEST_P(ResultUnlockTest, WinningMovesTheStreetsUnlockPointerOnlyPastTheNewestLevel) {
  const UnlockCase c = GetParam();
  // The street's length caps the pointer: winning level 30 leaves it at 30 and not 31.
  Global::totalLevelsPerCity[2] = 30;
  Global::latestLevelUnlocked[2] = c.latest;
  // Four earlier failures, so the 0 expected below shows that a win ends the run of failed levels.
  Global::set_totalNoOfTimesLevelFailed(4);
  SetNormalLevel(2, c.level);
  LightStars(2);

  Enter();

  EXPECT_EQ(Global::latestLevelUnlocked[2], c.expected);
  EXPECT_EQ(recorder->Count("next challenge street"), c.askedForNextChallengeStreet ? 1 : 0);
  EXPECT_EQ(Global::totalNoOfTimesLevelFailed(), 0);
  // Cleared in memory and loaded again, so the last check reads what the entry saved.
  Global::latestLevelUnlocked[2] = 0;
  Global::LoadCityDetails();
  EXPECT_EQ(Global::latestLevelUnlocked[2], c.expected);  // saved
}

// Winning level 7 with the pointer at 7 moves it to 8 and asks for the next challenge street.
// Winning level 3 again with the pointer at 8, or the street's last level, does neither.
KITCHEN_CASES(Unlock, ResultUnlockTest,
              kitchenkit::Cases(UnlockCase{"NewestLevel", 7, 7, 8, true},
                                UnlockCase{"ReplayOfAnOldLevel", 8, 3, 8, false},
                                UnlockCase{"LastLevelOfTheStreet", 30, 30, 30, false}),
              CaseName<UnlockCase>);

TEST_F(ResultTest, AFailedLevelLeavesTheProgressAloneAndShowsTheButtons) {
  SetNormalLevel(2, 7);
  const int slot = GameManager::levelNumber;
  // A saved best of 1 star gives the failure something to overwrite; it must still be 1
  // afterwards.
  SaveBest(slot, 1);
  Global::latestLevelUnlocked[2] = 7;
  Global::set_totalNoOfTimesLevelFailed(4);
  LightStars(0);

  Enter();

  EXPECT_TRUE(result->isLevelFailed);
  EXPECT_EQ(result->starAchieved, 0);
  EXPECT_EQ(SavedStars(slot), 1);
  EXPECT_EQ(Global::latestLevelUnlocked[2], 7);
  // The entry leaves the run of failures as it was: not cleared as after a win, and not raised
  // either.
  EXPECT_EQ(Global::totalNoOfTimesLevelFailed(), 4);
  EXPECT_TRUE(result->buttonsParent->activeSelf());
  EXPECT_EQ(recorder->Count("last lost level 7"), 1);
  EXPECT_EQ(recorder->Count("next challenge street"), 0);
}

TEST_F(ResultTest, ThreeStarsJoinTheStreetsThreeStarListOnce) {
  SetNormalLevel(2, 22);  // slot 101
  LightStars(3);

  Enter();
  // The entry is built from the street and the slot, not the level number: level 22 of street 2 is
  // slot 101.
  EXPECT_EQ(Global::levelAllStars[2], std::vector<std::string>{"CITY2_101"});
  EXPECT_EQ(Global::allStarLevelsCountPerCity[2], 1);

  // Another three-star result of the same level, in a fresh scene.
  engine::DestroyImmediate(result);
  // A new component brings fresh entry flags, while the global lists keep what the first result
  // stored. That is what makes this a second win of the same level and not a return to its screen.
  result = hostObject->AddComponent<RecordingResult>();
  // The host's list still names the destroyed result at this place and has to be given the new one
  // before Enter.
  host->states[1] = result;
  // The host is put back on the level by writing its fields, so no screen's exit or entry runs in
  // between.
  host->currentState = level;
  host->currentStateID = StateID::InGameState;
  Enter();
  EXPECT_EQ(Global::levelAllStars[2], std::vector<std::string>{"CITY2_101"});
  EXPECT_EQ(Global::allStarLevelsCountPerCity[2], 1);
}

TEST_F(ResultTest, ThreeStarsAppendToAListTheStreetAlreadyHas) {
  Global::levelAllStars[2] = {"CITY2_80"};
  // The list and its count are stored apart, so the test sets both to match. A three-star win has
  // to raise them together, from 1 to 2.
  Global::allStarLevelsCountPerCity[2] = 1;
  SetNormalLevel(2, 22);
  LightStars(3);

  Enter();

  EXPECT_EQ(Global::levelAllStars[2], (std::vector<std::string>{"CITY2_80", "CITY2_101"}));
  EXPECT_EQ(Global::allStarLevelsCountPerCity[2], 2);
}

TEST_F(ResultTest, FewerThanThreeStarsLeaveTheThreeStarListAlone) {
  SetNormalLevel(2, 22);
  LightStars(2);
  Enter();
  // Nothing at all is added, not even an empty list for the street.
  EXPECT_TRUE(Global::levelAllStars.empty());
  EXPECT_EQ(Global::allStarLevelsCountPerCity[2], 0);
}

TEST_F(ResultTest, TheStreetsCompletedLevelsAreCountedOverItsOwnSlotsOnly) {
  // Level 3 of street 1 is slot 42. The street owns slots 40 to 79, and the saved neighbours at 39
  // and 80 would show a range that is one too wide at either end.
  SetNormalLevel(1, 3);
  SaveBest(40, 3);
  SaveBest(41, 1);
  SaveBest(79, 2);  // the street's last slot
  SaveBest(80, 3);  // the next street's first slot
  SaveBest(39, 1);  // the previous street's last slot
  LightStars(1);

  Enter();

  // Slots 40, 41 and 79: the count is taken before this win is recorded.
  EXPECT_EQ(CitySelectionState::levelCompleted, 3);
  EXPECT_EQ(LevelResultState::GetTotalLevelsCleared(), 6);  // with this win and the neighbours'
  result->CalculateLevelsCompleted();
  // Counted again after the win was recorded: slots 40, 41, 42 and 79.
  EXPECT_EQ(CitySelectionState::levelCompleted, 4);
}

TEST_F(ResultTest, WonCarnivalSlotsAreCountedOverAllStreets) {
  // With 15 slots per street these are the first slot of street 0, the third of street 1 (15 + 2)
  // and the fifteenth of street 19 (19 * 15 + 14), so a count over one street would miss some.
  Global::starsAchievedPerChallangeLevel[0] = 1;
  Global::starsAchievedPerChallangeLevel[17] = 1;
  Global::starsAchievedPerChallangeLevel[299] = 1;
  EXPECT_EQ(LevelResultState::GetStarsPerChallengeLevel(), 3);
}

TEST_F(ResultTest, ALevelSlotOutsideTheStarTableRecordsNothingAndDoesNotCrash) {
  SetNormalLevel(2, 7);
  // Set after SetNormalLevel, which would otherwise put a valid slot back. The street stays 2, so
  // just the slot is out of range.
  GameManager::levelNumber = 5000;
  LightStars(2);
  // Must be in place before Enter, which writes the message looked for below.
  engine::LogCapture log;

  Enter();

  // The two stars still count for the screen; what is skipped is storing them.
  EXPECT_EQ(result->starAchieved, 2);
  EXPECT_EQ(LevelResultState::GetTotalLevelsCleared(), 0);
  EXPECT_TRUE(log.Contains("outside the star table"));
}

TEST_F(ResultTest, FewerServedCustomersThanTheLevelsMarkACustomerLost) {
  // Sets the served customers and leaves the level's total to the fixture. That total has to stay
  // above 8 for this test to hold.
  Global::noOfCustomersServedInCurrentLevel = 8;
  LightStars(1);
  Enter();
  EXPECT_TRUE(Global::isCustomerLost);
}

// A tutorial that shows nothing: enough for the result to know one is there.
struct QuietTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  // Reports no running lesson, so the result is free to start its own.
  bool onBoardingPlaying() override { return false; }
  void set_onBoardingPlaying(bool) override {}
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(0); }
  void DisplayInGameOnBoarding(InGameBoardingIDs) override {}
  void HideInGameOnBoarding(InGameBoardingIDs) override {}
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs, float) override { co_return; }
};

// The achievements screen the lesson points at.
struct SomeAchievements : contracts::Achievements {};

TEST_F(ResultTest, TheNextButtonWaitsForTheAchievementsTutorialAndTheMissionsButtonLocks) {
  Install<contracts::Tutorial>(std::make_shared<QuietTutorial>());
  Install<contracts::Achievements>(std::make_shared<SomeAchievements>());
  LightStars(1);
  Enter();
  // The two buttons are held back in different ways: next is disabled as a component, while
  // missions stays enabled and refuses taps.
  EXPECT_FALSE(result->resultScreenNextButton->enabled());
  EXPECT_FALSE(result->missionButton->interactable());
}

// The achievements lesson is skipped without its screen: nothing would ever
// give the button back, and a new player could not leave the demo's result.
TEST_F(ResultTest, WithoutTheAchievementsScreenTheNextButtonStays) {
  Install<contracts::Tutorial>(std::make_shared<QuietTutorial>());
  // Takes the contract away explicitly, so the test does not depend on what the fixture installs.
  // The tutorial alone must not hold the button back.
  engine().RemoveService<contracts::Achievements>();
  LightStars(1);
  Enter();
  EXPECT_TRUE(result->resultScreenNextButton->enabled());
}

// Nothing would ever give the button back: a new player could not leave
// the demo's result.
TEST_F(ResultTest, WithoutATutorialInTheBuildTheNextButtonStays) {
  // The reverse of the test above: the achievements screen is there, but no tutorial runs the
  // lesson.
  engine().RemoveService<contracts::Tutorial>();
  Install<contracts::Achievements>(std::make_shared<SomeAchievements>());
  LightStars(1);
  Enter();
  EXPECT_TRUE(result->resultScreenNextButton->enabled());
}

TEST_F(ResultTest, TheExperienceOfTheLevelIsReportedTheSameOnEveryEntry) {
  // The field is read as the total at the level's start and overwritten with the gain: 130 - 100 =
  // 30. A return that subtracted again would give 130 - 30 = 100, so the second check guards
  // against that.
  Global::earnedXP = 100;  // the level session's total at the level start
  Global::set_totalXPEarned(130);
  // The run's 120 coins are reported as sourced without the bonus, while the level's completion
  // report carries 120 + 15 = 135.
  LevelEarnings::OfThisRun().SetOutright(120);
  GameManager::bonus = 15;
  LightStars(1);

  Enter();
  EXPECT_EQ(Global::earnedXP, 30);
  EXPECT_EQ(Global::gcSourced, "120");
  EXPECT_EQ(Global::pcSourced, "0");
  // The level's report names its coins with the bonus.
  EXPECT_EQ(recorder->levelCompleteCoins, std::vector<double>{135.0});

  ReEnter();
  EXPECT_EQ(Global::earnedXP, 30);
}

// --- demo and kitchens ------------------------------------------------------------------------

TEST_F(ResultTest, TheDemoLevelHidesTheBonusHelpAndRecordsLikeANormalLevel) {
  SetDemoLevel();
  LightStars(1);

  Enter();

  EXPECT_FALSE(result->bonusHelpButton->activeSelf());
  // The demo uses slot 0 of street 0, so it is saved in the same table as a normal level and moves
  // that street's pointer to level 2.
  EXPECT_EQ(SavedStars(0), 1);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 2);
}

TEST_F(ResultTest, OutsideTheDemoTheBonusHelpStays) {
  LightStars(1);
  Enter();
  EXPECT_TRUE(result->bonusHelpButton->activeSelf());
}

// The street, the auto-cooker setting and the kitchen notes expected from the entry, in order.
struct KitchenCase {
  const char* name;
  int street;
  bool autoCooker;
  std::vector<std::string> calls;
};
void PrintTo(const KitchenCase& c, std::ostream* os) { *os << c.name; }

class ResultKitchenTest : public ResultTest, public kitchenkit::WithCase<KitchenCase> {};

KITCHEN_TEST_P(ResultKitchenTest, TheKitchensLeftoverActivityStops) {
  const KitchenCase c = GetParam();
  Global::set_IsAutoCookerEnabledForTacoStreet(c.autoCooker);
  SetNormalLevel(c.street, 2);
  LightStars(1);

  Enter();

  std::vector<std::string> kitchenCalls;
  // Keeps notes that begin with "taco", which is what rfind with position 0 tests, and the ice
  // cream one. Notes of other features would otherwise break the exact comparison.
  for (const std::string& call : recorder->calls)
    if (call.rfind("taco", 0) == 0 || call == "ice cream audio") kitchenCalls.push_back(call);
  EXPECT_EQ(kitchenCalls, c.calls);
}

// On street 16 the auto-cooker setting decides: with it on, one call stops the auto-cooker; with
// it off, the four makers are stopped in turn. The pizza row shows that other kitchens get no such
// call.
KITCHEN_CASES(
    Kitchens, ResultKitchenTest,
    kitchenkit::Cases(KitchenCase{"IceCream", 9, false, {"ice cream audio"}},
                      KitchenCase{"TacoAutoCooker", 16, true, {"taco auto-cooker"}},
                      KitchenCase{
                          "TacoMakers", 16, false, {"taco maker 0", "taco maker 1", "taco maker 2", "taco maker 3"}},
                      KitchenCase{"Pizza", 1, false, {}}),
    CaseName<KitchenCase>);

// --- routed away --------------------------------------------------------------------------------

TEST_F(ResultTest, TheFestivalStreetChangesNothing) {
  SetFestivalStreet();
  LightStars(3);
  // Copies, not references, so the tables after the entry are compared with their state before it.
  const std::vector<int> stars = Global::starsAchievedPerLevel;
  const std::vector<int> latest = Global::latestLevelUnlocked;

  Enter();

  EXPECT_EQ(result->starAchieved, 0);
  // Three lit stars leave no trace: the screen is not enabled, its entry does not complete, and no
  // note reaches the recorder.
  EXPECT_FALSE(result->enabled());
  EXPECT_FALSE(result->isAnimatedOnce);
  EXPECT_EQ(Global::starsAchievedPerLevel, stars);
  EXPECT_EQ(Global::latestLevelUnlocked, latest);
  EXPECT_TRUE(Global::levelAllStars.empty());
  EXPECT_TRUE(recorder->calls.empty());
}

struct StarLevelCase {
  const char* name;
  bool challengeEnabled;
  bool playButton;
  bool routed;
};
void PrintTo(const StarLevelCase& c, std::ostream* os) { *os << c.name; }

class ResultStarLevelTest : public ResultTest, public kitchenkit::WithCase<StarLevelCase> {};

KITCHEN_TEST_P(ResultStarLevelTest, AStarLevelGoesToTheReplayResultUnlessPlayedAsACarnivalLevel) {
  const StarLevelCase c = GetParam();
  SetStarLevel(3);
  // Both flags are set together, as the carnival case needs an enabled and unlocked challenge.
  // With them on, the play button alone decides between the two routes.
  Global::isChallengeEnabled[3] = c.challengeEnabled;
  Global::isChallangeUnlocked[3] = c.challengeEnabled;
  CitySelectionState::isPlayButtonClicked = c.playButton;
  // Two stars and a ticket are lit together so that the result tells which was read: 2 would come
  // from the stars, 1 comes from the ticket.
  LightStars(2);
  LightTicket(true);

  Enter();

  EXPECT_EQ(result->starLevelRoutes, c.routed ? 1 : 0);
  EXPECT_EQ(result->isAnimatedOnce, !c.routed);
  EXPECT_EQ(recorder->Count("attempt number"), 0);  // never the normal level's attempt book
  // A routed level leaves this screen's count at 0 and calls no other feature, so the replay
  // result has the whole outcome to itself.
  if (c.routed) {
    EXPECT_EQ(result->starAchieved, 0);
    EXPECT_TRUE(recorder->calls.empty());
  } else {
    EXPECT_EQ(result->starAchieved, 1);  // the carnival ticket
  }
}

KITCHEN_CASES(StarLevels, ResultStarLevelTest,
              kitchenkit::Cases(StarLevelCase{"NoChallenge", false, true, true},
                                StarLevelCase{"ChallengeButPlayButton", true, true, true},
                                StarLevelCase{"CarnivalShortcut", true, false, false}),
              CaseName<StarLevelCase>);

TEST_F(ResultTest, SuperChefModeHandsItsResultOverOnce) {
  // The hand-over switches the host to this state, so a screen for it has to be in the host's list
  // beforehand.
  auto* chefScreen = hostObject->AddComponent<RecordingScreen>();
  chefScreen->stateID = StateID::SuperChefUIState;
  host->states.emplace_back(chefScreen);
  SetSuperChefMode();
  // Starts blocked, so the false expected below shows that the hand-over gives the back key back.
  MenuSystem::isBackDisabled = true;
  LightStars(2);

  Enter();

  EXPECT_EQ(recorder->Count("super-chef result"), 1);
  EXPECT_TRUE(LevelResultState::allowSuperChefResultScreen);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(Current(), StateID::SuperChefUIState);
  EXPECT_EQ(chefScreen->entered, 1);
  EXPECT_EQ(result->starAchieved, 0);
  EXPECT_FALSE(result->isAnimatedOnce);

  // The flag set by the first hand-over is still up, so this entry must neither pass the result on
  // nor enter the chef screen again.
  Enter();
  EXPECT_EQ(recorder->Count("super-chef result"), 1);
  EXPECT_EQ(chefScreen->entered, 1);
}

TEST_F(ResultTest, PelbinModeHandsItsResultOverOnceAndNeedsItsMaster) {
  // With the mode on but no master, nothing is handed over and the flag stays down. Were it raised
  // here, the hand-over after SetPelbinMode would be refused.
  Global::isPelbinEventGameMode = true;  // the master is not there yet
  LightStars(1);
  Enter();
  EXPECT_FALSE(LevelResultState::allowPelbinEventResultScreen);
  EXPECT_EQ(result->starAchieved, 0);

  SetPelbinMode();
  // Entered twice on purpose: the first entry shows the result, the second must find the flag up
  // and do nothing.
  Enter();
  Enter();
  EXPECT_EQ(pelbin->shown, 1);
  EXPECT_TRUE(LevelResultState::allowPelbinEventResultScreen);
}

// The hand-over is once per visit to the event, not once per run of the app:
// back on the city map, the next event level's result is handed over again.
TEST_F(ResultTest, TheCityMapEndsTheChefEventsResultHandOver) {
  auto* chefScreen = hostObject->AddComponent<RecordingScreen>();
  chefScreen->stateID = StateID::SuperChefUIState;
  host->states.emplace_back(chefScreen);
  auto* cityMap = hostObject->AddComponent<RecordingScreen>();
  cityMap->stateID = StateID::CitySelectionState;
  host->states.emplace_back(cityMap);
  SetSuperChefMode();
  LightStars(2);
  Enter();
  ASSERT_EQ(recorder->Count("super-chef result"), 1);
  // Set by hand, as no round of that event is played here. It shows that the city map clears both
  // flags and not just the one in use.
  LevelResultState::allowPelbinEventResultScreen = true;

  host->changeState(StateID::AchievementState, true);
  EXPECT_TRUE(LevelResultState::allowSuperChefResultScreen) << "only the city map ends it";

  host->changeState(StateID::CitySelectionState, false);
  EXPECT_FALSE(LevelResultState::allowSuperChefResultScreen);
  EXPECT_FALSE(LevelResultState::allowPelbinEventResultScreen);

  // With the flag cleared, the same mode hands its result over again and the count goes from 1 to
  // 2.
  Enter();
  EXPECT_EQ(recorder->Count("super-chef result"), 2);
}

// --- carnival challenge -----------------------------------------------------------------------

class ResultCarnivalTest : public ResultRewardTest {
 public:
  // Gives street 4 a reward of 100 coins and 20 gems with a factor of 1.5, over a wallet of 1000
  // and 50. The base runs first so that its own setup does not undo these values.
  void SetUp() override {
    ResultRewardTest::SetUp();
    Global::challengeCoinRewarded[4] = 100;
    Global::challengeGemRewarded[4] = 20;
    // Used as a plain factor despite its name: 100 coins become 150, not 101.5.
    Global::carnivalChallengeRewardMultipierInPercent = 1.5f;
    Global::set_challengeCountForAnalytics(3);
    GameManager::set_TC(1000);
    GameManager::set_TG(50);
  }
};

TEST_F(ResultCarnivalTest, AWonTicketRecordsTheCarnivalLevelAndMovesItsPointer) {
  SetCarnivalLevel(4, 3);
  Global::latestChallangeLevelUnlocked[4] = 3;
  LightTicket();

  Enter();

  EXPECT_EQ(result->starAchieved, 1);
  EXPECT_FALSE(result->isLevelFailed);
  EXPECT_TRUE(result->ChallengeResultTicketEnb->activeSelf());
  // The carnival table has 15 slots per street, so level 3 of street 4 is 4 * 15 + 2 = 62.
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[4 * 15 + 2], 1);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[4], 4);
  EXPECT_EQ(GameManager::TC(), 1000);  // no reward before the last level
  EXPECT_EQ(recorder->Count("attempt number"), 0);
  // Wiped and loaded again, so the next check reads the saved ticket and not the one in memory.
  Global::starsAchievedPerChallangeLevel[4 * 15 + 2] = 0;
  Global::LoadChallangeStarsAchievedPerLevel();
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[4 * 15 + 2], 1);  // saved
}

TEST_F(ResultCarnivalTest, ALostTicketRecordsNothing) {
  SetCarnivalLevel(4, 3);
  Global::latestChallangeLevelUnlocked[4] = 3;
  // Lights three stars and no ticket. If the entry read the stars here, the lost level would be
  // recorded as won.
  LightStars(3);  // the coin bar's stars do not count on a ticket level

  Enter();

  EXPECT_EQ(result->starAchieved, 0);
  EXPECT_FALSE(result->ChallengeResultTicketEnb->activeSelf());
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[4 * 15 + 2], 0);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[4], 3);
}

TEST_F(ResultCarnivalTest, TheLastLevelPaysTheRewardTimesTheMultiplierOnce) {
  SetCarnivalLevel(4, 15);
  Global::latestChallangeLevelUnlocked[4] = 15;
  LightTicket();

  Enter();

  // 1000 + 100 * 1.5 = 1150 coins and 50 + 20 * 1.5 = 80 gems.
  EXPECT_EQ(GameManager::TC(), 1150);
  EXPECT_EQ(GameManager::TG(), 80);
  EXPECT_EQ(Global::gcSourced, "150");
  EXPECT_EQ(Global::pcSourced, "30");
  ASSERT_EQ(recorder->sourced.size(), 1u);
  EXPECT_EQ(recorder->sourced[0].type, "Challenge Mode Reward");
  EXPECT_EQ(recorder->sourced[0].name, std::optional<std::string>("Sandwich Street"));
  EXPECT_EQ(recorder->sourced[0].coins, 150.0);
  EXPECT_EQ(recorder->sourced[0].gems, 30.0);
  // The challenge count of 3 set in SetUp, reported as text.
  EXPECT_EQ(Global::pitchID, "3");
  EXPECT_EQ(Global::monetizedGCCollection(), 150);
  EXPECT_EQ(Global::monetizedPCCollection(), 30);
  EXPECT_EQ(RewardEvents(), (std::vector<int>{1, 77}));
  EXPECT_TRUE(Global::isChallangeRewardClaimed[4]);
  EXPECT_TRUE(Global::isChallangeCompleted[4]);
  // Paying also ends the challenge: the street is no longer enabled or unlocked, and the recorded
  // street goes to -1, which stands for none. This is what leaves the second entry below nothing
  // to pay.
  EXPECT_FALSE(Global::isChallengeEnabled[4]);
  EXPECT_FALSE(Global::isChallangeUnlocked[4]);
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_TRUE(Global::levelGamedata.empty());
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[4], 15);  // stops at the track's length
  EXPECT_EQ(recorder->Count("challenge particles"), 1);
  EXPECT_EQ(recorder->Count("challenge week completed"), 1);
  EXPECT_EQ(recorder->Count("conflicts cleared"), 1);
  // No level map is in the street's scene to play the fireworks and lead
  // on from its popup: the exits stay open.
  EXPECT_TRUE(ExitsOpen());

  // The challenge is over once paid: a second entry pays nothing.
  ReEnter();
  EXPECT_EQ(GameManager::TC(), 1150);
  EXPECT_EQ(RewardEvents(), (std::vector<int>{1, 77}));
}

// The player was left on a result screen with every button greyed and
// nothing to lead on when the reward was paid in the street's scene; with a
// level map loaded its fireworks and popup lead on, and the exits wait.
TEST_F(ResultCarnivalTest, TheExitsWaitForTheCarnivalRewardOnlyWhereALevelMapIsLoaded) {
  SetCarnivalLevel(4, 15);
  Global::latestChallangeLevelUnlocked[4] = 15;
  LightTicket();
  // Loaded before Enter, because the entry decides whether to close the exits by whether a level
  // map is there.
  LoadALevelMap();

  Enter();

  EXPECT_EQ(recorder->Count("challenge particles"), 1);
  EXPECT_FALSE(ExitsOpen());
  // ExitsOpen turns false as soon as one exit is closed, so the three are checked one by one as
  // well.
  EXPECT_FALSE(result->resultScreenNextButton->interactable());
  EXPECT_EQ(result->retryButton->sprite(), result->greyButton);
  EXPECT_EQ(result->homeButton->sprite(), result->greyButton);
}

TEST_F(ResultRewardTest, TheExitsWaitForTheSeasonalRewardOnlyWhereALevelMapIsLoaded) {
  SetSeasonalLevel(5, 15);
  // The pointer stands on the last level, so this win completes the event and starts its reward.
  Global::set_LatestSeasonalEventLevelUnlocked(15);
  LightTicket();
  LoadALevelMap();

  Enter();

  EXPECT_EQ(recorder->Count("seasonal particles"), 1);
  EXPECT_FALSE(ExitsOpen());
  EXPECT_EQ(result->homeButton->sprite(), result->greyButton);
}

TEST_F(ResultCarnivalTest, TheLastLevelCompletesTheChallengeStreetNotTheStreetOnScreen) {
  // A stale buy-in left on the street played (4) while the week's challenge
  // is recorded for street 2: the reward is street 2's, and so is the
  // completion the level maps show their reward popup for.
  SetCarnivalLevel(4, 15);
  // Follows SetCarnivalLevel so that street 2 replaces street 4 as the recorded challenge street,
  // while the level played stays in street 4.
  Global::set_cityIDForEnableChallenge(2);
  Global::isChallengeEnabled[2] = true;
  Global::isChallangeUnlocked[2] = true;
  Global::challengeCoinRewarded[2] = 200;
  Global::challengeGemRewarded[2] = 10;
  LightTicket();

  Enter();

  // Street 2's 200 coins times 1.5 make 300. Street 4's reward would have given 1150, so the sum
  // tells which street was paid.
  EXPECT_EQ(GameManager::TC(), 1300);
  EXPECT_TRUE(Global::isChallangeCompleted[2]);
  EXPECT_FALSE(Global::isChallangeCompleted[4]);
  EXPECT_TRUE(Global::isChallangeRewardClaimed[2]);
  EXPECT_FALSE(Global::isChallengeEnabled[2]);
}

TEST_F(ResultCarnivalTest, AFractionalProductIsTruncatedInTheWalletAndKeptInTheAnalyticsText) {
  // 101 * 1.25 = 126.25 can be held exactly in binary, so the text has no rounding noise. The
  // wallet and the collected total drop the fraction and take 126.
  Global::carnivalChallengeRewardMultipierInPercent = 1.25f;
  Global::challengeCoinRewarded[4] = 101;
  SetCarnivalLevel(4, 15);
  LightTicket();

  Enter();

  EXPECT_EQ(GameManager::TC(), 1126);
  EXPECT_EQ(Global::gcSourced, "126.25");
  EXPECT_EQ(Global::monetizedGCCollection(), 126);
}

TEST_F(ResultCarnivalTest, AClaimedRewardIsNotPaidAgain) {
  SetCarnivalLevel(4, 15);
  // Marks the reward as claimed while the challenge is otherwise still on, so this flag alone has
  // to stop the payment.
  Global::isChallangeRewardClaimed[4] = true;
  LightTicket();
  Enter();
  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_TRUE(RewardEvents().empty());
}

TEST_F(ResultCarnivalTest, WithoutARecordedChallengeStreetNoRewardIsPaid) {
  SetCarnivalLevel(4, 15);
  // Set after SetCarnivalLevel to undo the street recorded there; -1 stands for no street.
  Global::set_cityIDForEnableChallenge(-1);
  LightTicket();
  engine::LogCapture log;

  Enter();

  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_TRUE(RewardEvents().empty());
  EXPECT_TRUE(log.Contains("no challenge street recorded"));
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[4 * 15 + 14], 1);  // the level itself still counts
}

TEST_F(ResultCarnivalTest, AStreetWithoutChallengeLevelsNeverCompletesItsChallenge) {
  // A street length of 0 must not make a level pass as the last one. Nothing is paid, and the
  // pointer stays at 3.
  Global::totalChallengeLevelsPerCity[4] = 0;
  SetCarnivalLevel(4, 15);
  Global::latestChallangeLevelUnlocked[4] = 3;
  LightTicket();

  Enter();

  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_FALSE(Global::isChallangeRewardClaimed[4]);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[4], 3);
}

// --- seasonal event -------------------------------------------------------------------------------

TEST_F(ResultRewardTest, AWonSeasonalLevelRecordsItsTicketAndMovesThePointer) {
  SetSeasonalLevel(5, 14);
  Global::set_LatestSeasonalEventLevelUnlocked(14);
  LightTicket();
  GameManager::set_TC(1000);

  Enter();

  EXPECT_EQ(result->starAchieved, 1);
  // The seasonal track is one list for the event with no street offset, so level 14 is index 13
  // although it is played in street 5.
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[13], 1);
  EXPECT_EQ(Global::LatestSeasonalEventLevelUnlocked(), 15);
  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_EQ(Global::latestLevelUnlocked[5], 1);  // the street's own track is not moved
}

TEST_F(ResultRewardTest, TheFifteenthSeasonalLevelPaysTheRewardOnceAndThePointerStaysAtFifteen) {
  SetSeasonalLevel(5, 15);
  Global::set_LatestSeasonalEventLevelUnlocked(15);
  Global::seasonalEventCoinRewarded = 500;
  Global::seasonalEventGemRewarded = 5;
  Global::set_isSeasonalEventEnabled(true);
  GameManager::set_TC(1000);
  GameManager::set_TG(50);
  LightTicket();

  Enter();

  // The pointer stops at the track's length instead of moving to 16.
  EXPECT_EQ(Global::LatestSeasonalEventLevelUnlocked(), 15);
  // The seasonal reward is paid as it stands, with no multiplier: 1000 + 500 coins and 50 + 5
  // gems.
  EXPECT_EQ(GameManager::TC(), 1500);
  EXPECT_EQ(GameManager::TG(), 55);
  ASSERT_EQ(recorder->sourced.size(), 1u);
  EXPECT_EQ(recorder->sourced[0].type, "Seasonal Event Reward");
  EXPECT_EQ(Global::gcSourced, "500");
  EXPECT_EQ(recorder->sourced[0].name, std::optional<std::string>("Oriental Street"));
  // No pitch belongs to this reward, so the field holds the text "null" and not the number of an
  // offer.
  EXPECT_EQ(Global::pitchID, "null");
  EXPECT_EQ(RewardEvents(), std::vector<int>{1});
  EXPECT_TRUE(Global::isSeasonalEventRewardClaimed());
  EXPECT_TRUE(Global::isSeasonalEventCompleted());
  EXPECT_FALSE(Global::isSeasonalEventEnabled());
  EXPECT_EQ(recorder->Count("seasonal reset"), 1);
  EXPECT_EQ(recorder->Count("seasonal particles"), 1);
  EXPECT_TRUE(ExitsOpen()) << "no level map here to lead on";

  ReEnter();
  EXPECT_EQ(GameManager::TC(), 1500);
  EXPECT_EQ(RewardEvents(), std::vector<int>{1});
}

TEST_F(ResultRewardTest, TheSeasonalTrackWinsOverTheCarnivalWhenBothHold) {
  SetCarnivalLevel(4, 15);
  SetSeasonalLevel(4, 3);
  // Set after SetSeasonalLevel, so that the carnival's conditions surely hold as well and the
  // choice between the two tracks is a real one.
  Global::isChallengeEnabled[4] = true;
  Global::isChallangeUnlocked[4] = true;
  CitySelectionState::isPlayButtonClicked = false;
  LightTicket();
  GameManager::set_TC(1000);

  Enter();

  // Level 3 of the seasonal track is index 2. Had the carnival won, its slot 4 * 15 + 14 = 74
  // would be filled and its completion paid.
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[2], 1);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[4 * 15 + 14], 0);
  EXPECT_EQ(GameManager::TC(), 1000);
}

// --- re-entry -----------------------------------------------------------------------------------

TEST_F(ResultTest, AReEntryShowsTheStarsAtOnceAndRunsNoFirstEntryWork) {
  SetNormalLevel(2, 7);
  Global::latestLevelUnlocked[2] = 7;
  LightStars(2);
  Enter();
  EXPECT_EQ(Global::latestLevelUnlocked[2], 8);
  // Hidden by hand, so the stars seen after the return were shown by that entry and not left over
  // from the first.
  for (const auto& star : result->resultScreenStars) star->SetActive(false);
  const int slot = GameManager::levelNumber;
  EXPECT_EQ(SavedStars(slot), 2);
  // Cleared so that the zero counts below speak for the return alone.
  recorder->calls.clear();

  ReEnter();

  EXPECT_FALSE(result->isFirstEntry);
  EXPECT_FALSE(result->isFireAnalytics);
  EXPECT_TRUE(result->isAnimatedOnce);
  // The count stays 2, and the first two stars show at once without any frame being stepped.
  EXPECT_EQ(result->starAchieved, 2);
  EXPECT_TRUE(result->resultScreenStars[0]->activeSelf());
  EXPECT_TRUE(result->resultScreenStars[1]->activeSelf());
  EXPECT_FALSE(result->resultScreenStars[2]->activeSelf());
  EXPECT_EQ(recorder->Count("attempt number"), 0);
  EXPECT_EQ(recorder->Count("next challenge street"), 0);
  EXPECT_EQ(Global::latestLevelUnlocked[2], 8);
  EXPECT_EQ(SavedStars(slot), 2);
}

TEST_F(ResultTest, TheQuestListenerRecordsAMovedQuest) {
  LightStars(1);
  Enter();
  EXPECT_FALSE(result->isQuestPresent);
  // Fires the event the way the quest feature would. The flag turns true because the entry has
  // subscribed to it.
  recorder->questEvent.Invoke(true);
  EXPECT_TRUE(result->isQuestPresent);
}

// --- the order of the entry's calls ---------------------------------------------------------

TEST_F(ResultTest, AWonNormalLevelCallsTheOtherFeaturesInTheEntrysOrder) {
  // Online, because the server time is asked for just with a network, and its place in the order
  // is part of this check.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Writes the signal into the recorder's list, so its place can be compared with the calls made
  // through the contracts.
  auto onPause = [this](const OnPauseNetworkCheckSignal&) { recorder->Note("network check"); };
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me()
      .SubscribeSignal<OnPauseNetworkCheckSignal>(engine::Delegate<const OnPauseNetworkCheckSignal&>(onPause));
  // Level 6 of street 0 with the pointer on it: a first win, which brings in the call after the
  // sixth level and the one for the next challenge street.
  SetNormalLevel(0, 6);
  Global::latestLevelUnlocked[0] = 6;
  LightStars(3);

  Enter();

  const std::vector<std::string> expected = {"network check",  "hide step 16",          "hide step 17",
                                             "attempt number", "daily surfacing",       "after sixth level",
                                             "server time",    "next challenge street", "missions per session off"};
  std::vector<std::string> seen;
  // Keeps the listed notes in the order they came. Other notes are ignored, but a listed call made
  // twice would appear twice and fail the comparison.
  for (const std::string& call : recorder->calls)
    if (std::find(expected.begin(), expected.end(), call) != expected.end()) seen.push_back(call);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(recorder->serverTimeRequests, 1);
}

TEST_F(ResultTest, WithoutANetworkNoServerTimeIsAsked) {
  // Stated outright, so the test does not rest on the network state the fixture or an earlier test
  // leaves behind.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  LightStars(1);
  Enter();
  EXPECT_EQ(recorder->serverTimeRequests, 0);
}

}  // namespace
}  // namespace results_test
