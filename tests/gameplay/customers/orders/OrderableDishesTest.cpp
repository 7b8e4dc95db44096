// Every dish a level can order has a callout to show it: the streets the chef
// events play on, with every level file that can send customers there (the
// ordinary, challenge, star and event levels, packaged and served copies).
// A dish with no callout is left out of the bubble while the order still
// holds it, so the player cannot make what the customer waits for.

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

class OrderableDishesTest : public OrdersTest {};

// Each product id a level file's customers ("C<n>": "row,count,..,..,<id>|<id>")
// order, by the street the id belongs to.
void CollectOrders(const std::string& text, std::map<int, std::set<int>>& byStreet) {
  static const std::regex kCustomer(R"re("C\d+"\s*:\s*"([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kCustomer); it != std::sregex_iterator(); ++it) {
    std::stringstream fields((*it)[1].str());
    std::string field;
    for (int f = 0; f < 5 && std::getline(fields, field, ','); ++f) {
      if (f < 4) continue;
      std::stringstream ids(field);
      std::string id;
      while (std::getline(ids, id, '|'))
        if (!id.empty()) {
          const int product = std::stoi(id);
          byStreet[callouts::StreetOfProduct(product)].insert(product);
        }
    }
  }
}

TEST_F(OrderableDishesTest, EveryDishTheChefStreetsLevelsOrderHasACallout) {
  const std::filesystem::path assets = engine::Paths::assetsPath();
  // Both the game's packaged level files and the copies the server hands out.
  std::map<int, std::set<int>> ordered;
  int files = 0;
  for (const char* folder : {"resources", "content/Game+Config+Sheets"}) {
    if (!std::filesystem::exists(assets / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      // The festival truck's levels order the truck's own dishes.
      if (entry.path().filename().string().rfind("RVF", 0) == 0) continue;
      const std::optional<std::string> text = engine::File::TryReadAllText(entry.path().string());
      if (!text || text->find("\"C1\"") == std::string::npos) continue;
      ++files;
      CollectOrders(*text, ordered);
    }
  }
  ASSERT_GT(files, 0) << "no level files under " << assets;

  // The pastry chef's bakery, and the super chef's waffle, fish and chips and
  // ramen streets.
  for (int street : {3, 8, 11, 15}) {
    SCOPED_TRACE("street " + std::to_string(street));
    BuildStreet(street);
    ASSERT_FALSE(ordered[street].empty()) << "no level orders anything on the street";
    std::vector<int> unshown;
    for (int product : ordered[street])
      if (!callouts::BlockFor(product, *handler)) unshown.push_back(product);
    EXPECT_EQ(unshown, std::vector<int>{}) << "dishes levels order that no callout shows";
    engine::Destroy(handler->gameObject());
    handler = nullptr;
  }
}

}  // namespace
}  // namespace orders_test
