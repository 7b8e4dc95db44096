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
  TARVELLO_HAND_SAME(*k, street, plateSprites, tofuSprites, fishSprites, steakSprites, bokchoySprites, soygravySprites,
                     noodlesSprites, greenTeaDeliverySprite, dumplingDelivarySprite, puddingDeliverySprite,
                     teaPotSprites, fryingPanSprites, shadow, fryingPanTofuCombination, fryingPanFishCombination,
                     fryingPanSteakCombination, foodWarmerSprites);

  // --- Stations
  TARVELLO_HAND_SAME(*k, street, plateChunk, tofuChunk, fishChunk, steakChunk, bokChoyChunk, soyGravyChunk,
                     noodlesChunk, bokChoy, soyGravy, noodles, fryingPan);
  if (street.fryingPanParentObj) k->fryingPanParentObj = street.fryingPanParentObj->gameObject();
  Hand(k->ingredientCookable, street.ingredientCookable);
  Hand(k->autoCooker, street.autoCookerObject);
  TARVELLO_HAND_SAME(*k, street, storage, foodWarmerSpriteRendrer, teaPotObj, stewPot, appetizerRaw, appetizerPlates,
                     puddingTray, refillSpecialItem);
  Hand(k->greenTeaForCheckMission, street.greenTeaGlasses);
  Hand(k->dumplingForCheckMission, street.dumplingPieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace orientalstreet
