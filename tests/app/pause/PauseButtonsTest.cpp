// The pause screen's buttons by index, with the calls each makes of the
// features around it, in order. Restart (1) and quit (3) are also called by
// the partner daily challenge, the festival popups and the chef events after
// their own confirmation, so their sequences are pinned here call by call.

#include "PauseTestSupport.h"
#include "app/popups/PopUpManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/StreetIds.h"
#include "contracts/events/StreakEvent.h"
#include "engine/core/Log.h"

namespace pause_test {
namespace {

// Where the pause screen ends up after a button.
enum class After { Paused, Level, LevelMap, Settings, LeavingStreet };

// One press of a button: arrange prepares the surroundings, and expected lists the resulting
// journal lines in order, without the screens' "exit" lines.
struct ButtonRow {
  const char* name;
  int index;
  std::function<void(PauseTest&)> arrange;
  Journal expected;
  After after;
  // A press normally gives a tap or a refusal. Both are zero where the press is ignored or another
  // popup takes over, and also for a plain restart.
  int taps;
  int refusals;
};

// The two lines differ only in the replayed value: 1 for restart and quit to the level map, 0 for
// leaving the street.
const char* kTower1 = "tower 0 0 0 result 1 run 7 replayed 1 stage 3";
const char* kTower0 = "tower 0 0 0 result 1 run 7 replayed 0 stage 3";

const ButtonRow kButtonRows[] = {
    // --- 0 resume, 4 back ---
    {"resume", 0, [](PauseTest&) {}, {"enter InGameState"}, After::Level, 1, 0},
    {"back", 4, [](PauseTest&) {}, {"enter InGameState"}, After::Level, 1, 0},
    {"resume taken by a partner popup",
     0,
     [](PauseTest& t) { t.partner->takesBack = true; },
     {"partner back"},
     After::Paused,
     0,
     0},

    // --- 1 restart ---
    {"restart", 1, [](PauseTest&) {}, {"retry", "analytics 168", "firebase 255", kTower1}, After::Paused, 0, 0},
    {"restart with a tutorial step shown",
     1,
     [](PauseTest& t) {
       t.tutorial->playing = true;
       // The same number comes back in "hide step 67", so the step that is showing is the one
       // hidden, and this happens before the retry.
       t.tutorial->current = 67;
     },
     {"hide step 67", "retry", "analytics 168", "firebase 255", kTower1},
     After::Paused,
     0,
     0},
    {"restart asks the partner first",
     1,
     [](PauseTest& t) {
       // Neither restartAsked nor quitAsked is set yet, so the popup is the only call and nothing
       // of the restart itself has run.
       t.partnerManager->unlocked = true;
       t.partnerManager->withdrawn = true;
     },
     {"partner popup 1"},
     After::Paused,
     0,
     0},
    {"restart confirmed by the partner",
     1,
     [](PauseTest& t) {
       t.partnerManager->unlocked = true;
       t.partnerManager->withdrawn = true;
       // The mark that the question was already put. With it set, the sequence is the same as for
       // a plain restart.
       t.partnerManager->restartAsked = true;
     },
     {"retry", "analytics 168", "firebase 255", kTower1},
     After::Paused,
     0,
     0},
    {"restart with a lost streak",
     1,
     [](PauseTest& t) {
       // Both values are set, and the restart stops at the streak's popup. What happens when that
       // popup reports back is covered by a separate test below.
       t.streak->state = contracts::StreakEventState::Running;
       t.streak->status = contracts::StreakStatus::Lost;
     },
     {"streak popup 0"},
     After::Paused,
     0,
     0},
    {"restart in super-chef mode",
     1,
     [](PauseTest&) { Global::isSuperChefGameMode = true; },
     {"super-chef restart popup"},
     After::Paused,
     1,
     0},
    {"restart in Pelbin mode",
     1,
     [](PauseTest&) { Global::isPelbinEventGameMode = true; },
     {"pelbin restart popup"},
     After::Paused,
     1,
     0},
    {"restart of a challenge level",
     1,
     [](PauseTest&) { Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = true; },
     {"retry", "analytics 168", "firebase 256", kTower1},
     After::Paused,
     0,
     0},
    {"restart with the tower not tracking",
     1,
     [](PauseTest& t) { t.tower->canTrack = false; },
     {"retry", "analytics 168", "firebase 255"},
     After::Paused,
     0,
     0},

    // --- 2 settings ---
    {"settings", 2, [](PauseTest&) {}, {"settings open"}, After::Settings, 1, 0},
    {"settings in the demo level",
     2,
     [](PauseTest&) { ServerDataHandler::set_OpenDemoLevel(true); },
     {},
     After::Paused,
     0,
     1},

    // --- 3 quit to the level map ---
    {"quit",
     3,
     [](PauseTest&) {},
     {"quest notification false", "clear customers", "reset coin label", "analytics 69", "analytics 168",
      "firebase 255", "level complete report", kTower1, "enter LevelSelectionState"},
     After::LevelMap,
     1,
     0},
    {"quit asks the partner first",
     3,
     [](PauseTest& t) {
       // The list lacks "quest notification false", which the demo and super-chef quits do
       // contain. So the partner is asked before quitting changes anything.
       t.partnerManager->unlocked = true;
       t.partnerManager->withdrawn = true;
     },
     {"partner popup 1"},
     After::Paused,
     0,
     0},
    {"quit in the demo level",
     3,
     [](PauseTest&) { ServerDataHandler::set_OpenDemoLevel(true); },
     {"quest notification false"},
     After::Paused,
     0,
     1},
    {"quit in super-chef mode stays on the pause screen",
     3,
     [](PauseTest&) { Global::isSuperChefGameMode = true; },
     {"quest notification false", "super-chef quit popup"},
     After::Paused,
     1,
     0},
    {"quit on the festival street: no attempt event",
     3,
     [](PauseTest&) { Global::cityID = 24; },
     {"quest notification false", "clear customers", "reset coin label", "analytics 168", "firebase 255",
      "level complete report", kTower1, "enter LevelSelectionState"},
     After::LevelMap,
     1,
     0},
    {"quit a challenge level",
     3,
     [](PauseTest&) { Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = true; },
     {"quest notification false", "clear customers", "reset coin label", "analytics 78", "analytics 168",
      "firebase 256", kTower1, "enter LevelSelectionState"},
     After::LevelMap,
     1,
     0},
    {"quit a challenge street's level started from the play button",
     3,
     [](PauseTest& t) {
       Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = true;
       // Undoes the challenge treatment: although the challenge flags are set, the sequence is
       // that of a plain quit, with 69, 255 and the level complete report. Without this flag the
       // row above expects 78, 256 and no report.
       t.cityMap->playButton = true;
     },
     {"quest notification false", "clear customers", "reset coin label", "analytics 69", "analytics 168",
      "firebase 255", "level complete report", kTower1, "enter LevelSelectionState"},
     After::LevelMap,
     1,
     0},
    {"quit a seasonal level",
     3,
     [](PauseTest& t) {
       // A seasonal level is a mix: 78 as for a challenge, but still 255 and the level complete
       // report as for an ordinary level.
       t.seasonal->running = true;
       t.seasonal->clicked = 1;
     },
     {"quest notification false", "clear customers", "reset coin label", "analytics 78", "analytics 168",
      "firebase 255", "level complete report", kTower1, "enter LevelSelectionState"},
     After::LevelMap,
     1,
     0},

    // --- 5 leave the street ---
    {"leave",
     5,
     [](PauseTest&) {},
     {"analytics 69", "analytics 168", "firebase 255", "level complete report", kTower0},
     After::LeavingStreet,
     1,
     0},
    {"leave the taco street",
     5,
     [](PauseTest&) { Global::cityID = 16; },
     {"analytics 69", "analytics 168", "firebase 255", "level complete report", "taco kitchen reset", kTower0},
     After::LeavingStreet,
     1,
     0},
    {"leave the festival street",
     5,
     [](PauseTest&) { Global::cityID = 24; },
     {"analytics 168", "firebase 255", "level complete report", "festival kitchen reset", kTower0},
     After::LeavingStreet,
     1,
     0},
    {"leave during the star haul",
     5,
     [](PauseTest& t) { t.stars->timer = true; },
     {"analytics 69", "analytics 168", "firebase 256", kTower0},
     After::LeavingStreet,
     1,
     0},
    {"leave in the demo level",
     5,
     [](PauseTest&) { ServerDataHandler::set_OpenDemoLevel(true); },
     {},
     After::Paused,
     0,
     1},
    {"leave in Pelbin mode",
     5,
     [](PauseTest&) { Global::isPelbinEventGameMode = true; },
     {"pelbin quit popup"},
     After::Paused,
     1,
     0},

    // --- indexes without a button ---
    {"index 6", 6, [](PauseTest&) {}, {}, After::Paused, 0, 0},
    {"index -1", -1, [](PauseTest&) {}, {}, After::Paused, 0, 0},
};

// Lets GoogleTest print the row by its name in a failure message.
void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }

class PauseButtonsTest : public PauseTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(PauseButtonsTest, EachIndexMakesItsCallsInOrder) {
  const ButtonRow& row = GetParam();
  EnterPause();
  // Done after the pause is entered, so flags such as a game mode affect the button alone and not
  // the entry.
  row.arrange(*this);

  pause->OnClickPauseScreenEvents(row.index);

  Journal calls;
  // Only lines that start with "exit " are dropped, because the search is limited to position 0. A
  // line such as "festival exit popup false" would stay.
  for (const std::string& e : journal)
    if (e.rfind("exit ", 0) != 0) calls.push_back(e);
  // The whole list is compared, so an added, missing or swapped call fails the row.
  EXPECT_EQ(calls, row.expected);
  EXPECT_EQ(Taps(), row.taps);
  EXPECT_EQ(Refusals(), row.refusals);

  switch (row.after) {
    case After::Paused:
    // Settings open on top of the pause without a change of menu state, so both outcomes share
    // this check and the differences are tested after the switch.
    case After::Settings:
      EXPECT_EQ(Current(), StateID::PauseMenuState);
      break;
    case After::Level:
      EXPECT_EQ(Current(), StateID::InGameState);
      break;
    case After::LevelMap:
      EXPECT_EQ(Current(), StateID::LevelSelectionState);
      break;
    case After::LeavingStreet:
      // Leaving has not changed the menu state at this point. The shown cloud object and the
      // blocked back key are the signs that it is under way.
      EXPECT_EQ(Current(), StateID::PauseMenuState);
      EXPECT_TRUE(Shown(host->cloudObject));
      EXPECT_TRUE(MenuSystem::isBackDisabled);
      break;
  }
  // Opening the settings hides the pause view but keeps the level paused.
  if (row.after == After::Settings) {
    EXPECT_FALSE(Shown(pauseView));
    EXPECT_TRUE(PauseMenuState::isGamePause);
  }
}

INSTANTIATE_TEST_SUITE_P(Indexes, PauseButtonsTest, ::testing::ValuesIn(kButtonRows),
                         [](const ::testing::TestParamInfo<ButtonRow>& param) {
                           // Same conversion as for the back key rows: "index -1" becomes
                           // "index__1", which stays different from "index_6".
                           std::string name;
                           for (const char* c = param.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(PauseTest, RestartEndsThePauseAndLocksTheButtons) {
  EnterPause();
  pause->OnClickPauseScreenEvents(PauseMenuState::kRestart);
  // The pause flag is cleared although the menu state remains PauseMenuState, as the last check of
  // this test shows. The two must not be taken for the same thing.
  EXPECT_FALSE(PauseMenuState::isGamePause);
  EXPECT_FALSE(Shown(pauseView));
  EXPECT_FALSE(pauseParent->activeSelf());
  EXPECT_TRUE(pause->isMenuButtonClicked);

  journal.clear();
  // Journal and sounds are both emptied, so a single call or tap from the presses below would be
  // seen.
  ClearSounds();
  // Runs through all six button indexes on the same locked screen, then the back key. None may
  // act, or a second restart or quit could begin while the first is in progress.
  for (int index = 0; index <= 5; ++index) pause->OnClickPauseScreenEvents(index);
  pause->OnBack();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Taps(), 0);
  EXPECT_EQ(Current(), StateID::PauseMenuState);
}

TEST_F(PauseTest, QuitLeavesTheLevelViewAndResetsItsAnalyticsForTheLevelMap) {
  Global::set_totalXPEarned(900);
  Global::totalXPAtLevelStart = 150;
  Global::earnedXP = 40;  // left there by an earlier leave: not the level's start
  Global::earnedStars = 2;
  // A value other than "0" is set first, so the reset checked below is a real change. The two
  // stars above serve the same end.
  Global::gcSourced = "35";
  ListedEffect();
  EnterPause();
  // Created after the pause is entered, so the captured text comes from the quit and not from the
  // setup.
  engine::LogCapture log;

  pause->OnClickPauseScreenEvents(PauseMenuState::kQuit);

  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(PauseMenuState::isGamePause);
  EXPECT_FALSE(pause->isMenuButtonClicked);  // quitting to the map keeps the buttons
  EXPECT_FALSE(Shown(levelHud));
  EXPECT_FALSE(levelHud->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(levelView));
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());
  EXPECT_EQ(Global::previousSceneName, "City4");
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_EQ(Global::gcSourced, "0");
  EXPECT_EQ(Global::pcSourced, "0");
  // Comparing the whole vector checks two things: that one report was sent, and that its coin
  // value is 0.
  EXPECT_EQ(analytics->levelCompleteCoins, std::vector<double>{0.0});
  // Total minus the value at the level's start: 900 - 150 = 750. Had the leftover 40 been used as
  // the start, the result would be 860.
  EXPECT_EQ(Global::earnedXP, 750);
  EXPECT_EQ(Global::earnedStars, 0);
  EXPECT_EQ(Global::levelResultValue, Global::LevelResultValue::Abandon);
  EXPECT_EQ(Global::coinsEarned_LevelResult, 120);
  // The number at the end differs by path: quitting logs 4 and leaving the street logs 3.
  EXPECT_TRUE(log.Contains("<color=cyan> [VIZ] Level Abandoned 4"));
}

TEST_F(PauseTest, LeaveSetsTheStreetExitFlagsAndLocksTheButtons) {
  EnterPause();
  engine::LogCapture log;
  pause->OnClickPauseScreenEvents(PauseMenuState::kLeaveStreet);
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_FALSE(PauseMenuState::isGamePause);
  // Unlike quitting to the level map, leaving keeps the buttons locked, so no second choice can be
  // made while the street is being left.
  EXPECT_TRUE(pause->isMenuButtonClicked);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(log.Contains("<color=cyan> [VIZ] Level Abandoned 3"));
}

TEST_F(PauseTest, AbandonReportsOfLimitedLevelsFillTheEventFields) {
  struct Row {
    const char* name;
    std::function<void(PauseTest&)> arrange;
    Global::LimitedTypeEventName event;
    int milestone;
    // Rows with a challenge expect the challenge level number plus one. The star haul row expects
    // the analytics level number unchanged: 12 gives 12.
    int level;
  };
  const std::vector<Row> rows = {
      {"challenge level: the challenge level number plus one",
       [](PauseTest&) { Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = true; },
       Global::LimitedTypeEventName::Carnival, 0, 5},
      {"challenge level wins over a running star haul",
       [](PauseTest& t) {
         Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = true;
         // Both kinds of limited event apply at once. The row expects Carnival with milestone 0,
         // so the star haul contributes nothing.
         t.stars->timer = true;
       },
       Global::LimitedTypeEventName::Carnival, 0, 5},
      {"star haul with two milestones collected",
       [](PauseTest& t) {
         t.stars->timer = true;
         t.stars->milestonesCollected = 2;
         Global::set_levelNoForAnalytics(12);
       },
       Global::LimitedTypeEventName::StarHaul, 2, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so whatever an earlier row may have switched on is put back
    // before the next is arranged.
    Global::isChallengeEnabled[3] = Global::isChallangeUnlocked[3] = false;
    stars->timer = false;
    stars->milestonesCollected = 0;
    // No row expects this value, so a match below proves that the restart wrote the field.
    Global::limitedTypeEventName = Global::LimitedTypeEventName::SuperChef;
    // The restart of the previous row locked the buttons. Without this line the press in the next
    // row would be ignored.
    pause->isMenuButtonClicked = false;
    row.arrange(*this);
    EnterPause();

    pause->OnClickPauseScreenEvents(PauseMenuState::kRestart);

    EXPECT_TRUE(Journaled("firebase 256"));
    // The two event numbers exclude each other: a limited level is reported with 256 in place of
    // 255, not in addition to it.
    EXPECT_FALSE(Journaled("firebase 255"));
    EXPECT_EQ(Global::limitedTypeEventName, row.event);
    EXPECT_EQ(Global::event_status, std::optional<std::string>("Playing_Level_Abandon"));
    EXPECT_EQ(Global::mileStone_cleared, row.milestone);
    EXPECT_EQ(Global::event_result, "null");
    EXPECT_EQ(Global::firebase_analytics_level, row.level);
  }
}

TEST_F(PauseTest, TheLostStreakScreenRestartsTheLevelOnlyWhenItReportsDone) {
  streak->state = contracts::StreakEventState::Running;
  streak->status = contracts::StreakStatus::Lost;
  // Switched on first, so that finding it off after the press shows that the restart cleared it.
  PopUpManager::set_IsStreakEventPopupEnableForUser(true);
  EnterPause();
  pause->OnClickPauseScreenEvents(PauseMenuState::kRestart);
  EXPECT_FALSE(PopUpManager::IsStreakEventPopupEnableForUser());
  EXPECT_FALSE(Journaled("retry"));
  // Stops the test when no callback was handed over, because calling an empty std::function below
  // would throw.
  ASSERT_TRUE(streak->done);

  streak->status = contracts::StreakStatus::Restore;  // the screen restored the streak
  streak->done();
  EXPECT_TRUE(Journaled("retry"));
  // The restart run through the callback locks the buttons just as a direct one does.
  EXPECT_TRUE(pause->isMenuButtonClicked);
}

TEST_F(PauseTest, ThePartnerConfirmationAsksOnceThenLetsTheSameIndexThrough) {
  partnerManager->unlocked = true;
  partnerManager->withdrawn = true;
  EnterPause();
  pause->OnClickPauseScreenEvents(PauseMenuState::kQuit);
  EXPECT_TRUE(partnerManager->quitAsked);
  // Each choice has its own mark, so having asked about quitting does not let a later restart
  // through unasked.
  EXPECT_FALSE(partnerManager->restartAsked);
  EXPECT_EQ(Current(), StateID::PauseMenuState);

  // The partner's view calls back once the player has decided.
  pause->OnClickPauseScreenEvents(PauseMenuState::kQuit);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

TEST_F(PauseTest, ResumePlaysTheStreetsLoopOnlyWhenTheLevelResumes) {
  struct Row {
    const char* name;
    int street;
    bool refused;
    // Expected number of plays of the two loops, grill and broth pot. Streets other than these two
    // expect none.
    int grill;
    int broth;
  };
  for (const Row& row : {Row{"barbecue street", 6, false, 1, 0}, Row{"ramen street", 15, false, 0, 1},
                         Row{"other street", 3, false, 0, 0}, Row{"barbecue, resume refused", 6, true, 0, 0}}) {
    SCOPED_TRACE(row.name);
    Global::cityID = row.street;
    // With both chef events refusing, the resume is held back, so the last row stays on the pause
    // screen. It uses the same street as the first row, which shows that the sound depends on the
    // resume and not on the street alone.
    superChef->allowsLeaving = pelbin->allowsLeaving = !row.refused;
    EnterPause();
    pause->OnClickPauseScreenEvents(PauseMenuState::kResume);
    EXPECT_EQ(Plays(SoundState::SFX_BBQ_BG), row.grill);
    EXPECT_EQ(Plays(SoundState::SFX_BROTHPOT_HEATING), row.broth);
    // A refused resume leaves the pause entered. Exiting by hand clears up after such a row, so
    // that rows can be reordered or added behind it.
    if (Current() == StateID::PauseMenuState) pause->OnExit();
  }
}

TEST_F(PauseTest, TheFestivalButtonsOpenTheFestivalsConfirmations) {
  // The festival's own buttons are tested on its street.
  Global::cityID = contracts::kFestivalStreet;
  EnterPause();
  pause->RVFExitOption();
  pause->RVFRestartOption();
  // Here the journal is compared without a filter, so entering the pause must leave no line in it.
  // Each button opens a confirmation and does nothing more: no retry, analytics or change of
  // screen follows yet.
  EXPECT_EQ(journal, (Journal{"festival exit popup false", "festival restart popup"}));
  EXPECT_EQ(Taps(), 2);
  EXPECT_EQ(Current(), StateID::PauseMenuState);
}

}  // namespace
}  // namespace pause_test
