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
  out += path + (go.activeSelf() ? "" : " (off)") + " @" + TreeVec(t->localPosition()) + " x" + TreeVec(t->localScale()) +
         " r" + TreeVec(t->localEulerAngles());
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
  streetscenes::StreetScene street;
  size_t lines;
  uint64_t digest;
};

// Recorded from the scene builders as they stood before their shared parts
// were drawn together; every street's own stations, as the kitchen placed
// them at its start.
const RecordedTree kRecorded[] = {
    {{0, pastastreet::kSceneName, pastastreet::RegisterPastaStreetScene}, 301, 0xe7bfb45f5e30340cull},
    {{pizzastreet::kStreet, pizzastreet::kSceneName, pizzastreet::RegisterPizzaStreetScene}, 491, 0x73dfff75ec6711ecull},
    {{maxiconstreet::kStreet, maxiconstreet::kSceneName, maxiconstreet::RegisterMaxiconStreetScene}, 417, 0x8524ada5bd24bd3cull},
    {{bakerystreet::kStreet, bakerystreet::kSceneName, bakerystreet::RegisterBakeryStreetScene}, 792, 0xf36d9888427aed62ull},
    {{sandwichstreet::kStreet, sandwichstreet::kSceneName, sandwichstreet::RegisterSandwichStreetScene}, 681, 0xa1c7a0f88fbd57bbull},
    {{orientalstreet::kStreet, orientalstreet::kSceneName, orientalstreet::RegisterOrientalStreetScene}, 454, 0xd0c7922d8aab3f41ull},
    {{bbqstreet::kStreet, bbqstreet::kSceneName, bbqstreet::RegisterBBQStreetScene}, 538, 0xc7a9be1b7b8d3ce0ull},
    {{breakfaststreet::kStreet, breakfaststreet::kSceneName, breakfaststreet::RegisterBreakfastStreetScene}, 450, 0x4c6d80b4722ca55full},
    {{wafflestreet::kStreet, wafflestreet::kSceneName, wafflestreet::RegisterWaffleStreetScene}, 946, 0x5e31e1bd17a141eeull},
    {{icecreamstreet::kStreet, icecreamstreet::kSceneName, icecreamstreet::RegisterIcecreamStreetScene}, 862, 0x82465de7472d6c04ull},
    {{bubbleteastreet::kStreet, bubbleteastreet::kSceneName, bubbleteastreet::RegisterBubbleTeaStreetScene}, 491, 0x355e20ed4fbe701full},
    {{fishandchipsstreet::kStreet, fishandchipsstreet::kSceneName, fishandchipsstreet::RegisterFishAndChipsStreetScene}, 305, 0x02c900a56dcd1b90ull},
    {{alpinestreet::kStreet, alpinestreet::kSceneName, alpinestreet::RegisterAlpineStreetScene}, 481, 0xd70cee5a0b8dd2e3ull},
    {{tapasstreet::kStreet, tapasstreet::kSceneName, tapasstreet::RegisterTapasStreetScene}, 594, 0x7b02f7dea0e3ce68ull},
    {{spacestreet::kStreet, spacestreet::kSceneName, spacestreet::RegisterSpaceStreetScene}, 451, 0xd1fd0038e979496cull},
    {{ramenstreet::kStreet, ramenstreet::kSceneName, ramenstreet::RegisterRamenStreetScene}, 530, 0x6086b6345daaf85cull},
    {{tacostreet::kStreet, tacostreet::kSceneName, tacostreet::RegisterTacoStreetScene}, 429, 0x018b630a11b28f65ull},
    {{tandoorstreet::kStreet, tandoorstreet::kSceneName, tandoorstreet::RegisterTandoorStreetScene}, 338, 0xf1d039c4606b94deull},
    {{brazilstreet::kStreet, brazilstreet::kSceneName, brazilstreet::RegisterBrazilStreetScene}, 299, 0xa0b28e5fe293149cull},
    {{popcornstreet::kStreet, popcornstreet::kSceneName, popcornstreet::RegisterPopcornStreetScene}, 684, 0x250d1794ea9ef5daull},
    {{donutstreet::kStreet, donutstreet::kSceneName, donutstreet::RegisterDonutStreetScene}, 338, 0x9b1723accf509c3aull},
};

void PrintTo(const RecordedTree& c, std::ostream* os) { *os << "street " << c.street.street; }

class StreetSceneTreesTest : public BundledStreetTest, public testing::WithParamInterface<RecordedTree> {};

TEST_P(StreetSceneTreesTest, TheKitchenStandsAsRecorded) {
  const RecordedTree c = GetParam();
  c.street.registerScene();
  Global::cityID = c.street.street;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene(c.street.scene);
  Step(2, kFrame);

  std::string tree;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "Kitchen" || root->name() == "CustomerPlaces") DumpTree(*root, root->name(), tree);
  size_t lines = 0;
  for (char ch : tree) lines += ch == '\n';
  if (const char* folder = std::getenv("TARVELLO_SCENE_TREES"))
    std::ofstream(std::string(folder) + "/street" + std::to_string(c.street.street) + ".txt") << tree;

  EXPECT_EQ(lines, c.lines) << "street " << c.street.street;
  EXPECT_EQ(TreeDigest(tree), c.digest) << "street " << c.street.street << " (objects " << lines << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetSceneTreesTest, testing::ValuesIn(kRecorded),
                         [](const testing::TestParamInfo<RecordedTree>& param) {
                           return std::string("Street") + std::to_string(param.param.street.street);
                         });

}  // namespace
}  // namespace bundledstreettest
