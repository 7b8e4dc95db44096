// Where the tex-mex kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildMaxiconStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "scenes/maxiconstreet/MaxiconStreet.h"

namespace maxiconstreet {

using street::Hand;

void AttachMaxiconKitchen(MaxiconStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<MaxiconKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->plateSprites, street.plateSprites);
  Hand(k->quesadillaSprites, street.quesadillaSprites);
  Hand(k->chickensteakSprites, street.chickensteakSprites);
  Hand(k->chimichangaSprites, street.chimichangaSprites);
  Hand(k->sourcreamSprites, street.sourcreamSprites);
  Hand(k->saladSprites, street.saladSprites);
  Hand(k->riceSprites, street.riceSprites);
  Hand(k->smoothieDeliverySprite, street.smoothieDeliverySprite);
  Hand(k->cornDelivarySprite, street.cornDelivarySprite);
  Hand(k->churrosDeliverySprite, street.churrosDeliverySprite);
  Hand(k->foodWarmerSprites, street.foodWarmerSprites);
  Hand(k->fryingPanSprites, street.fryingPanSprites);
  Hand(k->shadowGlassSprites, street.shadowGlassSprites);
  Hand(k->churrosShadowSprites, street.churrosShadowSprites);
  Hand(k->churrosDeliverySpriteNames, street.churrosDeliverySpriteNames);
  Hand(k->shadowGlassSpritesName, street.shadowGlassSpritesName);
  Hand(k->churrosShadowSpritesName, street.churrosShadowSpritesName);
  Hand(k->fryingPanQuesadillaCombination, street.fryingPanQuesadillaCombination);
  Hand(k->fryingPanChickenSteakCombination, street.fryingPanChickenSteakCombination);
  Hand(k->fryingPanChickenChimichangaCombination, street.fryingPanChickenChimichangaCombination);

  // --- Stations
  Hand(k->plateChunk, street.plateChunk);
  Hand(k->quesadillaChunk, street.quesadillaChunk);
  Hand(k->chickenSteakChunk, street.chickenSteakChunk);
  Hand(k->chimichangaChunk, street.chimichangaChunk);
  Hand(k->sourCreamChunk, street.sourCreamChunk);
  Hand(k->saladChunk, street.saladChunk);
  Hand(k->riceChunk, street.riceChunk);
  Hand(k->sourCream, street.sourCream);
  Hand(k->salad, street.salad);
  Hand(k->rice, street.rice);
  Hand(k->ingredientCookable, street.ingredientCookable);
  Hand(k->fryingPan, street.fryingPan);
  Hand(k->fryingPanParentObj, street.fryingPanParentObj);
  Hand(k->autoCooker, street.autoCookerObject);
  Hand(k->storage, street.storage);
  Hand(k->foodWarmerSpriteRendrer, street.foodWarmerSpriteRendrer);
  Hand(k->stewPot, street.stewPot);
  Hand(k->appetizerRaw, street.appetizerRaw);
  Hand(k->appetizerPlates, street.appetizerPlates);
  Hand(k->refillSpecialItem, street.refillSpecialItem);
  Hand(k->churrosTray, street.churrosTray);
  Hand(k->smoothiesForCheckMission, street.smoothieGlasses);
  Hand(k->cornForCheckMission, street.cornPieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace maxiconstreet
