// Lists the sprites a street draws, with the size each must have.
//
// A sprite file's size is the sprite's size: 100 pixels per world unit, so a
// placeholder the street made for a 0.9 x 0.6 station must become a 90 x 60
// picture or the station changes size the moment its art exists. This program
// builds the street headless with the sprites folder pointed at an empty
// folder (so every name is still a placeholder), plays it until the level has
// started, and writes one line per sprite name:
//
//   name <TAB> pixel width <TAB> pixel height <TAB> drawn width <TAB> drawn height <TAB> ui|world
//
// The pixel size is the placeholder's (the size its file must have); the drawn
// size is what one object drawing it shows on the 1280 x 720 reference screen,
// for the picture's proportions. Names that only a table holds (a pan's
// cooking states, an upgrade level not bought) are the placeholders the
// street registered with their sizes when it was built, and those of the
// candidates file given as the second argument.
//
// Without --street it lists the pasta street (built with its tutorial, so
// the guide and the hands are listed); with --street N it loads street N's
// registered scene ("City<N + 1>") as the level map does, with no content
// bundle loaded, so the street's bundle art is still the placeholders its
// layout sized.
//
// Usage: placeholder_art_collect <out.tsv> [candidates.txt] [--street N]
// (make_placeholder_art.py --collect runs it, once per street.)

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "../../tests/scenes/pastastreet/PastaStreetTestSupport.h"
#include "engine/render/RegisteredPlaceholders.h"
#include "engine/ui/Image.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/pizzastreet/PizzaStreet.h"
#include "support/StreetScenes.h"

namespace {

std::string g_out;
std::string g_candidates;
int g_street = -1;

using streetscenes::StreetScene;
struct Entry {
  int w = 0, h = 0;
  float drawnW = 0, drawnH = 0;
  bool ui = false;
};

// The level-0 name of a picture named by upgrade level ("AlpinePlate_2" ->
// "AlpinePlate_0"); "" for a name without a level.
std::string LevelZero(const std::string& name) {
  if (name.size() < 3 || name[name.size() - 2] != '_' || !std::isdigit(static_cast<unsigned char>(name.back())) ||
      name.back() == '0')
    return "";
  return name.substr(0, name.size() - 1) + "0";
}

// Every placeholder an object of the active scene draws, then the
// candidates' names a street registered with their sizes; written to g_out.
void WriteSprites() {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float pixelsPerUnit = engine::Screen::height() / (2.0f * camera->orthographicSize);

  std::map<std::string, Entry> found;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      const engine::SpritePtr& s = r->sprite();
      if (!s || !s->isPlaceholder() || found.count(s->name())) continue;
      const engine::Vector3 scale = r->transform()->lossyScale();
      engine::Vector2 size = r->drawMode == engine::SpriteDrawMode::Simple ? s->size() : r->size();
      found[s->name()] = {s->widthPx(), s->heightPx(), std::fabs(size.x * scale.x) * pixelsPerUnit,
                          std::fabs(size.y * scale.y) * pixelsPerUnit};
    }
    for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
      const engine::SpritePtr& s = image->sprite();
      if (!s || !s->isPlaceholder() || found.count(s->name())) continue;
      const engine::Rect r = image->rectTransform()->rect();
      found[s->name()] = {s->widthPx(), s->heightPx(), std::fabs(r.width), std::fabs(r.height), true};
    }
  }
  // Table-only names: registered by the street with their size, drawn by no
  // object yet. A later upgrade level of a picture an object draws at level
  // 0 takes the place of that picture, so it has its size.
  if (!g_candidates.empty()) {
    const std::map<std::string, Entry> drawn = found;
    std::ifstream in(g_candidates);
    std::string name;
    while (std::getline(in, name)) {
      if (name.empty() || found.count(name)) continue;
      engine::SpritePtr s = engine::Sprites::Find(name);
      if (!s || !s->isPlaceholder()) continue;
      if (auto first = drawn.find(LevelZero(name)); first != drawn.end()) {
        found[name] = first->second;
        continue;
      }
      found[name] = {s->widthPx(), s->heightPx(), s->widthPx() * pixelsPerUnit / 100.0f,
                     s->heightPx() * pixelsPerUnit / 100.0f};
    }
  }
  // Every other picture the scene and kitchen registered at their layout's
  // size: a kitchen's tables name each upgrade level and cooking state,
  // whether or not an object draws it yet or a candidate names it.
  for (const engine::RegisteredPlaceholder& p : engine::RegisteredPlaceholders())
    if (!found.count(p.name))
      found[p.name] = {p.widthPx, p.heightPx, p.widthPx * pixelsPerUnit / 100.0f, p.heightPx * pixelsPerUnit / 100.0f};
  std::ofstream out(g_out);
  ASSERT_TRUE(out) << g_out;
  for (const auto& [name, e] : found)
    out << name << '\t' << e.w << '\t' << e.h << '\t' << static_cast<int>(e.drawnW + 0.5f) << '\t'
        << static_cast<int>(e.drawnH + 0.5f) << '\t' << (e.ui ? "ui" : "world") << '\n';
  std::printf("placeholder_art_collect: %zu sprites -> %s\n", found.size(), g_out.c_str());
}

class CollectSprites : public pastastreettest::PastaStreetTest {};

TEST_F(CollectSprites, PastaStreet) {
  if (g_street >= 0) GTEST_SKIP() << "listing street " << g_street;
  testing_support::TempFolder empty{"placeholder-art-empty"};
  engine::Sprites::SetFolder(empty.path());
  SetLevels({3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3});
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,2,90,0,4|1", "2,1,90,1,5", "3,2,90,2,7|3"});
  // With the tutorial's objects, so the guide, the hands, the hour glass and
  // the drag hint are listed with the sizes they are drawn at.
  pastastreet::Options options;
  options.withTutorial = true;
  Build(options);
  PlayUntilStarted();
  for (int i = 0; i < 40; ++i) Step(1, pastastreettest::kFrame);

  WriteSprites();
}

TEST_F(CollectSprites, Street) {
  if (g_street < 0) GTEST_SKIP() << "listing the pasta street";
  const StreetScene* found = nullptr;
  // The pizza street ships its art with the game; the others' come in bundles.
  static constexpr StreetScene kPizza{pizzastreet::kStreet, pizzastreet::kSceneName,
                                      pizzastreet::RegisterPizzaStreetScene};
  // The festival truck's scene is loaded as the festival's level start does.
  static constexpr StreetScene kFestival{festivalstreet::kStreet, festivalstreet::kSceneName,
                                         festivalstreet::RegisterFestivalStreetScene};
  if (g_street == kPizza.street) found = &kPizza;
  if (g_street == kFestival.street) found = &kFestival;
  for (const StreetScene& s : streetscenes::kBundledStreetScenes)
    if (s.street == g_street) found = &s;
  ASSERT_NE(found, nullptr) << "no street " << g_street;
  testing_support::TempFolder empty{"placeholder-art-empty"};
  engine::Sprites::SetFolder(empty.path());
  found->registerScene();
  Global::cityID = found->street;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene(found->scene);
  for (int i = 0; i < 40; ++i) Step(1, pastastreettest::kFrame);
  WriteSprites();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--street" && i + 1 < argc) {
      g_street = std::atoi(argv[++i]);
    } else {
      args.emplace_back(argv[i]);
    }
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: placeholder_art_collect <out.tsv> [candidates.txt] [--street N]\n");
    return 2;
  }
  g_out = args[0];
  if (args.size() > 1) g_candidates = args[1];
  return RUN_ALL_TESTS();
}
