// The autoplay bot on the tex-mex street as a player who comes to it from
// the streets before it: its art read from the street's content bundle, it
// wins levels 1 to 5, one after another in one engine as the program's
// `--autoplay 1-5 --street 2` plays them.

#include <gtest/gtest.h>

#include <string>

#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "content/bundles/Game.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "tools/autoplay/LessonTrace.h"

namespace {

using autoplay::LevelOutcome;
using autoplaytest::Trace;
using bundledstreettest::kFrame;

class TexMexLevelsTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    maxiconstreet::RegisterMaxiconStreetScene();
    LoadCatalogue();
  }

  // The street's rows of the packaged game data, every entry at level 0, as
  // a player new to the street has them.
  void LoadCatalogue() {
    upgrades_ = kitchenkit::Install<KitchenUpgradeLink, PlateUpgradeLink>(
        engine(), std::make_shared<kitchenkit::UpgradeTables>());
    std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
    ASSERT_TRUE(text.has_value());
    const engine::JsonNode data = engine::JsonNode::Parse(*text);
    const int street = maxiconstreet::kStreet;
    const auto ingredients = UpgradeCatalogueData::ReadIngredients(data, "Mexican_");
    const auto appliances = UpgradeCatalogueData::ReadAppliances(data, "Mexican_");
    const auto products = UpgradeCatalogueData::ReadProducts(data, "Mexican_");
    for (size_t i = 0; i < ingredients.size(); ++i)
      upgrades_->ingredients[{street, static_cast<int>(i)}] = ingredients[i];
    for (size_t i = 0; i < appliances.size(); ++i) upgrades_->appliances[{street, static_cast<int>(i)}] = appliances[i];
    for (size_t i = 0; i < products.size(); ++i) upgrades_->products[{street, static_cast<int>(i)}] = products[i];
  }

  static autoplay::PlayOptions Player() {
    autoplay::PlayOptions options;
    options.street = maxiconstreet::kStreet;
    options.frameSeconds = kFrame;
    options.followLessons = true;
    options.bot.keepLog = true;
    return options;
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

}  // namespace
