// The autoplay bot on the pizza street as a player who comes to it from the
// first street: it follows the street's lessons (the round pizza, the wings,
// the pizza baked in advance, the olive pizza) and wins levels 1 to 5, one
// after another in one engine as the program's `--autoplay 1-5 --street 1`
// plays them; and a run that opens a later level with the lessons done finds
// no lesson holding the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "scenes/pizzastreet/PizzaStreetTestSupport.h"
#include "state/global/Global.h"
#include "tools/autoplay/LessonTrace.h"
#include "tools/autoplay/StreetCatalogue.h"

namespace {

using autoplay::LevelOutcome;

using autoplaytest::Saw;
using autoplaytest::Trace;

class PizzaLessonsTest : public pizzastreettest::PizzaStreetTest {
 protected:
  void SetUp() override {
    PizzaStreetTest::SetUp();
    pizzastreet::RegisterPizzaStreetScene();
    upgrades_ = autoplaytest::InstallStreetCatalogue(engine(), pizzastreet::kStreet, "Pizza_");
  }

  static autoplay::PlayOptions Player(bool followLessons) {
    autoplay::PlayOptions options;
    options.street = pizzastreet::kStreet;
    options.frameSeconds = pizzastreettest::kFrame;
    options.followLessons = followLessons;
    options.bot.keepLog = true;
    return options;
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades_;
};

TEST_F(PizzaLessonsTest, APlayerNewToTheStreetWinsLevelsOneToFiveWithTheLessonsTheyBring) {
  engine::LogCapture log;
  std::vector<std::string> seen;
  for (int level = 1; level <= 5; ++level) {
    const LevelOutcome o = autoplay::PlayLevel({false, level}, Player(true));
    SCOPED_TRACE(Trace(o));
    EXPECT_TRUE(o.won()) << "level " << level;
    if (level == 1) {
      for (const char* step : {"roundPizzatapOnTheBaseMsg", "roundPizzaAddSomeCheeseMsg", "roundPizzaIsDoneBakingMsg",
                               "roundPizzacollectMoneyMsg", "chickenWingsCookingMsg", "pizzaInAdvanceBakeMsg",
                               "pizzaInAdvanceReadyMsg", "pizzaInAdvanceAnotherCustomerMsg"})
        EXPECT_TRUE(Saw(o.lessons, step)) << step;
    }
    seen.insert(seen.end(), o.lessons.begin(), o.lessons.end());
  }
  EXPECT_TRUE(Global::isPizzaFirstOrderOnBoardingDone());
  EXPECT_TRUE(Saw(seen, "tomatoSaucePizzaBaseSelectMsg")) << "the olive pizza's lesson";
  EXPECT_TRUE(Global::isPizzaBakeWithOliveOnBoardingDone());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// A run that opens level 2 straight away, the street's lessons marked done,
// on a profile that never played the first street: the level screen holds
// every street's level for the first street's first lesson until it is done,
// and every base tap used to be refused.
TEST_F(PizzaLessonsTest, ALaterLevelOpenedWithTheLessonsDoneIsPlayedWithNoLessonHoldingIt) {
  Global::set_isPastaOnBoardingDone(false);
  Global::set_isCoffeeOnBoardingDone(false);
  const LevelOutcome o = autoplay::PlayLevel({false, 2}, Player(false));
  SCOPED_TRACE(Trace(o));
  EXPECT_TRUE(o.won());
  EXPECT_TRUE(o.lessons.empty());
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
}

}  // namespace
