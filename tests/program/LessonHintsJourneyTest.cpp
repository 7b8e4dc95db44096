// A new player's first hour played by the bot as a player who knows nothing
// but what the lessons show: while a lesson step shows, in a level and on
// the screens between, the bot does only what its hint shows, where it shows
// it (a tap where the tap hand's finger rests, a drag along the drag hint, a
// tap on a dark screen that waits for one, nothing while the step waits),
// through the program's own input as a mouse's touches; between lessons it
// serves with the gestures the lessons showed before. The demo and levels 1 to 3 are won this way at a desktop and
// a phone size, and no gesture between lessons is one no lesson showed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Journey.h"
#include "engine/render/Screen.h"
#include "program/ProgramInProcess.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "state/global/Global.h"

namespace lessonhintsjourney {
namespace {

struct ScreenSize {
  int width;
  int height;
};
void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class LessonHintsJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  LessonHintsJourney() : ProgramInProcessTest("lesson-hints-journey", "LessonHintsPassword#1") {}
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

// "tap the hand of tapOnPastaMsg", "drag the drag hint of ...": the steps
// whose hint a gesture followed.
std::set<std::string> StepsFollowed(const std::vector<std::string>& gestures) {
  std::set<std::string> steps;
  for (const std::string& line : gestures) {
    const bool hint = line.rfind("tap the ", 0) == 0 || line.rfind("drag the ", 0) == 0;
    const size_t of = line.find(" of ");
    if (hint && of != std::string::npos) steps.insert(line.substr(of + 4));
  }
  return steps;
}

TEST_P(LessonHintsJourney, TheDemoAndLevelsOneToThreeAreWonDoingOnlyWhatTheLessonsShow) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  autoplay::JourneyOptions journey;
  journey.levels = 3;
  journey.bot.followLessonHints = true;
  journey.bot.keepLog = true;
  // The journey's own lines: the hints it followed on the screens between
  // the levels, and on the way into a level.
  std::vector<std::string> printed;
  journey.print = [&printed](const std::string& line) { printed.push_back(line); };
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  ASSERT_TRUE(outcome.won()) << outcome.failure;
  ASSERT_EQ(outcome.levels.size(), 3u);

  std::set<std::string> followed = StepsFollowed(printed);
  for (const autoplay::LevelOutcome* level : outcome.played()) {
    SCOPED_TRACE(autoplay::Describe(*level) + "\n" + Lines(level->gestures));
    EXPECT_TRUE(level->untaught.empty()) << "gestures no lesson had shown, made while none showed:\n"
                                         << Lines(level->untaught);
    const std::set<std::string> steps = StepsFollowed(level->gestures);
    followed.insert(steps.begin(), steps.end());
  }
  // The demo's lesson (its pasta, then the coffee of its second customer,
  // before level 1's and 2's coffee orders), the result's and the maps'
  // prompts, the first achievement's and level 3's cheese are each passed by
  // doing what their hint shows. The demo's end marks the coffee lesson done:
  // it used to do so with no coffee in the demo, and no lesson ever showed a
  // new player how to serve a drink.
  for (const char* step :
       {"tapOnPastaMsg", "tapOnRedSauceMsg", "tapNPourRedSauceMsg", "pastaReadyToServeMsg", "firstEarningMsg",
        "customerWantsCoffeeMsg", "coffeeReadyTapAndHandOverMsg", "LevelResultHandOnBoarding",
        "LevelSelectionTapLevel1", "LevelSelectionTapLevel1Again", "achievementTapOnMissionBtn", "achievementClaimBtn",
        "LevelSelectionTapLevel2", "canAddCheese"})
    EXPECT_TRUE(followed.count(step)) << step << " was not passed by its hint; followed: "
                                      << ::testing::PrintToString(followed);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, LessonHintsJourney,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{600, 800}), [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

// A player who knows nothing yet (every pasta lesson passed long ago, none of
// them seen, no gesture waited for ever made) loses level 1 of a two-level
// journey: its result keeps level 2 shut, so the journey ends there, naming
// the lost level. It used to wait on for the level map with level 2 open
// until the journey's patience ran out.
class LostLevelJourney : public programtest::ProgramInProcessTest {
 protected:
  LostLevelJourney() : ProgramInProcessTest("lost-level-journey", "LostLevelPassword#1") {}
};

TEST_F(LostLevelJourney, ALevelLostBeforeTheLastEndsTheJourneyOnItsResult) {
  programtest::ReturningPastaPlayer(0, 1, 1);
  Global::set_IsDemoLevelCompleted(true);
  pastastreet::MarkLessonsDone();
  autoplay::JourneyOptions journey;
  journey.levels = 2;
  journey.bot.followLessonHints = true;
  journey.bot.untaughtWaitSeconds = 1e9f;
  journey.bot.takeLevelEndOffers = false;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  ASSERT_EQ(outcome.levels.size(), 1u) << outcome.failure;
  EXPECT_EQ(outcome.levels[0].stars, 0) << autoplay::Describe(outcome.levels[0]);
  EXPECT_FALSE(outcome.won());
  EXPECT_EQ(outcome.failure, "level 1 got no star");
  EXPECT_NE(std::find(outcome.stops.begin(), outcome.stops.end(), "result 1"), outcome.stops.end())
      << ::testing::PrintToString(outcome.stops);
  EXPECT_EQ(std::find(outcome.stops.begin(), outcome.stops.end(), "level map 2"), outcome.stops.end())
      << ::testing::PrintToString(outcome.stops);
}

}  // namespace
}  // namespace lessonhintsjourney
