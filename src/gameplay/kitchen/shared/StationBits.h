#pragma once
// The small scene steps every street kitchen's set-up and reset repeat: an
// entry of a level-indexed list (none past its ends), a child by index or
// name, showing and tinting, a box collider on or off, the topping pieces of
// one level, the pieces of a dish by ingredient, the appetizer plates in
// use, and the main drinks started when the level's goals were shown.
// A kitchen's file takes these names unqualified at once:
//
//   namespace {
//   using namespace streetkitchen::stationnames;
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace streetkitchen {

// Whether `text` holds `part`: the kitchens decide by object names.
inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The object's sprite renderer; null for a gone object or one without.
inline engine::SpriteRenderer* SpriteOf(const engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Whether `object` draws a picture: a renderer with a sprite set.
inline bool HasSprite(const engine::GameObject* object) {
  auto* renderer = SpriteOf(object);
  return renderer != nullptr && renderer->sprite() != nullptr;
}
// The name of the picture an object draws; empty without one.
inline std::string SpriteNameOf(const engine::GameObject* go) {
  auto* sprite = SpriteOf(go);
  return sprite != nullptr && sprite->sprite() != nullptr ? sprite->sprite()->name() : std::string();
}
// Whether the object is alive and not queued for destruction (a served
// callout destroyed this frame is no longer there to match).
inline bool IsPresent(const engine::GameObject* go) { return engine::IsAlive(go) && !go->pendingDestroy(); }
// The object's sprite renderer on or off; nothing without one.
inline void SetSpriteOn(const engine::GameObject* go, bool on) {
  if (auto* sprite = SpriteOf(go)) sprite->set_enabled(on);
}
// The x and y of a local scale, its z kept; nothing for no transform.
inline void SetScaleXY(engine::Transform* transform, float x, float y) {
  if (transform == nullptr) return;
  transform->set_localScale({x, y, transform->localScale().z});
}
// A component of the item's holder; null without either.
template <class T>
T* ParentComponent(const engine::GameObject* item) {
  engine::GameObject* parent = engine::ParentOf(item);
  return parent != nullptr ? parent->GetComponent<T>() : nullptr;
}

// Entry i of a scene list; null past either end or for a gone object.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(i)].get();
}
// Entry i of a picture table; null past either end.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int i);

void Show(engine::GameObject* go, bool shown);
// The transform's object; null for no transform.
inline engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
engine::GameObject* ChildAt(engine::GameObject* go, int i);
engine::GameObject* ChildNamed(engine::GameObject* go, const char* name);
// Every child of the object hidden, or destroyed; nothing for no object.
void HideChildren(engine::GameObject* go);
void DestroyChildren(engine::GameObject* go);
// The object's sprite renderer tinted; nothing without one.
void Tint(engine::GameObject* go, engine::Color color);
// The object's sprite renderer shows `sprite`; nothing without one.
void SetSprite(engine::GameObject* go, const engine::SpritePtr& sprite);
// The object's box collider on or off; nothing without one.
void SetBoxCollider(engine::GameObject* go, bool on);

// The component `T` of `object`; null for no object or none on it.
template <class T>
T* ComponentOf(const engine::GameObject* object) {
  return engine::IsAlive(object) ? object->GetComponent<T>() : nullptr;
}

// The ingredient (IngredientDetails.ID) a carried item is; -1 for anything
// else, or for no item.
inline int IngredientOf(const engine::GameObject* held) {
  auto* record = engine::IsAlive(held) ? held->GetComponent<IngredientDetails>() : nullptr;
  return record != nullptr ? record->ID : -1;
}

// Every child of `holder` that carries an IngredientDetails (the pieces of a
// dish) handed to `paint(child, ingredient id)`; other children are
// skipped, and nothing happens for no holder.
template <class Paint>
void PaintParts(engine::GameObject* holder, Paint&& paint) {
  if (!engine::IsAlive(holder)) return;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* part = t->GetChild(i)->gameObject();
    if (auto* details = part->GetComponent<IngredientDetails>()) paint(part, details->ID);
  }
}

// Every topping piece of the record at `level` (a list of records with an
// `obj` list each) shown.
template <class Chunk>
void ShowChunk(const std::vector<Chunk>& chunks, int level) {
  if (level < 0 || level >= static_cast<int>(chunks.size())) return;
  for (const auto& piece : chunks[static_cast<size_t>(level)].obj) Show(piece.get(), true);
}

// A level-indexed set shown at `level`: entry `level` shown and every other
// entry hidden (all hidden for a level past its ends). The record form
// switches each record's first piece, obj[0].
inline void ShowOnlyLevel(const std::vector<engine::Ref<engine::GameObject>>& set, int level) {
  for (size_t i = 0; i < set.size(); ++i) Show(set[i].get(), static_cast<int>(i) == level);
}
template <class Chunk>
void ShowOnlyChunkLevel(const std::vector<Chunk>& chunks, int level) {
  for (size_t i = 0; i < chunks.size(); ++i)
    if (!chunks[i].obj.empty()) Show(chunks[i].obj.front().get(), static_cast<int>(i) == level);
}

// The appetizer plates shown, faded and locked (child 0 the lock), then the
// first `usable` opaque and open.
void ShowUsablePlates(const std::vector<engine::Ref<engine::GameObject>>& plates, int usable);
// The first `usable` plates of a counter shown, tinted opaque white, their
// lock markers hidden; the rest keep what the scene gives them.
void ShowUsableSlabs(const std::vector<engine::Ref<engine::Transform>>& slab,
                     const std::vector<engine::Ref<engine::GameObject>>& locks, int usable);
// The portion picture (child 1) of the first `usable` appetizer plates cleared.
void ClearPortionPictures(const std::vector<engine::Ref<engine::GameObject>>& plates, int usable);

// The street's special-item tray (SpecialItem2's holder) hidden: no dessert
// is sold in a challenge level. Nothing without a tray.
void HideSpecialItemTray();

// The street's special items are used up: the kitchen's refill icon
// `refillIcon` shown, the level screen's sizes worked out again for it and
// the tray's first shadow hidden.
void ShowDessertRefill(engine::GameObject* refillIcon);

// Sprite-name tables of four upgrade levels: stem + level + after, or one
// name four times.
std::vector<std::string> LevelNames(const std::string& stem, const std::string& after = "");
std::vector<std::string> SameNames(const std::string& name);

// The first `dispensers` main-drink dispensers of the street opened: each
// one's machine shown and its cup set up (BeverageManager's
// SetMainBeverageDispenser); nothing without the drinks.
void SetUpMainBeverages(int dispensers);

// Every main-drink dispenser whose machine is shown gets its drop (unless
// `showDrops` is false: a drink that pours through its own effect) and
// starts filling (BeverageManager); nothing without the drinks.
void StartMainBeverages(bool showDrops = true);

// The steam over each ready hot drink: shown on every dispenser whose cup
// carries the main beverage (ProductDetails id 4) and shows its sprite;
// hidden on all. Nothing without the drinks.
void ShowMainBeverageSteam();
void HideMainBeverageSteam();

// The ready sparkle stopped and hidden a second later.
engine::Routine StopParticleLater(engine::Ref<engine::ParticleSystem> effect);

}  // namespace streetkitchen

// The steps above by their short names, for a kitchen's file to use
// unqualified (the street's own names stay its own).
namespace streetkitchen::stationnames {

using streetkitchen::At;
using streetkitchen::ChildAt;
using streetkitchen::ChildNamed;
using streetkitchen::Contains;
using streetkitchen::HasSprite;
using streetkitchen::IngredientOf;
using streetkitchen::LevelNames;
using streetkitchen::ParentComponent;
using streetkitchen::SetScaleXY;
using streetkitchen::SetSprite;
using streetkitchen::SetSpriteOn;
using streetkitchen::Show;
using streetkitchen::ShowChunk;
using streetkitchen::SpriteAt;
using streetkitchen::SpriteOf;
using streetkitchen::Tint;

}  // namespace streetkitchen::stationnames
