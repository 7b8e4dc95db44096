// The level clock run by the per-frame step: its ticks of the spawn clock,
// its label and 10-second alert, what stops it, the customers still to come,
// and the end of the level when time or customers run out.

#include <cstdio>
#include <set>
#include <string>

#include "SessionTestSupport.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using session_test::SessionTest;

TEST_F(SessionTest, TheSpawnClockTicksOnEveryShownSecondExceptTheTurnOfAMinute) {
  struct Case {
    float seconds;
    int ticks;
  };
  // 90 s: 1:30 down to 0:00 is 90 changes, 1:00 -> 0:59 counts none.
  // 120 s: 2:00 -> 1:59 and 1:00 -> 0:59 count none.
  for (const Case c : {Case{90.0f, 89}, Case{120.0f, 118}, Case{45.0f, 45}}) {
    SCOPED_TRACE(c.seconds);
    if (manager) engine::DestroyImmediate(manager->gameObject());
    GameManager::ResetForTests();
    recorder->results.clear();
    customers->clock = 0;
    customers->startTime = engine::Time::time();
    customers->now = 0.0f;
    LevelData::levelTimer = c.seconds;
    StartLevel();

    RunOutTheClock();
    EXPECT_EQ(customers->clock, c.ticks);
    EXPECT_EQ(manager->remainingTimeLabel->text(), "00:00");
    EXPECT_EQ(recorder->results.size(), 1u) << "the level ends once, on the first frame below 0";
    Step(20, kFrame);
    EXPECT_EQ(recorder->results.size(), 1u);
    EXPECT_FALSE(GameManager::canGoInside);
  }
}

TEST_F(SessionTest, ExactlyNoTimeLeftStillPlaysThatFrame) {
  LevelData::levelTimer = 2.0f;
  StartLevel();
  while (manager->timeRemaining > 0.0f) Step(1, kFrame);
  EXPECT_EQ(manager->timeRemaining, 0.0f);
  EXPECT_TRUE(recorder->results.empty());
  EXPECT_TRUE(GameManager::canGoInside);
  Step(1, kFrame);
  EXPECT_LT(manager->timeRemaining, 0.0f);
  EXPECT_EQ(recorder->results.size(), 1u);
}

TEST_F(SessionTest, TheTenSecondAlertShowsOnArrivalAtTenSecondsOnly) {
  LevelData::levelTimer = 12.0f;
  StartLevel();
  auto runUntil = [this](const std::string& label) {
    for (int i = 0; i < 200 && manager->remainingTimeLabel->text() != label; ++i) Step(1, kFrame);
    ASSERT_EQ(manager->remainingTimeLabel->text(), label);
  };
  runUntil("00:10");
  EXPECT_EQ(recorder->notices, 1);
  runUntil("00:05");
  EXPECT_EQ(recorder->notices, 1) << "not again while the label stayed at 00:10";

  LevelData::levelTimer += 6.0f;  // bought time brings the clock back through 00:10
  runUntil("00:09");
  EXPECT_EQ(recorder->notices, 2);
}

TEST_F(SessionTest, TheClockLabelReadsTheTimeLeftEveryFrameWhateverWroteItBefore) {
  LevelData::levelTimer = 75.0f;
  StartLevel();
  auto shown = [this] {
    const int secs = static_cast<int>(manager->timeRemaining);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", secs / 60, secs % 60);
    return std::string(text);
  };
  // The text is formatted once a second, but the label shows the time left
  // on every frame, even after something else wrote over it in between.
  std::set<std::string> seen;
  for (int frame = 0; frame < 1200 && manager->timeRemaining >= 0.0f; ++frame) {
    ASSERT_EQ(manager->remainingTimeLabel->text(), shown()) << "frame " << frame;
    seen.insert(shown());
    if (frame % 7 == 0) manager->remainingTimeLabel->set_text("--:--");
    Step(1, kFrame);
  }
  EXPECT_GE(seen.size(), 15u) << "the clock went through its seconds";
  EXPECT_TRUE(seen.count("01:00") && seen.count("00:59")) << "and across a minute";
}

TEST_F(SessionTest, TheClockStandsOnOtherScreensAndWithoutPlay) {
  StartLevel();
  Step(8, kFrame);
  const int ticks = customers->clock;
  const std::string label = manager->remainingTimeLabel->text();
  const float counted = manager->levelTimeCounter;

  host->state = 5;  // the pause screen
  Step(8, kFrame);
  EXPECT_EQ(customers->clock, ticks);
  EXPECT_EQ(manager->remainingTimeLabel->text(), label);
  EXPECT_FLOAT_EQ(manager->levelTimeCounter, counted + 8 * kFrame) << "unscaled play time still counts";

  host->state = GameManager::kLevelResultStateID;
  Step(8, kFrame);
  EXPECT_FLOAT_EQ(manager->levelTimeCounter, counted + 8 * kFrame) << "but not on the result screen";

  host->state = GameManager::kInGameStateID;
  GameManager::canGoInside = false;  // an offer is open
  customers->live[1].spawned = true;
  Step(8, kFrame);
  EXPECT_EQ(customers->clock, ticks);
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), "1") << "labels stay current";
}

TEST_F(SessionTest, ALevelWhoseCustomersAllWentEndsWithTimeLeft) {
  customers->live = {{true, true}, {true, true}};
  StartLevel();
  EXPECT_GT(manager->timeRemaining, 80.0f);
  EXPECT_EQ(recorder->results, (std::vector<int>{2}));
  EXPECT_EQ(manager->customersWentForShowResult, 2);
}

// Without a customer table nobody comes and the clock reads 0: an
// empty table must not count as "everybody went".
TEST_F(SessionTest, ALevelWithoutACustomerTableDoesNotEndForItsCustomers) {
  engine().RemoveService<contracts::Customers>();
  StartLevel();
  Step(8, kFrame);
  EXPECT_TRUE(recorder->results.empty()) << "the level ended with its time left";
  EXPECT_EQ(manager->totalCustomerRemaining, 0);
  EXPECT_FLOAT_EQ(manager->timeRemaining, LevelData::levelTimer) << "the clock reads the table's 0";
}

TEST_F(SessionTest, TheCustomersStillToComeNeverCountBelowZero) {
  customers->live = {{true, false}, {false, false}, {false, false}};
  StartLevel();
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), "2");
  EXPECT_EQ(manager->totalCustomerRemaining, 2);
  EXPECT_EQ(manager->currentCustomerDetails, (std::vector<int>{0}));

  // A frame in which nobody could be placed keeps the last list.
  customers->noFreePlace = true;
  customers->live[1].spawned = true;
  Step(1, kFrame);
  EXPECT_EQ(manager->currentCustomerDetails, (std::vector<int>{0}));
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), "1");
}

TEST_F(SessionTest, TablesOfDifferentLengthsAreReportedAndCountedUpToTheShorter) {
  customers->live = {{true, true}, {true, true}};
  customers->totals = 3;
  engine::LogCapture log;
  StartLevel();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[Customer_Debug] customerDetailsForTotal/customerDetails count mismatch in "
                           "GameManagerUpdate. i=2, customerDetailsForTotal.Count=3, customerDetails.Count=2"));
  EXPECT_EQ(manager->customersWentForShowResult, 2);
}

TEST_F(SessionTest, ThrownAwayCoinsNeverTakeTheLevelBelowZero) {
  StartLevel();
  LevelEarnings::OfThisRun().SetOutright(5);
  Global::tipEarnedInCurrentLevel = 3;
  GameManager::coinsLost = 9;
  Step(1, kFrame);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_EQ(GameManager::coinsLost, 0);
}

TEST_F(SessionTest, ALevelWithoutLevelDataNeverStartsPlay) {
  LevelData::MarkLevelReady(false);
  LevelData::levelTimer = 1.0f;
  customers->live.clear();  // an empty table would otherwise end the level at once
  engine::LogCapture log;
  StartLevel();
  Step(20, kFrame);
  EXPECT_FALSE(GameManager::canGoInside);
  EXPECT_TRUE(recorder->results.empty());
  EXPECT_EQ(customers->clock, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameManager] The level has no level data"));
}

// The demo level's result keeps play on for the tutorial that follows; it
// used to run the end of the level again on every frame after that. Its
// clock run out, the tutorial's last step is the try-again one short of the
// first star's target (a lost demo was praised), the praise at it; also when
// the clock runs out under another of the demo's steps, which ends with it
// (the demo used to be left with no last step and no way on).
struct DemoEndCase {
  const char* name;
  int coins;
  bool underTheWelcome;
  InGameBoardingIDs last;
};
class DemoEndTest : public SessionTest, public ::testing::WithParamInterface<DemoEndCase> {};

TEST_P(DemoEndTest, TheDemoLevelEndsOnceAndHandsOverToItsTutorial) {
  const DemoEndCase& c = GetParam();
  Demo(true);
  LevelData::levelTimer = 2.0f;
  recorder->etbEnabled = true;  // no offer on the demo level
  Install<contracts::ExtraTimeBooster>();
  StartLevel();
  LevelEarnings::OfThisRun().SetOutright(c.coins);
  std::vector<InGameBoardingIDs> shown;
  if (c.underTheWelcome) {
    recorder->DisplayInGameOnBoarding(InGameBoardingIDs::firstCustomerCameMsg);
    recorder->tutorialPlaying = true;
    shown.push_back(InGameBoardingIDs::firstCustomerCameMsg);
  }
  RunOutTheClock();
  Step(40, kFrame);

  EXPECT_EQ(recorder->results.size(), 1u);
  EXPECT_TRUE(recorder->journal.empty());
  EXPECT_EQ(recorder->winStatus.size(), 1u);
  EXPECT_TRUE(manager->allCustDone);
  EXPECT_TRUE(GameManager::canGoInside) << "the demo keeps play on";
  shown.push_back(c.last);
  EXPECT_EQ(recorder->tutorialSteps, shown);
  EXPECT_EQ(recorder->tutorialHidden, std::vector<InGameBoardingIDs>(shown.begin(), shown.end() - 1))
      << "the step the clock ran out under ends";
  EXPECT_TRUE(recorder->tutorialPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    WonAndLost, DemoEndTest,
    ::testing::Values(DemoEndCase{"NothingEarned", 0, false, GameManager::kLevelResultRetryOnBoarding},
                      DemoEndCase{"TheFirstTargetEarned", 120, false, GameManager::kLevelResultHandOnBoarding},
                      DemoEndCase{"NothingEarnedUnderTheWelcome", 0, true, GameManager::kLevelResultRetryOnBoarding}),
    [](const ::testing::TestParamInfo<DemoEndCase>& p) { return std::string(p.param.name); });

TEST_F(SessionTest, TheChefEventHudGetsTheClockText) {
  Global::isSuperChefGameMode = true;
  Install<contracts::SuperChef>();
  StartLevel();
  ASSERT_FALSE(recorder->chefHud.empty());
  EXPECT_EQ(recorder->chefHud.back(), manager->remainingTimeLabel->text());
}

TEST_F(SessionTest, EachStartedPlayTimerFiresOncePerSecondOfGameTime) {
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<GamePlayTimer>();
  int fired = 0;
  GamePlayTimer::scaledTimerEvent += [&fired] { ++fired; };
  Step(1, kFrame);  // Start begins the first loop
  Step(40, kFrame);
  EXPECT_EQ(fired, 10);

  timer->StartTimer();
  fired = 0;
  Step(40, kFrame);
  EXPECT_EQ(fired, 20);

  engine::Time::set_timeScale(0.0f);  // paused
  fired = 0;
  Step(40, kFrame);
  EXPECT_EQ(fired, 0);
  engine::Time::set_timeScale(1.0f);
}

}  // namespace
