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
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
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

// Shown, with its touch area on.
inline bool Touchable(const GameObject* go) {
  if (!go->activeInHierarchy()) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}

inline std::vector<std::string> ChildNames(GameObject* go) {
  std::vector<std::string> names;
  for (int i = 0; i < go->transform()->childCount(); ++i) names.push_back(Child(go, i)->name());
  return names;
}

// The children of `go` that carry an ingredient, by name, with their ids.
inline std::vector<std::pair<std::string, int>> IngredientChildren(GameObject* go) {
  std::vector<std::pair<std::string, int>> out;
  for (int i = 0; i < go->transform()->childCount(); ++i)
    if (Child(go, i)->GetComponent<IngredientDetails>()) out.emplace_back(Child(go, i)->name(), IdOf(Child(go, i)));
  return out;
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

// A list's length against the length its largest capacity and level 3 need.
struct ListCount {
  const char* list;
  size_t got;
  size_t want;
};
inline void CheckCounts(std::initializer_list<ListCount> counts) {
  for (const ListCount& c : counts) EXPECT_EQ(c.got, c.want) << c.list;
}

inline bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

inline std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* go : objects) out.push_back(go->name());
  return out;
}

// A name test the touch chain sorts what it hits by, and the objects that
// must answer it: any other touchable object answering it would be taken for
// one of them.
struct NameRule {
  const char* test;
  std::function<bool(const std::string&)> matches;
  std::vector<GameObject*> owners;
};
inline void ExpectNameRulesHold(const std::vector<NameRule>& rules) {
  const auto colliders = engine::FindObjectsOfType<engine::BoxCollider>(true);
  for (const NameRule& rule : rules) {
    std::vector<GameObject*> found;
    for (engine::BoxCollider* collider : colliders)
      if (rule.matches(collider->gameObject()->name())) found.push_back(collider->gameObject());
    std::vector<GameObject*> want = rule.owners;
    std::sort(found.begin(), found.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Names(found), Names(want)) << rule.test;
  }
}

// Each per-level piece "<prefix><L>", L 0 to 3, is the one object that takes
// a touch under that exact name.
inline void ExpectOneTouchableEach(std::initializer_list<const char*> prefixes) {
  const auto colliders = engine::FindObjectsOfType<engine::BoxCollider>(true);
  for (const char* prefix : prefixes)
    for (int l = 0; l < 4; ++l) {
      const std::string name = prefix + std::to_string(l);
      const auto n = std::count_if(colliders.begin(), colliders.end(),
                                   [&](engine::BoxCollider* c) { return c->gameObject()->name() == name; });
      EXPECT_EQ(n, 1) << name;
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

// A damaged layout text read (`damaged`, logged into `log`): exactly the
// entries `refused` are refused, a warning each, and keep their built-in
// placement; the bin's entry beside them, at x 1000, is read.
inline void ExpectDamagedEntriesKeepTheirPlacement(const street::StreetLayout& damaged,
                                                   const street::StreetLayout& builtIn, const engine::LogCapture& log,
                                                   const std::vector<std::string>& refused, const std::string& what) {
  std::vector<std::string> got = damaged.refused();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, refused) << what;
  EXPECT_EQ(log.Count(engine::LogType::Warning), refused.size()) << what;
  for (const std::string& name : refused) {
    ASSERT_EQ(damaged.Count(name), builtIn.Count(name)) << what << " " << name;
    EXPECT_EQ(damaged.Get(name).at[0].x, builtIn.Get(name).at[0].x) << what << " " << name;
    EXPECT_EQ(damaged.Get(name).size.y, builtIn.Get(name).size.y) << what << " " << name;
  }
  EXPECT_EQ(damaged.Get("dustBin").at[0].x, 1000.0f) << what;
}

// A point of a station below its placeholder's label.
inline engine::Vector3 BelowLabel(const street::StreetLayout& L, const char* station) {
  const engine::Vector3 at = L.World(station);
  return {at.x, at.y - 0.15f * L.WorldSize(station).y, at.z};
}

// Where a kitchen's shot must show its stations: each plate place, and each
// station below its placeholder's label.
inline std::vector<engine::Vector3> ShotPoints(const std::vector<engine::Transform*>& plates,
                                               const street::StreetLayout& L,
                                               std::initializer_list<const char*> stations) {
  std::vector<engine::Vector3> at;
  for (engine::Transform* t : plates) at.push_back(t->position());
  for (const char* station : stations) at.push_back(BelowLabel(L, station));
  return at;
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

// Every station a touch may take on a street whose main items fry on pans
// (scenes/street/StreetPans.h), shown as in play: the level-0 side stocks
// `sides`, the bin, the plate stack, the refill button, each main item's raw
// stock, the appetizer's start and its first portion `portion` with its
// plates, the special item's tray `tray` taking touches, the drinks' `cups`,
// the plate places, an item on every pan and hot-plate place. Returns them.
template <class Street>
std::vector<GameObject*> ShowPanStreetStations(const Street& s, const std::vector<GameObject*>& sides,
                                               GameObject* portion, engine::BoxCollider* tray,
                                               const std::vector<GameObject*>& cups) {
  std::vector<GameObject*> shown = sides;
  for (GameObject* go : {s.dustbin, s.plateChunk[0][0], s.refillSpecialItem}) shown.push_back(go);
  for (size_t m = 0; m < 3; ++m) shown.push_back(s.ingredientCookable[m * 4]);
  s.stewPot->SetActive(true);
  shown.push_back(s.appetizerRaw[0]);
  for (GameObject* p : s.appetizerPlates) p->SetActive(true);
  shown.push_back(portion);
  tray->set_enabled(true);
  shown.push_back(s.specialItem2->gameObject());
  ShowCups(cups, shown);
  for (engine::Transform* plate : s.slab) shown.push_back(plate->gameObject());
  ShowItemsOn(s.fryingPan, shown);
  ShowItemsOn(s.storage, shown);
  for (GameObject* go : shown) go->SetActive(true);
  return shown;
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

// The level screen's part in the binding: runs it on an object of its own.
struct BindingOwner : engine::Behaviour {
  TRV_COMPONENT(BindingOwner, "BindingOwner")
};

// Every picture of the street's shipped bundle sources, under the name its
// loaded bundle gives it, drawn as `image` (a small green square when none);
// the names mapped.
inline std::set<std::string> MapShippedArt(int street, std::shared_ptr<engine::Image> image = nullptr) {
  if (!image) image = std::make_shared<engine::Image>(8, 8, engine::Rgba{10, 200, 30, 255});
  std::set<std::string> names;
  const std::filesystem::path folder =
      engine::Paths::assetsPath() + "/content-src/StreetAssets/Android/assetCity" + std::to_string(street + 1);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    names.insert(name);
    Game::spriteDict[static_cast<size_t>(street)][name] = std::make_shared<engine::Sprite>(name, image, 8.0f);
  }
  return names;
}

// The level start's sprite binding run over the scene; the names it missed.
inline std::vector<std::string> BindStreetSprites() {
  std::vector<std::string> missing;
  auto* owner = engine::GameObject::Create("InGameState")->AddComponent<BindingOwner>();
  owner->StartCoroutine(StreetSpriteBinder::AssignSprites(owner, &missing));
  return missing;
}

// Objects named `prefix` followed by the level, level by level from
// `from` in a list of several sources of four levels each.
inline std::vector<GameObject*> Slice(const std::vector<GameObject*>& list, size_t from, size_t count) {
  if (from + count > list.size()) return {};
  return {list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(from + count)};
}

// Each level's pieces lie under their level's group, so the kitchen shows
// one level's tray at a time.
inline void ExpectPiecesByLevel(const char* list, const std::vector<std::vector<GameObject*>>& levels) {
  ASSERT_EQ(levels.size(), 4u) << list;
  for (size_t l = 0; l < levels.size(); ++l) {
    ASSERT_FALSE(levels[l].empty()) << list << " " << l;
    for (GameObject* piece : levels[l]) {
      ASSERT_NE(piece, nullptr) << list;
      EXPECT_FALSE(piece->activeSelf()) << list << " " << l;
    }
  }
  EXPECT_NE(Parent(levels[0][0]), Parent(levels[1][0])) << list;
}

// The cooker is still locked (hidden) at level start, yet the binding finds
// it and every level's cooker and portion pictures come from the bundle.
inline void ExpectTheLockedCookerBound(int street, PotatoWedgesManager* cooker, engine::GameObject* station,
                                       const engine::LogCapture& log) {
  ASSERT_NE(cooker, nullptr);
  ASSERT_FALSE(station->activeInHierarchy());
  BindStreetSprites();
  const auto& art = Game::spriteDict[static_cast<size_t>(street)];
  ASSERT_EQ(cooker->fryerSprite.size(), 4u);
  for (size_t l = 0; l < 4; ++l) {
    const FryerImages& images = cooker->fryerSprite[l];
    ASSERT_TRUE(art.count(images.fryerIdleSpriteName)) << images.fryerIdleSpriteName;
    EXPECT_EQ(images.fryerIdle, art.at(images.fryerIdleSpriteName)) << l;
    EXPECT_EQ(images.fryerFrying, art.at(images.fryerFryingSpriteName)) << l;
    const AppetizerUpgrade& portion = cooker->appetizerUpgrade[l];
    ASSERT_TRUE(art.count(portion.spriteName)) << portion.spriteName;
    EXPECT_EQ(portion.sprite[0], art.at(portion.spriteName)) << l;
  }
  for (const engine::LogMessage& m : log.messages())
    EXPECT_EQ(m.type == engine::LogType::Error ? m.text.find("appetizer appliance") : std::string::npos,
              std::string::npos)
        << m.text;
}

}  // namespace bundledstreettest
