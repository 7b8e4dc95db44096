// Where the donut kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildDonutStreet calls this last, inside
// its construction scope, so the kitchen's Awake runs once everything below
// is in place. Each sprite table is named from the street's art table (its
// prefix and the level where the table has no entry), the names the level's
// binding finds the pictures by again; until it runs, and without a bundle,
// those pictures are the placeholders of the same names. The hot chocolate
// dispenser's and the donut-hole fryer's tables are named the same way
// before they wake, so their own names do not replace the art table's.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "scenes/donutstreet/DonutStreet.h"
#include "scenes/street/StreetParts.h"

namespace donutstreet {

using street::Hand;
using namespace street::parts;
using K = DonutStreetKitchenManagerSprites;

namespace {

template <class Holder>
using SharedNameTable = SharedSpriteTable<Holder>;

const SharedNameTable<K> kTables[] = {
    {&K::fryingPanSprites, &K::fryingPanSpritesName, "fryingPanSprites", "DonutMaker_"},
    {&K::fryingPanOpenLidSprites, &K::fryingPanOpenLidSpritesName, "fryingPanOpenLidSprites", "DonutMakerOpenLid_"},
    {&K::fryingPanCloseLidSprites, &K::fryingPanCloseLidSpritesName, "fryingPanCloseLidSprites",
     "DonutMakerClosedLid_"},
    {&K::sprinklesDeliverySprite, &K::sprinklesDeliverySpriteName, "sprinklesDeliverySprite", "SprinklePicker_"},
    {&K::donutBatterCookedSprites, &K::donutBatterCookedSpritesName, "donutBatterCookedSprites", "OnPlateDonut_"},
    {&K::plateSprites, &K::plateSpritesName, "plateSprites", "Plate_"},
    {&K::marshmallowDeliverySprites, &K::marshmallowDeliverySpritesName, "marshmallowDeliverySprites",
     "MarshmallowPicker_"},
    {&K::macaronDeliverySprites, &K::macaronDeliverySpritesName, "macaronDeliverySprites", "MacaronsPicker_"},
    {&K::strawberrySmoothieDeliverySprites, &K::strawberrySmoothieDeliverySpritesName,
     "strawberrySmoothieDeliverySprites", "SmoothieFillState_"},
    {&K::sprinklesSprite, &K::sprinklesSpriteName, "sprinklesSprite", "OnPlateSprinkle_"},
    {&K::marshmallowSprites, &K::marshmallowSpritesName, "marshmallowSprites", "OnPlateMarshmallow_"},
    {&K::macaronSprites, &K::macaronSpritesName, "macaronSprites", "MacaronsPicker_"},
    {&K::cheesecakeBarsDeliverySprite, &K::cheesecakeBarsDeliverySpriteName, "cheesecakeBarsDeliverySprite",
     "CheeseCake_"},
};
const SharedNameTable<HotChocolateDispenserSprites> kChocolateTables[] = {
    {&HotChocolateDispenserSprites::hotChocolateMugSprite, &HotChocolateDispenserSprites::hotChocolateMugSpriteName,
     "HotChocolateDispenser.hotChocolateMugSprite", "MugFilled_"},
    {&HotChocolateDispenserSprites::hotChocolateMugDeliverySprite,
     &HotChocolateDispenserSprites::hotChocolateMugDeliverySpriteName,
     "HotChocolateDispenser.hotChocolateMugDeliverySprite", "OnPlateHotchocolate_"},
};
const SharedNameTable<DonutHoleFryerSprites> kHoleTables[] = {
    {&DonutHoleFryerSprites::donutHolesBowlSprite, &DonutHoleFryerSprites::donutHolesBowlSpriteName,
     "DonutHoleFryer.donutHolesBowlSprite", "DonutHolesBowl_"},
    {&DonutHoleFryerSprites::donutHolesSprite, &DonutHoleFryerSprites::donutHolesSpriteName,
     "DonutHoleFryer.donutHolesSprite", "DonutHolesBowlUpgrade_"},
    {&DonutHoleFryerSprites::donutHolesCalloutSprite, &DonutHoleFryerSprites::donutHolesCalloutSpriteName,
     "DonutHoleFryer.donutHolesCalloutSprite", "DonutHolesBowlUpgrade_"},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

template <class Holder, size_t N>
void NameTables(Holder& holder, const SharedNameTable<Holder> (&tables)[N]) {
  FillSharedSpriteTables(kStreet, holder, tables, kPictureSize);
}

engine::SpritePtr One(const char* field, const char* fallback) {
  return BundleArt(kStreet, ArtName(kStreet, field, 0, fallback), kPictureSize);
}

// The per-level records the scene names: the cutters' bottom, lid and raw
// donut, and a pan's donut raw, cooked and burnt.
void Records(DonutStreetKitchenManager& k) {
  k.donutCutter.clear();
  k.fryingPanDonutBatterCombination.clear();
  for (int l = 0; l < kLevels; ++l) {
    DonutCutter cutter;
    cutter.donutCutterBottomSpriteName = Level("DonutCutter_", l);
    cutter.donutCutterLidSpriteName = Level("DonutCutterLid_", l);
    cutter.donutCutterSpriteWithRawDonutName = Level("DonutCutterRawDonut_", l);
    cutter.donutCutterBottomSprite = BundleArt(kStreet, cutter.donutCutterBottomSpriteName, kPictureSize);
    cutter.donutCutterLidSprite = BundleArt(kStreet, cutter.donutCutterLidSpriteName, kPictureSize);
    cutter.donutCutterSpriteWithRawDonut = BundleArt(kStreet, cutter.donutCutterSpriteWithRawDonutName, kPictureSize);
    k.donutCutter.push_back(cutter);
    FryingPanIngredientsCombinations donut;
    donut.spriteName = {Level("DonutBatter_Raw_", l), Level("DonutBatter_Cooked_", l), "DonutBatter_Burnt"};
    donut.sprite = BundlePictures(kStreet, donut.spriteName, kPictureSize);
    k.fryingPanDonutBatterCombination.push_back(donut);
  }
}

// A stock by level as the kitchen's chunk records: the bowl and the piece a
// touch takes, once when they are the same object.
std::vector<IngredientChunk> Chunks(const std::vector<LevelStock>& stocks) {
  std::vector<IngredientChunk> chunks;
  for (const LevelStock& stock : stocks) {
    IngredientChunk chunk;
    chunk.obj.emplace_back(stock.bowl);
    if (stock.piece != stock.bowl) chunk.obj.emplace_back(stock.piece);
    chunks.push_back(chunk);
  }
  return chunks;
}

}  // namespace

void AttachDonutKitchen(DonutStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<DonutStreetKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  NameTables<K>(*k, kTables);
  if (street.chocolate) NameTables<HotChocolateDispenserSprites>(*street.chocolate, kChocolateTables);
  if (street.holeFryer) NameTables<DonutHoleFryerSprites>(*street.holeFryer, kHoleTables);
  if (street.holeFryer) street.holeFryer->donutsHoleShadow = One("DonutHoleFryer.donutsHoleShadow", "DonutHolesShadow");
  Records(*k);
  k->donutBatterOnPlateShadow = One("donutBatterOnPlateShadow", "CODOnPlate_Shadow");
  k->donutHolesShadow = One("DonutHoleFryer.donutsHoleShadow", "DonutHolesShadow");
  k->cheesecakeBarsShadow = One("cheesecakeBarsShadow", "CheeseCakeShadow");
  k->strawberrySmoothieShadow = One("strawberrySmoothieShadow", "GlassShadow");
  k->strawberrySmoothieShadowCallout = One("strawberrySmoothieShadowCallout", "CallOutGlassShadow");
  k->nobOnBeverage = One("nobOnBeverage", "HotChocolateNobOn");
  k->nobOffBeverage = One("nobOffBeverage", "HotChocolateNobOff");

  // --- Plates and the donut maker
  k->plateChunk = Chunks(street.plateChunk);
  TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanLock, fryingPanOpenLid, fryingPanCloseLid, fryingPanParentObj,
                     ingredientCookable);

  // --- Cutters, batter and toppings
  TARVELLO_HAND_SAME(*k, street, donutCutterObj, donutCutterLock, donutCutterBatterRaw);
  k->donutBatterChunk = Chunks(street.donutBatterChunk);
  k->sprinklesChunk = Chunks(street.sprinklesChunk);
  Hand(k->sprinklesChunkShadow, street.sprinklesChunkShadow);
  k->marshmallowChunk = Chunks(street.marshmallowChunk);
  Hand(k->marshmallowChunkShadow, street.marshmallowChunkShadow);
  k->macaronChunk = Chunks(street.macaronChunk);
  TARVELLO_HAND_SAME(*k, street, macaronShadow, macaronOnBowlSpoon);

  // --- Hot chocolate, donut holes and the fridge
  TARVELLO_HAND_SAME(*k, street, deepFryer, hotChocolate, donutHolesPan);
  for (const FridgeLevel& level : street.donutFridgeObjs) {
    DonutFridge fridge;
    fridge.mainObject = level.mainObject;
    fridge.closeLid = level.closeLid;
    fridge.openLid = level.openLid;
    k->donutFridgeObjs.push_back(fridge);
  }
  for (engine::Transform* place : street.storage)
    k->storage.emplace_back(place->gameObject()->GetComponent<engine::BoxCollider>());
  TARVELLO_HAND_SAME(*k, street, storageLock, storageParticle);

  // --- Cheesecake bars and the bin
  TARVELLO_HAND_SAME(*k, street, cheesecakeBarsTray, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace donutstreet
