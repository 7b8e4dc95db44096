// The autoplay bot as a brand-new player, with the first street's lessons on
// screen: it follows the demo's lessons through every customer to its
// result, wins levels 1 to 5 with the lessons they bring, bins the sauce it
// let burn under that lesson, and a level left in the middle of a lesson
// teaches it again from its start when it is opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Bot.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"
#include "tools/autoplay/LessonTrace.h"

namespace {

using autoplay::LevelOutcome;
using pastastreettest::kFrame;

// Every lesson of the first street not done yet, as on a fresh install.
void ForgetLessons() {
  for (void (*forget)(const bool&) : {
           &Global::set_isPastaOnBoardingDone,
           &Global::set_isWhitePastaOnBoardingDone,
           &Global::set_isCoffeeOnBoardingDone,
           &Global::set_isGarlicBreadOnBoardingDone,
           &Global::set_isBurnedPastaOnBoardingDone,
           &Global::set_isBasilUnlockedOnBoardingDone,
           &Global::set_isCheeseUnlockedOnBoardingDone,
           &Global::set_isOlivesUnlockedOnBoardingDone,
           &Global::set_isLemonTeaOnBoardingDone,
           &Global::set_isCheeseCakeOnBoardingDone,
           &Global::set_isRanOutOfCheeseOnBoardingDone,
           &Global::set_isRanOutOfBruschettaOnBoardingDone,
           &Global::set_isPeachTeaOnBoardingDone,
           &Global::set_isBruschettaOnBoardingDone,
           &Global::set_isMissionOnBoardingDone,
           &Global::set_isAchievementOnBoardingDone,
           &Global::set_isCollectAllCoinsOnBoardingDone,
       })
    forget(false);
}

using autoplaytest::Saw;
using autoplaytest::Trace;

bool ResultScreenUp() {
  MenuSystem* host = MenuSystem::instance();
  return host != nullptr && static_cast<int>(host->currentStateID) == GameManager::kLevelResultStateID;
}

class LessonsTest : public pastastreettest::PastaStreetTest {
 protected:
  void SetUp() override {
    PastaStreetTest::SetUp();
    ForgetLessons();
    pastastreet::RegisterPastaStreetScene();
  }

  static autoplay::PlayOptions NewPlayer() {
    autoplay::PlayOptions options;
    options.frameSeconds = kFrame;
    options.followLessons = true;
    options.bot.keepLog = true;
    return options;
  }
};

// The demo's three customers want one, three and three red pastas; the
// lesson comes with the first only. The bot used to serve none: it started the sauce first, which the pasta lesson
// does not take. Following the lesson, the second customer's first plate
// used to leave its drop step on screen for good (a part-served order
// brings no coins), and the pasta lesson's end kept holding the third
// customer back and the demo's result step from showing.
TEST_F(LessonsTest, TheDemosLessonsLeadEveryCustomerServedToItsResult) {
  engine::LogCapture log;
  autoplay::PlayOptions options = NewPlayer();
  // Time for the result step's tap and the result's sequence after the end.
  options.afterEndSeconds = 20.0f;
  const LevelOutcome o = autoplay::PlayLevel({true, 0}, options);
  SCOPED_TRACE(Trace(o));
  EXPECT_TRUE(o.ended);
  EXPECT_EQ(o.customers, 3);
  EXPECT_EQ(o.served, 3);
  EXPECT_TRUE(ResultScreenUp()) << "the result step's tap opens the result";
  // The step's box asked for that tap; over the result it would hide the
  // buttons a player needs next.
  engine::GameObject* resultStep =
      contracts::Get<contracts::Tutorial>().inGameOnBoardingObj(InGameBoardingIDs::LevelResultHandOnBoarding);
  ASSERT_NE(resultStep, nullptr);
  for (const char* part : {"Message Box", "Text"}) {
    engine::Transform* shown = resultStep->transform()->Find(part);
    ASSERT_NE(shown, nullptr) << part;
    EXPECT_FALSE(shown->gameObject()->activeInHierarchy()) << part << " still covers the result";
  }
  for (const char* step : {"tapOnPastaMsg", "tapOnRedSauceMsg", "tapNPourRedSauceMsg", "pastaReadyToServeMsg",
                           "firstEarningMsg", "LevelResultHandOnBoarding"})
    EXPECT_TRUE(Saw(o.lessons, step)) << step;
  // Each action is taught once, with the first dish; the later customers are
  // served without a lesson.
  for (const char* step : {"firstCustomerCameMsg", "tapOnRedSauceMsg", "firstEarningMsg"})
    EXPECT_EQ(std::count(o.lessons.begin(), o.lessons.end(), step), 1) << step;
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// A new player's first five levels, one after another in one engine as the
// program's `--autoplay 1-5` plays them: the pasta and coffee lessons of
// level 1 and the garlic bread lesson of level 4, each level won.
TEST_F(LessonsTest, ANewPlayerWinsLevelsOneToFiveWithTheLessonsTheyBring) {
  engine::LogCapture log;
  std::vector<std::string> seen;
  for (int level = 1; level <= 5; ++level) {
    const LevelOutcome o = autoplay::PlayLevel({false, level}, NewPlayer());
    SCOPED_TRACE(Trace(o));
    EXPECT_TRUE(o.won());
    if (level == 1) {
      for (const char* step :
           {"tapOnPastaMsg", "firstEarningMsg", "customerWantsCoffeeMsg", "coffeeReadyTapAndHandOverMsg"})
        EXPECT_TRUE(Saw(o.lessons, step)) << step;
    }
    if (level == 4) {
      for (const char* step : {"makeGarlicBreadMsg", "garlicBreadReadyMsg"}) EXPECT_TRUE(Saw(o.lessons, step)) << step;
    }
    seen.insert(seen.end(), o.lessons.begin(), o.lessons.end());
  }
  EXPECT_TRUE(Global::isPastaOnBoardingDone());
  EXPECT_TRUE(Global::isCoffeeOnBoardingDone());
  EXPECT_TRUE(Global::isGarlicBreadOnBoardingDone());
  EXPECT_FALSE(Saw(seen, "sauceBurnedMsg")) << "the bot lets no sauce burn";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// A sauce put on with nobody to pour it for burns; its lesson shows, and the
// bot takes the burnt pan to the dust bin as it shows, which ends the lesson.
// The customer who comes later is served.
TEST_F(LessonsTest, ASauceLetBurnBringsItsLessonAndTheBotBinsIt) {
  pastastreet::MarkLessonsDone();
  Global::set_isBurnedPastaOnBoardingDone(false);
  WriteLevel(1, 150, 10, {"0,1,60,45,0"});
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  touch.Tap("Ingredient1_Raw0");
  ASSERT_FALSE(street.panDetails[0]->isEmpty) << "the sauce went into a pan";

  std::vector<std::string> lessons;
  autoplay::Bot bot({.keepLog = true, .onLesson = [&](const std::string& step) { lessons.push_back(step); }});
  const bool served = PlayUntil(
      [&] {
        bot.BeforeFrame();
        return Global::noOfCustomersServedInCurrentLevel == 1;
      },
      800);
  std::string gestures;
  for (const std::string& line : bot.log()) gestures += line + "\n";
  SCOPED_TRACE(gestures);
  EXPECT_TRUE(Saw(lessons, "sauceBurnedMsg"));
  EXPECT_TRUE(Global::isBurnedPastaOnBoardingDone());
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying()) << "no lesson holds the level";
  EXPECT_TRUE(served);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// Three customers' coins left on the counter bring the coin lesson, which
// stops the game's clock until the player taps its dark screen. In a street
// scene that tap used to reach nothing (the dark screens told the main
// menu, which a street has not got): the level stood still for good.
TEST_F(LessonsTest, TheCoinLessonsDarkScreenTakesTheBotsTapAndTheGameRunsOn) {
  pastastreet::MarkLessonsDone();
  Global::set_isCollectAllCoinsOnBoardingDone(false);
  WriteLevel(1, 120, 10, {"0,1,60,30,0"});
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  // As the kitchen starts the lesson once the third coins lie on the counter.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.set_onBoardingPlaying(true);
  tutorial.set_disableTimer(true);
  tutorial.set_timeBeforeOnBoarding(engine::Time::time());
  engine::Time::set_timeScale(0.0f);
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::collectAllCoins);
  ASSERT_TRUE(tutorial.IsStepObjectShown(InGameBoardingIDs::collectAllCoins));

  std::vector<std::string> lessons;
  autoplay::Bot bot({.keepLog = true, .onLesson = [&](const std::string& step) { lessons.push_back(step); }});
  EXPECT_TRUE(PlayUntil(
      [&] {
        bot.BeforeFrame();
        return !tutorial.onBoardingPlaying();
      },
      80));
  EXPECT_TRUE(Saw(lessons, "collectAllCoins"));
  EXPECT_TRUE(Global::isCollectAllCoinsOnBoardingDone());
  EXPECT_FALSE(tutorial.IsStepObjectShown(InGameBoardingIDs::collectAllCoins));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// Level 1 is left while its pasta lesson waits for the sauce to be poured
// (the run stops, as when the game is closed there). Nothing of a lesson's
// own state is kept: opened again, the level teaches pasta from its start,
// then coffee, and is won; no step of the lesson left behind holds it.
TEST_F(LessonsTest, ALevelLeftInTheMiddleOfALessonTeachesItAgainAndIsWon) {
  engine::LogCapture log;
  autoplay::PlayOptions leave = NewPlayer();
  bool left = false;
  leave.frame = [&](float& stepped) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::tapNPourRedSauceMsg) {
      left = true;
      return false;
    }
    engine::Engine::Current().Step(kFrame);
    stepped = kFrame;
    return true;
  };
  const LevelOutcome first = autoplay::PlayLevel({false, 1}, leave);
  ASSERT_TRUE(left) << Trace(first);
  EXPECT_TRUE(first.interrupted);
  EXPECT_FALSE(Global::isPastaOnBoardingDone());

  const LevelOutcome again = autoplay::PlayLevel({false, 1}, NewPlayer());
  SCOPED_TRACE(Trace(again));
  EXPECT_TRUE(again.won());
  ASSERT_FALSE(again.lessons.empty());
  EXPECT_TRUE(again.lessons.front() == "firstCustomerCameMsg" || again.lessons.front() == "tapOnPastaMsg")
      << again.lessons.front();
  EXPECT_TRUE(Saw(again.lessons, "coffeeReadyTapAndHandOverMsg"));
  EXPECT_TRUE(Global::isPastaOnBoardingDone());
  EXPECT_TRUE(Global::isCoffeeOnBoardingDone());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
