#pragma once
// The steps the alpine kitchen's touch files (touch down; drag, release,
// flight home and dust bin) share: the sausage and rosti carried themselves,
// the three sauce bottles and the level digit their names carry, the drawing
// order of a dish's parts, the counter plates' rule for what they take, and
// the cake tray's power-up and refill button. Internal to the kitchen's
// library.
//
// Main thread only.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "state/global/Global.h"

namespace alpinetouch {

using K = AlpineKitchenManager;
using namespace streetkitchen::touchnames;

// The two items the pans cook and the player carries itself; neither comes
// off the auto-cooker, which makes raw sausages only.
inline constexpr streetkitchen::PanItem kPanItems[] = {
    {"SausageCooked", "Sausage_Burnt", K::kSausageEntry, K::kSausageId, -1},
    {"RostiReady", "Rosti_Burnt", K::kRostiEntry, K::kRostiId, -1},
};
inline bool IsPanItemName(const std::string& name) { return streetkitchen::IsPanItemName(kPanItems, name); }

// Drawing orders: anything held at touch down, an ingredient while dragged,
// a finished item while dragged or lifted off its plate.
inline constexpr int kHeldOrder = 14;
inline constexpr int kDraggedItemOrder = 18;
// A dish's parts, by name; a part of another name keeps the order of the
// part before it.
inline constexpr streetkitchen::LayerOrder kDishParts[] = {
    {"Curry", 19},      {"Ketchup", 19}, {"Mustard", 19},      {"Sausage", 21},
    {"Sauerkraut", 23}, {"Rosti", 20},   {"Potato Skins", 20}, {"Pretzel bun", 20},
};
inline constexpr int kFirstPartOrder = 19;
// The pretzel bun's top over the sausage, and the top's own piece under it.
inline constexpr int kBunTopOrder = 23;
inline constexpr int kBunTopPieceOrder = 22;
// The fondue's pot drawn over its plate.
inline constexpr int kFonduePotOrder = 19;

inline bool IsDishName(const std::string& name) {
  return name == "Item" || name == "Item(Clone)" || name == "PotatoItem(Clone)" || name == "PotatoItem";
}

// A dish's shown parts drawn in their order, the first unknown one at
// `firstOrder`; a fondue ("Chocolate") draws its pot over its plate.
inline void DrawDish(engine::GameObject* dish, int firstOrder = kFirstPartOrder) {
  if (!engine::IsAlive(dish)) return;
  if (IsDishName(dish->name())) {
    streetkitchen::DrawLayers(dish, kDishParts, firstOrder);
    engine::GameObject* bun = ChildNamed(dish, "Pretzel bun");
    if (bun == nullptr || !bun->activeSelf()) return;
    engine::GameObject* top = ChildAt(bun, 0);
    if (auto* sprite = SpriteOf(top)) sprite->set_sortingOrder(kBunTopOrder);
    if (auto* sprite = SpriteOf(ChildAt(top, 0))) sprite->set_sortingOrder(kBunTopPieceOrder);
  } else if (Contains(dish->name(), "Chocolate")) {
    if (auto* sprite = SpriteOf(ChildAt(dish, 0))) sprite->set_sortingOrder(kFonduePotOrder);
  }
}

// The ingredient a held piece carries; -1 for a dish, a product or nothing.
using streetkitchen::IngredientOf;

// The dish record of a plate place (its first child's); null without one.
inline ProductManager* DishOf(engine::GameObject* place) {
  engine::GameObject* dish = ChildAt(place, 0);
  return engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
}

inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }

// A dish is built on one base: a pretzel bun never joins a rosti, a rosti
// joins neither a sausage nor a bun, and a sausage needs its bun first.
inline bool PlateRefuses(const ProductManager& dish, const std::string& heldName) {
  if (Contains(heldName, "Pretzel bun Raw_")) return dish.Contains(K::kRostiId);
  if (heldName == "RostiReady") return dish.Contains(K::kSausageId) || dish.Contains(K::kPretzelBunId);
  if (heldName == "SausageCooked") return !dish.Contains(K::kPretzelBunId);
  return false;
}

// The three sauce bottles: the stem their pieces' names carry before the
// level digit, their entry and their level sets.
struct Sauce {
  const char* stem;
  const char* word;
  int entry;
  std::vector<IngredientChunk> K::*chunks;
};
inline constexpr std::array<Sauce, 3> kSauces{{
    {"Ketchup_", "Ketchup", K::kKetchupEntry, &K::ketchupChunk},
    {"Mustard_", "Mustard", K::kMustardEntry, &K::mustardChunk},
    {"Curry_", "Curry", K::kCurryEntry, &K::curryChunk},
}};
inline const Sauce& Curry() { return kSauces[2]; }

// The sauce whose word ("Ketchup", "Mustard", "Curry") the name holds; with
// `stemOnly`, the word must be followed by "_". Null for none.
inline const Sauce* SauceIn(const std::string& name, bool stemOnly = false) {
  for (const Sauce& sauce : kSauces)
    if (Contains(name, stemOnly ? sauce.stem : sauce.word)) return &sauce;
  return nullptr;
}

// The level a piece's name carries: the first of the digits "0" to
// "digits - 1" it holds, tested in that order; 0 without one.
inline int LevelDigitIn(const std::string& name, int digits = 4) {
  for (int d = 0; d < digits; ++d)
    if (Contains(name, std::to_string(d))) return d;
  return 0;
}

// The bottle of `sauce` at `level` (its set's first object) drawn again on
// its station; nothing past the sets.
inline void ShowBottle(const K& k, const Sauce& sauce, int level) {
  const std::vector<IngredientChunk>& chunks = k.*sauce.chunks;
  if (level < 0 || level >= static_cast<int>(chunks.size())) return;
  SetSpriteOn(At(chunks[static_cast<size_t>(level)].obj, 0), true);
}

// The unlimited special-item power-up covers this street: the cake tray
// stays full.
inline bool CakeTrayKeptFull() {
  return Global::isUnlimitedSpecialItemPowerUpActivated &&
         (Global::isUnlimitedSpecialItemPowerUpOnCityID == K::kStreet ||
          Global::isUnlimitedSpecialItemPowerUpOnCityID == -1);
}

// With no cake left, the refill button shows and the tray's first shadow hides.
inline void ShowRefillWhenOut(K& k) {
  if (Global::AlpineBlackForestCakeCount() <= 0) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace alpinetouch
