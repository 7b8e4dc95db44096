// Where the sandwich kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildSandwichStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. The level's sprite binding later fills the sprite tables
// again from the street's bundle by the kitchen's own name tables; until
// then, and without a bundle, the scene's pictures (placeholders) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "scenes/sandwichstreet/SandwichStreet.h"

namespace sandwichstreet {

using street::Hand;

namespace {

using Table = std::vector<engine::SpritePtr> SandwichKitchenManagerSprites::*;

void HandLayer(SandwichKitchenManager& k, const LayerArt& art, Table raw, Table cooked, Table burnt) {
  k.*raw = art.raw;
  k.*cooked = art.cooked;
  k.*burnt = art.burnt;
}

}  // namespace

void AttachSandwichKitchen(SandwichStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<SandwichKitchenManager>();
  using S = SandwichKitchenManagerSprites;

  // The sprite tables first: the kitchen's set-up reads them.
  HandLayer(*k, street.breadArt, &S::breadSprites, &S::breadSpritesCooked, &S::breadSpritesBurnt);
  HandLayer(*k, street.downBreadArt, &S::downBreadSprites, &S::downBreadSpritesCooked, &S::downBreadSpritesBurnt);
  HandLayer(*k, street.cheeseArt, &S::cheeseSprites, &S::cheeseSpritesCooked, &S::cheeseSpritesBurnt);
  HandLayer(*k, street.avocadoArt, &S::avocadoSprites, &S::avocadoSpritesCooked, &S::avocadoSpritesBurnt);
  HandLayer(*k, street.tomatoArt, &S::tomatoSprites, &S::tomatoSpritesCooked, &S::tomatoSpritesBurnt);
  HandLayer(*k, street.lettuceArt, &S::lettuceSprites, &S::lettuceSpritesCooked, &S::lettuceSpritesBurnt);
  HandLayer(*k, street.hamArt, &S::hamSprites, &S::hamSpritesCooked, &S::hamSpritesBurnt);
  HandLayer(*k, street.onionArt, &S::onionSprites, &S::onionSpritesCooked, &S::onionSpritesBurnt);
  TARVELLO_HAND_SAME(*k, street, grillSprites, colaDeliverySprite, soupDeliverySprite, cookiesDeliverySprite,
                     basePlateSprite, colaCupShadow);

  // --- Plates and the sandwich layout
  TARVELLO_HAND_SAME(*k, street, platesOrignalScale, platesOrignalScale1, sandwich_Item_OffsetForX,
                     sandwich_Item_OffsetForY);
  k->itemPosition.layer1 = {street.breadPlace};
  Hand(k->basePlateObj, street.basePlateObj);

  // --- Stations
  TARVELLO_HAND_SAME(*k, street, breadChunk, cheeseChunk, avocadoChunk, tomatoChunk, lettuceChunk, hamChunk, onionChunk,
                     cheese, avocado, tomato, lettuce, ham, onion, fryingPan, fryingPanLock, fryingPanParentObj,
                     soupPot, appetizerRaw, appetizerPlates, cookiesTray, refillSpecialItem,
                     deleiverItemOrginalScaleBottol);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace sandwichstreet
