// Where the oriental kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildOrientalStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. The level's sprite binding later fills the sprite tables
// again from the street's bundle by the kitchen's own name tables; until
// then, and without a bundle, the scene's pictures (placeholders) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "scenes/orientalstreet/OrientalStreet.h"

namespace orientalstreet {

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachAsianKitchen(OrientalStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<AsianKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  k->plateSprites = street.plateSprites;
  k->tofuSprites = street.tofuSprites;
  k->fishSprites = street.fishSprites;
  k->steakSprites = street.steakSprites;
  k->bokchoySprites = street.bokchoySprites;
  k->soygravySprites = street.soygravySprites;
  k->noodlesSprites = street.noodlesSprites;
  k->greenTeaDeliverySprite = street.greenTeaDeliverySprite;
  k->dumplingDelivarySprite = street.dumplingDelivarySprite;
  k->puddingDeliverySprite = street.puddingDeliverySprite;
  k->teaPotSprites = street.teaPotSprites;
  k->fryingPanSprites = street.fryingPanSprites;
  k->shadow = street.shadow;
  k->fryingPanTofuCombination = street.fryingPanTofuCombination;
  k->fryingPanFishCombination = street.fryingPanFishCombination;
  k->fryingPanSteakCombination = street.fryingPanSteakCombination;
  k->foodWarmerSprites = street.foodWarmerSprites;

  // --- Stations
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateChunk = Chunks(street.plateChunk);
  k->tofuChunk = Chunks(street.tofuChunk);
  k->fishChunk = Chunks(street.fishChunk);
  k->steakChunk = Chunks(street.steakChunk);
  k->bokChoyChunk = Chunks(street.bokChoyChunk);
  k->soyGravyChunk = Chunks(street.soyGravyChunk);
  k->noodlesChunk = Chunks(street.noodlesChunk);
  k->bokChoy = Refs(street.bokChoy);
  k->soyGravy = Refs(street.soyGravy);
  k->noodles = Refs(street.noodles);
  k->fryingPan = Refs(street.fryingPan);
  if (street.fryingPanParentObj) k->fryingPanParentObj = street.fryingPanParentObj->gameObject();
  k->ingredientCookable = Refs(street.ingredientCookable);
  k->autoCooker = street.autoCookerObject;
  k->storage = Refs(street.storage);
  k->foodWarmerSpriteRendrer = street.foodWarmerSpriteRendrer;
  k->teaPotObj = Refs(street.teaPotObj);
  k->stewPot = street.stewPot;
  k->appetizerRaw = Refs(street.appetizerRaw);
  k->appetizerPlates = Refs(street.appetizerPlates);
  k->puddingTray = street.puddingTray;
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->greenTeaForCheckMission = Refs(street.greenTeaGlasses);
  k->dumplingForCheckMission = Refs(street.dumplingPieces);
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace orientalstreet
