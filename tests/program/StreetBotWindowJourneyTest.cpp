// Every street's level 1 played by the bot in the layout a window gives it.
// The window build differs from the headless one in where the screen's size
// comes from (the window's pixels, handed to engine::Screen as it opens and as
// it is resized) and in what feeds input; the bot's touches go through the
// same input feed either way. So each street is played with the program's
// own wiring on a screen of the size a window opens at: the default
// 1280x720 and a tall 600x800. A station laid off the screen, or a touch
// area apart from its picture, leaves the bot nothing to serve with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

namespace {

struct WindowSetting {
  int street;
  int width;
  int height;
};
void PrintTo(const WindowSetting& s, std::ostream* out) {
  *out << "street " << s.street << " at " << s.width << "x" << s.height;
}

class StreetBotWindowJourney : public programtest::ProgramInProcessTest,
                               public ::testing::WithParamInterface<WindowSetting> {
 protected:
  StreetBotWindowJourney() : ProgramInProcessTest("street-bot-window", "StreetBotWindow#1") {}
};

// Level 1 as `--autoplay 1 --street N` plays it in a window: a new player of
// the street, the lessons followed as they come, a frame at the window's
// pace. Every customer the bot serves was reached through the screen.
TEST_P(StreetBotWindowJourney, TheBotServesCustomersOnLevelOne) {
  const WindowSetting setting = GetParam();
  engine::Screen::SetSize(setting.width, setting.height);
  Global::citiesUnlocked[static_cast<size_t>(setting.street)] = true;
  autoplay::PlayOptions play;
  play.street = setting.street;
  play.bot.street = setting.street;
  play.followLessons = true;
  play.frame = [this](float& stepped) { return StepFrame(stepped); };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_EQ(engine::Screen::width(), setting.width) << "the level changed the screen's size";
  EXPECT_EQ(engine::Screen::height(), setting.height) << "the level changed the screen's size";
  EXPECT_GT(outcome.served, 0) << autoplay::Describe(outcome);
  EXPECT_TRUE(outcome.won()) << autoplay::Describe(outcome);
}

std::vector<WindowSetting> WindowSettings() {
  std::vector<WindowSetting> settings;
  for (int street = 0; street < 64; ++street) {
    if (autoplay::FindStreet(street) == nullptr) continue;
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{600, 800}})
      settings.push_back({street, width, height});
  }
  return settings;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetBotWindowJourney, ::testing::ValuesIn(WindowSettings()), [](const auto& p) {
  return "street" + std::to_string(p.param.street) + "_" + std::to_string(p.param.width) + "x" +
         std::to_string(p.param.height);
});

// A returning player's journey to the pizza street, whose art ships with
// the game, at each size a window opens at, once the first street's level 1
// is won: the main menu, the city map
// where the street is bought (its lock, its popup's unlock button), its stat
// screen and level map, and its level 1 played in its own scene. The menus
// on the way are tapped where they show on that screen.
class StreetJourneyWindow : public programtest::ProgramInProcessTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  StreetJourneyWindow() : ProgramInProcessTest("street-journey-window", "StreetJourneyWindow#1") {}
};

TEST_P(StreetJourneyWindow, TheCityMapLeadsToTheStreetsLevelOneWhereCustomersAreServed) {
  constexpr int kPizzaStreet = 1;
  const auto [width, height] = GetParam();
  engine::Screen::SetSize(width, height);
  // First a new player's journey through the demo to the first street's
  // level 1, which the first level map holds a new player to.
  autoplay::JourneyOptions first;
  first.frame = [this](float& stepped) { return StepFrame(stepped); };
  ASSERT_TRUE(autoplay::PlayJourney(first).won());
  autoplay::JourneyOptions journey;
  journey.street = kPizzaStreet;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  std::string printed;
  journey.print = [&printed](const std::string& line) { printed += line + "\n"; };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  ASSERT_TRUE(outcome.finished) << outcome.failure << "\n" << printed;
  ASSERT_EQ(outcome.levels.size(), 1u) << printed;
  EXPECT_EQ(outcome.levels[0].level.level, 1) << printed;
  EXPECT_EQ(Global::cityID, kPizzaStreet) << printed;
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "City2") << printed;
  EXPECT_GT(outcome.levels[0].served, 0) << printed;
  EXPECT_TRUE(outcome.won()) << printed;
  for (const char* stop : {"main menu", "street bought", "stat screen", "level map", "level 1"})
    EXPECT_NE(std::find(outcome.stops.begin(), outcome.stops.end(), stop), outcome.stops.end()) << stop << "\n"
                                                                                                << printed;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StreetJourneyWindow, ::testing::Values(std::pair{1280, 720}, std::pair{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

// Every street the bot plays is in the table: the streets 0 to 20.
TEST(StreetBotWindowStreets, TheTableHoldsEveryStreet) {
  std::vector<int> streets;
  for (const WindowSetting& s : WindowSettings())
    if (streets.empty() || streets.back() != s.street) streets.push_back(s.street);
  ASSERT_EQ(streets.size(), 21u);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(streets[static_cast<size_t>(i)], i);
}

}  // namespace
