// A street scene library finds its street and scene name by its folder in the
// street list; a folder the list does not hold, or an id it has no row for,
// finds nothing rather than another street's.

#include <gtest/gtest.h>

#include <string_view>

#include "contracts/StreetIds.h"

namespace {

TEST(StreetIdsTest, AFolderFindsItsOwnRowsStreetAndSceneAndAnUnknownOneFindsNone) {
  struct Case {
    std::string_view folder;
    int street;
    std::string_view scene;
  };
  const Case cases[] = {
      {"pastastreet", 0, "City1"},
      {"maxiconstreet", 2, "City3"},
      {"bbqstreet", 6, "City7"},
      {"brazilstreet", 18, "City19"},
      {"donutstreet", 20, "City21"},
      {"pizzastreet", 1, "City2"},
      {"pizza", -1, ""},
      {"", -1, ""},
      {"brazilstreets", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const int street = contracts::StreetOfFolder(c.folder);
    EXPECT_EQ(street, c.street);
    EXPECT_EQ(std::string_view(contracts::SceneOfStreet(street)), c.scene);
  }
  // Ids past the list or before it have no scene.
  EXPECT_EQ(std::string_view(contracts::SceneOfStreet(-1)), "");
  EXPECT_EQ(std::string_view(contracts::SceneOfStreet(1000)), "");
}

}  // namespace
