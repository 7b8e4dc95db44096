// Where the tandoor kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildTandoorStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. Each sprite table is named from the street's art table
// (its field, else prefix and level), the names the level's binding finds the
// pictures by again; until it runs, and without a bundle, those pictures are
// the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tandoorstreet/TandoorStreet.h"

namespace tandoorstreet {

using street::Hand;
using K = TandoorKitchenManagerSprites;

namespace {

// The kitchen's sprite tables and where their names come from. The kitchen
// draws the food lying on a plate from the "...Sprite" tables of naan,
// chicken and the side dishes, and the food as it is put on a plate from the
// "...OnPlateSprite" ones: the same pictures.
const street::parts::SpriteTable<K> kTables[] = {
    {&K::lassiDeliverySprite, &K::lassiDeliverySpriteName, "lassiDeliverySprite", "MangoLassi_Delivery_"},
    {&K::nanSlicerPrepSprite, &K::nanSlicerPrepSpriteName, "nanSlicerPrepSprite", "NaanInSlicer_"},
    {&K::singleNanBaseSprite, &K::singleNanBaseSpriteName, "singleNanBaseSprite", "SingleRawNaan_"},
    {&K::nanBaseSprite, &K::nanBaseSpriteName, "tandoorNanOnPlateSprite", "Naan_OnPlate_"},
    {&K::chickenBaseSprite, &K::chickenBaseSpritesName, "chickenBaseSprite", "RawTandooriChicken_"},
    {&K::tandoorPlateSprite, &K::tandoorPlateSpriteName, "tandoorPlateSprite", "TandoorPlateChunk_"},
    {&K::tandoorSlicerCutNaanSprite, &K::tandoorSlicerCutNaanSpriteName, "tandoorSlicerCutNaanSprite", "Naan_Cut_"},
    {&K::tandoorServingPlateSprite, &K::tandoorServingPlateSpriteName, "tandoorServingPlateSprite",
     "TandoorServingPlate_"},
    {&K::tandoorBiriyaniSprites, &K::tandoorBiriyaniSpritesName, "tandoorBiriyaniOnPlateSprite", "Biriyani_OnPlate_"},
    {&K::tandoorButterChickenSprite, &K::tandoorButterChickenSpriteName, "tandoorButterChickenOnPlateSprite",
     "ButterChicken_OnPlate_"},
    {&K::tandoorRaitaSprite, &K::tandoorRaitaSpriteName, "tandoorRaitaOnPlateSprite", "Raita_OnPlate_"},
    // The kitchen and the oven tell these by the words in their names.
    {&K::chickenCookedSprite, &K::chickenCookedSpriteName, "chickenCookedSprite", "CookedRotatingTandoorChicken_"},
    {&K::nanCookedSprite, &K::nanCookedSpriteName, "nanCookedSprite", "CookedNaan_"},
    {&K::chickenBurntSprite, &K::chickenBurntSpriteName, "chickenBurntSprite", "BurntRotatingTandoorChicken_"},
    {&K::nanBurntSprite, &K::nanBurntSpriteName, "nanBurntSprite", "OvenBurnt_"},
    {&K::tandoorChickenPickerSprite, &K::tandoorChickenPickerSpriteName, "tandoorChickenPickerSprite",
     "CookedtandooriChicken_"},
    {&K::tandoorChickenBurntPickerSprite, &K::tandoorChickenBurntPickerSpriteName, "tandoorChickenBurntPickerSprite",
     "BurntTandooriChicken_"},
    {&K::tandoorChickenOnPlateSprite, &K::tandoorChickenOnPlateSpriteName, "tandoorChickenOnPlateSprite",
     "TandooriChicken_OnPlate_"},
    {&K::tandoorNanOnPlateSprite, &K::tandoorNanOnPlateSpriteName, "tandoorNanOnPlateSprite", "Naan_OnPlate_"},
    {&K::tandoorButterChickenOnPlateSprite, &K::tandoorButterChickenOnPlateSpriteName,
     "tandoorButterChickenOnPlateSprite", "ButterChicken_OnPlate_"},
    {&K::tandoorBiriyaniOnPlateSprite, &K::tandoorBiriyaniOnPlateSpriteName, "tandoorBiriyaniOnPlateSprite",
     "Biriyani_OnPlate_"},
    {&K::tandoorRaitaOnPlateSprite, &K::tandoorRaitaOnPlateSpriteName, "tandoorRaitaOnPlateSprite", "Raita_OnPlate_"},
    {&K::tandoorButterChickenPickerSprite, &K::tandoorButterChickenPickerSpriteName, "tandoorButterChickenPickerSprite",
     "ButterChicken_Picker_"},
    {&K::tandoorBiryaniPickerSprite, &K::tandoorBiryaniPickerSpriteName, "tandoorBiryaniPickerSprite",
     "Biriyani_Picker_"},
    {&K::tandoorRaitaPickerSprite, &K::tandoorRaitaPickerSpriteName, "tandoorRaitaPickerSprite", "Raita_Picker_"},
    // The halwa's three levels.
    {&K::halwaDeliverySprite, &K::halwaDeliverySpriteName, "halwaDeliverySprite", "Halwa_Delivery_", 3},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(TandoorKitchenManager& k) { street::parts::FillSpriteTables<K>(kStreet, k, kTables, kPictureSize); }

}  // namespace

void AttachTandoorKitchen(TandoorStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<TandoorKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);

  // --- Plate places and the plate stack
  Hand(k->tandoorPlateChunk, street.tandoorPlateChunk);

  // --- Clay oven
  TARVELLO_HAND_SAME(*k, street, tandoorOven, tandoorOvenLock, chickenBase, nanBase);

  // --- Naan slicers
  TARVELLO_HAND_SAME(*k, street, NanSlicerObject, nanSlicerPrepObject, nanSlicerPrepObject2, AppatizerObject,
                     appetizerPlates);

  // --- Side dishes
  TARVELLO_HAND_SAME(*k, street, tandoorButterChickenChunk, tandoorRaitaChunk, tandoorBiriyaniChunk,
                     tandoorButterChicken, tandoorRaita, tandoorBiriyani);

  // --- Mango lassi, halwa and the bin
  TARVELLO_HAND_SAME(*k, street, MangoLassiObject, halwaTray, refillSpecialItem2);
  if (street.levelView.pauseButton) k->pauseBtn = street.levelView.pauseButton->gameObject();

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace tandoorstreet
