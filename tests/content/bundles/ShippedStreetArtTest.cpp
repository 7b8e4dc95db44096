// The art shipped for the first streets past the pasta street. A bundled
// street's content bundle (assets/content, as the local content server
// serves it) is fetched and read by the game as a player opening the street
// does, and must carry every sprite its kitchen art table names and every
// sprite its kitchen binds by name (the placeholder art's list of the
// street); the pizza and barbecue streets, which have no bundle, ship those
// sprites with the game. Otherwise the street's order callouts and stations
// would show placeholders.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "BundleTestSupport.h"
#include "engine/json/JsonNode.h"

namespace {

using bundle_test::BundleTest;

std::string Assets() {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  return assets ? assets : "";
}

// Every sprite name of a kitchen art table, whatever the field's shape.
void CollectNames(const engine::JsonNode& node, std::set<std::string>& names) {
  if (node.IsString()) names.insert(node.Value());
  for (const engine::JsonNode& item : node.items()) CollectNames(item, names);
}

std::set<std::string> KitchenArtNames(int street) {
  std::ifstream in(bundle_test::fs::path(Assets()) / "resources" / "KitchenArt" /
                   ("Street" + std::to_string(street) + ".json"));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  engine::JsonNode table;
  std::string error;
  EXPECT_TRUE(engine::JsonNode::TryParse(text, table, &error)) << error;
  std::set<std::string> names;
  CollectNames(table["sprites"], names);
  return names;
}

// The art table's names and those of the street's placeholder art list, when
// it has one (comment lines start with '#').
std::set<std::string> StreetArtNames(int street) {
  std::set<std::string> names = KitchenArtNames(street);
  std::ifstream list(bundle_test::fs::path(Assets()) / ".." / "tools" / "placeholder_art" / "streets" /
                     ("Street" + std::to_string(street) + ".txt"));
  // A line is a name (which may hold blanks), and may give the picture's
  // size after it: two numbers.
  auto number = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  };
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t h = line.rfind(' ');
    const size_t w = h == std::string::npos || h == 0 ? std::string::npos : line.rfind(' ', h - 1);
    if (w != std::string::npos && number(line.substr(w + 1, h - w - 1)) && number(line.substr(h + 1))) line.resize(w);
    names.insert(line);
  }
  return names;
}

TEST(ShippedStreetArt, ThePizzaAndBarbecueStreetsShipEverySpriteTheirKitchenArtNames) {
  ASSERT_FALSE(Assets().empty());
  for (const int street : {1, 6}) {
    SCOPED_TRACE("street " + std::to_string(street));
    const std::set<std::string> names = StreetArtNames(street);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
      EXPECT_TRUE(bundle_test::fs::exists(bundle_test::fs::path(Assets()) / "sprites" / (name + ".png"))) << name;
  }
}

class ShippedStreetBundlesTest : public BundleTest {};

TEST_F(ShippedStreetBundlesTest, EachBundledStreetsArtArrivesWithEverySpriteItsKitchenArtNames) {
  ASSERT_FALSE(Assets().empty());
  for (const int street : {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
    SCOPED_TRACE("street " + std::to_string(street));
    const std::string path = "StreetAssets/Android/" + Game::BundleFileNameOf(street);
    const std::vector<uint8_t> shipped = ReadFile(bundle_test::fs::path(Assets()) / "content" / path);
    ASSERT_FALSE(shipped.empty()) << "assets/content/" << path << " is not built";
    Serve(path, shipped);

    Global::cityID = street;
    game->StartCoroutine(game->LoadCityImages(street));
    ASSERT_TRUE(FramesUntil([street] { return Game::isLoaded[street]; }));
    EXPECT_TRUE(Global::citiesDownloaded[street]);
    EXPECT_EQ(Hits("/" + path), 1);

    const std::set<std::string> names = StreetArtNames(street);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
      auto found = Game::spriteDict[street].find(name);
      EXPECT_TRUE(found != Game::spriteDict[street].end() && found->second) << name;
    }
  }
}

}  // namespace
