// Where the Brazil kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBrazilStreet calls this last, inside
// its construction scope, so the kitchen's Awake runs once everything below
// is in place. Each sprite table is named from the street's art table (its
// prefix and the level where the table has no entry), the names the level's
// binding finds the pictures by again; until it runs, and without a bundle,
// those pictures are the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "scenes/brazilstreet/BrazilStreet.h"
#include "scenes/street/StreetParts.h"

namespace brazilstreet {

using K = BrazilKitchenManagerSprites;
using P = BrazilKitchenManagerSprites::PorkingSprite;

namespace {

using Table = street::parts::SpriteTable<K>;
const Table kTables[] = {
    {&K::orangesChunkSprite, &K::orangesChunkSpriteName, "orangesChunkSprite", "Oranges_Chunk_"},
    {&K::chardChunkSprite, &K::chardChunkSpriteName, "chardChunkSprite", "Chard_Chunk_"},
    {&K::salsaChunkSprite, &K::salsaChunkSpriteName, "salsaChunkSprite", "Salsa_Chunk_"},
    {&K::porkChunkSprite, &K::porkChunkSpriteName, "porkChunkSprite", "Pork_Chunk_"},
    {&K::beansChunkSprite, &K::beansChunkSpriteName, "beansChunkSprite", "Beans_Chunk_"},
    {&K::brothChunkSprite, &K::brothChunkSpriteName, "brothChunkSprite", "Broth_Chunk_"},
    {&K::lemonadeDeliverySprites, &K::lemonadeDeliverySpritesName, "lemonadeDeliverySprites", "Lemonade_Delivery_"},
    {&K::orangesDeliverySprites, &K::orangesDeliverySpritesName, "orangesDeliverySprites", "Oranges_OnPlate_"},
    {&K::chardDeliverySprites, &K::chardDeliverySpritesName, "chardDeliverySprites", "Chard_OnPlate_"},
    {&K::salsaDeliverySprite, &K::salsaDeliverySpriteName, "salsaDeliverySprite", "Salsa_OnPlate_"},
    {&K::plateSprites, &K::plateSpritesName, "plateSprites", "BrazilPlate_"},
    {&K::stoveSprite, &K::stoveSpriteName, "stoveSprite", "BrazilStove_"},
    {&K::AcarajeCooked, &K::cookedAcarajeSpriteName, "AcarajeCooked", "Acaraje_Cooked_"},
    {&K::storageSprite, &K::storageSpriteName, "storageSprite", "FoodWarmer_"},
    {&K::papayaCreamDeliverySprite, &K::papayaCreamDeliverySpriteName, "papayaCreamDeliverySprite",
     "PapayaCream_Delivery_"},
    // The level's binding fills levels 0 to 2; super-chef levels read the fourth.
    {&K::prepPanSprites, &K::prepPanSpritesName, "prepPanSprites", "PrepPan_"},
};
// The feijoada's stages, by level.
const street::parts::SpriteTable<P> kStages[] = {
    {&P::broth, &P::brothName, "porkDishSprite.broth", "PrepPan_Broth_"},
    {&P::broth_Pork, &P::broth_PorkName, "porkDishSprite.broth_Pork", "PrepPan_BrothPork_"},
    {&P::broth_beans, &P::broth_beansName, "porkDishSprite.broth_beans", "PrepPan_BrothBeans_"},
    {&P::broth_Beans_Pork, &P::broth_Beans_PorkName, "porkDishSprite.broth_Beans_Pork", "PrepPan_BrothBeansPork_"},
    {&P::cookedFejioada, &P::cookedFejioadaName, "porkDishSprite.cookedFejioada", "Feijoada_Cooked_"},
    {&P::burntFejioada, &P::burntFejioadaName, "porkDishSprite.burntFejioada", "Feijoada_Burnt_"},
    {&P::fejioadaServing, &P::fejioadaServingName, "porkDishSprite.fejioadaServing", "Feijoada_Serving_"},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(BrazilKitchenManager& k) {
  street::parts::FillSpriteTables<K>(kStreet, k, kTables, kPictureSize);
  street::parts::FillSpriteTables<P>(kStreet, k.porkDishSprite, kStages, kPictureSize);
}

}  // namespace

void AttachBrazilKitchen(BrazilStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BrazilKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);

  // --- Plates, prep table and stove
  TARVELLO_HAND_SAME(*k, street, preparationPan, prepPanLock, brothChunk, porkChunk, beansChunk, stove, fryingPan);
  k->fryingPanParentObj = street.fryingPanParentObj->gameObject();

  // --- Food warmer, acaraje and toppings
  TARVELLO_HAND_SAME(*k, street, storage, deepFryer, cookedAcarajeObject, AcarajePlates, AcarajePlatesLock, vatapaChunk,
                     orangesChunk, salsaChunk, chardChunk);

  // --- One-pot shrimp, papaya cream and the bin
  TARVELLO_HAND_SAME(*k, street, onePotShrimpPan, papyaCreamTray, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace brazilstreet
