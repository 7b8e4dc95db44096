// The autoplay bot on the bakery street as a player who comes to it from the
// streets before it: it follows the street's lessons (the butter-cream cake
// that ends at the waffle maker, the glazed cake, the new toppings) and wins
// levels 1 to 5, one after another in one engine as the program's
// `--autoplay 1-5 --street 3` plays them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "scenes/bakerystreet/BakeryStreet.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "state/global/Global.h"
#include "tools/autoplay/LessonTrace.h"
#include "tools/autoplay/StreetCatalogue.h"

namespace {

using autoplay::LevelOutcome;
using autoplaytest::Saw;
using autoplaytest::Trace;

class BakeryLessonsTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    bakerystreet::RegisterBakeryStreetScene();
    upgrades_ = autoplaytest::InstallStreetCatalogue(engine(), bakerystreet::kStreet, "Bakery_");
  }

  static autoplay::PlayOptions Player() {
    autoplay::PlayOptions options;
    options.street = bakerystreet::kStreet;
    options.frameSeconds = bundledstreettest::kFrame;
    options.followLessons = true;
    options.bot.keepLog = true;
    return options;
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades_;
};

// The first lesson ends with a tap on the waffle maker: with the waffle
// locked until level 6 the maker was not there, and with the lessons' steps
// lacking their messages they were passed over unlearned, so level 1 never
// ended and every later level opened the lesson again.
TEST_F(BakeryLessonsTest, APlayerNewToTheStreetWinsLevelsOneToFiveWithTheLessonsTheyBring) {
  engine::LogCapture log;
  std::vector<std::string> seen;
  for (int level = 1; level <= 5; ++level) {
    const LevelOutcome o = autoplay::PlayLevel({false, level}, Player());
    SCOPED_TRACE(Trace(o));
    EXPECT_TRUE(o.won()) << "level " << level;
    if (level == 1) {
      for (const char* step : {"TapOnSquareBaseCake", "TapOnButterCream", "SelectCakeFromOven", "TapHereToMakeWaffels"})
        EXPECT_TRUE(Saw(o.lessons, step)) << step;
    }
    seen.insert(seen.end(), o.lessons.begin(), o.lessons.end());
  }
  EXPECT_TRUE(Global::isBakerFirstOrderOnBoardingDone());
  for (const char* step : {"CanAddGlazeOnCake", "TapOnGlaze", "SelectCakeFromOvenAgain"})
    EXPECT_TRUE(Saw(seen, step)) << step;
  EXPECT_TRUE(Global::isBakerGlazeButterCakeOnBoardingDone());
  EXPECT_FALSE(contracts::Get<contracts::Tutorial>().onBoardingPlaying());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
