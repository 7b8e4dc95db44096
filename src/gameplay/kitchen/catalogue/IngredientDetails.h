#pragma once
// The ingredient record on every ingredient piece and plate layer: which
// ingredient it is (ID), and the coins and experience it adds to a dish.
// Stations write all three as they cook; the plate composers look up the
// layer whose ID is the added ingredient, and the order callouts read the ID
// on the parts of an item template (a part without one carries no
// ingredient). No behaviour of its own.

#include "engine/core/Component.h"

class IngredientDetails : public engine::Behaviour {
  TRV_COMPONENT(IngredientDetails, "IngredientDetails")
 public:
  // An Ingredients constant, -1 for none (a plate, tray or pot part), -2 for
  // the oriental street's chopsticks; on the festival street its own ids 0
  // to 6.
  int ID = 0;
  int price = 0;
  int XP = 0;
};
