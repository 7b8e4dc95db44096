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

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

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
  k->grillSprites = street.grillSprites;
  k->colaDeliverySprite = street.colaDeliverySprite;
  k->soupDeliverySprite = street.soupDeliverySprite;
  k->cookiesDeliverySprite = street.cookiesDeliverySprite;
  k->basePlateSprite = street.basePlateSprite;
  k->colaCupShadow = street.colaCupShadow;

  // --- Plates and the sandwich layout
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->platesOrignalScale = street.platesOrignalScale;
  k->platesOrignalScale1 = street.platesOrignalScale1;
  k->sandwich_Item_OffsetForX = street.sandwich_Item_OffsetForX;
  k->sandwich_Item_OffsetForY = street.sandwich_Item_OffsetForY;
  k->itemPosition.layer1 = {street.breadPlace};
  k->basePlateObj = street.basePlateObj;

  // --- Stations
  k->breadChunk = Chunks(street.breadChunk);
  k->cheeseChunk = Chunks(street.cheeseChunk);
  k->avocadoChunk = Chunks(street.avocadoChunk);
  k->tomatoChunk = Chunks(street.tomatoChunk);
  k->lettuceChunk = Chunks(street.lettuceChunk);
  k->hamChunk = Chunks(street.hamChunk);
  k->onionChunk = Chunks(street.onionChunk);
  k->cheese = Refs(street.cheese);
  k->avocado = Refs(street.avocado);
  k->tomato = Refs(street.tomato);
  k->lettuce = Refs(street.lettuce);
  k->ham = Refs(street.ham);
  k->onion = Refs(street.onion);
  k->fryingPan = Refs(street.fryingPan);
  k->fryingPanLock = Refs(street.fryingPanLock);
  k->fryingPanParentObj = street.fryingPanParentObj;
  k->soupPot = street.soupPot;
  k->appetizerRaw = Refs(street.appetizerRaw);
  k->appetizerPlates = Refs(street.appetizerPlates);
  k->cookiesTray = street.cookiesTray;
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->deleiverItemOrginalScaleBottol = street.deleiverItemOrginalScaleBottol;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace sandwichstreet
