// Where the pizza kitchen joins its scene. The kitchen's class is not in the
// game yet: until it is, the stations stand without a kitchen and a level on
// this street does not start (the level screen's set-up waits for it).
//
// What the kitchen takes from the record when it lands here: its own object
// (kitchenObject, the component goes on it), every station list under its
// field name, the sprite tables, the customers' figures as scaleCustomers
// with their rest scales, coinTarget as targetPosForCollectable, the
// coins-lost label and animator, and resultScreen (final after the host).

#include "scenes/pizzastreet/PizzaStreet.h"

namespace pizzastreet {

void AttachPizzaKitchen(PizzaStreet& street) { (void)street; }

}  // namespace pizzastreet
