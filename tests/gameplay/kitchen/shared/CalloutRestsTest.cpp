// A kitchen's order callouts back at their rest sizes from its table: the
// first row that takes a callout decides, reading the product id from the
// callout's name or from its record as the row says, and rests it at an
// entry of the kitchen's rest sizes (0 past their end) or a size of its own;
// a callout no row takes keeps its size.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"

namespace sharedtest {
namespace calloutrests {
namespace {

constexpr int kDish = 300;
constexpr int kDrink = 310;
constexpr int kCake = 320;

bool IsDish(int id) { return id >= kDish && id < kDish + 5; }

constexpr streetkitchen::CalloutRest kRows[] = {
    {.key = streetkitchen::CalloutKey::Record, .test = &IsDish, .element = 0},
    {.id = kDrink, .element = 1},
    {.id = kCake, .fixedRest = 0.9f},
    // Never reached for the drink: the row above takes it first.
    {.id = kDrink, .fixedRest = 2.0f},
    {.id = 330, .element = 7},
};

class CalloutRestsTest : public SharedKitchenTest {};

TEST_F(CalloutRestsTest, ACalloutRestsAtTheSizeOfTheFirstRowThatTakesIt) {
  const std::vector<float> restScales = {0.6f, 0.7f};
  struct Case {
    const char* what;
    std::string name;
    std::optional<int> recordId;  // none: the callout carries no record
    float rest;                   // the scale it ends at; it starts at 1.5
  };
  const std::vector<Case> cases = {
      {"a row reading the record, by a test on the id", "SpecialItem2", kDish + 2, 0.6f},
      {"a row reading the name, at an entry", std::to_string(kDrink), kDrink, 0.7f},
      {"a size of the row's own", std::to_string(kCake), std::nullopt, 0.9f},
      {"an entry past the end of the rest sizes", "330", 330, 0.0f},
      // The record says dish, but no name row takes 999 and the record row
      // reads the record alone.
      {"a name no row takes, its record a dish", "999", kDish, 0.6f},
      {"a dish named but without its record", std::to_string(kDish), std::nullopt, 1.5f},
      {"a name that is no number, and no record", "SpecialItem2", std::nullopt, 1.5f},
      {"an id no row takes", "777", 777, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* callout = scene.Object(c.name);
    if (c.recordId) callout->AddComponent<ProductDetails>()->ID = *c.recordId;
    callout->transform()->set_localScale({1.5f, 1.5f, 1});

    streetkitchen::RestCalloutBy(callout->transform(), restScales, kRows);

    const engine::Vector3 s = callout->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, c.rest);
    EXPECT_FLOAT_EQ(s.y, c.rest);
    EXPECT_FLOAT_EQ(s.z, 1.0f);
  }
}

}  // namespace
}  // namespace calloutrests
}  // namespace sharedtest
