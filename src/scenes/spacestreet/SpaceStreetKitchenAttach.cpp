// Where the space-street kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table (with
// the names the level's sprite binding finds them by again) and screen
// under its own field name. BuildSpaceStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is
// in place. Until the binding runs, and without a bundle, the scene's
// pictures (placeholders of the same names) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "scenes/spacestreet/SpaceStreet.h"

namespace spacestreet {

using street::Hand;

namespace {

void Hand(const PictureTable& table, std::vector<engine::SpritePtr>& sprites, std::vector<std::string>& names) {
  sprites = table.sprites;
  names = table.names;
}

void SpriteTables(SpaceStreetKitchenManager& k, const SpaceStreet& s) {
  Hand(s.plate_R, k.plate_R, k.plate_R_SpriteName);
  Hand(s.plate_M, k.plate_M, k.plate_M_SpriteName);
  Hand(s.plate_L, k.plate_L, k.plate_L_SpriteName);
  Hand(s.spacePlateSprites, k.spacePlateSprites, k.spacePlateSpritesNames);
  Hand(s.starSteakSprites, k.starSteakSprites, k.starSteakSpritesNames);
  Hand(s.GrilledSpaceCrabSprites, k.GrilledSpaceCrabSprites, k.GrilledSpaceCrabSpritesNames);
  Hand(s.astroBurritoSprites, k.astroBurritoSprites, k.astroBurritoSpritesNames);
  Hand(s.ranceSauceSprites, k.ranceSauceSprites, k.ranceSauceSpritesNames);
  Hand(s.spaceSaladSprites, k.spaceSaladSprites, k.spaceSaladSpritesNames);
  Hand(s.whiteRiceWithChopStickSprites, k.whiteRiceWithChopStickSprites, k.whiteRiceWithChopStickSpritesNames);
  Hand(s.neutronZingDeliverySprite, k.neutronZingDeliverySprite, k.neutronZingDeliverySpriteNames);
  Hand(s.spaceKababDelivarySprite, k.spaceKababDelivarySprite, k.spaceKababDelivarySpriteNames);
  Hand(s.tessaractChurrosDeliverySprite, k.tessaractChurrosDeliverySprite, k.tessaractChurrosDeliverySpriteNames);
  Hand(s.foodWarmerSprites, k.foodWarmerSprites, k.foodWarmerSpritesNames);
  Hand(s.fryingPanSprites, k.fryingPanSprites, k.fryingPanSpritesNames);
  k.shadowGlassSprites = s.shadowGlassSprites;
  k.shadowGlassSpritesName = s.shadowGlassSpritesName;
  k.churrosShadowSprites = s.churrosShadowSprites;
  k.churrosShadowSpritesName = s.churrosShadowSpritesName;
  k.fryingPanStarSteakCombination = s.fryingPanStarSteakCombination;
  k.fryingPanGrilledSpaceCrabCombination = s.fryingPanGrilledSpaceCrabCombination;
  k.fryingPanAstroBurritoCombination = s.fryingPanAstroBurritoCombination;
}

}  // namespace

void AttachSpaceStreetKitchen(SpaceStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<SpaceStreetKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k, street);

  // --- Plates and the stations' dressing
  Hand(k->platesOrignalScale, street.platesOrignalScale);
  Hand(k->spacePlateChunk, street.plateChunk);
  TARVELLO_HAND_SAME(*k, street, starSteakChunk, GrilledSpaceCrabChunk, astroBurritoChunk, ranceSauceChunk,
                     spaceSaladChunk, whiteRiceChunk);

  // --- Grill, auto-cooker and toppings
  TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanParentObj, ingredientCookable);
  Hand(k->autoCooker, street.autoCookerObject);
  TARVELLO_HAND_SAME(*k, street, ranceSauce, spaceSalad, whiteRiceWithChopstick);

  // --- Space kabab, churros, food warmer and the bin
  TARVELLO_HAND_SAME(*k, street, stewPot, appetizerRaw, appetizerPlates, tessaractChurrosTray, refillSpecialItem,
                     storage, foodWarmerSpriteRendrer);
  // Food left at the level's end: a kabab portion still on its plate.
  Hand(k->cornForCheckMission, street.kababPieces);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace spacestreet
