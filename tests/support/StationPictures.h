#pragma once
// The pictures a street's kitchen shows on the level's screen, and the one
// rule its stations keep wherever they are looked at (a level's opening, a
// moment in play): no two pictures at one drawing order, nor two of
// different stations, lie on each other beyond a small margin (pieces that
// sit on a station draw over it, at a higher order or as its children), and
// every lamp and lock sits on a station picture (a lamp whose machine is
// locked or not drawn, or a lock whose station is hidden, floats on the
// counter). Also the street's shipped art, read as the city map's stat
// screen reads it before the level.
//
// Header only; a binary that includes it links the render and content
// bundle libraries.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/Game.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"

namespace stationpictures {

// A picture the kitchen shows: its object, where it lies and its drawing order.
struct ShownPicture {
  engine::GameObject* object;
  std::string path;
  engine::Rect rect;
  int order;
};

inline std::string PathOf(engine::GameObject* go) {
  std::string path = go->name();
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

inline bool IsAncestor(engine::GameObject* above, engine::GameObject* below) {
  for (engine::Transform* t = below->transform()->parent(); t; t = t->parent())
    if (t->gameObject() == above) return true;
  return false;
}

// How far two rects cover each other across both axes (0 or less when apart).
inline float Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return std::min(w, h);
}

inline bool IsLamp(const ShownPicture& p) { return p.object->name().find("Light") != std::string::npos; }

// A lock is drawn over the station it keeps locked ("GrillLock2", "Lock").
inline bool IsLock(const ShownPicture& p) { return p.object->name().find("Lock") != std::string::npos; }

// Lamps and locks hang on a station: neither is one.
inline bool HangsOnAStation(const ShownPicture& p) { return IsLamp(p) || IsLock(p); }

// Every picture of the kitchen the active scene shows above the street, the
// counter and the floor (which lie under everything at orders of -5 and
// below). The customers, their order callouts and the coins they leave are
// no stations: customers pass each other in the street, a callout lays its
// pieces over each other and a coin lies where it falls.
inline std::vector<ShownPicture> ShownPictures() {
  std::vector<ShownPicture> shown;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      if (!r->isVisible() || !r->sprite() || r->sortingOrder() <= -5 || r->color().a <= 0.0f) continue;
      std::string path = PathOf(r->gameObject());
      if (path.find("Customers/") != std::string::npos || path.find("CoinFlights/") != std::string::npos) continue;
      shown.push_back({r->gameObject(), std::move(path), r->WorldBounds(), r->sortingOrder()});
    }
  return shown;
}

// A tenth of a world unit: about six pixels at 1280 x 720.
inline constexpr float kMargin = 0.1f;

// Whether `in` lies on `out` (a pot on its stove), to the margin.
inline bool Within(const engine::Rect& in, const engine::Rect& out) {
  return in.xMin() >= out.xMin() - kMargin && in.xMax() <= out.xMax() + kMargin && in.yMin() >= out.yMin() - kMargin &&
         in.yMax() <= out.yMax() + kMargin;
}

// The station a picture belongs to: the kitchen's child it lies under
// ("Kitchen/PlateStack" for "Kitchen/PlateStack/PlateChunk_0").
inline std::string StationOf(const std::string& path) {
  const size_t first = path.find('/');
  if (first == std::string::npos) return path;
  return path.substr(0, path.find('/', first + 1));
}

// "<path> and <path>" for each two pictures, neither the other's child, that
// cover each other by more than the margin: at one drawing order, or, lamps
// aside, of two stations (a piece draws over its own station, never over the
// next one).
inline std::vector<std::string> OnEachOther(const std::vector<ShownPicture>& shown) {
  std::vector<std::string> out;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ShownPicture& a = shown[i];
      const ShownPicture& b = shown[j];
      if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
      if (Overlap(a.rect, b.rect) <= kMargin) continue;
      const bool twoStations = !HangsOnAStation(a) && !HangsOnAStation(b) && StationOf(a.path) != StationOf(b.path) &&
                               !Within(a.rect, b.rect) && !Within(b.rect, a.rect);
      if (a.order == b.order || twoStations) out.push_back(a.path + " and " + b.path);
    }
  return out;
}

// Whether two rects are of one size, to the margin.
inline bool SameSize(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.width - b.width) <= kMargin && std::abs(a.height - b.height) <= kMargin;
}

// "<path> and <path>" for each two pictures of one size hung from one parent
// (a machine and its front layer, two machines of one station) that cover
// each other by more than the margin, whatever their drawing orders, unless
// they lie on the same place: a second picture of a machine set off its
// body reads as the machine drawn twice. A stack ("PlateStack") lays its
// pieces over each other, and so does a dish as it is built (the layers of
// a grill's sandwich under its "Item").
inline std::vector<std::string> DrawnTwice(const std::vector<ShownPicture>& shown) {
  std::vector<std::string> out;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ShownPicture& a = shown[i];
      const ShownPicture& b = shown[j];
      engine::Transform* parent = a.object->transform()->parent();
      if (!parent || parent != b.object->transform()->parent() || HangsOnAStation(a) || HangsOnAStation(b)) continue;
      if (a.path.find("Stack") != std::string::npos || parent->gameObject()->name() == "Item") continue;
      if (SameSize(a.rect, b.rect) && Overlap(a.rect, b.rect) > kMargin && !Within(a.rect, b.rect))
        out.push_back(a.path + " and " + b.path);
    }
  return out;
}

// The path of each shown picture `hangs` picks (a lamp, a lock) that lies on
// no station picture drawn under it: a lamp whose machine is locked or not
// drawn, or a lock whose station is hidden, floats on the counter.
template <typename Pick>
std::vector<std::string> Floating(const std::vector<ShownPicture>& shown, Pick hangs) {
  std::vector<std::string> out;
  for (const ShownPicture& a : shown) {
    if (!hangs(a)) continue;
    const bool onStation = std::any_of(shown.begin(), shown.end(), [&](const ShownPicture& under) {
      return !HangsOnAStation(under) && under.order < a.order && Overlap(a.rect, under.rect) > 0.0f;
    });
    if (!onStation) out.push_back(a.path);
  }
  return out;
}

inline std::vector<std::string> FloatingLamps(const std::vector<ShownPicture>& shown) {
  return Floating(shown, IsLamp);
}

inline std::vector<std::string> FloatingLocks(const std::vector<ShownPicture>& shown) {
  return Floating(shown, IsLock);
}

// The street's shipped art, read as the city map's stat screen reads it
// before the level: its content bundle, when it has one (the festival
// truck's in the last street slot).
inline bool ReadShippedArt(int street) {
  const int slot = Game::ArtIndexOfStreet(street);
  const std::string path =
      engine::Paths::assetsPath() + "/content/StreetAssets/Android/" + Game::BundleFileNameOf(slot);
  if (!std::filesystem::exists(path)) return false;
  engine::BundleLoadResult opened = engine::AssetBundle::OpenFile(path);
  if (!opened) return false;
  Game::KeepSprites(slot, opened.bundle->LoadAllAssets(engine::BundleEntryKind::Sprite));
  return true;
}

}  // namespace stationpictures
