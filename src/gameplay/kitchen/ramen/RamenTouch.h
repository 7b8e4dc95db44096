#pragma once
// The steps the ramen kitchen's touch files (touch down; drag and release;
// the flight home and its landing) share: the drawing order of a carried
// item and of a bowl's or tray's contents, the dishes' rest sizes, the
// names the touches decide by and the lesson's remembered steps. Internal to
// the kitchen's library.
//
// Main thread only.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace ramentouch {

using K = RamenStreetKitchenManager;
using namespace streetkitchen::touchnames;

// Drawing orders: anything carried; the first child of a carried gyoza or
// takoyaki plate (its tea cup or nori) over it; a contents piece of an
// unknown name before any known one.
enum : int { kHeldOrder = 22, kHeldToppingOrder = 23, kFirstContentOrder = 21 };

// The pieces of a carried tray's and bowl's contents, by name; a piece of
// another name keeps the order of the piece before it.
inline constexpr streetkitchen::LayerOrder kTrayContents[] = {
    {"Onigiri", 23}, {"EggRolls", 24}, {"Katsu", 25}, {"SoySauce", 26}};
inline constexpr streetkitchen::LayerOrder kBowlContents[] = {
    {"BowlImage", 21}, {"Noodles", 24}, {"Nori", 25}, {"BoiledEgg", 26}, {"Katsu", 27}};

// The cooked and burnt noodles, carried themselves off their pan.
inline constexpr const char* kCookedNoodles = "Noodles_Cooked";
inline constexpr const char* kBurntNoodles = "Noodles_Burnt";

inline bool IsContentsName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }

// A carried bowl's or tray's contents drawn piece by piece, by the tray's
// order when `onTray`, the bowl's otherwise.
inline void DrawContents(const engine::GameObject* contents, bool onTray) {
  if (onTray)
    streetkitchen::DrawLayers(contents, kTrayContents, kFirstContentOrder);
  else
    streetkitchen::DrawLayers(contents, kBowlContents, kFirstContentOrder);
}

// Whether the carried copy's source stands on a tray (its holder's name holds `word`).
inline bool SourceHolderNamed(const K& k, const char* word) {
  engine::GameObject* holder = engine::ParentOf(k.itemSelected.get());
  return holder != nullptr && Contains(holder->name(), word);
}

// The ingredient a carried piece is; -1 for anything else.
using streetkitchen::IngredientOf;

// The dish record on the first child of `dish`; null without one.
inline ProductManager* DishRecordOf(engine::GameObject* dish) {
  engine::GameObject* contents = ChildAt(dish, 0);
  return engine::IsAlive(contents) ? contents->GetComponent<ProductManager>() : nullptr;
}

// The PlateDetails id of the object's holder; -1 without one.
inline int HolderPlateId(const engine::GameObject* go) {
  auto* details = streetkitchen::ParentComponent<PlateDetails>(go);
  return details != nullptr ? details->ID : -1;
}

// Every dish of a kind back at its rest size, z kept.
inline void RestAll(const std::vector<engine::Ref<engine::Transform>>& dishes, float rest) {
  for (const auto& dish : dishes) SetScaleXY(dish.get(), rest, rest);
}
inline void RestBowls(K& k) { RestAll(k.slab, k.platesOrignalScale); }
inline void RestTrays(K& k) { RestAll(k.tray, k.trayOriginalScale); }
inline void RestGyozaPlates(K& k) { RestAll(k.gyozaPlate, k.gyozaOriginalScale); }

// The lesson moves from `from` to `to` when at `from`; `remembered`: the
// step left is kept as the one to go back to when the next drop misses.
inline void Advance(Step from, Step to, bool remembered = false) {
  if (!lesson::At(from)) return;
  if (remembered) lesson::Tutorial().set_previousBoardingID(from);
  lesson::Swap(from, to);
}

// Whether `name` is a dish or its contents for a drop: it holds "Plate" or
// "Bowl", or "Item" other than as part of "SpecialItem" (a mochi).
inline bool IsDishName(std::string name) {
  if (Contains(name, "Plate") || Contains(name, "Bowl")) return true;
  for (size_t at = name.find("SpecialItem"); at != std::string::npos; at = name.find("SpecialItem")) name.erase(at, 11);
  return Contains(name, "Item");
}

}  // namespace ramentouch
