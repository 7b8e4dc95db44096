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

using street::Hand;

void AttachAsianKitchen(OrientalStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<AsianKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->plateSprites, street.plateSprites);
  Hand(k->tofuSprites, street.tofuSprites);
  Hand(k->fishSprites, street.fishSprites);
  Hand(k->steakSprites, street.steakSprites);
  Hand(k->bokchoySprites, street.bokchoySprites);
  Hand(k->soygravySprites, street.soygravySprites);
  Hand(k->noodlesSprites, street.noodlesSprites);
  Hand(k->greenTeaDeliverySprite, street.greenTeaDeliverySprite);
  Hand(k->dumplingDelivarySprite, street.dumplingDelivarySprite);
  Hand(k->puddingDeliverySprite, street.puddingDeliverySprite);
  Hand(k->teaPotSprites, street.teaPotSprites);
  Hand(k->fryingPanSprites, street.fryingPanSprites);
  Hand(k->shadow, street.shadow);
  Hand(k->fryingPanTofuCombination, street.fryingPanTofuCombination);
  Hand(k->fryingPanFishCombination, street.fryingPanFishCombination);
  Hand(k->fryingPanSteakCombination, street.fryingPanSteakCombination);
  Hand(k->foodWarmerSprites, street.foodWarmerSprites);

  // --- Stations
  Hand(k->plateChunk, street.plateChunk);
  Hand(k->tofuChunk, street.tofuChunk);
  Hand(k->fishChunk, street.fishChunk);
  Hand(k->steakChunk, street.steakChunk);
  Hand(k->bokChoyChunk, street.bokChoyChunk);
  Hand(k->soyGravyChunk, street.soyGravyChunk);
  Hand(k->noodlesChunk, street.noodlesChunk);
  Hand(k->bokChoy, street.bokChoy);
  Hand(k->soyGravy, street.soyGravy);
  Hand(k->noodles, street.noodles);
  Hand(k->fryingPan, street.fryingPan);
  if (street.fryingPanParentObj) k->fryingPanParentObj = street.fryingPanParentObj->gameObject();
  Hand(k->ingredientCookable, street.ingredientCookable);
  Hand(k->autoCooker, street.autoCookerObject);
  Hand(k->storage, street.storage);
  Hand(k->foodWarmerSpriteRendrer, street.foodWarmerSpriteRendrer);
  Hand(k->teaPotObj, street.teaPotObj);
  Hand(k->stewPot, street.stewPot);
  Hand(k->appetizerRaw, street.appetizerRaw);
  Hand(k->appetizerPlates, street.appetizerPlates);
  Hand(k->puddingTray, street.puddingTray);
  Hand(k->refillSpecialItem, street.refillSpecialItem);
  Hand(k->greenTeaForCheckMission, street.greenTeaGlasses);
  Hand(k->dumplingForCheckMission, street.dumplingPieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace orientalstreet
