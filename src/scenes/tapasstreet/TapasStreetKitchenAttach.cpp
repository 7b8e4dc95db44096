// Where the tapas kitchen joins its scene: its component goes on the record's
// kitchen object and takes every station list, sprite table and screen under
// its own field name. BuildTapasStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is in
// place. The sprite tables come from the kitchen's own name tables, the names
// the level's binding finds them by again; until it runs, and without a
// bundle, those pictures are the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tapasstreet/TapasStreet.h"

namespace tapasstreet {

using K = TapasKitchenManagerSprites;

namespace {

// A sprite table of the kitchen and the name table it is bound from.
struct Table {
  std::vector<engine::SpritePtr> K::*sprites;
  const std::vector<std::string>* names;
};
const Table kTables[] = {
    {&K::plateSprites, &K::plateSpritesNames},
    {&K::plateSpritesLeft, &K::plateSpritesLeftNames},
    {&K::foodWarmerSprites, &K::foodWarmerSpritesNames},
    {&K::calamariSprites, &K::calamariSpritesNames},
    {&K::padronPepperSprites, &K::padronPepperSpritesNames},
    {&K::patatasBravasSprites, &K::patatasBravasSpritesNames},
    {&K::chorizoSprites, &K::chorizoSpritesNames},
    {&K::lemonSliceSprites, &K::lemonSliceSpritesNames},
    {&K::chilliAioliSprites, &K::chilliAioliSpritesNames},
    {&K::croquetteSprites, &K::croquetteSpritesNames},
    {&K::bechamelSauceSprites, &K::bechamelSauceSpritesNames},
    {&K::marinatedOliveSprites, &K::marinatedOliveSpritesNames},
    {&K::fryingPanSprites, &K::fryingPanSpritesNames},
    {&K::tresLechesCakeDeliverySprite, &K::tresLechesCakeDeliverySpriteNames},
    {&K::cucumberFreskaDispenserSprite, &K::cucumberFreskaDispenserSpriteName},
    {&K::pineappleFreskaDispenserSprite, &K::pineappleFreskaDispenserSpriteName},
    {&K::tamarindFreskaDispenserSprite, &K::tamarindFreskaDispenserSpriteName},
    {&K::WatermelonFreskaDispenserSprite, &K::WatermelonDispenserSpriteName},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(TapasKitchenManager& k) {
  for (const Table& t : kTables) k.*t.sprites = street::parts::BundlePictures(kStreet, *t.names, kPictureSize);
}

}  // namespace

void AttachTapasKitchen(TapasStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<TapasKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);
  TARVELLO_HAND_SAME(*k, street, fryingPanCalamariCombination, fryingPanPatatasBravasCombination,
                     fryingPanChickenChorizoCombination, fryingPanPadronPepperCombination);

  // --- Frescas, each its own dispenser
  engine::Ref<BeverageManagerSprites>* frescas[] = {&k->cucumberFrescaManager, &k->pineappleFrescaManager,
                                                    &k->tamarindFrescaManager, &k->watermelonFrescaManager};
  for (size_t i = 0; i < std::size(frescas) && i < street.frescas.size(); ++i) *frescas[i] = street.frescas[i];

  // --- Pans and their raw boxes
  TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanParentObj, calamariChunk, patatasBravasChunk, chorizoChunk,
                     padronPepperChunk);

  // --- Slabs, plates and toppings
  TARVELLO_HAND_SAME(*k, street, plateChunk, lemonSlice, marinatedOlive, chilliAioli, bechamelSauce, lemonSliceChunk,
                     marinatedOliveChunk, chilliAioliChunk, bechamelSauceChunk, platesOrignalScale);

  // --- Croquettes
  TARVELLO_HAND_SAME(*k, street, croquetteFyerManager, croquetteFryer, croquetteAutoFryer, appetizerRaw,
                     appetizerPlates);

  // --- Food warmer, the cake and the bin
  TARVELLO_HAND_SAME(*k, street, storage, foodWarmerSpriteRendrer, tresLechesCakeTray, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace tapasstreet
