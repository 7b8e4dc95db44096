#pragma once

// The steps a kitchen's level start and level end share: the end of a level
// (ResetProgress) empties the pans and puts the appetizer station back as
// the next level finds it; the start (StartGameplay) places the carried
// item's lift. What a street keeps of its own (its stations, appliances and
// lesson flags) stays in its kitchen.
//
// Main thread only.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace streetkitchen {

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
