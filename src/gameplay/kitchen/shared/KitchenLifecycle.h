#pragma once

// The steps a kitchen's life shares: taking the scene places its cooking
// station (the pans or the auto-cooker); the start of a level
// (StartGameplay) puts the street's ingredient stock on the counter at the
// levels bought, as its record lists it, and places the carried item's lift;
// the end of a level (ResetProgress) empties the pans and puts the appetizer
// station back as the next level finds it. What a street keeps of its own
// (its stations, appliances and lesson flags) stays in its kitchen.
//
// An ingredient's stock in a street's record: the kitchen's chunks of it by
// level, the ingredient entry whose level is on show and the saved flag that
// must be set for it to show (none: the street always has it), or the
// kitchen's copy of that flag where it keeps one.
//
//   inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
//       {&K::eggChunk, K::kEgg}, {&K::baconChunk, K::kBacon, &Global::BaconUnlocked}};
//   streetkitchen::ShowCounterStock(*this, kCounterStock, [](int entry) { return IngredientLevel(entry); });
//
// Main thread only.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetRecord.h"

namespace streetkitchen {

inline engine::GameObject* AsObject(engine::GameObject* go) { return go; }
inline engine::GameObject* AsObject(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

// `Chunk` is the type of the kitchen's chunks (IngredientChunk, or a kind
// of its own with the same `obj`).
template <class Kitchen, class Chunk = IngredientChunk>
struct CounterStock {
  std::vector<Chunk> Kitchen::*chunks;
  int entry;                     // the ingredient entry whose level is on show
  SavedFlag unlocked = nullptr;  // shown only once this is set; none: always
  int Kitchen::*copy = nullptr;  // or the kitchen's 0/1 copy of the flag, read in its place
};

// Each row's chunk at `levelOf(entry)` on show, for the rows whose flag (or
// copy) is set; the other chunks are left as they are.
template <class Kitchen, class Rows, class LevelOf>
void ShowCounterStock(Kitchen& kitchen, const Rows& rows, LevelOf levelOf) {
  for (const auto& row : rows) {
    if (row.unlocked && row.unlocked() == 0) continue;
    if (row.copy && kitchen.*row.copy == 0) continue;
    ShowChunk(kitchen.*row.chunks, levelOf(row.entry));
  }
}

// The kitchen's cooking station when it takes the scene: with the bought
// auto-cooker switched on (`autoCooking`) the cooker shows in the pans'
// place, the pans (fryingPanParentObj) and the raw items cooked on them
// (ingredientCookable) hidden; otherwise the pans show.
template <class Kitchen>
void PlaceCookingStation(Kitchen& k, bool autoCooking) {
  engine::GameObject* pans = AsObject(k.fryingPanParentObj.get());
  if (!autoCooking) {
    Show(pans, true);
    return;
  }
  Show(pans, false);
  for (const auto& piece : k.ingredientCookable) Show(piece.get(), false);
  Show(k.autoCooker.get(), true);
}

// Every pan of `pans` with its item (child 0) hidden; a pan gone is skipped.
void HidePanItems(const std::vector<engine::Ref<engine::Transform>>& pans);

// The appetizer station after a level: the raw appetizer of the level bought
// (entry `level` of `raw`) on show again and the first `usable` plates with
// no portion picture.
void ResetAppetizerStation(const std::vector<engine::Ref<engine::GameObject>>& raw, int level,
                           const std::vector<engine::Ref<engine::GameObject>>& plates, int usable);

// How far above the finger a carried item rides: 7 % of the screen's height
// (3.5 % on a tablet), in whole pixels as the game divides them.
float CarriedItemLift();

}  // namespace streetkitchen
