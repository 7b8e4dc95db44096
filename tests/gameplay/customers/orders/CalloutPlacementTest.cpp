// Where each street puts the items of an order, how large and in which
// drawing order: the five placements, the slot offsets and the per-item sizes.

#include "gameplay/customers/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class CalloutPlacementTest : public OrdersTest {};

struct Expected {
  std::string name;
  bool local;  // the position is the local one on the character, else the world one
  engine::Vector3 position;
  // One value for both axes, as the test compares it with x and with y. The z scale isn't
  // compared.
  float scale;
  int order;  // 0: the template's own
};

struct PlacementCase {
  const char* label;
  int street;
  // The index picks the template's place in the street and the product id is what an order asks
  // for. Both are needed, since they don't run together: on street 2, index 24 holds product 63.
  std::vector<std::pair<int, int>> templates;  // (index, product id)
  // Product ids in slot order. An id may occur twice, and each occurrence takes a slot of its own.
  std::vector<int> order;
  std::vector<Expected> expected;
};

TEST_F(CalloutPlacementTest, EachStreetPutsItsItemsInItsSlots) {
  // The character stands at (2, 1, 0); its callout anchor is at (0.5, 2.25, 0);
  // the slot anchors "Item pos1..3" sit at (-1.6, 1.5), (-1.725, 0.75), (-1.85, 0).
  const PlacementCase cases[] = {
      {"tex-mex columns",
       2,
       {{0, 39}, {24, 63}, {25, 64}},
       {39, 63, 64},
       {{"39", true, {-1.6575f, 1.344f, 1.0f}, 0.7f, 9},
        {"63", true, {-1.605f, 0.58f, 1.0f}, 0.5f, 9},
        {"64", true, {-1.65f, -0.195f, 1.0f}, 0.5f, 9}}},
      {"oriental dishes by their base",
       5,
       {{0, 189}, {1, 190}, {2, 191}},
       {189, 190, 191},
       {{"189", false, {0.4136f, 3.014f, 0.0f}, 0.4f, 9},
        {"190", false, {0.3925f, 2.225f, 0.0f}, 0.4f, 9},
        {"191", false, {0.41f, 1.475f, 0.0f}, 0.4f, 9}}},
      {"bakery round cakes rise in the middle slot",
       3,
       {{0, 66}, {32, 98}},
       {66, 98, 98},
       {{"66", true, {-1.6f, 1.5f, 1.0f}, 0.5f, 11},
        {"98", true, {-1.725f, 0.77f, 1.0f}, 0.5f, 11},
        {"98", true, {-1.85f, 0.0f, 1.0f}, 0.5f, 11}}},
      {"bakery waffle sinks in the middle slot",
       3,
       {{65, 131}},
       {131, 131},
       {{"131", true, {-1.6f, 1.5f, 1.0f}, 0.53f, 9}, {"131", true, {-1.725f, 0.73f, 1.0f}, 0.53f, 9}}},
      {"sandwich on its own anchors, cola beside the callout",
       4,
       {{0, 133}, {53, 186}},
       {133, 186},
       {{"133", true, {-1.7f, 1.25f, 1.0f}, 0.55f, 3}, {"186", false, {0.325f, 2.2f, 0.0f}, 0.6f, 9}}},
      {"breakfast juice sits lower in its column",
       7,
       {{0, 245}, {3, 248}},
       {245, 248},
       {{"245", true, {-1.6575f, 1.4f, 1.0f}, 0.45f, 9}, {"248", true, {-1.605f, 0.41f, 1.0f}, 0.45f, 9}}},
      {"waffle offsets",
       8,
       {{0, 272}, {96, 368}},
       {272, 368},
       {{"272", false, {0.5f, 3.01f, 0.0f}, 0.4f, 0}, {"368", false, {0.315f, 2.225f, 0.0f}, 0.47f, 9}}},
      {"ice cream at fixed spots",
       9,
       {{0, 372}, {1, 373}, {2, 374}},
       {372, 373, 374},
       {{"372", true, {-1.68f, 1.25f, 0.5f}, 0.64f, 0},
        {"373", true, {-1.68f, 0.42f, 0.5f}, 0.64f, 0},
        {"374", true, {-1.68f, -0.37f, 0.5f}, 0.64f, 0}}},
      {"taco flan stays at its template and still takes a slot",
       16,
       {{24, 728}, {0, 704}},
       {728, 704},
       {{"728", false, {10.0f, 10.0f, 0.0f}, 0.55f, 0}, {"704", true, {-1.618f, 0.58f, 1.0f}, 0.4f, 0}}},
      {"festival sorrel and barbie fry with jerk sauce",
       24,
       {{4, 4}, {19, 19}},
       {4, 19},
       {{"4", true, {-1.6f, 1.5f, 1.0f}, 0.47f, 9}, {"19", true, {-1.725f, 0.75f, 1.0f}, 0.4f, 4}}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    // The street is built before the templates are added and the order is placed, on a fixture
    // made anew for each case.
    BuildStreet(c.street);
    for (const auto& [index, product] : c.templates) Template(index, product, {{std::nullopt}, {std::nullopt}});
    const auto items = Order(c.order);
    // Stops on a wrong count, since the loop below uses one index for both lists and would
    // otherwise read past the shorter one.
    ASSERT_EQ(items.size(), c.expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const Expected& e = c.expected[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(items[i]->gameObject()->name(), e.name);
      ExpectNear(e.local ? items[i]->localPosition() : items[i]->position(), e.position, "position");
      EXPECT_NEAR(items[i]->localScale().x, e.scale, 1e-5f);
      EXPECT_NEAR(items[i]->localScale().y, e.scale, 1e-5f);
      EXPECT_EQ(SortingOrder(items[i]), e.order);
    }
  }
}

TEST_F(CalloutPlacementTest, RotatedItems) {
  struct Case {
    int street, templateIndex, product;
    // Leaning the other way reads as a large angle: -14.9 degrees is 345.1 here, and -25 is 335.
    float z;  // local angle about z, in [0, 360)
  };
  const Case cases[] = {
      {13, 50, 643, 345.1f},  // a Fresca leans in its slot
      {12, 40, 590, 6.0f},    // fondue
      {12, 41, 591, 335.0f},  // schorle
      {4, 54, 187, 336.77f},  // soup
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    TearDown();
    SetUp();
    BuildStreet(c.street);
    Template(c.templateIndex, c.product, {{std::nullopt}});
    const auto items = Order({c.product});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]->localEulerAngles().z, c.z, 1e-3f);
  }
}

TEST_F(CalloutPlacementTest, TheColaBottleIsSmallerAtLevelOneAndAtTheTop) {
  // Indexed by level: levels 1 and 3 give 0.55, levels 0 and 2 give 0.6.
  const float expected[] = {0.6f, 0.55f, 0.6f, 0.55f};
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    TearDown();
    SetUp();
    // Makes level 3 the top one, so the loop covers the first, a middle and the highest level.
    upgrades->maxLevel = 3;
    upgrades->Set(callouts::Record::Product, 0, level);
    BuildStreet(4);
    Template(53, 186, {{std::nullopt}});
    const auto items = Order({186});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]->localScale().x, expected[level], 1e-5f);
    EXPECT_EQ(SpriteName(items[0]), ArtName(4, "colaDeliverySprite", level));
  }
}

TEST_F(CalloutPlacementTest, KawaiiPlushiesAreLargerAtTheirFirstLevelInEveryMode) {
  struct Case {
    int level;
    bool superChef;
    float scale;
    int artLevel;
  };
  // The last case separates size from art: saved level 0 keeps the large 0.65 while super-chef
  // mode shows art 3.
  for (const Case& c : {Case{0, false, 0.65f, 0}, Case{1, false, 0.45f, 1}, Case{0, true, 0.65f, 3}}) {
    SCOPED_TRACE(testing::Message() << c.level << (c.superChef ? " super-chef" : ""));
    TearDown();
    SetUp();
    upgrades->Set(callouts::Record::Product, 3, c.level);
    BuildStreet(15);
    Global::isSuperChefGameMode = c.superChef;
    Template(27, 702, {{std::nullopt}, {std::nullopt}});
    const auto items = Order({702});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]->localScale().x, c.scale, 1e-5f);
    // The plushie's art sits on the second child, so the template needs two.
    EXPECT_EQ(SpriteName(items[0]->GetChild(1)), ArtName(15, "kawaiiPlushiesDeliverySprite", c.artLevel));
  }
}

TEST_F(CalloutPlacementTest, TheRedVelvetShadowFollowsThePlainLevel) {
  // Saved level 1 and the super-chef art at 3 differ, so the test can tell which of them a value
  // rests on.
  upgrades->Set(callouts::Record::Product, 0, 1);
  BuildStreet(8);
  Global::isSuperChefGameMode = true;
  Template(96, 368, {{std::nullopt}});
  const auto items = Order({368});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(SpriteName(items[0]), ArtName(8, "redVelvetChocolateDeliverySprite", 3));
  engine::Transform* shadow = items[0]->GetChild(0);
  EXPECT_EQ(SpriteName(shadow), ArtName(8, "wafflecupcakeShadow"));
  ExpectNear(shadow->localPosition(), {0.06f, -0.494f, 1.0f}, "shadow position");
  ExpectNear(shadow->localScale(), {0.72f, 0.62f, 1.0f}, "shadow scale");
}

TEST_F(CalloutPlacementTest, DonutCalloutsTakeTheScalesOfTheDataAsset) {
  const auto asset = CustomerOrderBuilder::DonutStreetCalloutScaleSO();
  // The asset is dereferenced below, so the test must stop here when it can't be had.
  ASSERT_TRUE(asset.has_value());
  BuildStreet(20);
  Template(0, 973, {{std::nullopt}});
  Template(16, 989, {{std::nullopt}});
  Template(17, 990, {{std::nullopt}});
  const auto items = Order({973, 989, 990});
  ASSERT_EQ(items.size(), 3u);
  // The expected scales are read from the asset and not written out, so tuning the data doesn't
  // break the test.
  EXPECT_FLOAT_EQ(items[0]->localScale().x, asset->DonutProductScale());
  EXPECT_FLOAT_EQ(items[1]->localScale().y, asset->DonutHolesScale());
  EXPECT_FLOAT_EQ(items[2]->localScale().x, asset->DonutStrawberrySmoothieScale());
  EXPECT_FLOAT_EQ(items[2]->localScale().z, 1.0f);
  // The smoothie is its first child, drawn in front; the glass keeps its order.
  EXPECT_EQ(SortingOrder(items[2]->GetChild(0)), 9);
  // The glass stays at 0 while its child is raised to 9, which keeps the drink in front of it.
  EXPECT_EQ(SortingOrder(items[2]), 0);
}

}  // namespace
}  // namespace orders_test
