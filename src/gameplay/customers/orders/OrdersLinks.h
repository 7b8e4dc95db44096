#pragma once
// What order building and the callout art ask of the features built around
// them.
//
// IngredientDetailsLink is a component link: the appliances' IngredientDetails
// component derives from it, and the callout art finds it on the parts of an
// item template with GetComponent<...>(). A part without one counts as a part
// that carries no ingredient.
//
// Also used, declared by other layers for the same features:
//  - ProductDetailsLink (gameplay/customers/handler): the product id of an
//    item template;
//  - contracts::UpgradeCatalogue: the player's upgrade levels (a record
//    missing: level 0, and a product's highest level counts as 3) and the
//    number of the street's ingredient records, for one diagnostic line of
//    the taco street;
//  - Game::spriteDict (content/bundles): the street bundles' sprites by name.

#include <optional>

#include "engine/core/Component.h"

// The part of a kitchen item that names its ingredient (IngredientDetails): ID
// is an Ingredients constant, -1 for a plate, tray or pot part, -2 for the
// oriental street's chopsticks; on the festival street its own ids 0 to 6.
class IngredientDetailsLink : public engine::Behaviour {
 public:
  int ID = 0;
};
