#pragma once
// What the customer table asks of the features built around it.
//
// ProductDetailsLink is a component link: the kitchens' ProductDetails
// component derives from it, and the order callouts find it on an item
// object with GetComponent<...>(). An object without one counts as not
// having that component.

#include "engine/core/Component.h"

// The product marker of an item object and of every order-callout item
// (ProductDetails): ID is the item's product id.
class ProductDetailsLink : public engine::Behaviour {
 public:
  int ID = 0;
};
