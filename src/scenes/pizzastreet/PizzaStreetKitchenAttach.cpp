// Where the pizza kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildPizzaStreet calls this last, inside
// its construction scope, so the kitchen's Awake (which sets the plates'
// layer pictures) runs once everything below is in place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "scenes/pizzastreet/PizzaStreet.h"

namespace pizzastreet {

void AttachPizzaKitchen(PizzaStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<PizzaKitchenManager>();

  // The sprite tables first: the kitchen's Awake reads them for the plates.
  static_cast<PizzaPlateSprites&>(*k) = street.plateSprites;
  static_cast<PizzaOvenSprites&>(*k) = street.ovenSprites;
  TARVELLO_HAND_SAME(*k, street, squarePizzaBaseCookedSprites, squarePizzaCheeseCookedSprites, coffeeDeliverySprite,
                     cheeseCakeDeliverySprite, redlightSprite, greenlightSprite);

  // --- Stations
  TARVELLO_HAND_SAME(*k, street, plateParticleObject, pastaReadyParticleObject, pizzaOven, roundPizzaBase,
                     suqarePizzaBase, trianglePizzaBase, pizzaCheese, pizzaOlive, pizzaPepperoni, pizzaJalapeno,
                     pizzaCheeseChunk, pizzaOliveChunk, pizzaPepperoniChunk, pizzaJalapenoChunk, appetizerRaw,
                     appetizerPlates, refillSpecialItem2, platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace pizzastreet
