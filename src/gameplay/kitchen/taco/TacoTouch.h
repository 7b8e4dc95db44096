#pragma once
// The steps the taco kitchen's touch files (touch down; drag and release;
// flight home and landing; dust bin) share: the lesson gate that every
// press passes in a super-chef level, the names of what the hand carries,
// the drawing orders of a dish's layers, the maker of a cooked or burnt
// taco, and a burnt taco put back into its maker. Internal to the kitchen's
// library.
//
// Main thread only.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "state/global/Global.h"

namespace tacotouch {

using K = TacoKitchenManager;
using namespace streetkitchen::touchnames;

// A row of the kitchen acts with no lesson playing, at one of its own steps
// (none: only with no lesson playing), and always in a super-chef level.
inline bool Gate(std::initializer_list<Step> steps = {}) {
  return Global::isSuperChefGameMode || lesson::StepOrNone(steps);
}

// The names the hand's copies are given at the press.
inline constexpr const char* kHardTacoCopy = "HardTacoCooked";
inline constexpr const char* kBowlTacoCopy = "BowlTacoCooked";
inline constexpr const char* kEmpanadaCopy = "EmpanadaPlate";
inline constexpr const char* kRiceCopy = "MexicanRice";
inline constexpr const char* kChipsCopy = "NachoPlate";
// A cooked taco's copy: it goes on a plate, never straight to a customer.
inline bool IsCookedTacoCopy(const std::string& name) { return name == kHardTacoCopy || name == kBowlTacoCopy; }
// A burnt taco, carried itself out of its maker.
inline bool IsBurntTaco(const std::string& name) { return name == "Taco_Burned" || name == "BowlTaco_Burned"; }

// Drawing orders: the held item, a held item's first part.
inline constexpr int kHeldOrder = 22;
inline constexpr int kHeldPartOrder = 23;
// A burnt taco back in its maker.
inline constexpr int kBurntInMakerOrder = 9;
// A dish's layers over its plate: a counter plate's and a chips plate's; a
// layer of another name keeps the order of the layer before it.
inline constexpr int kFirstLayerOrder = 21;
inline constexpr streetkitchen::LayerOrder kPlateLayers[] = {
    {"RefridBeans", 26},   {"Salsa", 26},    {"Guacamole", 26}, {"MexicanRice", 25},
    {"HardShellTaco", 24}, {"BowlTaco", 24}, {"Cheese", 27},
};
inline constexpr streetkitchen::LayerOrder kChipsLayers[] = {
    {"Nacho", 23}, {"RefriedBeans", 24}, {"Guacamole", 24}, {"Salsa", 24}};

// The held item's layers drawn over its plate: a chips plate's (the copy's
// name holds "NachoPlate", or its source stands on a "ChipsPlate") or a
// counter plate's.
inline void DrawHeldLayers(const engine::GameObject* held, const engine::GameObject* source) {
  const engine::GameObject* plate = engine::IsAlive(source) ? engine::ParentOf(source) : nullptr;
  const bool chips = Contains(held->name(), kChipsCopy) || (plate != nullptr && Contains(plate->name(), "ChipsPlate"));
  if (chips)
    streetkitchen::DrawLayers(held, kChipsLayers, kFirstLayerOrder);
  else
    streetkitchen::DrawLayers(held, kPlateLayers, kFirstLayerOrder);
}

// The picture of a level-indexed sprite table at `level`; none past its ends.
inline engine::SpritePtr LevelPicture(const std::vector<SpriteDetails>& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return {};
  return table[static_cast<size_t>(level)].sprite;
}

// The maker whose taco `taco` is (a lane's or a manual maker's); null
// without one.
inline TacoCooking* MakerOf(engine::GameObject* taco) {
  return engine::IsAlive(taco) ? TacoCooking::MakerOfTaco(taco) : nullptr;
}

// The held burnt taco back in its maker as it lay there: where it was taken,
// under the maker's layers, a bowl taco with its burnt picture again, at its
// own size, out of the hand; the maker no longer waits for it.
inline void BurntTacoBack(K& k, engine::GameObject* taco) {
  if (TacoCooking* maker = MakerOf(taco)) maker->isInHand = false;
  taco->transform()->set_position(k.itemPos);
  if (auto* sprite = SpriteOf(taco)) {
    sprite->set_sortingOrder(kBurntInMakerOrder);
    if (taco->name() == "BowlTaco_Burned") sprite->set_sprite(k.ingredient_TacoBurnedInBowlTaco_SpriteDetails.sprite);
  }
  streetkitchen::Hand::Of(k).LetGo();
}

// The taco plates' rest: every counter plate and every chips plate's item.
inline void RestChipsItems(K& k) {
  for (const auto& plate : k.chips_Appatizer_Plates) {
    engine::GameObject* item = ChildAt(plate ? plate->gameObject() : nullptr, 0);
    if (item != nullptr) SetScaleXY(item->transform(), k.trayOriginalScale, k.trayOriginalScale);
  }
}

// With no flan left, the refill button shows (once).
inline void ShowRefillWhenOut(K& k) {
  engine::GameObject* icon = k.refillSpecialItem.get();
  if (Global::TacoFlanCount() < 1 && icon != nullptr && !icon->activeSelf()) streetkitchen::ShowDessertRefill(icon);
}

}  // namespace tacotouch
