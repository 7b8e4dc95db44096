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

using street::Chunks;
using street::Refs;

void AttachPizzaKitchen(PizzaStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<PizzaKitchenManager>();

  // The sprite tables first: the kitchen's Awake reads them for the plates.
  static_cast<PizzaPlateSprites&>(*k) = street.plateSprites;
  static_cast<PizzaOvenSprites&>(*k) = street.ovenSprites;
  k->squarePizzaBaseCookedSprites = street.squarePizzaBaseCookedSprites;
  k->squarePizzaCheeseCookedSprites = street.squarePizzaCheeseCookedSprites;
  k->coffeeDeliverySprite = street.coffeeDeliverySprite;
  k->cheeseCakeDeliverySprite = street.cheeseCakeDeliverySprite;
  k->redlightSprite = street.redlightSprite;
  k->greenlightSprite = street.greenlightSprite;

  // --- Stations
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateParticleObject = Refs(street.plateParticleObject);
  k->pastaReadyParticleObject = Refs(street.pastaReadyParticleObject);
  k->pizzaOven = Refs(street.pizzaOven);
  k->roundPizzaBase = Refs(street.roundPizzaBase);
  k->suqarePizzaBase = Refs(street.suqarePizzaBase);
  k->trianglePizzaBase = Refs(street.trianglePizzaBase);
  k->pizzaCheese = Refs(street.pizzaCheese);
  k->pizzaOlive = Refs(street.pizzaOlive);
  k->pizzaPepperoni = Refs(street.pizzaPepperoni);
  k->pizzaJalapeno = Refs(street.pizzaJalapeno);
  k->pizzaCheeseChunk = Chunks<PizzaCheeseChunk>(street.pizzaCheeseChunk);
  k->pizzaOliveChunk = Chunks<PizzaOliveChunk>(street.pizzaOliveChunk);
  k->pizzaPepperoniChunk = Chunks<PizzaPepperoniChunk>(street.pizzaPepperoniChunk);
  k->pizzaJalapenoChunk = Chunks<PizzaJalapenoChunk>(street.pizzaJalapenoChunk);
  k->appetizerRaw = Refs(street.appetizerRaw);
  k->appetizerPlates = Refs(street.appetizerPlates);
  k->refillSpecialItem2 = street.refillSpecialItem2;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace pizzastreet
