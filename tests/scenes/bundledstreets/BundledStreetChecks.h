#pragma once
// What the bundled streets' scene tests check of every street the same way:
// a table of lists with their lengths and the names the kitchen compares,
// every touchable object found by a touch on it, the item templates in the
// street's order, the shipped layout file against the built-in table, and
// the stations standing out on a headless screenshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/bundles/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Paths.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "scenes/street/StreetLayout.h"
#include "scenes/street/StreetScene.h"
#include "support/SceneTree.h"
#include "support/StreetShots.h"

namespace bundledstreettest {

using engine::GameObject;
using scenetree::Child;
using scenetree::IdOf;
using scenetree::Objects;
using scenetree::Parent;
using streetshots::Distance;
using streetshots::PixelAt;

inline std::vector<std::string> ChildNames(GameObject* go) {
  std::vector<std::string> names;
  for (int i = 0; i < go->transform()->childCount(); ++i) names.push_back(Child(go, i)->name());
  return names;
}

struct Row {
  const char* list;
  std::vector<GameObject*> objects;
  size_t count;
  std::function<std::string(int)> name;
};
inline auto Fixed(const char* name) {
  return [name](int) { return std::string(name); };
}
inline auto Indexed(const char* prefix, int from = 0) {
  return [prefix, from](int i) { return std::string(prefix) + std::to_string(i + from); };
}
// Level-indexed lists: a source per upgrade level 0 to 3, named with the level.
inline auto Levelled(const char* prefix) {
  return [prefix](int i) { return std::string(prefix) + std::to_string(i % 4); };
}

inline void CheckRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    ASSERT_EQ(row.objects.size(), row.count) << row.list;
    for (size_t i = 0; i < row.count; ++i) {
      ASSERT_NE(row.objects[i], nullptr) << row.list << " " << i;
      EXPECT_EQ(row.objects[i]->name(), row.name(static_cast<int>(i))) << row.list << " " << i;
    }
  }
}

// Every object a touch may hit: its collider takes the ray through its
// centre, so nothing lies over it, and its touch goes to the router.
inline void ExpectTouchesFind(const std::vector<GameObject*>& shown) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (GameObject* go : shown) {
    EXPECT_NE(go->GetComponent<ProductMover>(), nullptr) << go->name();
    const engine::Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) << go->name();
    EXPECT_EQ(hit.collider()->gameObject(), go)
        << go->name() << " is covered by " << hit.collider()->gameObject()->name();
  }
}

inline void ExpectTemplatesOfStreet(const street::StreetScene& s, int streetId) {
  const auto templates = DishTemplates::ForStreet(streetId);
  ASSERT_EQ(s.itemTemplates.size(), templates.size());
  ASSERT_EQ(s.customerHandler->item.size(), templates.size());
  for (size_t i = 0; i < templates.size(); ++i)
    EXPECT_EQ(s.itemTemplates[i]->GetComponent<ProductDetails>()->ID, templates[i].productId);
}

template <class Layout>
void ExpectShippedIsBuiltIn(const char* street) {
  engine::LogCapture log;
  const Layout layout = Layout::Load();
  EXPECT_TRUE(layout.refused().empty()) << street;
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << street;
  const Layout defaults = Layout::Defaults();
  ASSERT_EQ(layout.Stations(), defaults.Stations()) << street;
  for (const std::string& name : defaults.Stations()) {
    ASSERT_EQ(layout.Count(name), defaults.Count(name)) << street << " " << name;
    for (int i = 0; i < defaults.Count(name); ++i) {
      EXPECT_EQ(layout.Get(name).at[i].x, defaults.Get(name).at[i].x) << street << " " << name << " " << i;
      EXPECT_EQ(layout.Get(name).at[i].y, defaults.Get(name).at[i].y) << street << " " << name << " " << i;
    }
    EXPECT_EQ(layout.Get(name).size.x, defaults.Get(name).size.x) << street << " " << name;
    EXPECT_EQ(layout.Get(name).size.y, defaults.Get(name).size.y) << street << " " << name;
  }
}

// A point of a station below its placeholder's label.
inline engine::Vector3 BelowLabel(const street::StreetLayout& L, const char* station) {
  const engine::Vector3 at = L.World(station);
  return {at.x, at.y - 0.15f * L.WorldSize(station).y, at.z};
}

// The stations stand out from the floor behind them on a headless shot.
inline void ExpectStationsOnTheShot(const engine::Image& shot, const std::vector<engine::Vector3>& stations) {
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  const engine::Rgba floor = PixelAt(shot, street::StreetLayout::ToWorld({1110, 560}));
  for (const engine::Vector3& at : stations)
    EXPECT_GT(Distance(PixelAt(shot, at), floor), 40) << "at " << at.x << ", " << at.y;
}

// Each cup (or glass) shown with its machine and its touch area on, for a
// touch on it.
inline void ShowCups(const std::vector<GameObject*>& cups, std::vector<GameObject*>& shown) {
  for (GameObject* cup : cups) {
    Parent(cup)->SetActive(true);
    cup->GetComponent<engine::BoxCollider>()->set_enabled(true);
    shown.push_back(cup);
  }
}

// Each holder (a pan, a warmer's place) shown with its item, child 0, for a
// touch on the item.
inline void ShowItemsOn(const std::vector<engine::Transform*>& holders, std::vector<GameObject*>& shown) {
  for (engine::Transform* holder : holders) {
    holder->gameObject()->SetActive(true);
    Child(holder->gameObject(), 0)->SetActive(true);
    shown.push_back(Child(holder->gameObject(), 0));
  }
}

// A cup's machine has its "Shadow"; the cup's grandparent runs the dispensers.
inline void ExpectDispensersWalkable(const std::vector<GameObject*>& cups, BeverageManager* drinks) {
  for (GameObject* cup : cups) {
    const auto names = ChildNames(Parent(cup));
    EXPECT_NE(std::find(names.begin(), names.end(), "Shadow"), names.end()) << cup->name();
    EXPECT_EQ(Parent(Parent(cup))->GetComponent<BeverageManager>(), drinks) << cup->name();
  }
}

// A portion is child 1 of its plate (child 0 the lock), and its grandparent
// is the cooker that refills it.
inline void ExpectPortionsOfCooker(const std::vector<GameObject*>& portions, const std::vector<GameObject*>& plates,
                                   PotatoWedgesManager* cooker) {
  ASSERT_EQ(portions.size(), plates.size());
  for (size_t i = 0; i < portions.size(); ++i) {
    EXPECT_EQ(Parent(portions[i]), plates[i]) << i;
    EXPECT_EQ(Child(plates[i], 1), portions[i]) << i;
    EXPECT_EQ(Parent(Parent(portions[i]))->GetComponent<PotatoWedgesManager>(), cooker) << i;
  }
}

// Every picture of the street's shipped bundle sources, under the name its
// loaded bundle gives it.
inline void MapShippedArt(int street) {
  const std::filesystem::path folder =
      engine::Paths::assetsPath() + "/content-src/StreetAssets/Android/assetCity" + std::to_string(street + 1);
  auto image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    Game::spriteDict[static_cast<size_t>(street)][name] = std::make_shared<engine::Sprite>(name, image, 8.0f);
  }
}

}  // namespace bundledstreettest
