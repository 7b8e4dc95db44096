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

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "scenes/bakerystreet/BakeryStreet.h"
#include "scenes/street/StreetParts.h"

namespace bakerystreet {

using street::Hand;

namespace {

using K = BakeryKitchenManagerSprites;
// A picture table of the kitchen, the name table it is bound from (the
// bakery keeps its names once, for every kitchen) and the art table's field.
struct Table {
  std::vector<engine::SpritePtr> K::*sprites;
  std::vector<std::string>* names;
  const char* field;
};
// Every per-level picture table the level's binding fills: a cake's bases
// and dressings, a served waffle and hot chocolate.
const Table kTables[] = {
    {&K::hotChocolateDeliverySprite, &K::hotChocolateDeliverySpriteName, "hotChocolateDeliverySprite"},
    {&K::waffleDeliverySprite, &K::waffleDeliverySpriteName, "waffleDeliverySprite"},
    {&K::squareCakeBaseSprite, &K::squareCakeBaseSpriteName, "squareCakeBaseSprite"},
    {&K::mSquareCakeBaseSprite, &K::mSquareCakeBaseSpriteName, "mSquareCakeBaseSprite"},
    {&K::roundCakeBaseSprite, &K::roundCakeBaseSpriteName, "roundCakeBaseSprite"},
    {&K::mRoundCakeBaseSprite, &K::mRoundCakeBaseSpriteName, "mRoundCakeBaseSprite"},
    {&K::squareCakeBaseCookedSprite, &K::squareCakeBaseCookedSpriteName, "squareCakeBaseCookedSprite"},
    {&K::mSquareCakeBaseCookedSprite, &K::mSquareCakeBaseCookedSpriteName, "mSquareCakeBaseCookedSprite"},
    {&K::roundCakeBaseCookedSprite, &K::roundCakeBaseCookedSpriteName, "roundCakeBaseCookedSprite"},
    {&K::mRoundCakeBaseCookedSprite, &K::mRoundCakeBaseCookedSpriteName, "mRoundCakeBaseCookedSprite"},
    {&K::butterCreamSquareSprite, &K::butterCreamSquareSpriteName, "butterCreamSquareSprite"},
    {&K::mButterCreamSquareSprite, &K::mButterCreamSquareSpriteName, "mButterCreamSquareSprite"},
    {&K::glazeSquareSprite, &K::glazeSquareSpriteName, "glazeSquareSprite"},
    {&K::glazeSquareCookedSprite, &K::glazeSquareCookedSpriteName, "glazeSquareCookedSprite"},
    {&K::mGlazeSquareSprite, &K::mGlazeSquareSpriteName, "mGlazeSquareSprite"},
    {&K::mGlazeSquareCookedSprite, &K::mGlazeSquareCookedSpriteName, "mGlazeSquareCookedSprite"},
    {&K::strawberrySquareSprite, &K::strawberrySquareSpriteName, "strawberrySquareSprite"},
    {&K::pineappleSprite, &K::pineappleSpriteName, "pineappleSprite"},
    {&K::roundPineappleSprite, &K::roundPineappleSpriteName, "roundPineappleSprite"},
    {&K::cherrySprite, &K::cherrySpriteName, "cherrySprite"},
    {&K::kiwiSprite, &K::kiwiSpriteName, "kiwiSprite"},
    {&K::roundKiwiSprite, &K::roundKiwiSpriteName, "roundKiwiSprite"},
    {&K::butterCreamRoundSprite, &K::butterCreamRoundSpriteName, "butterCreamRoundSprite"},
    {&K::mButterCreamRoundSprite, &K::mButterCreamRoundSpriteName, "mButterCreamRoundSprite"},
    {&K::glazeRoundSprite, &K::glazeRoundSpriteName, "glazeRoundSprite"},
    {&K::glazeRoundCookedSprite, &K::glazeRoundCookedSpriteName, "glazeRoundCookedSprite"},
    {&K::mGlazeRoundSprite, &K::mGlazeRoundSpriteName, "mGlazeRoundSprite"},
    {&K::mGlazeRoundCookedSprite, &K::mGlazeRoundCookedSpriteName, "mGlazeRoundCookedSprite"},
    {&K::strawberryRoundSprite, &K::strawberryRoundSpriteName, "strawberryRoundSprite"},
};

}  // namespace

void AttachBakeryKitchen(BakeryStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BakeryKitchenManager>();

  // --- Stations
  TARVELLO_HAND_SAME(*k, street, plateParticleObject, pastaReadyParticleObject, pizzaOven, ovenRedLight, ovenGreenLight,
                     squareCakeBase, roundCakeBase, butterCream, glaze, strawberry, pineapple, cherry, kiwi,
                     butterCreamChunk, glazeChunk, strawberryChunk, pineappleChunk, cherryChunk, kiwiChunk,
                     appetizerRaw, appetizerPlates, refillSpecialItem2, donutTray, donutDeliverySprite);
  // A cake's pictures, drawn over a plate's cake at the plate's size.
  // Under the names the street's art table gives them, else the kitchen's own.
  const KitchenArt& art = KitchenArt::ForStreet(kStreet);
  for (const Table& t : kTables) {
    if (art.Has(t.field)) *t.names = street::parts::LevelNames(kStreet, t.field, "", art.Count(t.field));
    (*k).*t.sprites = street::parts::BundlePictures(kStreet, *t.names, street.layout.WorldSize("plates"));
  }
  Hand(k->hotChocolateForCheckMission, street.hotChocolateCups);
  Hand(k->waffleForCheckMission, street.wafflePieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);
  // The cup shadow under a hot-chocolate callout, by product level.
  k->hotChocklateShadowPos.assign(4, engine::Vector3{0.0f, -0.25f, 0.0f});

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace bakerystreet
