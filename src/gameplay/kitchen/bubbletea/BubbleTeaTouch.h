#pragma once
// What the bubble-tea kitchen's touch down, release and dust bin read alike:
// the six juices and their flavour sources, the toppings a glass takes, the
// boba's steamer slot, the layers of a carried drink and how they are drawn,
// and the juice maker let go of once its juice is used or thrown away. Not
// part of the kitchen's interface.
//
// Main thread only.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace bubbleteatouch {

using K = BubbleTeaKitchenManager;
using namespace streetkitchen::touchnames;

// The drawing order of a carried item; a juice draws over its own first child.
inline constexpr int kHeldOrder = 19;
inline constexpr int kHeldJuiceOrder = 20;

// The six juices are the kitchen's (K::kJuices, by blender).
// The blender of a juice of the table.
inline int BlenderOf(const K::Juice& juice) { return static_cast<int>(&juice - K::kJuices.data()); }
// The juice whose finished juice `name` holds (a maker's juice or its
// carried copy); null for any other.
inline const K::Juice* JuiceIn(const std::string& name) {
  for (const K::Juice& juice : K::kJuices)
    if (Contains(name, juice.juiceName)) return &juice;
  return nullptr;
}

// A carried topping: whipped cream or fruit garnish named at its level, or a
// boba from the steamer.
inline bool IsToppingName(const std::string& name) {
  return Contains(name, "Boba_") || Contains(name, "Fruit_Garnish_") || Contains(name, "WhippedCream_");
}
// Anything a glass takes (a juice or a topping): never served as it is.
inline bool IsIngredientName(const std::string& name) { return IsToppingName(name) || JuiceIn(name) != nullptr; }

// The steamer slot a carried boba came from (its name's digit); its portion
// stays in the slot, invisible, while the copy is carried.
inline int BobaSlotOf(const std::string& name) { return BobaSteamer::SlotOf(name); }
// The carried boba came back: its portion shows in its slot again.
inline void ReturnBoba(const std::string& name) {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->ReturnPortion(BobaSlotOf(name));
}
// The carried boba went into a glass or the bin: its slot is free for the
// next portion (the auto-cooker steams one at once).
inline void UseBoba(const std::string& name) {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->PortionUsed(BobaSlotOf(name));
}

// A glass's drink ("Item" or its copy).
inline bool IsDrinkName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }

// A carried drink's layers drawn over the glass: the juice, then boba and
// whipped cream, the garnish on top. `atPickUp` is the order the pick-up
// lays them in, the juice at the glass's own order and boba under the cream;
// the rest of the touch then lifts them to where they are carried.
inline void DrawDrinkLayers(engine::GameObject* drink, bool atPickUp) {
  const int juice = atPickUp ? 19 : 20;
  const int boba = atPickUp ? 20 : 21;
  const streetkitchen::LayerOrder layers[] = {
      {"Bbr", juice}, {"Cvl", juice}, {"Lmch", juice}, {"Mpf", juice}, {"Strrs", juice},
      {"Tlv", juice}, {"Boba", boba}, {"Wcr", 21},     {"FGs", 22},
  };
  streetkitchen::DrawLayers(drink, layers, 19);
}

// Every glass place back at its rest size, z kept.
inline void RestGlasses(K& k) {
  for (const auto& place : k.glass) streetkitchen::SetScaleXY(place.get(), k.platesOrignalScale, k.platesOrignalScale);
}

// The drink of a glass place (its first child's record); null without one.
ProductManager* DrinkOf(engine::GameObject* place);

// Whether the glass of `place` takes the carried `held`: only an ingredient
// (no drink, no item marked as held), only onto a glass that stands there,
// and only in free play or at the lesson's glass steps. A glass takes one
// juice, and each topping once, in any order.
bool GlassTakes(const K& k, engine::GameObject* place, engine::GameObject* held);

// The lesson moves on once a glass took what it asked for: after the lime
// juice the customer wants boba, after the boba the whipped cream, after the
// cream the tea is served. `wasJuice`: the glass took a juice.
void LessonAfterGlassTook(bool wasJuice);

// With the fortune cookies used up: the refill button shown and the tray's
// first shadow hidden.
void ShowRefillWhenOut(K& k);

// The maker whose juice was carried is free for a new one: its empty jug
// shows and its juice is no longer ready; `ingredientobject` is forgotten.
// Nothing without a juice in hand.
void FreeJuiceMaker(K& k);

}  // namespace bubbleteatouch
