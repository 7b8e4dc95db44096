#pragma once
// The ingredient record on every ingredient piece and plate layer: which
// ingredient it is (ID, -1 for none), and the coins and experience it adds to
// a dish. Stations write all three as they cook; the plate composers look up
// the layer whose ID is the added ingredient. No behaviour of its own.

#include "gameplay/customers/orders/OrdersLinks.h"

class IngredientDetails : public IngredientDetailsLink {
  TRV_COMPONENT(IngredientDetails, "IngredientDetails")
 public:
  // ID (inherited): an Ingredients constant, -1 for none.
  int price = 0;
  int XP = 0;
};
