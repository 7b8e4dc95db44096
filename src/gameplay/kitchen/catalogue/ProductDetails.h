#pragma once
// The record of one orderable item on a scene object: a street's item
// template (the pictures in customers' order callouts), a prepared drink,
// side item or dessert waiting at its station, a special-item tray piece.
// Serving finds the item in the customer's order by ID and pays price and XP;
// the plate matchers compare a plate's sorted ingredient ids with a
// template's ingredientsContains. No behaviour of its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class ProductDetails : public engine::Behaviour {
  TRV_COMPONENT(ProductDetails, "ProductDetails")
 public:
  // The item id (Products); stations write -1 into pieces they clear.
  int ID = 0;
  int price = 0;                                     // coins the item is worth when served
  int XP = 0;                                        // experience the item is worth when served
  bool isPreparedItem = false;                       // a side-item maker completed this piece
  std::vector<int> ingredientsContains;              // a composite dish's ingredient ids, ascending
  std::vector<engine::SpritePtr> ingredientsSprite;  // pictures of the ingredients
};
