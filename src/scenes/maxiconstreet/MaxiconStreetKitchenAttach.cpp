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

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachMaxiconKitchen(MaxiconStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<MaxiconKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  k->plateSprites = street.plateSprites;
  k->quesadillaSprites = street.quesadillaSprites;
  k->chickensteakSprites = street.chickensteakSprites;
  k->chimichangaSprites = street.chimichangaSprites;
  k->sourcreamSprites = street.sourcreamSprites;
  k->saladSprites = street.saladSprites;
  k->riceSprites = street.riceSprites;
  k->smoothieDeliverySprite = street.smoothieDeliverySprite;
  k->cornDelivarySprite = street.cornDelivarySprite;
  k->churrosDeliverySprite = street.churrosDeliverySprite;
  k->foodWarmerSprites = street.foodWarmerSprites;
  k->fryingPanSprites = street.fryingPanSprites;
  k->shadowGlassSprites = street.shadowGlassSprites;
  k->churrosShadowSprites = street.churrosShadowSprites;
  k->churrosDeliverySpriteNames = street.churrosDeliverySpriteNames;
  k->shadowGlassSpritesName = street.shadowGlassSpritesName;
  k->churrosShadowSpritesName = street.churrosShadowSpritesName;
  k->fryingPanQuesadillaCombination = street.fryingPanQuesadillaCombination;
  k->fryingPanChickenSteakCombination = street.fryingPanChickenSteakCombination;
  k->fryingPanChickenChimichangaCombination = street.fryingPanChickenChimichangaCombination;

  // --- Stations
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateChunk = Chunks(street.plateChunk);
  k->quesadillaChunk = Chunks(street.quesadillaChunk);
  k->chickenSteakChunk = Chunks(street.chickenSteakChunk);
  k->chimichangaChunk = Chunks(street.chimichangaChunk);
  k->sourCreamChunk = Chunks(street.sourCreamChunk);
  k->saladChunk = Chunks(street.saladChunk);
  k->riceChunk = Chunks(street.riceChunk);
  k->sourCream = Refs(street.sourCream);
  k->salad = Refs(street.salad);
  k->rice = Refs(street.rice);
  k->ingredientCookable = Refs(street.ingredientCookable);
  k->fryingPan = Refs(street.fryingPan);
  k->fryingPanParentObj = street.fryingPanParentObj;
  k->autoCooker = street.autoCookerObject;
  k->storage = Refs(street.storage);
  k->foodWarmerSpriteRendrer = street.foodWarmerSpriteRendrer;
  k->stewPot = street.stewPot;
  k->appetizerRaw = Refs(street.appetizerRaw);
  k->appetizerPlates = Refs(street.appetizerPlates);
  k->refillSpecialItem = street.refillSpecialItem;
  k->churrosTray = street.churrosTray;
  k->dustbin = street.dustbin;
  k->smoothiesForCheckMission = Refs(street.smoothieGlasses);
  k->cornForCheckMission = Refs(street.cornPieces);
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace maxiconstreet
