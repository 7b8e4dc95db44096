// The autoplay bot on the built pasta street: it reads the level list of the
// command line, wins the first level headless through touches alone, and
// keeps its hands off the kitchen while nobody waits at the counter; playing
// as one who knows only what the lessons show, it waits for a lesson before a
// gesture none it saw showed, and notes it.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/LevelList.h"
#include "autoplay/LevelRun.h"
#include "engine/core/Log.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/LevelRandom.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using autoplay::LevelChoice;
using autoplay::ParseLevelList;

TEST(AutoplayLevelList, ReadsLevelsAndRangesInOrder) {
  struct Case {
    std::string text;
    std::vector<LevelChoice> levels;
  };
  const LevelChoice demo{true, 0};
  auto level = [](int n) { return LevelChoice{false, n}; };
  for (const Case& c : std::vector<Case>{
           {"demo,1-5", {demo, level(1), level(2), level(3), level(4), level(5)}},
           {"1,2,3", {level(1), level(2), level(3)}},
           {"7", {level(7)}},
           {"3-3", {level(3)}},
           {" 2 , demo ", {level(2), demo}},
           {"1,1", {level(1), level(1)}},
           {"39-40", {level(39), level(40)}},
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto levels = ParseLevelList(c.text, error);
    ASSERT_TRUE(levels.has_value()) << error;
    EXPECT_EQ(*levels, c.levels);
  }
}

TEST(AutoplayLevelList, RefusesWhatIsNoLevelNamingTheItem) {
  struct Case {
    std::string text;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"", "an empty item"},
           {"1,,2", "an empty item"},
           {"1,", "an empty item"},
           {"0", "'0' is not a level"},
           {"41", "'41' is not a level"},
           {"-3", "'-3' is not a level"},
           {"+3", "'+3' is not a level"},
           {"Demo", "'Demo' is not a level"},
           {"2x", "'2x' is not a level"},
           {"5-1", "'5-1' is not a range"},
           {"1-", "'1-' is not a range"},
           {"1-99", "'1-99' is not a range"},
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseLevelList(c.text, error).has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(AutoplayRunLine, GivesTheRunsGameAndWallTimeAndTheBotsShare) {
  autoplay::RunTally tally;
  autoplay::LevelOutcome level;
  level.seconds = 133.3f;
  level.botWallSeconds = 0.015;
  tally.Add(level);
  tally.Add(level);
  tally.wallSeconds = 0.61;
  EXPECT_EQ(autoplay::Describe(tally),
            "run: 2 levels, game 266.6 s, wall 0.61 s, 437x real time, bot 4.9 % of the wall time");
  autoplay::RunTally one;
  one.Add(level);
  EXPECT_EQ(autoplay::Describe(one), "run: 1 level, game 133.3 s, wall 0.00 s") << "no wall time measured";
}

class AutoplayTest : public pastastreettest::PastaStreetTest {};

// The packaged level 1 from the scene load to its end, touches only: at least
// one star, and every customer served unless the level ended early on three
// stars (the first levels end as soon as their three-star target is reached,
// which the packaged level 1 allows before its last customer). A large frame
// step keeps the sanitiser build quick; the level's timers do not depend on it.
TEST_F(AutoplayTest, TheBotWinsLevelOneHeadless) {
  pastastreet::RegisterPastaStreetScene();
  engine::LogCapture log;
  autoplay::PlayOptions options;
  options.frameSeconds = pastastreettest::kFrame;
  options.bot.keepLog = true;
  const autoplay::LevelOutcome o = autoplay::PlayLevel({false, 1}, options);
  std::string gestures;
  for (const std::string& line : o.gestures) gestures += line + "\n";
  SCOPED_TRACE(gestures);
  EXPECT_TRUE(o.started);
  EXPECT_TRUE(o.ended) << autoplay::Describe(o);
  EXPECT_GE(o.stars, 1) << autoplay::Describe(o);
  if (o.stars < 3) {
    EXPECT_EQ(o.served, o.customers) << autoplay::Describe(o);
  }
  EXPECT_EQ(o.customers, 4);
  EXPECT_GT(o.coins, 0);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's random choices come from the run's seed alone: played twice
// with one seed, level 1 deals the same customers and orders, so the bot makes
// the same gestures in the same order and ends with the same result line;
// another seed deals another level.
TEST_F(AutoplayTest, OneSeedPlaysALevelTheSameWayTwiceAndAnotherSeedDiffers) {
  pastastreet::RegisterPastaStreetScene();
  auto play = [](uint32_t seed) {
    LevelRandom::set_runSeed(seed);
    autoplay::PlayOptions options;
    options.frameSeconds = pastastreettest::kFrame;
    options.bot.keepLog = true;
    return autoplay::PlayLevel({false, 1}, options);
  };
  const autoplay::LevelOutcome first = play(4242);
  const autoplay::LevelOutcome again = play(4242);
  ASSERT_TRUE(first.ended) << autoplay::Describe(first);
  EXPECT_EQ(autoplay::Describe(again), autoplay::Describe(first));
  EXPECT_EQ(again.gestures, first.gestures);
  EXPECT_EQ(again.touches, first.touches);

  const autoplay::LevelOutcome other = play(977);
  EXPECT_NE(other.gestures, first.gestures) << "another seed, another level";
}

// A level whose time runs out below its first target offers more time (the
// remote record switches the offer on): the bot, with the gems for it, takes
// it from the offer's popup and plays on; the level ends once the offer is
// refused (the third end of a level goes straight to its result).
TEST_F(AutoplayTest, TheBotTakesTheExtraTimeALostLevelOffers) {
  pastastreet::RegisterPastaStreetScene();
  Global::CatalogueKey(EtbFirebaseData::kPreferenceKey).SetString(R"({"enableFeature":true})");
  constexpr int kGems = 100;
  GameManagerWallet::set_TG(kGems);
  autoplay::PlayOptions options;
  options.frameSeconds = pastastreettest::kFrame;
  options.bot.keepLog = true;
  // The clock runs out a few seconds into play, long before the first target.
  options.onStarted = [] { LevelData::levelTimer = CustomerHandler::instance()->time + 4.0f; };
  const autoplay::LevelOutcome o = autoplay::PlayLevel({false, 1}, options);
  std::string gestures;
  for (const std::string& line : o.gestures) gestures += line + "\n";
  SCOPED_TRACE(gestures);
  EXPECT_TRUE(o.ended) << autoplay::Describe(o);
  EXPECT_GE(o.offersTaken, 1);
  EXPECT_NE(gestures.find("(take extra time)"), std::string::npos);
  EXPECT_EQ(GameManagerWallet::TG(), kGems - o.offersTaken * 45) << "each offer taken is paid once";
  EXPECT_GT(o.served, 0) << "play did not go on after the offer";
  EXPECT_TRUE(autoplay::ResultScreenUp());
}

TEST_F(AutoplayTest, TheBotTouchesNothingWhileNoCustomerWaits) {
  // The only customer comes at second 40.
  WriteLevel(1, 120, 10, {"0,1,35,40,0"});
  Build();
  autoplay::Bot bot({.keepLog = true});
  // Waiting: the order callout shows the ordered red pasta (an item named after its product).
  auto waiting = [&] {
    for (engine::GameObject* c : street.customers) {
      engine::Transform* item = c->transform()->Find("0");
      if (c->activeInHierarchy() && item && item->gameObject()->activeInHierarchy()) return true;
    }
    return false;
  };
  // The goal popup, the start of play and the empty counter: not one touch.
  int frames = 0;
  for (; frames < 400 && !waiting(); ++frames) {
    bot.BeforeFrame();
    Step(1, pastastreettest::kFrame);
  }
  ASSERT_TRUE(waiting()) << "the customer never came";
  EXPECT_GT(frames * pastastreettest::kFrame, 30.0f);
  EXPECT_EQ(bot.touches(), 0);
  EXPECT_TRUE(bot.log().empty());

  // Once the customer waits, the bot goes to work at once.
  for (int i = 0; i < 8; ++i) {
    bot.BeforeFrame();
    Step(1, pastastreettest::kFrame);
  }
  EXPECT_GT(bot.touches(), 0);
}

// Following only what the lessons show (no lesson shows on this street's
// built level), a gesture that a lesson the bot saw showed is made as soon as
// the customer waits; one that no lesson it saw showed waits a while for a
// lesson to show it, and is then made and noted as untaught.
struct LessonsSeen {
  const char* name;
  std::set<std::string> seen;
  bool taught;
};
void PrintTo(const LessonsSeen& c, std::ostream* out) { *out << c.name; }

class AutoplayLessonsOnlyTest : public AutoplayTest, public ::testing::WithParamInterface<LessonsSeen> {};

TEST_P(AutoplayLessonsOnlyTest, AGestureNoLessonShowedWaitsForOneAndIsNotedOnceMade) {
  const LessonsSeen& c = GetParam();
  WriteLevel(1, 120, 10, {"0,1,35,40,0"});
  Build();
  autoplay::Bot bot(
      {.keepLog = true, .followLessonHints = true, .lessonsSeen = std::make_shared<std::set<std::string>>(c.seen)});
  auto waiting = [&] {
    for (engine::GameObject* customer : street.customers) {
      engine::Transform* item = customer->transform()->Find("0");
      if (customer->activeInHierarchy() && item && item->gameObject()->activeInHierarchy()) return true;
    }
    return false;
  };
  for (int frames = 0; frames < 400 && !waiting(); ++frames) {
    bot.BeforeFrame();
    Step(1, pastastreettest::kFrame);
  }
  ASSERT_TRUE(waiting()) << "the customer never came";
  ASSERT_EQ(bot.touches(), 0);
  // Two seconds: a taught gesture is made, an untaught one still waits.
  for (int i = 0; i < 16; ++i) {
    bot.BeforeFrame();
    Step(1, pastastreettest::kFrame);
  }
  EXPECT_EQ(bot.touches() > 0, c.taught);
  // Eight seconds more: the untaught one is made too, and noted.
  for (int i = 0; i < 64; ++i) {
    bot.BeforeFrame();
    Step(1, pastastreettest::kFrame);
  }
  EXPECT_GT(bot.touches(), 0);
  if (c.taught) {
    EXPECT_TRUE(bot.untaught().empty()) << ::testing::PrintToString(bot.untaught());
  } else {
    ASSERT_FALSE(bot.untaught().empty());
    EXPECT_EQ(bot.untaught().front(), bot.log().front()) << "the first gesture made is the one noted";
  }
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheLessons, AutoplayLessonsOnlyTest,
    ::testing::Values(LessonsSeen{"NoneSeen", {}, false},
                      LessonsSeen{"PastaAndSauceSeen", {"tapOnPastaMsg", "tapOnRedSauceMsg"}, true},
                      LessonsSeen{"OnlyOtherLessonsSeen", {"makeGarlicBreadMsg", "canAddOlives"}, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
