// The level start: the labels and counters of the first frame, the goal
// popup's timeline (game-time waits around a real-time stay), the start of
// play with each street's start-up, the attempt count per mode and the first
// play on a street.

#include <gtest/gtest.h>

#include <functional>

#include "InGameTestSupport.h"
#include "contracts/events/Festival.h"
#include "contracts/events/StreakEvent.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"

namespace ingame_test {
namespace {

// Frames of kFrame from the entry: Start runs in frame 1 (t = 0.125); the
// goals show in frame 5 (0.5 s later), celebrate in frame 7 (0.2 s), get
// their hide trigger at the end of frame 22 (2 s of real time counted from
// frame 7) and play starts in frame 25 (0.3 s later).
constexpr int kGoalsShown = 5;
// The goal popup's 0.2 s wait needs two frames of 0.125 s, because one frame falls short, so the
// celebration comes 2 frames after frame 5.
constexpr int kCelebrating = 7;
// The real-time stay counts frame 7 itself: frames 7 to 22 are 16 frames, and 16 * 0.125 s makes
// the 2 s.
constexpr int kHideTrigger = 22;
// 0.3 s does not divide evenly into frames: two give 0.25 s, so the third one ends the wait, 22 +
// 3 = 25. Change kFrame or one of the waits and these constants must be worked out again.
constexpr int kPlayStarts = 25;

// Shared ground for the level start tests. It adds a frame counter to the common scene, so a test
// names the absolute frame it wants, counted from the entry, instead of adding up steps. Tests
// that loop over rows call TearDown and SetUp by hand on this same object, so a value kept here
// lives on between rows unless it is reset.
class LevelStartTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the level record is written into the state it prepares.
    InGameTest::SetUp();
    // Street 3, level 2, with 4 customers, 90 seconds and a goal of 120. The label checks below
    // read these numbers back as "Level 2", "4", "01:30" and "120".
    WriteLevel(3, 2, 4, 90, 120);
  }
  // Steps until the given frame after the entry.
  void StepTo(int frame) {
    // Only the difference is stepped: after StepTo(5), StepTo(7) runs two frames. Targets
    // therefore have to rise within one entry.
    Step(frame - frames_, kFrame);
    frames_ = frame;
  }
  // Enters through the fixture and restarts the count, so that frame 1 is again the one in which
  // Start runs, also when a test enters a second time after a rebuild.
  void EnterLevel() {
    Enter();
    frames_ = 0;
  }
  // Both halves are needed. The overlay is also off between the entry and frame 1, before Start
  // has put it up, and at that point only the inactive customer handler tells that play has not
  // begun.
  bool PlayStarted() const { return !screen->bgOverlay->activeSelf() && screen->customerHandler->activeSelf(); }

  // The last frame reached since the entry; StepTo measures from it.
  int frames_ = 0;
};

// Checks the state before and after the one frame that runs Start. The overlay is still off right
// after the entry, which shows that Start and not the entry puts it up.
TEST_F(LevelStartTest, TheFirstFrameLabelsTheLevelAndPutsUpTheOverlay) {
  EnterLevel();
  EXPECT_FALSE(screen->bgOverlay->activeSelf());
  StepTo(1);
  EXPECT_TRUE(screen->bgOverlay->activeSelf());
  EXPECT_TRUE(Journaled("missions level true"));
  EXPECT_EQ(screen->levelNoText->text(), "Level 2");
  EXPECT_EQ(screen->levelGoalText->text(), "120");
  EXPECT_EQ(screen->totalCustomerRemainingLabel->text(), "4");
  EXPECT_EQ(screen->remainingTimeLabel->text(), "01:30");
  EXPECT_FALSE(Shown(screen->levelGoalDisplay)) << "the goals wait";
  // The curtain object's parent stays off because nothing here sets MenuSystem::isBackDisabled;
  // the cloud curtain test further down sets it and sees the parent switched on.
  EXPECT_FALSE(host->cloudObject->parentObject()->activeSelf()) << "no curtain to open";
}

// As the goals hide and play starts, the barbecue street's grill and the
// ramen street's broth pot start their loops; a street without one stays quiet.
TEST_F(LevelStartTest, TheBarbecueAndRamenStreetsStartTheirOwnLoopAsPlayStarts) {
  const struct {
    int street;
    bool grill;
    bool broth;
  } rows[] = {{3, false, false}, {6, true, false}, {15, false, true}, {0, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE("street " + std::to_string(row.street));
    // The first row uses the scene that the framework's own SetUp has just built. The later rows
    // need a new one, or the sounds counted for the row before would still be in Plays.
    if (row.street != 3) {
      TearDown();
      SetUp();
    }
    Global::cityID = row.street;
    // The record has to be written again for the row's street, because SetUp wrote it for street 3
    // only.
    WriteLevel(row.street, 2, 4, 90, 120);
    EnterLevel();
    StepTo(kPlayStarts);
    // Asks only whether the loop was started, not how often, and checks both loops on each street,
    // so a grill heard on the ramen street fails as well.
    EXPECT_EQ(Plays(SoundState::SFX_BBQ_BG) > 0, row.grill);
    EXPECT_EQ(Plays(SoundState::SFX_BROTHPOT_HEATING) > 0, row.broth);
  }
}

// Walks the whole timeline, checking the frame before and the frame of most changes, so that a
// wait one frame too short or too long shows up.
TEST_F(LevelStartTest, TheGoalTimelineRunsOnGameTimeAroundARealTimeStay) {
  EnterLevel();
  StepTo(kGoalsShown - 1);
  EXPECT_FALSE(Shown(screen->levelGoalDisplay));
  StepTo(kGoalsShown);
  EXPECT_TRUE(Shown(screen->levelGoalDisplay));
  EXPECT_TRUE(Journaled("analytics 165"));
  EXPECT_EQ(Plays(SoundState::SFX_GAME_START), 1);
  // The figure still idles when the popup appears; the celebration is a separate step after the
  // 0.2 s wait.
  EXPECT_EQ(StateOf(screen->levelGoalPizzaGirl.get()), "Idle");
  StepTo(kCelebrating);
  EXPECT_EQ(StateOf(screen->levelGoalPizzaGirl.get()), "IsCelebrate");
  StepTo(kHideTrigger - 1);
  // By frame 21 the stay has counted 15 frames, 15 * 0.125 = 1.875 s, just under the 2 s at which
  // it ends.
  EXPECT_GT(screen->counter, 1.8f);
  StepTo(kHideTrigger);
  EXPECT_EQ(screen->counter, 0.0f) << "reset with the hide trigger";
  StepTo(kHideTrigger + 1);
  // The trigger is set at the end of frame 22, so the animator's new state can be seen one frame
  // later. The popup itself stays shown until play starts.
  EXPECT_EQ(StateOf(goalAnimator), "disable");
  EXPECT_TRUE(Shown(screen->levelGoalDisplay));
  StepTo(kPlayStarts - 1);
  EXPECT_FALSE(PlayStarted());
  StepTo(kPlayStarts);
  EXPECT_TRUE(PlayStarted());
  EXPECT_FALSE(Shown(screen->levelGoalDisplay));
  EXPECT_TRUE(screen->gameManager->activeSelf());
  EXPECT_TRUE(Journaled("main drink"));
  // DisplayLevelGoals runs twice in a start, once to show and once to hide, and the showing run
  // alone reports to analytics.
  EXPECT_EQ(Count("analytics 165"), 1) << "the hiding run sends nothing";
}

// Switches the time scale on and off around each wait to tell the two clocks apart. A wait on game
// time must make no progress at scale 0, however many frames pass, while the stay must end all the
// same.
TEST_F(LevelStartTest, AtTimeScaleZeroTheGameTimeWaitsStallButTheStayRunsOut) {
  engine::Time::set_timeScale(0.0f);
  EnterLevel();
  // 40 frames are 5 s of real time, ten times the goal wait, yet no game time has passed.
  StepTo(40);
  EXPECT_TRUE(screen->bgOverlay->activeSelf()) << "the level was prepared";
  EXPECT_FALSE(Shown(screen->levelGoalDisplay)) << "the 0.5 s goal wait stalls";

  engine::Time::set_timeScale(1.0f);
  // Four frames at normal speed are exactly the 0.5 s that was still owed in full, so the goals
  // show in frame 44.
  StepTo(44);
  EXPECT_TRUE(Shown(screen->levelGoalDisplay));
  engine::Time::set_timeScale(0.0f);
  StepTo(60);
  EXPECT_EQ(StateOf(screen->levelGoalPizzaGirl.get()), "Idle") << "the 0.2 s wait stalls too";

  engine::Time::set_timeScale(1.0f);
  // Two frames give 0.25 s, enough for the 0.2 s wait. From here on the stay is counting.
  StepTo(62);
  EXPECT_EQ(StateOf(screen->levelGoalPizzaGirl.get()), "IsCelebrate");
  // A popup that pauses the game does not hold the goals up: the stay counts real time.
  engine::Time::set_timeScale(0.0f);
  // 16 frames of 0.125 s are the full 2 s of the stay. The counter going back to 0 marks its end,
  // as in the timeline test.
  StepTo(62 + 16);
  EXPECT_EQ(screen->counter, 0.0f);
  StepTo(100);
  EXPECT_EQ(StateOf(goalAnimator), "disable");
  EXPECT_FALSE(PlayStarted()) << "the 0.3 s hide wait is game time";

  engine::Time::set_timeScale(1.0f);
  // Two frames of game time make 0.25 s, still short of the 0.3 s hide wait; the third one, frame
  // 103, brings 0.375 s and starts play.
  StepTo(102);
  EXPECT_FALSE(PlayStarted());
  StepTo(103);
  EXPECT_TRUE(PlayStarted());
}

// With the curtain up, the goals wait 3 s instead of 0.5 s: 24 frames after Start in frame 1, so
// frame 25. It equals kPlayStarts by coincidence only; here the goals have just appeared and play
// is still to come.
TEST_F(LevelStartTest, BehindACloudCurtainTheCurtainOpensAfterHalfASecondAndTheGoalsAfterThree) {
  // This flag decides on the curtain, so it must be set before the entry.
  MenuSystem::isBackDisabled = true;
  EnterLevel();
  StepTo(1);
  EXPECT_TRUE(host->cloudObject->parentObject()->activeSelf());
  StepTo(4);
  EXPECT_EQ(Plays(SoundState::SFX_CLOUD_WOOSH), 0);
  StepTo(5);
  EXPECT_EQ(Plays(SoundState::SFX_CLOUD_WOOSH), 1) << "SceneDisplay, 0.5 s after Start";
  StepTo(24);
  EXPECT_FALSE(Shown(screen->levelGoalDisplay));
  StepTo(25);
  EXPECT_TRUE(Shown(screen->levelGoalDisplay));
}

// One row for each way to enter a level. The modes keep their level numbers in different places,
// and each row gives its own source a number of its own, so a label read from the wrong source
// shows a wrong number.
TEST_F(LevelStartTest, TheLevelLabelFollowsTheMode) {
  const struct {
    const char* name;
    // Takes the fixture as an argument because it runs after the rebuild and must reach the new
    // fakes, such as festival and events.
    std::function<void(InGameTest&)> arrange;
    const char* label;
    // Whether the text is expected in pelbinLevelNoText instead of the usual label.
    bool pelbinLabel;
  } rows[] = {
      {"normal level", [](InGameTest&) {}, "Level 2", false},
      {"demo level", [](InGameTest&) { engine::PlayerPrefs::SetInt("OpenDemoLevel", 1); }, "Tutorial", false},
      {"the demo level on the festival street",
       [](InGameTest&) {
         // The demo flag wins over the street's own numbering: on street 24 the label still reads
         // "Tutorial".
         engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
         Global::cityID = 24;
       },
       "Tutorial", false},
      {"festival street",
       [](InGameTest& t) {
         Global::cityID = 24;
         // On street 24 the number comes from the festival service and not from the level record,
         // which says 2.
         t.festival->level = 3;
       },
       "Level 3", false},
      {"challenge",
       [](InGameTest&) {
         // A challenge needs both marks for the street being played, enabled and unlocked.
         Global::isChallengeEnabled[3] = true;
         Global::isChallangeUnlocked[3] = true;
         Global::challangeLevelNumber = 7;
       },
       "Level 7", false},
      {"seasonal event",
       [](InGameTest& t) {
         t.events->participated = true;
         t.events->running = true;
         t.events->clicked = 1;
         Global::seasonalEventLevelNo = 4;
       },
       "Level 4", false},
      {"super-chef",
       [](InGameTest&) {
         Global::isSuperChefGameMode = true;
         Global::set_superChefLevelNo(9);
       },
       "Level 9", false},
      {"Pelbin",
       [](InGameTest&) {
         Global::isPelbinEventGameMode = true;
         Global::set_PelbinEventLevelNo(5);
       },
       "Level 5", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The modes are set through globals and services, so the scene is rebuilt before each row;
    // otherwise a mode switched on by one row would carry over into the next.
    TearDown();
    SetUp();
    row.arrange(*this);
    EnterLevel();
    StepTo(1);
    EXPECT_EQ((row.pelbinLabel ? screen->pelbinLevelNoText : screen->levelNoText)->text(), row.label);
  }
}

// The language is set in both places, the saved choice and the localization, before the entry,
// because the label is made in the first frame.
TEST_F(LevelStartTest, InArabicTheLabelIsShapedAndMovesToTheRight) {
  Global::set_oldLanguageSelected("Arabic");
  Localization::set_language("Arabic");
  EnterLevel();
  StepTo(1);
  // The expected text is built from the localized word and then passed through the same shaping
  // call, so the test does not depend on how the word is translated.
  const std::string plain = Localization::Get("level") + " 2";
  EXPECT_EQ(screen->levelNoText->text(), Localization::ArabicFix(plain, false));
  EXPECT_EQ(screen->levelNoText->alignment(), engine::ui::TextAnchor::MiddleRight);
}

// In the demo level the goal amount gives way to the first child of the goal text. The coin, the
// pause button and the mission button are hidden, and the box is resized and moved to fit.
TEST_F(LevelStartTest, TheDemoLevelRearrangesTheGoalBox) {
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  EnterLevel();
  StepTo(1);
  EXPECT_EQ(screen->levelGoalText->text(), "");
  EXPECT_TRUE(screen->levelGoalText->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(screen->coinImgFromLevelGoal->activeSelf());
  EXPECT_FALSE(screen->pauseBtn->activeSelf());
  EXPECT_FALSE(screen->missionButton->activeSelf());
  auto* box = screen->targetObjFromLevelGoal->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(box->sizeDelta(), (engine::Vector2{330.0f, 56.0f}));
  EXPECT_EQ(box->anchoredPosition(), (engine::Vector2{0.0f, -40.0f}));
}

// In the chef modes the amount is left empty and a separate goal object takes over, with the
// number of lives written into its text.
TEST_F(LevelStartTest, TheChefModesShowTheirLivesAndResetTheirStrikes) {
  // The super-chef fake must be in the scene before the entry: the 7 lives in the text, the strike
  // reset and the chef HUD call all go through it.
  AddSuperChef();
  superChef->lives = 7;
  Global::isSuperChefGameMode = true;
  EnterLevel();
  StepTo(1);
  EXPECT_EQ(screen->levelGoalText->text(), "");
  EXPECT_TRUE(screen->superChefGoalObj->activeSelf());
  EXPECT_FALSE(screen->normalGoalCoinObj->activeSelf());
  EXPECT_EQ(screen->superChefGoalObj->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text(),
            "Earn likes. You have 7 lives");
  EXPECT_TRUE(Journaled("super-chef strikes reset"));
  // The chef HUD receives the same time text as the normal label, so the expected entry is put
  // together from that label.
  EXPECT_TRUE(Journaled("chef hud " + screen->remainingTimeLabel->text()));
}

// A level record without a time is refused as unplayable (it used to start
// and be lost on its first frame), and says why.
TEST_F(LevelStartTest, ALevelWithoutTimeIsRefusedWithItsReason) {
  // The capture starts before the entry so that it sees an error logged during the first frame.
  engine::LogCapture log;
  // Replaces the record from SetUp; -1 stands in the field for the level's seconds.
  WriteLevel(3, 2, 4, -1, 120);
  EnterLevel();
  StepTo(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "a level needs at least one customer and one second"));
}

// The label step takes a festival life on street 24, and here that call throws. The exception must
// be caught and logged, and the rest of the start must go on: the counters go back to zero and the
// goals appear on time.
TEST_F(LevelStartTest, AFailureInTheLabelsStillResetsTheCountersAndShowsTheGoals) {
  struct ThrowingFestival : FakeFestival {
    void LoseLifeEnergy() override { throw std::runtime_error("life service down"); }
  };
  auto failing = Add<ThrowingFestival>();
  // Puts the throwing service in the place of the fixture's own before the entry. Street 24 is
  // needed as well, since that is where the start takes a life.
  Serve<contracts::Festival>(failing);
  Global::cityID = 24;
  // The counters get values other than zero first, so that the reset can be seen.
  Global::isCustomerLost = true;
  Global::noOfCoffeeServedIn5Seconds = 3;
  Global::set_NoOfIceCreamIn10Seconds(2);
  Global::noOfCustomersGaveTipInALevel = 5;  // the customer table's, not the level start's
  engine::LogCapture log;
  EnterLevel();
  StepTo(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Exception:  life service down"));
  EXPECT_FALSE(Global::isCustomerLost);
  EXPECT_EQ(Global::noOfCoffeeServedIn5Seconds, 0);
  EXPECT_EQ(Global::NoOfIceCreamIn10Seconds(), 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 5);
  StepTo(kGoalsShown);
  EXPECT_TRUE(Shown(screen->levelGoalDisplay));
}

// The saved timed counters are reset at every start, but a new profile's
// missing keys already read 0: they stay unstored until something is counted.
TEST_F(LevelStartTest, ANewProfilesStartStoresNoResetCounter) {
  EnterLevel();
  StepTo(1);
  // Reading a missing key gives 0 just as a stored 0 does, so only HasKey can tell the two apart.
  for (const char* key : {"NoOfIceCreamIn10Seconds", "NoOf3SmoothiesIn15SecInIceCream"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(Global::NoOfIceCreamIn10Seconds(), 0);
}

// A life is taken while one is left. With none left the start takes nothing, but taking part is
// reported in both cases.
TEST_F(LevelStartTest, TheFestivalStreetTakesALifeAtEveryStart) {
  Global::cityID = 24;
  EnterLevel();
  StepTo(1);
  EXPECT_TRUE(Journaled("festival life lost"));
  EXPECT_TRUE(Journaled("festival participated"));

  // The second case needs a clean journal; the life lost in the first one would otherwise still be
  // found.
  TearDown();
  SetUp();
  Global::cityID = 24;
  festival->lifeLeft = false;
  EnterLevel();
  StepTo(1);
  EXPECT_FALSE(Journaled("festival life lost"));
  EXPECT_TRUE(Journaled("festival participated"));
}

// The one-time event comes before the regular goal event, and a saved flag marks it as sent.
// Showing the goals again must then give the regular event alone.
TEST_F(LevelStartTest, TheSecondLevelOfTheFirstRunIsReportedOnce) {
  EnterLevel();
  StepTo(kGoalsShown);
  EXPECT_EQ(Count("analytics 18"), 1);
  EXPECT_EQ(Count("analytics 165"), 1);
  EXPECT_LT(std::find(journal.begin(), journal.end(), "analytics 18"),
            std::find(journal.begin(), journal.end(), "analytics 165"));
  EXPECT_TRUE(Global::IsFTUE021_SecondLevelStart());

  journal.clear();
  // Shows the goals again by hand with a wait of 0, so a single frame is enough. Comparing the
  // whole emptied journal proves that nothing else was reported.
  screen->displayGoal = screen->StartCoroutine(screen->DisplayLevelGoals(true, 0.0f));
  Step(1, kFrame);
  EXPECT_EQ(journal, Journal{"analytics 165"});
}

// The popup replaces the normal goal display. It also goes away earlier: it is off in the hide
// trigger's frame, while the normal display stays until play starts three frames later.
TEST_F(LevelStartTest, PelbinLevelsShowTheirOwnGoalPopupOnce) {
  Global::isPelbinEventGameMode = true;
  EnterLevel();
  StepTo(kGoalsShown);
  EXPECT_TRUE(screen->levelGoalPelbinObj->activeSelf());
  EXPECT_FALSE(Shown(screen->levelGoalDisplay));
  EXPECT_TRUE(screen->isShow);
  StepTo(kHideTrigger);
  EXPECT_FALSE(screen->levelGoalPelbinObj->activeSelf());
  StepTo(kPlayStarts);
  EXPECT_TRUE(PlayStarted());
}

// In a league level the events service puts up the popup, so the screen's own goal display must
// stay hidden. The log lines tell the showing run (True) from the hiding run (False).
TEST_F(LevelStartTest, LeagueLevelsUseTheLeaguesGoalPopupAndTheStreakHook) {
  events->leagueLevel = true;
  events->streakState = contracts::StreakEventState::Running;
  engine::LogCapture log;
  EnterLevel();
  StepTo(kGoalsShown);
  EXPECT_TRUE(log.Contains("-------enabling from script--- True"));
  EXPECT_TRUE(Journaled("league goal popup"));
  EXPECT_TRUE(Journaled("streak progress"));
  EXPECT_FALSE(Shown(screen->levelGoalDisplay));
  StepTo(kPlayStarts);
  EXPECT_TRUE(log.Contains("-------enabling from script--- False"));
  // At least once, because the popup may be switched off more than once on the way to play; a
  // repeat does no harm.
  EXPECT_GE(Count("league goal popup off"), 1);
  EXPECT_TRUE(PlayStarted());
}

// The streak event runs, but without a network the showing of the goals must not call the streak
// hook.
TEST_F(LevelStartTest, TheStreakHookNeedsTheConnection) {
  events->streakState = contracts::StreakEventState::Running;
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  EnterLevel();
  StepTo(kGoalsShown);
  EXPECT_FALSE(Journaled("streak progress"));
}

// Follows one start with a real customer handler: taps made while the goals are up, the locked
// pause button, and then what the start of play builds, resets, counts and unlocks.
TEST_F(LevelStartTest, StartOfPlaySwitchesTheLevelOn) {
  BuildScene();
  {
    engine::ConstructionScope scope;
    // The component is added before the entry, while its object is still inactive. The start of
    // play switches the object on, and the customer table checked below is built then.
    screen->customerHandler->AddComponent<CustomerHandler>();
  }
  Global::set_levelPlayedSincePlayerLevelUp(4);
  EnterLevel();
  StepTo(kGoalsShown);
  // Either argument counts as a tap, so two calls make tapCount 2. The start of play sets it back
  // to 0.
  screen->OnClickStartLevel(true);
  screen->OnClickStartLevel(false);
  EXPECT_EQ(Global::tapCount, 2);
  EXPECT_FALSE(screen->pauseBtn->GetComponent<engine::ui::Button>()->interactable());

  StepTo(kPlayStarts);
  ASSERT_TRUE(PlayStarted());
  // Stops the test here, because the next line reads through this pointer.
  ASSERT_NE(CustomerHandler::instance(), nullptr);
  EXPECT_EQ(CustomerHandler::instance()->customerDetails.size(), 4u) << "the customer table was built";
  EXPECT_EQ(Global::tapCount, 0);
  EXPECT_FALSE(Global::tappedInside);
  EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp(), 5);
  EXPECT_TRUE(screen->pauseBtn->GetComponent<engine::ui::Button>()->interactable());
  // The mission button's clickable part sits on its first child, unlike the pause button, which
  // carries it itself.
  EXPECT_TRUE(screen->missionButton->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<engine::ui::Button>()
                  ->interactable());
  EXPECT_FALSE(screen->displayGoal.IsRunning());
}

// A chef event level in a scene without its master used to throw at the start
// of play: no customers came and the overlay stayed up.
TEST_F(LevelStartTest, AChefLevelWithoutItsMasterStillStartsPlay) {
  // Neither mode gets its master here, as AddSuperChef is not called inside the loop.
  for (bool superChefMode : {true, false}) {
    SCOPED_TRACE(superChefMode ? "super-chef" : "Pelbin");
    TearDown();
    SetUp();
    Global::isSuperChefGameMode = superChefMode;
    Global::isPelbinEventGameMode = !superChefMode;
    EnterLevel();
    StepTo(kPlayStarts);
    EXPECT_TRUE(PlayStarted());
    EXPECT_TRUE(Journaled("main drink"));
    // The count goes from 0 to 1, which shows that the start of play ran through instead of
    // stopping halfway.
    EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp(), 1);
  }
  TearDown();
  SetUp();
  // The counterpart: with the master in the scene, the same start also makes the pastry clickable.
  AddSuperChef();
  Global::isSuperChefGameMode = true;
  EnterLevel();
  StepTo(kPlayStarts);
  EXPECT_TRUE(Journaled("super-chef pastry clickable true"));
}

// Level numbers run on across the streets, 40 to a street, so the street's offset must come off
// before counting: 1 + 3 * 40 = 121 gives index 1 on street 3. Rows with -1 must leave the whole
// list as it was.
TEST_F(LevelStartTest, TheAttemptIsCountedAtTheLevelsIndexForItsMode) {
  const struct {
    const char* name;
    std::function<void(InGameTest&)> arrange;
    int counted;  // index that grows, -1 for none
  } rows[] = {
      {"normal level", [](InGameTest&) { GameManager::levelNumber = 1 + 3 * 40; }, 1},
      {"challenge level",
       [](InGameTest&) {
         Global::isChallengeEnabled[3] = true;
         Global::isChallangeUnlocked[3] = true;
         // Challenges run 15 to a street: 4 + 3 * 15 = 49 gives index 4.
         GameManager::challangeLevelNumber = 4 + 3 * 15;
       },
       4},
      {"seasonal level",
       [](InGameTest& t) {
         t.events->running = true;
         t.events->clicked = 1;
         // The seasonal number has no street offset; 6 is the index itself.
         GameManager::seasonalEventLevelNumber = 6;
       },
       6},
      {"star level of level replay",
       [](InGameTest&) {
         Global::levelNumber = 41;
         // 160 - 120 = 40 is one past the last index of the 40 counts, so there is no place to
         // count it.
         GameManager::levelNumber = 40 + 3 * 40;
       },
       -1},
      {"super-chef level",
       [](InGameTest&) {
         Global::isSuperChefGameMode = true;
         GameManager::levelNumber = 1 + 3 * 40;
       },
       -1},
      {"Pelbin level",
       [](InGameTest&) {
         Global::isPelbinEventGameMode = true;
         GameManager::levelNumber = 1 + 3 * 40;
       },
       -1},
      {"an index beyond the street's levels", [](InGameTest&) { GameManager::levelNumber = 45 + 3 * 40; }, -1},
      {"an index before the street's levels", [](InGameTest&) { GameManager::levelNumber = 5; }, -1},
      // The demo stands at the street's first level; a play of it is no attempt at that level.
      {"the demo level",
       [](InGameTest&) {
         Global::set_OpenDemoLevel(true);
         GameManager::levelNumber = 3 * 40;
       },
       -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Global::levelAttemptCountPerCity[3] = std::vector<int>(40, 0);
    // Starting from 2 instead of 0 tells adding one (3) from writing a fixed 1.
    Global::levelAttemptCountPerCity[3][1] = 2;
    row.arrange(*this);
    EnterLevel();
    StepTo(kPlayStarts);
    ASSERT_TRUE(PlayStarted());
    std::vector<int> expected(40, 0);
    expected[1] = 2;
    if (row.counted >= 0) expected[static_cast<size_t>(row.counted)] += 1;
    // Comparing the full list also catches a count added at the wrong index.
    EXPECT_EQ(Global::levelAttemptCountPerCity[3], expected);
    // The default of -1 makes a key that was never saved fail in each row; the normal level
    // expects 2 + 1 = 3, the others the 2 set above.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CITY3LACPC1", -1), row.counted == 1 ? 3 : 2) << "saved with the street";
  }
}

// A street with no list must still start play, and the start must not create an empty entry for it
// on the way.
TEST_F(LevelStartTest, AStreetWithoutAttemptCountsCountsNothing) {
  Global::cityID = 24;
  EnterLevel();
  StepTo(kPlayStarts);
  EXPECT_TRUE(PlayStarted());
  EXPECT_TRUE(Global::levelAttemptCountPerCity.empty());
}

// The start of play stamps the street with the current time, in memory and in the saved
// preferences. A later start must leave that stamp alone.
TEST_F(LevelStartTest, TheFirstPlayOnAStreetIsRecordedOnce) {
  EnterLevel();
  StepTo(kPlayStarts);
  const std::string first = Global::dailyBonusTimer[3];
  EXPECT_EQ(first, engine::DateTime::Now().ToString());
  EXPECT_EQ(engine::PlayerPrefs::GetString("dailyBonusTimer3", ""), first);

  // An hour later a second write would give a different text, so an equal text proves that nothing
  // was written.
  clock().Advance(3600.0);
  // Runs just the hiding half again, the one that leads into play, without its wait.
  screen->displayGoal = screen->StartCoroutine(screen->DisplayLevelGoals(false, 0.0f));
  Step(1, kFrame);
  EXPECT_EQ(Global::dailyBonusTimer[3], first) << "only the street's first level start writes it";
}

// --- Street start-up ------------------------------------------------------------------------------

struct StartUpRow {
  const char* name;
  int street;
  // The value for Global::levelNumber. The unlock levels in the rows are compared with it.
  int level;
  std::function<void(InGameTest&)> arrange;
  Journal expected;  // the start-up's calls, in order
  // Whether the tutorial must be marked as playing afterwards. A step can be shown without that
  // mark.
  bool playing;
};

// Each row arranges saved flags and unlock levels, runs up to the frame in which play starts and
// compares the calls of that frame in order. Order matters: in the white sauce row the timer must
// be stopped before the step is shown.
TEST_F(LevelStartTest, EachStreetStartsItsKitchenWhenPlayStarts) {
  const StartUpRow rows[] = {
      {"pasta after the coffee tutorial",
       0,
       3,
       [](InGameTest&) {
         Global::set_isCoffeeOnBoardingDone(true);
         Global::set_isAutoCookerEnabledForPasta(true);
       },
       {"main drink", "auto-cookers"},
       false},
      {"pasta before the coffee tutorial: no drink yet", 0, 3, [](InGameTest&) {}, {}, false},
      {"pasta: white sauce holds the clock, basil follows, cheese waits",
       0,
       3,
       [](InGameTest&) {
         // Three unlocks compete here: the white sauce shows step 69, the basil step 77, and
         // Ingredient2 adds no step of its own.
         Global::set_WhiteSaucePastaUnlocked(1);
         Global::set_isBasilUnlocked(true);
         Global::set_Ingredient2Unlocked(1);
       },
       {"disable timer true", "show step 69", "dust bin off", "show step 77"},
       true},
      {"pasta in super-chef mode: only the drink-side steps, no auto-cookers",
       0,
       3,
       [](InGameTest&) {
         // The white sauce and the auto-cookers are unlocked here too, yet only the beverage leads
         // to a step in this mode.
         Global::isSuperChefGameMode = true;
         Global::set_WhiteSaucePastaUnlocked(1);
         Global::set_SideBeverage2Unlocked(1);
         Global::set_isAutoCookerEnabledForPasta(true);
       },
       {"show step 36", "main drink"},
       true},
      {"pasta in the demo level: no steps",
       0,
       1,
       [](InGameTest&) {
         engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
         Global::set_WhiteSaucePastaUnlocked(1);
       },
       {},
       false},
      {"barbecue: the grilled-corn step does not mark a tutorial",
       6,
       4,
       [](InGameTest& t) {
         // The ingredient unlocks at level 4, the level being played, so its step is shown.
         t.upgrades->ingredientUnlock[3] = 4;
         Global::set_isAutoOvenEnabledForBBQ(true);
         Global::set_isMashPotatoOnBoardingDone(true);
       },
       {"main drink", "show step 133", "appetizer auto"},
       false},
      {"waffle: the dome plate before level 5 is passed",
       8,
       6,
       [](InGameTest& t) {
         // Unlock level 6 is the level being played, and level 5 is the latest one unlocked.
         t.upgrades->applianceUnlock[4] = 6;
         Global::latestLevelUnlocked[8] = 5;
       },
       {"main drink", "show step 184"},
       true},
      {"waffle: the dome plate when it unlocks, long after level 5",
       8,
       25,
       [](InGameTest& t) {
         t.upgrades->applianceUnlock[4] = 25;
         Global::latestLevelUnlocked[8] = 25;
       },
       {"main drink", "show step 184"},
       true},
      {"waffle: no dome plate step before the plates unlock",
       8,
       24,
       [](InGameTest& t) {
         // The plates unlock at 25 and this is level 24, one short, so the step must stay away.
         t.upgrades->applianceUnlock[4] = 25;
         Global::latestLevelUnlocked[8] = 24;
       },
       {"main drink"},
       false},
      {"ice cream: the candy floss machine",
       9,
       2,
       [](InGameTest&) {
         Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
         Global::set_isAutoCookerEnabledForIceCream(true);
       },
       {"candy floss"},
       false},
      {"alpine: the sausage auto-cooker",
       12,
       2,
       [](InGameTest&) {
         Global::set_TeachBratwurstDone(true);
         Global::set_isAutoCookerEnabledForAlpine(true);
       },
       {"sausage target 1.0", "roller", "sausage 0", "sausage 1", "sausage 2"},
       false},
      {"ramen: the boiled egg is shown and saved, nothing else marked",
       15,
       5,
       [](InGameTest& t) {
         // Unlock level and played level are both 5, which brings up the egg step; the next row
         // has it marked as done already.
         t.upgrades->ingredientUnlock[3] = 5;
         Global::set_isAutoOvenEnabledForRamen(true);
       },
       {"main drink", "show step 300", "appetizer auto", "fry particle"},
       false},
      {"ramen: after the egg the other steps mark the tutorial",
       15,
       5,
       [](InGameTest&) { Global::set_isRamenStreetLevel3OnBoardingDone(true); },
       {"main drink"},
       true},
      {"taco: the cookers, no drink",
       16,
       3,
       [](InGameTest&) {
         // The marks for finished tutorials keep the teaching steps out, so what remains is the
         // cookers' own start.
         Global::set_isTacoStreetLevel1TacoOnBoardingDone(true);
         Global::set_tacoLevel7OnBoardingDone(true);
         Global::set_isTacoStreetLevel14MexicanRiceOnBoardingDone(true);
         Global::set_tacoLevel18OnBoardingDone(true);
         Global::set_IsAutoCookerEnabledForTacoStreet(true);
       },
       {"taco cookers"},
       false},
      {"donut: the marshmallow step", 20, 6, [](InGameTest&) {}, {"main drink", "show step 458"}, true},
      {"a street without a kitchen", 22, 1, [](InGameTest&) {}, {}, false},
      {"festival truck",
       24,
       1,
       [](InGameTest&) {
         Global::set_CaribbeanInfoHeartCollectOnboardingDone(true);
         Global::set_CaribbeanLv1OnboardingDone(true);
       },
       {"main drink"},
       false},
  };
  // The calls that count as start-up; other journal entries of the frame are left out of the
  // comparison. A new start-up call has to be added here, or the rows will not notice it. The boba
  // steamer is expected by no row, so it fails whichever row sets it off.
  const Journal startUpCalls = {"main drink",  "auto-cookers", "dust bin off", "appetizer auto", "fry particle",
                                "candy floss", "boba steamer", "taco cookers", "roller",         "disable timer true"};
  for (const StartUpRow& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Global::cityID = row.street;
    Global::levelNumber = row.level;
    row.arrange(*this);
    EnterLevel();
    tutorial->playing = false;  // whatever the entry decided
    // Stops one frame short and empties the journal, so that what follows comes from the frame in
    // which play starts.
    StepTo(kPlayStarts - 1);
    journal.clear();
    StepTo(kPlayStarts);
    ASSERT_TRUE(PlayStarted());
    Journal got;
    for (const std::string& entry : journal) {
      // Step and sausage entries carry a number or a target after the name, so they are matched by
      // how they begin.
      const bool startUp = std::find(startUpCalls.begin(), startUpCalls.end(), entry) != startUpCalls.end() ||
                           entry.rfind("show step", 0) == 0 || entry.rfind("sausage", 0) == 0;
      if (startUp) got.push_back(entry);
    }
    EXPECT_EQ(got, row.expected);
    EXPECT_EQ(tutorial->playing, row.playing);
  }
}

// The same state as the ramen egg row above, here to check that the step is marked as done in the
// frame that shows it.
TEST_F(LevelStartTest, TheRamenEggStepIsSavedAtOnce) {
  Global::cityID = 15;
  Global::levelNumber = 5;
  upgrades->ingredientUnlock[3] = 5;
  EnterLevel();
  StepTo(kPlayStarts);
  EXPECT_TRUE(Global::isRamenStreetLevel3OnBoardingDone());
}

TEST_F(LevelStartTest, TheSeasonalPizzaStreetTakesTheEventsKitchenBackdrop) {
  Global::cityID = 1;
  events->clicked = 1;
  events->eventSprites["Kitchen_Xmas"] = engine::Sprite::Placeholder("Kitchen_Xmas");
  // The scene must exist before the entry, because the sprite name and the kitchen image are set
  // on the screen itself.
  BuildScene();
  screen->SeasonalKitchenSpriteName = "Kitchen_Xmas";
  screen->KitchenImage = Child("Kitchen", ui)->AddComponent<engine::SpriteRenderer>();
  EnterLevel();
  StepTo(1);
  EXPECT_EQ(screen->KitchenImage->sprite(), events->eventSprites["Kitchen_Xmas"]);
}

// The event is chosen but its sprite is not there yet. The lookup finds nothing, and the kitchen
// must keep its picture instead of being left with none.
TEST_F(LevelStartTest, TheSeasonalPizzaStreetKeepsItsOwnKitchenUntilTheEventsArtIsIn) {
  Global::cityID = 1;
  events->clicked = 1;
  BuildScene();
  screen->SeasonalKitchenSpriteName = "Kitchen_Xmas";
  screen->KitchenImage = Child("Kitchen", ui)->AddComponent<engine::SpriteRenderer>();
  const engine::SpritePtr own = engine::Sprite::Placeholder("Kitchen");
  screen->KitchenImage->set_sprite(own);
  EnterLevel();
  StepTo(1);
  EXPECT_EQ(screen->KitchenImage->sprite(), own);
}

TEST_F(LevelStartTest, TheStreetsArtIsBoundOnTheFirstFrame) {
  // The binding reports a street whose bundle is not loaded: it ran.
  Global::cityID = 2;
  engine::LogCapture log;
  EnterLevel();
  EXPECT_FALSE(log.Contains("[SpriteBinding]"));
  StepTo(1);
  EXPECT_TRUE(log.Contains("[SpriteBinding]"));
}

}  // namespace
}  // namespace ingame_test
