// The delivery event's food pictures: the shipped bundle's food list names
// every food id's picture, and the bundle carries each picture; without a
// bundle, without a list in it, or with a list that cannot be read (said
// once in the log), the packaged foods stand in; an id outside the list has
// no picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/core/Log.h"
#include "events/vored/VoredDataHandler.h"
#include "support/TempFolder.h"

namespace events::vored {
namespace {

// A bundle of the folder, with the food list's text when one is given.
engine::AssetBundlePtr Packed(const testing_support::TempFolder& folder, const char* foodList) {
  std::ofstream(std::filesystem::path(folder.path()) / "note.txt") << "vored";
  if (foodList) {
    const std::filesystem::path list = std::filesystem::path(folder.path()) / "VoredEvent/ConfigData";
    std::filesystem::create_directories(list);
    std::ofstream(list / "VoredEventFoodItemSO.json") << foodList;
  }
  engine::BundlePackResult packed = engine::PackFolder(folder.path());
  EXPECT_TRUE(packed.ok()) << packed.error;
  return engine::AssetBundle::LoadFromMemory(std::move(packed.bytes));
}

TEST(VoredDataHandlerTest, TheShippedBundleNamesAndCarriesEveryFoodsPicture) {
  engine::AssetBundlePtr shipped = engine::AssetBundle::LoadFromFile(
      TARVELLO_ASSETS_DIR "/content/EventAssets/VoredEvent/Android/V_1.0/ziggyeventbundle");
  ASSERT_NE(shipped, nullptr);
  VoredEventDataHandler handler;
  const std::vector<std::string> foods = handler.FoodItems(shipped);
  ASSERT_EQ(foods.size(), 20u) << "the served record's maxFoodAvailable";
  for (int id = 0; id < 20; ++id) {
    const std::string picture = handler.GetFoodIcon(id, shipped);
    EXPECT_FALSE(picture.empty()) << id;
    EXPECT_NE(shipped->LoadSprite(picture), nullptr) << "the bundle carries " << picture;
  }
  for (int outside : {-1, 20}) EXPECT_EQ(handler.GetFoodIcon(outside, shipped), "") << outside;
}

TEST(VoredDataHandlerTest, WithoutAReadableListInTheBundleThePackagedFoodsStandIn) {
  const struct {
    const char* what;
    const char* foodList;  // null: none in the bundle
    bool logged;
  } cases[] = {
      {"no list in the bundle", nullptr, false},
      {"a list that is no record", "not json", true},
      {"a record without foods", R"({"lstFoodItems": []})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder{"vored-foods"};
    const engine::AssetBundlePtr bundle = Packed(folder, c.foodList);
    const engine::LogCapture log;
    VoredEventDataHandler handler;
    EXPECT_EQ(handler.FoodItems(bundle), VoredEventLocalResourceHandler::FoodItems());
    EXPECT_EQ(handler.GetFoodIcon(3, bundle), "VoredFood_03");
    handler.GetFoodIcon(4, bundle);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.logged ? 1u : 0u) << "said once";
  }

  // No bundle yet, then one with its own list: the bundle's is read and kept.
  testing_support::TempFolder folder{"vored-foods"};
  VoredEventDataHandler handler;
  EXPECT_EQ(handler.GetFoodIcon(0, nullptr), "VoredFood_00");
  const engine::AssetBundlePtr bundle = Packed(folder, R"({"lstFoodItems": ["Pizza", "Taco"]})");
  EXPECT_EQ(handler.GetFoodIcon(1, bundle), "Taco");
  EXPECT_EQ(handler.GetFoodIcon(2, bundle), "") << "outside the bundle's list";
  EXPECT_EQ(handler.GetFoodIcon(1, nullptr), "Taco") << "kept once read";
}

}  // namespace
}  // namespace events::vored
