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

using street::Hand;

void AttachBBQKitchen(BBQStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BBQKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->porkChopsSpritesRaw, street.porkChopsSpritesRaw);
  Hand(k->porkChopsSpritesCooked, street.porkChopsSpritesCooked);
  Hand(k->porkChopsSpritesBurnt, street.porkChopsSpritesBurnt);
  Hand(k->plateSprites, street.plateSprites);
  Hand(k->plateLeftSprites, street.plateLeftSprites);
  Hand(k->plateStackSprites, street.plateStackSprites);
  Hand(k->grilledCornSprites, street.grilledCornSprites);
  Hand(k->grilledZucchiniSprites, street.grilledZucchiniSprites);
  Hand(k->breadSprites, street.breadSprites);
  Hand(k->traySprites, street.traySprites);
  Hand(k->mashedPotatoSprites, street.mashedPotatoSprites);
  Hand(k->hushPuppiesSprites, street.hushPuppiesSprites);
  Hand(k->bakedBeansSprites, street.bakedBeansSprites);
  Hand(k->rootBeerDeliverySprite, street.rootBeerDeliverySprite);
  Hand(k->macNCheeseSprites, street.macNCheeseSprites);
  Hand(k->cornDogSprites, street.cornDogSprites);
  Hand(k->grilledZucchiniSpritesForCornDog, street.grilledZucchiniSpritesForCornDog);
  Hand(k->keyLimePieDeliverySprite, street.keyLimePieDeliverySprite);
  Hand(k->cottonCandyDeliverySprite, street.cottonCandyDeliverySprite);
  Hand(k->lollipopDeliverySprite, street.lollipopDeliverySprite);
  Hand(k->mugDeliverySprite, street.mugDeliverySprite);
  Hand(k->capDeliverySprite, street.capDeliverySprite);

  // --- Grills, plates and trays
  Hand(k->fryingPan, street.fryingPan);
  Hand(k->fryingPanLock, street.fryingPanLock);
  Hand(k->mainPlate, street.mainPlate);
  Hand(k->grilledCorn, street.grilledCorn);
  Hand(k->grilledZuchhini, street.grilledZuchhini);
  Hand(k->bread, street.bread);
  Hand(k->tray, street.tray);
  Hand(k->trayLock, street.trayLock);
  Hand(k->mashedPotato, street.mashedPotato);
  Hand(k->hushPuppies, street.hushPuppies);
  Hand(k->bakedBeans, street.bakedBeans);

  // --- Decorations, each with its level's supply
  Hand(k->plateChunk, street.plateChunk);
  Hand(k->trayChunk, street.trayChunk);
  Hand(k->porkChopChunk, street.porkChopChunk);
  Hand(k->mashedPotatoChunk, street.mashedPotatoChunk);
  Hand(k->hushPuppiesChunk, street.hushPuppiesChunk);
  Hand(k->GrilledCornChunk, street.GrilledCornChunk);
  Hand(k->grilledZucchiniChunk, street.grilledZucchiniChunk);
  Hand(k->bakedBeansChunk, street.bakedBeansChunk);
  Hand(k->breadChunk, street.breadChunk);
  Hand(k->lollipopChunk, street.lollipopChunk);
  Hand(k->mugsChunk, street.mugsChunk);
  Hand(k->cottonCandyChunk, street.cottonCandyChunk);
  Hand(k->capsChunk, street.capsChunk);

  // --- The oven, the fryer, the pie and the merchandise
  Hand(k->macNCheeseOven, street.macNCheeseOven);
  Hand(k->macNCheeseAutoOven, street.macNCheeseAutoOven);
  Hand(k->macCheesePlate, street.macCheesePlate);
  Hand(k->MacNCheeseManager, street.MacNCheeseManager);
  Hand(k->cornDogFryer, street.cornDogFryer);
  Hand(k->cornDogFryerIdle, street.cornDogFryerIdle);
  Hand(k->cornDogPlate, street.cornDogPlate);
  Hand(k->cornDogManager, street.cornDogManager);
  Hand(k->KeyLimePieTray, street.KeyLimePieTray);
  Hand(k->refillSpecialItem, street.refillSpecialItem);
  Hand(k->cottonCandy, street.cottonCandy);
  Hand(k->lollipop, street.lollipop);
  Hand(k->mugs, street.mugs);
  Hand(k->caps, street.caps);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace bbqstreet
