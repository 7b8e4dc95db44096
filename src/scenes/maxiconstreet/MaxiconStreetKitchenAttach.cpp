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
  TARVELLO_HAND_SAME(*k, street, plateSprites, quesadillaSprites, chickensteakSprites, chimichangaSprites,
                     sourcreamSprites, saladSprites, riceSprites, smoothieDeliverySprite, cornDelivarySprite,
                     churrosDeliverySprite, foodWarmerSprites, fryingPanSprites, shadowGlassSprites,
                     churrosShadowSprites, churrosDeliverySpriteNames, shadowGlassSpritesName, churrosShadowSpritesName,
                     fryingPanQuesadillaCombination, fryingPanChickenSteakCombination,
                     fryingPanChickenChimichangaCombination);

  // --- Stations
  TARVELLO_HAND_SAME(*k, street, plateChunk, quesadillaChunk, chickenSteakChunk, chimichangaChunk, sourCreamChunk,
                     saladChunk, riceChunk, sourCream, salad, rice, ingredientCookable, fryingPan, fryingPanParentObj);
  Hand(k->autoCooker, street.autoCookerObject);
  TARVELLO_HAND_SAME(*k, street, storage, foodWarmerSpriteRendrer, stewPot, appetizerRaw, appetizerPlates,
                     refillSpecialItem, churrosTray);
  Hand(k->smoothiesForCheckMission, street.smoothieGlasses);
  Hand(k->cornForCheckMission, street.cornPieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace maxiconstreet
