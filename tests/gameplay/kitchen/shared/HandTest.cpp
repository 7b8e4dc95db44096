// The hand: a pick is enlarged once, on its first frame in the hand, by the
// kitchen's own rule for its name, and whoever lets go of it puts its scale
// back. Driven through the router with real ray casts on a MiniKitchen.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"

namespace sharedtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using streetkitchen::Hand;
using streetkitchen::PickUpScale;

class HandTest : public SharedKitchenTest {};

void ExpectScale(const GameObject* go, Vector3 want, const std::string& what) {
  const Vector3 s = go->transform()->localScale();
  EXPECT_NEAR(s.x, want.x, 1e-5f) << what;
  EXPECT_NEAR(s.y, want.y, 1e-5f) << what;
  EXPECT_NEAR(s.z, want.z, 1e-5f) << what;
}

struct PickCase {
  std::string name;
  Vector3 lifted;  // the scale after the pick's first frames, from (0.8, 0.6, 2)
};

TEST_F(HandTest, EachPickIsEnlargedOnceByTheKitchensRuleAndLettingGoPutsItsScaleBack) {
  MiniKitchen* kitchen = AddMiniKitchen();
  // A street's rule, by name: grow most things, give one a fixed size, keep one.
  kitchen->rule = [](const std::string& name) {
    if (name == "Cup") return PickUpScale::Set({1.2f, 1.2f, 1.0f});
    if (name.find("Sauce") != std::string::npos) return PickUpScale::Keep();
    return PickUpScale::Grow(1.5f);
  };
  const std::vector<PickCase> cases{
      {"Bun", {1.2f, 0.9f, 2.0f}},       // grown on x and y, z kept
      {"Cup", {1.2f, 1.2f, 1.0f}},       // the whole scale set
      {"RedSauce", {0.8f, 0.6f, 2.0f}},  // kept
  };
  float x = -4;
  for (const PickCase& c : cases) {
    GameObject* item = scene.Touchable(c.name, {x, 0, 0});
    x += 3;

    for (int pick = 0; pick < 2; ++pick) {
      item->transform()->set_localScale({0.8f, 0.6f, 2.0f});
      const std::string what = c.name + ", pick " + std::to_string(pick + 1);
      touch.Down(c.name);
      ASSERT_EQ(kitchen->selectedObject.get(), item) << what;
      Step(3);  // three frames in the hand: the change comes once
      ExpectScale(item, c.lifted, what + " in the hand");
      EXPECT_FALSE(kitchen->doScale) << what;

      touch.Up();  // not moved: home already, the arrival lets go in the same frame
      EXPECT_EQ(kitchen->arrivals, static_cast<int>(&c - cases.data()) * 2 + pick + 1) << what;
      EXPECT_FALSE(kitchen->selectedObject) << what;
      // x and y back; z is the hand's to keep (a set size keeps its own z).
      ExpectScale(item, {0.8f, 0.6f, c.lifted.z}, what + " let go");
      EXPECT_TRUE(kitchen->doScale) << what << ": the next pick is enlarged again";
      EXPECT_EQ(kitchen->scaleX, 0.0f);
      EXPECT_EQ(kitchen->scaleY, 0.0f);
    }
  }
}

TEST_F(HandTest, TheEnlargementWaitsForAnItemAndForDoScale) {
  HoldingKitchen* k = scene.Object("Kitchen")->AddComponent<HoldingKitchen>();
  int asked = 0;
  auto rule = [&asked](const std::string&) {
    ++asked;
    return PickUpScale::Grow(2.0f);
  };
  EXPECT_FALSE(Hand::Of(*k).EnlargeOnFirstFrame(rule)) << "empty hand";
  EXPECT_TRUE(k->doScale) << "kept for the first item";

  GameObject* item = scene.Object("Item");
  Hand::Of(*k).Pick(item);
  k->doScale = false;  // a kitchen that lifts without the enlargement
  EXPECT_FALSE(Hand::Of(*k).EnlargeOnFirstFrame(rule));
  EXPECT_EQ(asked, 0);
  ExpectScale(item, {1, 1, 1}, "untouched");

  k->doScale = true;
  EXPECT_TRUE(Hand::Of(*k).EnlargeOnFirstFrame(nullptr)) << "a kitchen without a rule keeps every size";
  ExpectScale(item, {1, 1, 1}, "no rule");
}

TEST_F(HandTest, DropDestroysTheItemAtItsRememberedScaleAndAnEmptyHandIsLeftAsItIs) {
  HoldingKitchen* k = scene.Object("Kitchen")->AddComponent<HoldingKitchen>();
  GameObject* source = scene.Object("Source");
  source->transform()->set_localScale({0.7f, 0.7f, 1});
  GameObject* copy = scene.Object("Copy");
  k->selectedObject = copy;
  Hand::Of(*k).RememberScale(source->transform());  // a copy remembers its source's scale
  copy->transform()->set_localScale({1.05f, 1.05f, 3});

  Hand::Of(*k).Drop();
  ExpectScale(copy, {0.7f, 0.7f, 3}, "restored before it goes");
  EXPECT_TRUE(copy->pendingDestroy());
  EXPECT_FALSE(k->selectedObject);
  EXPECT_TRUE(k->doScale);
  EXPECT_EQ(k->scaleX, 0.0f);

  // Drop only uses up what is held; LetGo always leaves the hand ready.
  k->doScale = false;
  k->scaleX = 4;
  Hand::Of(*k).Drop();
  EXPECT_FALSE(k->doScale);
  EXPECT_EQ(k->scaleX, 4.0f);
  Hand::Of(*k).LetGo();
  EXPECT_TRUE(k->doScale);
  EXPECT_EQ(k->scaleX, 0.0f);
}

// A rule written as a table of name tests: the first line that matches
// decides, an exact name before a contained one, Any as the last resort;
// no line matching keeps the scale.
TEST_F(HandTest, ANameTableTakesTheFirstMatchingLine) {
  using Test = streetkitchen::PickUpByName::Test;
  static const streetkitchen::PickUpByName kSlabs[] = {
      {Test::Is, "Slab(CloneStorage)", PickUpScale::SetXY(0.6f, 0.6f)},
      {Test::Contains, "Slab", PickUpScale::SetXY(0.9f, 0.9f)},
      {Test::Is, "Item(Clone)", PickUpScale::Keep()},
      {Test::Contains, "Main Beverage", PickUpScale::Set({0.6f, 0.6f, 1.0f})},
      {Test::Any, "", PickUpScale::Grow(1.75f)}};
  static const streetkitchen::PickUpByName kCrumpets[] = {{Test::Contains, "Crumpet", PickUpScale::Grow(1.15f)}};
  struct Case {
    std::span<const streetkitchen::PickUpByName> table;
    std::string name;
    Vector3 lifted;  // from (0.8, 0.6, 2)
  };
  const std::vector<Case> cases{
      {kSlabs, "Slab(CloneStorage)", {0.6f, 0.6f, 2.0f}},
      {kSlabs, "Slab2(Clone)", {0.9f, 0.9f, 2.0f}},
      {kSlabs, "Item(Clone)", {0.8f, 0.6f, 2.0f}},
      {kSlabs, "Item(Clone)(Clone)", {1.4f, 1.05f, 2.0f}},
      {kSlabs, "Main Beverage", {0.6f, 0.6f, 1.0f}},
      {kCrumpets, "Crumpet_2(Clone)", {0.92f, 0.69f, 2.0f}},
      {kCrumpets, "Cup", {0.8f, 0.6f, 2.0f}},
  };
  for (const Case& c : cases) {
    GameObject* item = scene.Object(c.name);
    item->transform()->set_localScale({0.8f, 0.6f, 2.0f});
    engine::Ref<GameObject> held = item;
    bool doScale = true;
    float scaleX = 0;
    float scaleY = 0;
    streetkitchen::Hand hand(held, doScale, scaleX, scaleY);
    EXPECT_TRUE(hand.EnlargeOnFirstFrame(streetkitchen::PickUpByNames(c.table)));
    ExpectScale(item, c.lifted, c.name);
  }
}

}  // namespace
}  // namespace sharedtest
