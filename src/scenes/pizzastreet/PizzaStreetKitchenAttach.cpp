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

using street::Hand;

void AttachPizzaKitchen(PizzaStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<PizzaKitchenManager>();

  // The sprite tables first: the kitchen's Awake reads them for the plates.
  static_cast<PizzaPlateSprites&>(*k) = street.plateSprites;
  static_cast<PizzaOvenSprites&>(*k) = street.ovenSprites;
  Hand(k->squarePizzaBaseCookedSprites, street.squarePizzaBaseCookedSprites);
  Hand(k->squarePizzaCheeseCookedSprites, street.squarePizzaCheeseCookedSprites);
  Hand(k->coffeeDeliverySprite, street.coffeeDeliverySprite);
  Hand(k->cheeseCakeDeliverySprite, street.cheeseCakeDeliverySprite);
  Hand(k->redlightSprite, street.redlightSprite);
  Hand(k->greenlightSprite, street.greenlightSprite);

  // --- Stations
  Hand(k->plateParticleObject, street.plateParticleObject);
  Hand(k->pastaReadyParticleObject, street.pastaReadyParticleObject);
  Hand(k->pizzaOven, street.pizzaOven);
  Hand(k->roundPizzaBase, street.roundPizzaBase);
  Hand(k->suqarePizzaBase, street.suqarePizzaBase);
  Hand(k->trianglePizzaBase, street.trianglePizzaBase);
  Hand(k->pizzaCheese, street.pizzaCheese);
  Hand(k->pizzaOlive, street.pizzaOlive);
  Hand(k->pizzaPepperoni, street.pizzaPepperoni);
  Hand(k->pizzaJalapeno, street.pizzaJalapeno);
  Hand(k->pizzaCheeseChunk, street.pizzaCheeseChunk);
  Hand(k->pizzaOliveChunk, street.pizzaOliveChunk);
  Hand(k->pizzaPepperoniChunk, street.pizzaPepperoniChunk);
  Hand(k->pizzaJalapenoChunk, street.pizzaJalapenoChunk);
  Hand(k->appetizerRaw, street.appetizerRaw);
  Hand(k->appetizerPlates, street.appetizerPlates);
  Hand(k->refillSpecialItem2, street.refillSpecialItem2);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace pizzastreet
