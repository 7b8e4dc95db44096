// Every street's kitchen as the level map opens it stands exactly as it was
// recorded: the objects under "Kitchen" and "CustomerPlaces", in order, each
// with its name, whether it is on, where it stands, its scale and every
// component (the pictures by name and size, their drawing order and layer,
// the touch areas' sizes). A refactoring of the scene builders must leave the
// digest alone; a change that means to move, rename or redraw a station
// records the new digest with it.
//
// TARVELLO_SCENE_TREES=<folder> writes each street's tree there as text, so
// two runs can be compared line by line.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BundledStreetTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/pizzastreet/PizzaStreet.h"
#include "support/StreetScenes.h"

namespace bundledstreettest {
namespace {

std::string TreeNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  // "-0.000" and "0.000" are the same place.
  return std::string(text) == "-0.000" ? "0.000" : text;
}

std::string TreeVec(engine::Vector3 v) { return TreeNumber(v.x) + "," + TreeNumber(v.y) + "," + TreeNumber(v.z); }

void DumpComponent(const engine::Component& c, std::string& out) {
  out += " [";
  out += c.TypeName();
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&c)) {
    const engine::SpritePtr& picture = sprite->sprite();
    out += picture ? " " + picture->name() + " " + std::to_string(picture->widthPx()) + "x" +
                         std::to_string(picture->heightPx()) + "@" + TreeNumber(picture->pixelsPerUnit())
                   : " none";
    const engine::Color color = sprite->color();
    out += " " + sprite->sortingLayerName() + "/" + std::to_string(sprite->sortingOrder()) + " " + TreeNumber(color.r) +
           "," + TreeNumber(color.g) + "," + TreeNumber(color.b) + "," + TreeNumber(color.a);
    if (sprite->drawMode != engine::SpriteDrawMode::Simple)
      out += " mode" + std::to_string(static_cast<int>(sprite->drawMode)) + " " + TreeNumber(sprite->size().x) + "," +
             TreeNumber(sprite->size().y);
    out += sprite->flipX ? " flipX" : "";
    out += sprite->flipY ? " flipY" : "";
    out += sprite->enabled() ? "" : " off";
  } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    out += " " + TreeVec(box->size()) + " at " + TreeVec(box->center()) + (box->enabled() ? "" : " off");
  }
  out += "]";
}

void DumpTree(const engine::GameObject& go, const std::string& path, std::string& out) {
  const engine::Transform* t = go.transform();
  out += path + (go.activeSelf() ? "" : " (off)") + " @" + TreeVec(t->localPosition()) + " x" +
         TreeVec(t->localScale()) + " r" + TreeVec(t->localEulerAngles());
  for (const auto& c : go.components())
    if (c) DumpComponent(*c, out);
  out += "\n";
  for (const auto& child : t->childObjects()) DumpTree(*child, path + "/" + child->name(), out);
}

uint64_t TreeDigest(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
  return h;
}

struct RecordedTree {
  int street;
  size_t objects;
  uint64_t digest;
};

// Recorded from the scene builders as they stood before their shared parts
// were drawn together; every street's own stations, as the kitchen placed
// them at its start.
const RecordedTree kRecorded[] = {
    {0, 301, 0xe7bfb45f5e30340cull},  {1, 491, 0x73dfff75ec6711ecull},  {2, 417, 0x8524ada5bd24bd3cull},
    {3, 792, 0xf36d9888427aed62ull},  {4, 681, 0xa1c7a0f88fbd57bbull},  {5, 454, 0xd0c7922d8aab3f41ull},
    {6, 538, 0xc7a9be1b7b8d3ce0ull},  {7, 450, 0x4c6d80b4722ca55full},  {8, 946, 0x919ee47ef688423aull},
    {9, 862, 0x82465de7472d6c04ull},  {10, 491, 0x355e20ed4fbe701full}, {11, 305, 0x02c900a56dcd1b90ull},
    {12, 481, 0xd70cee5a0b8dd2e3ull}, {13, 594, 0x7b02f7dea0e3ce68ull}, {14, 451, 0xd1fd0038e979496cull},
    {15, 530, 0x6086b6345daaf85cull}, {16, 429, 0x018b630a11b28f65ull}, {17, 338, 0xf1d039c4606b94deull},
    {18, 299, 0xa0b28e5fe293149cull}, {19, 684, 0x250d1794ea9ef5daull}, {20, 338, 0x9b1723accf509c3aull},
};

// The street's scene as the program registers it.
streetscenes::StreetScene SceneOf(int street) {
  if (street == 0) return {0, pastastreet::kSceneName, pastastreet::RegisterPastaStreetScene};
  if (street == pizzastreet::kStreet) return {street, pizzastreet::kSceneName, pizzastreet::RegisterPizzaStreetScene};
  for (const streetscenes::StreetScene& scene : streetscenes::kBundledStreetScenes)
    if (scene.street == street) return scene;
  return {street, "", nullptr};
}

void PrintTo(const RecordedTree& c, std::ostream* os) { *os << "street " << c.street; }

class StreetSceneTreesTest : public BundledStreetTest, public testing::WithParamInterface<RecordedTree> {};

TEST_P(StreetSceneTreesTest, TheKitchenStandsAsRecorded) {
  const RecordedTree c = GetParam();
  const streetscenes::StreetScene scene = SceneOf(c.street);
  ASSERT_NE(scene.registerScene, nullptr) << "street " << c.street;
  scene.registerScene();
  Global::cityID = c.street;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene(scene.scene);
  Step(2, kFrame);

  std::string tree;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "Kitchen" || root->name() == "CustomerPlaces") DumpTree(*root, root->name(), tree);
  size_t lines = 0;
  for (char ch : tree) lines += ch == '\n';
  if (const char* folder = std::getenv("TARVELLO_SCENE_TREES"))
    std::ofstream(std::string(folder) + "/street" + std::to_string(c.street) + ".txt") << tree;

  EXPECT_EQ(lines, c.objects) << "street " << c.street;
  EXPECT_EQ(TreeDigest(tree), c.digest) << "street " << c.street << " (objects " << lines << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetSceneTreesTest, testing::ValuesIn(kRecorded),
                         [](const testing::TestParamInfo<RecordedTree>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

}  // namespace
}  // namespace bundledstreettest
