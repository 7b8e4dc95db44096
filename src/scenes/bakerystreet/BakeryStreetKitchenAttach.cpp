// Where the bakery kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list and screen under its
// own field name. BuildBakeryStreet calls this last, inside its construction
// scope, once every object exists. The kitchen is its street's sprite holder:
// the level's sprite binding fills its pictures from the street's bundle by
// the kitchen's own name tables.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "scenes/bakerystreet/BakeryStreet.h"

namespace bakerystreet {

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachBakeryKitchen(BakeryStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BakeryKitchenManager>();

  // --- Stations
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateParticleObject = Refs(street.plateParticleObject);
  k->pastaReadyParticleObject = Refs(street.pastaReadyParticleObject);
  k->pizzaOven = Refs(street.pizzaOven);
  k->ovenRedLight = Refs(street.ovenRedLight);
  k->ovenGreenLight = Refs(street.ovenGreenLight);
  k->squareCakeBase = Refs(street.squareCakeBase);
  k->roundCakeBase = Refs(street.roundCakeBase);
  k->butterCream = Refs(street.butterCream);
  k->glaze = Refs(street.glaze);
  k->strawberry = Refs(street.strawberry);
  k->pineapple = Refs(street.pineapple);
  k->cherry = Refs(street.cherry);
  k->kiwi = Refs(street.kiwi);
  k->butterCreamChunk = Chunks(street.butterCreamChunk);
  k->glazeChunk = Chunks(street.glazeChunk);
  k->strawberryChunk = Chunks(street.strawberryChunk);
  k->pineappleChunk = Chunks(street.pineappleChunk);
  k->cherryChunk = Chunks(street.cherryChunk);
  k->kiwiChunk = Chunks(street.kiwiChunk);
  k->appetizerRaw = Refs(street.appetizerRaw);
  k->appetizerPlates = Refs(street.appetizerPlates);
  k->refillSpecialItem2 = street.refillSpecialItem2;
  k->donutTray = street.donutTray;
  k->donutDeliverySprite = street.donutDeliverySprite;
  k->dustbin = street.dustbin;
  k->hotChocolateForCheckMission = Refs(street.hotChocolateCups);
  k->waffleForCheckMission = Refs(street.wafflePieces);
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;
  // The cup shadow under a hot-chocolate callout, by product level.
  k->hotChocklateShadowPos.assign(4, engine::Vector3{0.0f, -0.25f, 0.0f});

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace bakerystreet
