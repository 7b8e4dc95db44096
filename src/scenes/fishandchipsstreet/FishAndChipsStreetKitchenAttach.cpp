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

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachFishAndChipsKitchen(FishAndChipsStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<FishAndChipsKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  k->fryingPanSprites = street.fryingPanSprites;
  k->plateSprites = street.plateSprites;
  k->codCookedSprites = street.codCookedSprites;
  k->ketchupSprite = street.ketchupSprite;
  k->ketchupDeliverySprite = street.ketchupDeliverySprite;
  k->mustaredSprites = street.mustaredSprites;
  k->mustaredDeliverySprites = street.mustaredDeliverySprites;
  k->mushyBeansDeliverySprites = street.mushyBeansDeliverySprites;
  k->ciderDeliverySprites = street.ciderDeliverySprites;
  k->cherryTratDeliverySprite = street.cherryTratDeliverySprite;
  k->crumpetShadow = street.crumpetShadow;
  k->ciderShadow = street.ciderShadow;
  k->ciderShadowCallout = street.ciderShadowCallout;
  k->CodOnPlateShadow = street.CodOnPlateShadow;
  k->cherryTartShadow = street.cherryTartShadow;
  k->beerbatter = street.beerbatter;
  k->fryingPanCodCombination = street.fryingPanCodCombination;

  // --- Plates, the cod's way from the box to the fryers, the sauces
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateChunk = Chunks(street.plateChunk);
  k->codChunk = Chunks(street.codChunk);
  k->beerBatter = Refs(street.beerBatter);
  k->beerBatterlock = Refs(street.beerBatterlock);
  k->beerBatterCodRaw = Refs(street.beerBatterCodRaw);
  k->fryingPan = Refs(street.fryingPan);
  k->fryingPanParentObj = street.fryingPanParentObj;
  k->ketchupChunk = Chunks(street.ketchupChunk);
  k->mustardChunk = Chunks(street.mustardChunk);
  k->mushyBeansChunk = Chunks(street.mushyBeansChunk);
  k->kechupChunkShadow = street.kechupChunkShadow;
  k->mustardChunkShadow = street.mustardChunkShadow;
  k->mushybeansOnBowlSpoon = street.mushybeansOnBowlSpoon;
  k->mushybeansShadow = street.mushybeansShadow;

  // --- The chips, the crumpets, the food warmer, the tart and the bin
  k->deepFryer = street.deepFryer;
  k->handCutChipsTissue = Refs(street.handCutChipsTissue);
  k->crumpetPan = street.crumpetPan;
  k->storage = Refs(street.storage);
  k->foodWarmerSprites = Refs(street.foodWarmerSprites);
  k->cherryTratTray = street.cherryTratTray;
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace fishandchipsstreet
