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

void AttachFishAndChipsKitchen(FishAndChipsStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<FishAndChipsKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  TARVELLO_HAND_SAME(*k, street, fryingPanSprites, plateSprites, codCookedSprites, ketchupSprite, ketchupDeliverySprite,
                     mustaredSprites, mustaredDeliverySprites, mushyBeansDeliverySprites, ciderDeliverySprites,
                     cherryTratDeliverySprite, crumpetShadow, ciderShadow, ciderShadowCallout, CodOnPlateShadow,
                     cherryTartShadow, beerbatter, fryingPanCodCombination);

  // --- Plates, the cod's way from the box to the fryers, the sauces
  TARVELLO_HAND_SAME(*k, street, plateChunk, codChunk, beerBatter, beerBatterlock, beerBatterCodRaw, fryingPan,
                     fryingPanParentObj, ketchupChunk, mustardChunk, mushyBeansChunk, kechupChunkShadow,
                     mustardChunkShadow, mushybeansOnBowlSpoon, mushybeansShadow);

  // --- The chips, the crumpets, the food warmer, the tart and the bin
  TARVELLO_HAND_SAME(*k, street, deepFryer, handCutChipsTissue, crumpetPan, storage, foodWarmerSprites, cherryTratTray,
                     refillSpecialItem, platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace fishandchipsstreet
