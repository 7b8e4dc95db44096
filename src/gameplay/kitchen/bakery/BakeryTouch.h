#pragma once
// Small steps the bakery kitchen's touch files (touch down, dust bin, drag,
// release, fly-back) share: the station names at the street's current
// levels, the two cake lessons, the worktops' resting size and the ways a
// hold ends. Only those files include this.

#include <initializer_list>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/bakery/BakeryEntries.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace bakerytouch {

using namespace streetkitchen::touchnames;

// The street's upgrade entries.
using namespace bakeryentries;
// Ingredient ids (IngredientDetails.ID).
constexpr int kSquareBaseId = 20;
constexpr int kRoundBaseId = 21;
constexpr int kButterCreamId = 22;
constexpr int kGlazeId = 23;
constexpr int kRaspberryId = 24;
constexpr int kGemsId = 27;
// Product ids a held side item carries (ProductDetails.ID).
enum : int { kHotChocolateId = 130, kWaffleId = 131, kDonutId = 132 };
// Drawing order of a held copy.
constexpr int kHeldOrder = 24;
// A cake holder's child that marks the cake baked.
constexpr int kBakedMarker = 6;

// An ingredient's level in decimal, as the station names carry it.
inline std::string L(int entry) { return std::to_string(BakeryKitchenManager::IngredientLevel(entry)); }

// The topping stations' words, by ingredient entry (none for the bases).
inline std::string ToppingWord(int entry) {
  static const char* const kWords[] = {"", "", "ButterCream_", "Glaze_", "Raspberry_", "Orange_", "Cherry_", "Gems_"};
  return entry >= 0 && entry <= kGems ? kWords[entry] : "";
}

// The topping entry whose name at its current level `name` holds, tested in
// the dust bin's order; -1 for none.
inline int ToppingEntryIn(const std::string& name) {
  for (int entry : {kGems, kCherry, kRaspberry, kGlaze, kOrange, kButterCream})
    if (Contains(name, ToppingWord(entry) + L(entry))) return entry;
  return -1;
}

using streetkitchen::ComponentOf;

inline void SetOrder(const engine::GameObject* object, int order) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sortingOrder(order);
}

// The first cake order's lesson (a square cake with butter cream, then a
// waffle) and the second's (a glazed square cake), read at the moment.
inline bool SquareCakeLesson() { return lesson::PlayingWith(&contracts::Tutorial::orderedSquareCake); }
inline bool GlazedCakeLesson() { return lesson::PlayingWith(&contracts::Tutorial::orderedGlazedSquareCake); }

// Every worktop back at its resting size (z kept).
inline void ResetWorktops(BakeryKitchenManager& k) {
  for (const auto& worktop : k.slab) SetScaleXY(worktop.get(), k.platesOrignalScale, k.platesOrignalScale);
}

// The held copy used up: its scale back, destroyed, the hand let go.
inline void DestroyCopy(BakeryKitchenManager& k) { streetkitchen::Hand::Of(k).Drop(); }

// The source item shown again (active); its sprite renderer on unless it is
// a cake holder with no cake.
void ShowSourceAgain(engine::GameObject* source);

// The donut tray's shadow marker of the next piece shown again once a
// piece comes home.
void ShowDonutShadowAgain();

// The donut refill button shown when the tray is empty; the level screen
// then refits its layout.
void ShowDonutRefillButton(BakeryKitchenManager& k);

// The release's and the fly-back's popup handling under a lifted finger.
void RefillPopupOnRelease(BakeryKitchenManager& k, const engine::GameObject* hit);

}  // namespace bakerytouch
