// Where the ramen kitchen joins its scene: its component goes on the record's
// kitchen object and takes every station list, sprite table and screen under
// its own field name. BuildRamenStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is
// in place. Each sprite table is named from the street's art table (its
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
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "scenes/ramenstreet/RamenStreet.h"
#include "scenes/street/StreetParts.h"

namespace ramenstreet {

using street::Hand;
using K = RamenStreetKitchenManagerSprites;

namespace {

// The kitchen's sprite tables and where their names come from.
const street::parts::SpriteTable<K> kTables[] = {
    {&K::kombuchaTeaDeliverySprite, &K::kombuchaTeaDeliverySpriteName, "kombuchaTeaDeliverySprite",
     "KombuchaTea_Delivery_"},
    {&K::chocolateSticksDeliverySprite, &K::chocolateSticksDeliverySpriteName, "chocolateSticksDeliverySprite",
     "ChocolateSticks_Delivery_"},
    {&K::kawaiiPlushiesDeliverySprite, &K::kawaiiPlushiesDeliverySpriteName, "kawaiiPlushiesDeliverySprite",
     "KawaiiPlushies_Delivery_"},
    {&K::japaneseFanDeliverySprite, &K::japaneseFanDeliverySpriteName, "japaneseFanDeliverySprite",
     "JapaneseFan_Delivery_"},
    {&K::kitsuneMaskDeliverySprite, &K::kitsuneMaskDeliverySpriteName, "kitsuneMaskDeliverySprite",
     "KitsuneMask_Delivery_"},
    {&K::ramenPotSprites, &K::ramenPotSpritesName, "ramenPotSprites", "RamenBowl_"},
    {&K::ramenPotLeftSprites, &K::ramenPotLeftSpritesName, "ramenPotLeftSprites", "RamenBowlLeft_"},
    {&K::brothPotStackSprites, &K::brothPotStackSpritesName, "brothPotStackSprites", "BrothPot_"},
    {&K::plateSprites, &K::plateSpritesName, "plateSprites", "RamenPlate_"},
    {&K::noodlesSpritesRaw, &K::noodlesSpritesRawName, "noodlesSpritesRaw", "RamenNoodles_Raw_"},
    {&K::noodlesSpritesCooked, &K::noodlesSpritesCookedName, "noodlesSpritesCooked", "RamenNoodles_Cooked_"},
    {&K::noodlesSpritesBurnt, &K::noodlesSpritesBurntName, "noodlesSpritesBurnt", "RamenNoodles_Burnt_"},
    {&K::onigiriSprites, &K::onigiriSpritesName, "onigiriSprites", "Onigiri_OnTray_"},
    {&K::eggRollsSprites, &K::eggRollsSpritesName, "eggRollsSprites", "EggRolls_OnTray_"},
    {&K::boiledEggSprites, &K::boiledEggSpritesName, "boiledEggSprites", "BoiledEgg_Stock_"},
    {&K::noriSprites, &K::noriSpritesName, "noriSprites", "Nori_OnGyoza_"},
    {&K::noriSpritesFortakoyaki, &K::noriSpritesFortakoyakiName, "noriSpritesFortakoyaki", "Nori_OnTakoyaki_"},
    {&K::gyozaSprites, &K::gyozaSpritesName, "gyozaSprites", "Gyoza_OnTray_"},
    {&K::katsuSprites, &K::katsuSpritesName, "katsuSprites", "Katsu_Stock_"},
    {&K::katsuSpritesOnRamen, &K::katsuSpritesOnRamenName, "katsuSpritesOnRamen", "Katsu_OnRamen_"},
    {&K::katsuSpritesOnTray, &K::katsuSpritesOnTrayName, "katsuSpritesOnTray", "Katsu_OnTray_"},
    {&K::soySauceSprites, &K::soySauceSpritesName, "soySauceSprites", "SoySauce_OnTray_"},
    {&K::takoyakiSprites, &K::takoyakiSpritesName, "takoyakiSprites", "Takoyaki_OnTray_"},
    {&K::ramenBowlSoupSprites, &K::ramenBowlSoupSpritesName, "ramenBowlSoupSprites", "RamenBowl_Soup_"},
    {&K::TraySprite, &K::TraySpriteName, "TraySprite", "RamenTray_"},
    {&K::TraySpriteRight, &K::TraySpriteRightName, "TraySpriteRight", "RamenTrayRight_"},
    {&K::noriSpritesForRamen, &K::noriSpritesNameForRamen, "noriSpritesForRamen", "Nori_OnRamen_"},
    {&K::boiledEggSpritesOnRamen, &K::boiledEggSpritesOnRamenName, "boiledEggSpritesOnRamen", "BoiledEgg_OnRamen_"},
    {&K::TakoyakiPlateSprite, &K::TakoyakiPlateSpriteName, "TakoyakiPlateSprite", "TakoyakiPlate_"},
    {&K::kombuchaTeaDispenserSprite, &K::kombuchaTeaDispenserSpriteName, "kombuchaTeaDispenserSprite",
     "KombuchaTeaDispenser_"},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(RamenStreetKitchenManager& k) {
  street::parts::FillSpriteTables<K>(kStreet, k, kTables, kPictureSize);
  k.mochiDeliverySpriteName =
      street::parts::LevelNames(kStreet, "mochiDeliverySprite", "Mochi_Delivery_", kMochiLevels);
  k.kombuchaTeaShadowSpriteName = "KombuchaTea_Shadow";
  k.kombuchaTeaShadowSprite = street::parts::BundleArt(kStreet, k.kombuchaTeaShadowSpriteName, kPictureSize);
}

}  // namespace

void AttachRamenKitchen(RamenStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<RamenStreetKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);

  // --- Noodle pans, the broth pot, bowls and trays
  TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanLock, ramenChunk, BrothPotSprite, mainPlate, slab, slabLock, tray,
                     trayLock, platesChunk);

  // --- Side dishes, toppings and merchandise
  TARVELLO_HAND_SAME(*k, street, onigiriPicker, eggRollsPicker, boiledEggPicker, noriPicker, katsuPicker,
                     soySaucePicker, onigiriChunk, eggRollsChunk, boiledEggChunk, noriChunk, katsuChunk, soySauceChunk,
                     kawaiiPlushiesPicker, chocolateSticksPicker, kitsuneMaskPicker, japaneseFanPicker,
                     kawaiiPlushiesChunk, chocolateSticksChunk, kitsuneMaskChunk, japaneseFanChunk);

  // --- Gyoza oven and takoyaki fryer
  TARVELLO_HAND_SAME(*k, street, gyozaOven, gyozaAutoOven, gyozaPan);
  for (engine::GameObject* plate : street.gyozaPlate) k->gyozaPlate.emplace_back(plate->transform());
  TARVELLO_HAND_SAME(*k, street, gyozaManager, GyozaAutoCookerFryParticle, takoyakiFryer, takoyakiMakerObject,
                     takoyakiPan);
  for (engine::GameObject* plate : street.takoyakiPlate) k->takoyakiPlate.emplace_back(plate->transform());
  Hand(k->takoyakiManager, street.takoyakiManager);

  // --- Mochi and the bin
  TARVELLO_HAND_SAME(*k, street, mochiTray, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace ramenstreet
