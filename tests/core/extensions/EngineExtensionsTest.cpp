/*
 * Checks the helpers that act on scene objects, along with colour text and shuffling. The scene
 * tests run on the engine fixture because destruction has two stages there: an object counts as
 * absent as soon as it is destroyed, while a deferred destroy takes effect when a frame is
 * stepped. Colour and shuffle tests need no engine state and stand alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "core/extensions/EngineExtensions.h"
#include "core/extensions/PluginExtension.h"
#include "support/EngineTest.h"

namespace {

namespace EngineExt = Vessik::Engine::Extensions;
using engine::GameObject;

// A minimal component, so the helpers can be handed something attached to an object rather than
// the object itself.
class Badge : public engine::Behaviour {
  TRV_COMPONENT(Badge, "Corvane.Tarvello.Ui.Badge")
};

class EngineExtensionsTest : public testing_support::EngineTest {};

TEST_F(EngineExtensionsTest, ADestroyedObjectCountsAsAbsent) {
  GameObject* go = GameObject::Create("Badge");
  engine::Ref<GameObject> ref = go;
  EXPECT_TRUE(EngineExt::ObjectExtension::IsNotNull(static_cast<engine::Object*>(go)));
  EXPECT_TRUE(EngineExt::ObjectExtension::IsNull(static_cast<engine::Object*>(nullptr)));
  engine::DestroyImmediate(go);
  // The raw pointer is still non-null, so the null test must look at the destroyed state and not
  // at the address.
  EXPECT_TRUE(EngineExt::ObjectExtension::IsNull(static_cast<engine::Object*>(go)));  // memory lives to the frame's end
  EXPECT_TRUE(EngineExt::ObjectExtension::IsNull(ref));
}

TEST_F(EngineExtensionsTest, HideAndShowWorkThroughAnyPartOfTheObject) {
  auto* badge = GameObject::Create("Badge")->AddComponent<Badge>();
  EngineExt::SceneObjectExtensions::Hide(badge);
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  EngineExt::SceneObjectExtensions::Show(badge->transform());
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  EngineExt::SceneObjectExtensions::Hide(badge->gameObject());
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  EngineExt::SceneObjectExtensions::Hide(static_cast<GameObject*>(nullptr));  // no effect
}

TEST_F(EngineExtensionsTest, ClearItemsDestroysLiveComponentsWithTheirObjectsAtTheEndOfTheFrame) {
  std::vector<engine::Ref<Badge>> badges;
  for (int i = 0; i < 3; ++i) badges.push_back(GameObject::Create("B")->AddComponent<Badge>());
  std::vector<engine::Ref<GameObject>> objects;
  // These references outlive the badge list, which ClearItems empties, and let the test watch the
  // objects themselves.
  for (auto& b : badges) objects.push_back(b->gameObject());
  // Leaves a dead entry in the middle of the list, which ClearItems must pass over.
  engine::DestroyImmediate(badges[1]->gameObject());
  std::vector<engine::Ref<Badge>> list = badges;
  EngineExt::EngineComponentExtensions::ClearItems(list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(objects[0]);  // still there until the frame ends
  Step();
  for (auto& o : objects) EXPECT_FALSE(o);
}

TEST(ColorTextTest, ChannelsAreTruncatedToTwoHexDigitsWithoutAlpha) {
  EXPECT_EQ(EngineExt::StringExtension::ToHex(engine::Color(1, 0, 0, 1)), "#FF0000");
  // Half of 255 is 127.5, which is cut to 127, or 7F; rounding would give 80.
  EXPECT_EQ(EngineExt::StringExtension::ToHex(engine::Color(0.5f, 0.5f, 0.5f, 0.2f)), "#7F7F7F");
  // Channels are clamped first: 1.5 becomes FF and -1 becomes 00. Then 0.1 gives 25.5, cut to 25,
  // or 19 in hex.
  EXPECT_EQ(EngineExt::StringExtension::ToHex(engine::Color(1.5f, -1, 0.1f)), "#FF0019");
  EXPECT_EQ(EngineExt::StringExtension::ToColor("x2", engine::Color(0, 1, 0)), "<color=#00FF00>x2</color>");
}

TEST(PluginExtensionTest, TheSameSeedGivesTheSameOrderOfTheSameItems) {
  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  std::iota(b.begin(), b.end(), 0);
  PluginExtension::Shuffle(a, 42);
  PluginExtension::Shuffle(b, 42);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  // Sorting the shuffled copy back proves that no item was lost or doubled.
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(a, expected);

  std::vector<int> one{7};
  PluginExtension::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(PluginExtensionTest, EveryOrderOfThreeItemsComesUp) {
  // A uniform shuffle reaches all six orders; a biased swap rule misses some.
  std::set<std::vector<int>> seen;
  for (int seed = 0; seed < 200; ++seed) {
    // Each seed starts from the same order, so the set collects what single shuffles reach and not
    // a chain of them.
    std::vector<int> v{0, 1, 2};
    PluginExtension::Shuffle(v, seed);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
