// Where the fish-and-chips kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildFishAndChipsStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. The kitchen's name tables are built in (its Awake sets
// them); the scene draws its pictures under those names, so the level's
// sprite binding finds the same pictures again in the street's bundle, and
// until then, and without a bundle, the scene's pictures (placeholders) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"

namespace fishandchipsstreet {

using street::Hand;

void AttachFishAndChipsKitchen(FishAndChipsStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<FishAndChipsKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->fryingPanSprites, street.fryingPanSprites);
  Hand(k->plateSprites, street.plateSprites);
  Hand(k->codCookedSprites, street.codCookedSprites);
  Hand(k->ketchupSprite, street.ketchupSprite);
  Hand(k->ketchupDeliverySprite, street.ketchupDeliverySprite);
  Hand(k->mustaredSprites, street.mustaredSprites);
  Hand(k->mustaredDeliverySprites, street.mustaredDeliverySprites);
  Hand(k->mushyBeansDeliverySprites, street.mushyBeansDeliverySprites);
  Hand(k->ciderDeliverySprites, street.ciderDeliverySprites);
  Hand(k->cherryTratDeliverySprite, street.cherryTratDeliverySprite);
  Hand(k->crumpetShadow, street.crumpetShadow);
  Hand(k->ciderShadow, street.ciderShadow);
  Hand(k->ciderShadowCallout, street.ciderShadowCallout);
  Hand(k->CodOnPlateShadow, street.CodOnPlateShadow);
  Hand(k->cherryTartShadow, street.cherryTartShadow);
  Hand(k->beerbatter, street.beerbatter);
  Hand(k->fryingPanCodCombination, street.fryingPanCodCombination);

  // --- Plates, the cod's way from the box to the fryers, the sauces
  Hand(k->plateChunk, street.plateChunk);
  Hand(k->codChunk, street.codChunk);
  Hand(k->beerBatter, street.beerBatter);
  Hand(k->beerBatterlock, street.beerBatterlock);
  Hand(k->beerBatterCodRaw, street.beerBatterCodRaw);
  Hand(k->fryingPan, street.fryingPan);
  Hand(k->fryingPanParentObj, street.fryingPanParentObj);
  Hand(k->ketchupChunk, street.ketchupChunk);
  Hand(k->mustardChunk, street.mustardChunk);
  Hand(k->mushyBeansChunk, street.mushyBeansChunk);
  Hand(k->kechupChunkShadow, street.kechupChunkShadow);
  Hand(k->mustardChunkShadow, street.mustardChunkShadow);
  Hand(k->mushybeansOnBowlSpoon, street.mushybeansOnBowlSpoon);
  Hand(k->mushybeansShadow, street.mushybeansShadow);

  // --- The chips, the crumpets, the food warmer, the tart and the bin
  Hand(k->deepFryer, street.deepFryer);
  Hand(k->handCutChipsTissue, street.handCutChipsTissue);
  Hand(k->crumpetPan, street.crumpetPan);
  Hand(k->storage, street.storage);
  Hand(k->foodWarmerSprites, street.foodWarmerSprites);
  Hand(k->cherryTratTray, street.cherryTratTray);
  Hand(k->refillSpecialItem, street.refillSpecialItem);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace fishandchipsstreet
