// Where the barbecue kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBBQStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is in
// place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "scenes/bbqstreet/BBQStreet.h"

namespace bbqstreet {

void AttachBBQKitchen(BBQStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BBQKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  TARVELLO_HAND_SAME(*k, street, porkChopsSpritesRaw, porkChopsSpritesCooked, porkChopsSpritesBurnt, plateSprites,
                     plateLeftSprites, plateStackSprites, grilledCornSprites, grilledZucchiniSprites, breadSprites,
                     traySprites, mashedPotatoSprites, hushPuppiesSprites, bakedBeansSprites, rootBeerDeliverySprite,
                     macNCheeseSprites, cornDogSprites, grilledZucchiniSpritesForCornDog, keyLimePieDeliverySprite,
                     cottonCandyDeliverySprite, lollipopDeliverySprite, mugDeliverySprite, capDeliverySprite);

  // --- Grills, plates and trays
  TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanLock, mainPlate, grilledCorn, grilledZuchhini, bread, tray,
                     trayLock, mashedPotato, hushPuppies, bakedBeans);

  // --- Decorations, each with its level's supply
  TARVELLO_HAND_SAME(*k, street, plateChunk, trayChunk, porkChopChunk, mashedPotatoChunk, hushPuppiesChunk,
                     GrilledCornChunk, grilledZucchiniChunk, bakedBeansChunk, breadChunk, lollipopChunk, mugsChunk,
                     cottonCandyChunk, capsChunk);

  // --- The oven, the fryer, the pie and the merchandise
  TARVELLO_HAND_SAME(*k, street, macNCheeseOven, macNCheeseAutoOven, macCheesePlate, MacNCheeseManager, cornDogFryer,
                     cornDogFryerIdle, cornDogPlate, cornDogManager, KeyLimePieTray, refillSpecialItem, cottonCandy,
                     lollipop, mugs, caps, platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace bbqstreet
