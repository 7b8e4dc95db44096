// The autoplay bot on the tex-mex street as a player who comes to it from
// the streets before it: its art read from the street's content bundle, it
// wins levels 1 to 5, one after another in one engine as the program's
// `--autoplay 1-5 --street 2` plays them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "content/bundles/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "tools/autoplay/LessonTrace.h"
#include "tools/autoplay/StreetCatalogue.h"

namespace {

using autoplay::LevelOutcome;
using autoplaytest::Trace;

class TexMexLevelsTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    maxiconstreet::RegisterMaxiconStreetScene();
    upgrades_ = autoplaytest::InstallStreetCatalogue(engine(), maxiconstreet::kStreet, "Mexican_");
  }

  static autoplay::PlayOptions Player() {
    autoplay::PlayOptions options;
    options.street = maxiconstreet::kStreet;
    options.frameSeconds = bundledstreettest::kFrame;
    options.followLessons = true;
    options.bot.keepLog = true;
    return options;
  }

  // The smoothie glasses of the street's machines, as the scene names them
  // before they fill.
  static std::vector<engine::GameObject*> texmexGlasses() {
    std::vector<engine::GameObject*> glasses;
    engine::GameObject* drinks = engine::GameObject::Find("BeverageManager");
    if (drinks == nullptr) return glasses;
    for (int i = 0; i < drinks->transform()->childCount(); ++i) {
      engine::GameObject* machine = drinks->transform()->GetChild(i)->gameObject();
      if (machine->name().rfind("SmoothieMachine", 0) != 0 || machine->transform()->childCount() == 0) continue;
      glasses.push_back(machine->transform()->GetChild(0)->gameObject());
    }
    return glasses;
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades_;
};

TEST_F(TexMexLevelsTest, APlayerNewToTheStreetWinsLevelsOneToFive) {
  engine::LogCapture log;
  for (int level = 1; level <= 5; ++level) {
    const LevelOutcome o = autoplay::PlayLevel({false, level}, Player());
    SCOPED_TRACE(Trace(o));
    EXPECT_TRUE(o.won()) << "level " << level;
  }
  EXPECT_TRUE(Game::isLoaded[maxiconstreet::kStreet]) << "the street's art is read from its bundle";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level screen starts the smoothie machines when the level's goals show:
// through the street's own wiring, the real drinks manager fills the glasses
// of the machines the bought level has, and a filled one is ready to serve.
TEST_F(TexMexLevelsTest, TheSmoothieMachinesOfTheBoughtLevelFillWhenTheLevelStarts) {
  autoplay::PrepareLevel({false, 1}, false, maxiconstreet::kStreet);
  GameManager::canGoInside = false;
  engine::SceneManager::LoadScene(maxiconstreet::kSceneName);
  engine::Engine::Current().Step(bundledstreettest::kFrame);
  // No one taps: the level's goals go by themselves and the level lets the
  // player in.
  for (int i = 0; i < 400 && !GameManager::canGoInside; ++i) engine::Engine::Current().Step(bundledstreettest::kFrame);
  ASSERT_TRUE(GameManager::canGoInside);
  BeverageManager* drinks = BeverageManager::instance();
  ASSERT_NE(drinks, nullptr);
  const int machines = MaxiconKitchenManager::ApplianceCapacity(2);
  ASSERT_GT(machines, 0);
  // The machines' preparation is a few seconds.
  for (int i = 0; i < 200; ++i) engine::Engine::Current().Step(bundledstreettest::kFrame);
  int ready = 0;
  for (size_t i = 0; i < texmexGlasses().size(); ++i) {
    engine::GameObject* glass = texmexGlasses()[i];
    const bool shown = glass->transform()->parent()->gameObject()->activeInHierarchy();
    EXPECT_EQ(shown, static_cast<int>(i) < machines) << "machine " << i;
    if (shown && glass->name() == "Main Beverage") ++ready;
  }
  EXPECT_EQ(ready, machines);
}

}  // namespace
