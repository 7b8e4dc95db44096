// Every street's level 1 played by the bot in the layout a window gives it.
// The window build differs from the headless one in where the screen's size
// comes from (the window's pixels, handed to engine::Screen as it opens and as
// it is resized) and in what feeds input; the bot's touches go through the
// same input feed either way. So each street is played with the program's
// own wiring on a screen of the size a window opens at: the default
// 1280x720, a tall 600x800 and a squarer 800x600. A station laid off the
// screen, or a touch area apart from its picture, leaves the bot nothing to
// serve with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "contracts/StreetIds.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"
#include "support/StationPictures.h"

namespace {

// How far two rects cover each other across both axes (0 or less when apart).
float Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()),
                  std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()));
}

bool Inside(const engine::Rect& r, const engine::Rect& window) {
  constexpr float e = 1.0f;
  return r.xMin() >= window.xMin() - e && r.xMax() <= window.xMax() + e && r.yMin() >= window.yMin() - e &&
         r.yMax() <= window.yMax() + e;
}

bool Under(const engine::GameObject& go, const char* name) {
  for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->name() == name) return true;
  return false;
}

// Where a picture of the world shows on the screen, in pixels.
engine::Rect OnScreen(const engine::Rect& world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return world;
  const engine::Vector3 a = camera->WorldToScreenPoint({world.xMin(), world.yMin(), 0});
  const engine::Vector3 b = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// The level's screen as a player sees it, looked at each frame of play: a
// customer standing at the counter lies within the screen with the callouts
// it shows, and the HUD's mission button, where shown, covers none of them
// and no station: neither a piece a player can touch nor a picture the
// kitchen draws (the floor and the counter, which span half the screen or
// more, are none; a piece the player drags is the kitchen's again once
// dropped). One line per object found at fault.
class LevelScreenLook {
 public:
  void Look() {
    MenuSystem* host = MenuSystem::instance();
    if (!host || host->currentStateID != StateID::InGameState) return;
    const engine::Rect window(0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    engine::ui::UiModule::UpdateLayoutIfDue();
    std::vector<std::pair<std::string, engine::Rect>> atTheCounter;  // the customers and their callouts
    if (CustomerHandler* customers = CustomerHandler::instance(); customers)
      for (const engine::Ref<engine::GameObject>& customer : customers->Customers) {
        if (!engine::ShownInHierarchy(customer.get())) continue;
        const MoveCustomer* move = customer->GetComponent<MoveCustomer>();
        if (!move || move->placeID < 0 || move->isComing || move->isGoing) continue;
        Expect(customer.get(), customer->name(), window, atTheCounter);
        for (const char* callout : {"ItemPlace", "SpecialItemBg"})
          if (engine::Transform* part = customer->transform()->Find(callout);
              part && engine::ShownInHierarchy(part->gameObject()))
            Expect(part->gameObject(), customer->name() + "'s " + callout, window, atTheCounter);
      }
    engine::GameObject* mission = nullptr;
    std::vector<engine::GameObject*> stations;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      root->WalkDepthFirst(false, [&](const engine::GameObject& go) {
        const auto* body = go.GetComponent<engine::Collider>();
        const auto* flat = go.GetComponent<engine::Collider2D>();
        if (((body && body->enabled()) || (flat && flat->enabled())) && !Under(go, "Customers"))
          stations.push_back(const_cast<engine::GameObject*>(&go));
        return true;
      });
    if (engine::GameObject* hud = engine::GameObject::Find("InGameHUD"); engine::ShownInHierarchy(hud))
      if (engine::Transform* button = hud->transform()->Find("MissionButton");
          button && engine::ShownInHierarchy(button->gameObject()))
        mission = button->gameObject();
    const std::optional<engine::Rect> button = mission ? engine::ui::ScreenRectOf(mission) : std::nullopt;
    if (!button) return;
    auto station = [&window](const engine::Rect& r) {
      return r.width < window.width / 2 && r.height < window.height / 2;
    };
    for (engine::GameObject* touched : stations) {
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(touched);
      if (r && station(*r) && Overlap(*button, *r) > kCovered)
        Note("the mission button covers the touch area of " + touched->name());
    }
    for (const auto& [who, r] : atTheCounter)
      if (Overlap(*button, r) > kCovered) Note("the mission button covers " + who);
    for (const stationpictures::ShownPicture& picture : stationpictures::ShownPictures()) {
      if (picture.path.rfind("Kitchen/", 0) != 0) continue;
      const engine::Rect r = OnScreen(picture.rect);
      if (station(r) && Overlap(*button, r) > kCovered) Note("the mission button covers the picture " + picture.path);
    }
  }
  std::vector<std::string> faults;

 private:
  void Expect(const engine::GameObject* go, const std::string& what, const engine::Rect& window,
              std::vector<std::pair<std::string, engine::Rect>>& shown) {
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (r) shown.emplace_back(what, *r);
    if (r && !Inside(*r, window))
      Note(what + " lies beyond the screen's edge: x " + std::to_string(r->xMin()) + " to " +
           std::to_string(r->xMax()) + ", y " + std::to_string(r->yMin()) + " to " + std::to_string(r->yMax()));
  }
  void Note(const std::string& fault) {
    const std::string key = fault.substr(0, fault.find(':'));
    if (std::find(noted_.begin(), noted_.end(), key) != noted_.end()) return;
    noted_.push_back(key);
    faults.push_back(fault);
  }
  // Pixels of one rect over another that read as touching, not covering.
  static constexpr float kCovered = 2.0f;
  std::vector<std::string> noted_;
};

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
// pace. Every customer the bot serves was reached through the screen, and
// what the player must see of the level lies whole on it, uncovered.
TEST_P(StreetBotWindowJourney, TheBotServesCustomersOnLevelOne) {
  const WindowSetting setting = GetParam();
  engine::Screen::SetSize(setting.width, setting.height);
  Global::citiesUnlocked[static_cast<size_t>(setting.street)] = true;
  autoplay::PlayOptions play;
  play.street = setting.street;
  play.bot.street = setting.street;
  play.followLessons = true;
  LevelScreenLook look;
  play.frame = [this, &look](float& stepped) {
    if (!StepFrame(stepped)) return false;
    look.Look();
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_TRUE(look.faults.empty()) << ::testing::PrintToString(look.faults);
  EXPECT_EQ(engine::Screen::width(), setting.width) << "the level changed the screen's size";
  EXPECT_EQ(engine::Screen::height(), setting.height) << "the level changed the screen's size";
  EXPECT_GT(outcome.served, 0) << autoplay::Describe(outcome);
  EXPECT_TRUE(outcome.won()) << autoplay::Describe(outcome);
}

std::vector<WindowSetting> WindowSettings() {
  std::vector<WindowSetting> settings;
  for (int street = 0; street < 64; ++street) {
    if (autoplay::FindStreet(street) == nullptr) continue;
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}})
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

// Every street the bot plays is in the table: the streets 0 to 20 and the
// festival truck, 24.
TEST(StreetBotWindowStreets, TheTableHoldsEveryStreet) {
  std::vector<int> streets;
  for (const WindowSetting& s : WindowSettings())
    if (streets.empty() || streets.back() != s.street) streets.push_back(s.street);
  ASSERT_EQ(streets.size(), 22u);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(streets[static_cast<size_t>(i)], i);
  EXPECT_EQ(streets.back(), contracts::kFestivalStreet);
}

}  // namespace
