#pragma once
// Small builders every street's scene is made of: sprite objects placed in
// world units, placeholder art sized to the layout, touchable items and the
// names built with a level.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/level/LevelView.h"
#include "scenes/street/StreetLayout.h"

namespace street::parts {

// Upgrade levels 0 to 3: every level table and per-level station has four entries.
inline constexpr int kLevels = 4;

// Sorting layers of a street, back to front: the street behind everything,
// "Default" (where every renderer starts, and where the customer code keeps a
// figure's own renderer), the customers walking (one layer per character),
// the customers standing at the counter, then the kitchen and everything it
// carries, so a dish held over a customer draws in front of them.
inline constexpr const char* kBackgroundLayer = "Background";
inline constexpr const char* kKitchenLayer = "Kitchen";
void DefineSortingLayers();

// Drawing orders every street kitchen puts its backdrops at: the street on
// the background layer, the floor and the counter behind every station of
// the kitchen layer.
inline constexpr int kStreetOrder = -20;
inline constexpr int kFloorOrder = -10;
inline constexpr int kCounterOrder = -5;
// A station not in use at the bought level: the kitchen tints it opaque
// white when it sets the station up.
inline constexpr engine::Color kLockedTint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};
// What sits on a station lies a little nearer to the rays than the station.
inline constexpr float kOnStation = -0.2f;
// A carried item hangs where the kitchens put the pointer's point, 20 units
// in front of the camera (their scaleOffset): z 10, with the camera at -10.
// A trigger that a carried item should enter reaches from the stations to
// there: TriggerDepth(box) makes it so.
inline constexpr float kCarriedZ = 10.0f;
void TriggerDepth(engine::BoxCollider* box);

engine::Vector2 Scaled(engine::Vector2 v, float f);

// The street's plain colours behind its art, for a street whose bundle or
// art is not there yet.
struct BackdropColors {
  engine::Color street;
  engine::Color counter;
  engine::Color floor;
};
// The street "Street", the counter "Counter" and the kitchen floor
// "KitchenFloor" under `root`, at their layout stations, drawn as
// "<word>_Street", "<word>_Counter" and "<word>_Floor"; returns the floor's
// renderer (what the level screen tints).
engine::SpriteRenderer* Backdrops(engine::Transform* root, const StreetLayout& L, const std::string& word,
                                  const BackdropColors& colors);

// The sprite of that name: the street's (Global::cityID) bundle art of that
// name when its bundle is loaded and holds it, else its art when it exists,
// else a placeholder of the given size in world units, kept under the name so
// every object drawing it (and the tables that name it) draws the same size.
engine::SpritePtr Art(std::string_view name, engine::Vector2 size);

// The picture of that name from a bundled street's content bundle when the
// bundle is loaded and holds it, else Art(name, size).
engine::SpritePtr BundleArt(int street, std::string_view name, engine::Vector2 size);
// BundleArt of each name, in order: a kitchen's sprite table from the name
// table it is bound from.
std::vector<engine::SpritePtr> BundlePictures(int street, const std::vector<std::string>& names, engine::Vector2 size);

// The name the street's art table (KitchenArt) gives `field` at `level`,
// else `fallback`.
std::string ArtName(int street, std::string_view field, int level, const std::string& fallback);
// The art table's names for `field` by level, else prefix + level.
std::vector<std::string> LevelNames(int street, std::string_view field, const std::string& prefix,
                                    int levels = kLevels);
// A picture table by level: the art table's names for `field`, else
// prefix + level, each the street's bundle art of that name.
std::vector<engine::SpritePtr> LevelTable(int street, std::string_view field, const std::string& prefix,
                                          engine::Vector2 size, int levels = kLevels);
// The level-0 picture of that table: what a station shows before the
// kitchen sets its level.
engine::SpritePtr FirstPicture(int street, std::string_view field, const std::string& prefix, engine::Vector2 size);

// A sprite table of a kitchen's sprite holder `Holder`, the name table it is
// bound from at every level start, and where its names come from: the
// street's art table's `field`, else `prefix` + level.
template <class Holder>
struct SpriteTable {
  std::vector<engine::SpritePtr> Holder::*sprites;
  std::vector<std::string> Holder::*names;
  const char* field;
  const char* prefix;
  int levels = kLevels;
};
// Names each table of `holder` and draws it with the street's bundle art of
// those names (placeholders of `size` until the bundle is there).
template <class Holder, size_t N>
void FillSpriteTables(int street, Holder& holder, const SpriteTable<Holder> (&tables)[N], engine::Vector2 size) {
  for (const SpriteTable<Holder>& t : tables) {
    holder.*t.names = LevelNames(street, t.field, t.prefix, t.levels);
    holder.*t.sprites = BundlePictures(street, holder.*t.names, size);
  }
}

// A sprite table of an appliance or kitchen whose name tables are its class's
// statics (shared by every object of it): the pictures, the name table they
// are bound from at every level start, and where the names come from (the
// street's art table's `field`, else `prefix` + level).
template <class Holder>
struct SharedSpriteTable {
  std::vector<engine::SpritePtr> Holder::*sprites;
  std::vector<std::string>* names;
  const char* field;
  const char* prefix;
};
// Names each table and draws it with the street's bundle art of those names
// (placeholders of `size` until the bundle is there). Done before the holder
// wakes, so the names it would give itself do not replace the art table's.
template <class Holder, size_t N>
void FillSharedSpriteTables(int street, Holder& holder, const SharedSpriteTable<Holder> (&tables)[N],
                            engine::Vector2 size) {
  for (const SharedSpriteTable<Holder>& t : tables) {
    *t.names = LevelNames(street, t.field, t.prefix);
    holder.*t.sprites = BundlePictures(street, *t.names, size);
  }
}

// A flat backdrop of `size` world units: its art stretched over the size when
// it exists, else a plain rectangle of `color`, so the stations in front read.
engine::SpriteRenderer* Backdrop(engine::GameObject* go, std::string_view name, engine::Vector2 size,
                                 engine::Color color, int order, const char* layer = kKitchenLayer);

// An object at a world position under parent (or at the root).
engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector3 world);
// An object at a local position under parent.
engine::GameObject* Local(const std::string& name, engine::Transform* parent, engine::Vector3 local = {});
// A sprite renderer on the object.
engine::SpriteRenderer* Draw(engine::GameObject* go, engine::SpritePtr sprite, int order,
                             const char* layer = kKitchenLayer);
// Under a lock that stands for a station the kitchen hides until it is
// bought: the station's picture, faded as a locked plate is, so the lock lies
// on the station it keeps and not on the bare counter. It shows and hides
// with the lock; returns the picture's object ("FadedStation"). It lies
// under the lock, or at `world` for a station whose locks stand on its places.
engine::GameObject* LockedStation(engine::GameObject* lock, engine::SpritePtr station, int order,
                                  std::optional<engine::Vector3> world = std::nullopt);
// A box collider of the drawn size (1 deep) and the touch router pointing at
// the kitchen; returns the object.
engine::GameObject* Touchable(engine::GameObject* go, engine::Vector2 size, engine::Behaviour* kitchen);

std::string Level(std::string_view prefix, int level);

// An effect object: a particle system that waits to be played, with the
// renderer that draws its sparkles; hidden.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, engine::Vector3 local, float radius);

// A scene hand a tutorial step shows over a station ("Tapping_Hand"): its
// palm "Corrected Tapping Palm" drawn at order + 1 and the ripple "Tap With
// Ripple" at order; hidden.
engine::GameObject* TapHand(const std::string& name, engine::Transform* parent, engine::Vector3 local, int order);

}  // namespace street::parts
