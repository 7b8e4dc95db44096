#pragma once
// The record of one plate slot of a kitchen: which slot of its slab it is
// (some streets treat slots 4 and 5, or 1 and 3, as another kind of plate),
// whether it holds nothing, and whether the player has it yet. The plate's
// ProductManager sits on the slot's first child; its holder `item` hangs
// directly under the slot.

#include "engine/core/Component.h"

class PlateDetails : public engine::Behaviour {
  TRV_COMPONENT(PlateDetails, "PlateDetails")
 public:
  int ID = 0;              // the slot's number on its slab
  bool isEmpty = true;     // no dish on the plate
  bool isUnlocked = true;  // the plate is in use at the current upgrade level

  // The plate is free again.
  void ResetPlate() { isEmpty = true; }
};
