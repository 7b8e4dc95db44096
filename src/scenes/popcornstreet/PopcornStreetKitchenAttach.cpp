// Where the popcorn kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildPopcornStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. Each sprite table is drawn from the street's art table
// (its field, else the kitchen's own name of each level), the pictures the
// level's binding finds again; until it runs, and without a bundle, those
// pictures are the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand. The popcorn maker finds the kitchen through
// its contract.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "scenes/popcornstreet/PopcornStreet.h"
#include "scenes/street/StreetParts.h"

namespace popcornstreet {

using K = PopcornKitchenManagerSprites;

namespace {

// A sprite table of the kitchen: the art table's field, else the kitchen's
// name of each level before the level.
struct Table {
  std::vector<engine::SpritePtr> K::*sprites;
  const char* field;
  const char* prefix;
};
const Table kTables[] = {
    {&K::beverageDispenserSprite, "beverageDispenserSprite", "CokeDispenserTap_"},
    {&K::beverageMachineSprite, "beverageMachineSprite", "CokeDispenser_"},
    {&K::colaDeliverySprite, "colaDeliverySprite", "CokeFilledGlass_"},
    {&K::caramelPopcornBrownieDeliverySprite, "caramelPopcornBrownieDeliverySprite", "CaramelPopcornBrownie_"},
    {&K::mentheIceCreamDeliverySprite, "mentheIceCreamDeliverySprite", "MentheIcecreamPicker_"},
    {&K::cassisIceCreamDeliverySprite, "cassisIceCreamDeliverySprite", "CassisIcecreamPicker_"},
    {&K::plateSprites, "plateSprites", "PaperPopcornBag_"},
    {&K::oreoOverBagSprite, "oreoOverBagSprite", "OnPlateOreo_"},
    {&K::pretzelOverBagSprite, "pretzelOverBagSprite", "OnPlatePretzel_"},
    {&K::umbrellaOverBagSprite, "umbrellaOverBagSprite", "OnPlateUmbrella_"},
    {&K::chocolateToppingSprite, "chocolateToppingSprite", "ChocolateGanacheTopping_"},
    {&K::chocolateToppingOnBagSprite, "chocolateToppingOnBagSprite", "OnPlateChocolateGanache_"},
    {&K::strawberrySugarPopcornOnBagSprite, "strawberrySugarPopcornOnBagSprite", "OnPlateStrawberryCorn_"},
    {&K::strawberrySugarSpriteOnPopcorn, "strawberrySugarSpriteOnPopcorn", "StrawberryCorn_"},
    {&K::blueberrySugarSpriteOnPopcorn, "blueberrySugarSpriteOnPopcorn", "BlueberryCorn_"},
    {&K::blueberrySugarPopcornOnBagSprite, "blueberrySugarPopcornOnBagSprite", "OnPlateBlueberryCorn_"},
    {&K::limeSugarSpriteOnPopcorn, "limeSugarSpriteOnPopcorn", "LimeCorn_"},
    {&K::limeSugarPopcornOnBagSprite, "limeSugarPopcornOnBagSprite", "OnPlateLimeCorn_"},
    {&K::pineappleSugarSpriteOnPopcorn, "pineappleSugarSpriteOnPopcorn", "PineappleCorn_"},
    {&K::pineappleSugarPopcornOnBagSprite, "pineappleSugarPopcornOnBagSprite", "OnPlatePineappleCorn_"},
};
// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(PopcornKitchenManager& k) {
  for (const Table& t : kTables) k.*t.sprites = street::parts::LevelTable(kStreet, t.field, t.prefix, kPictureSize);
}

}  // namespace

void AttachPopcornKitchen(PopcornStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<PopcornKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);

  // --- Bag places, the bag stack and the mixing slab
  TARVELLO_HAND_SAME(*k, street, plateChunk, popcornMixSlab);

  // --- Syrups, toppings and ice creams, each shown with its level's pieces
  TARVELLO_HAND_SAME(*k, street, limeSugarPicker, limeSugarChunk, strawberrySugarPicker, strawberrySugarChunk,
                     strawberrySugarLock, pineappleSugarPicker, pineappleSugarChunk, pineappleSugarLock,
                     blueberrySugarPicker, blueberrySugarChunk, blueberrySugarLock, pretzelPicker, pretzelChunk,
                     oreoPicker, oreoChunk, oreoLock, umbrellaPicker, umbrellaChunk, umbrellaLock, chocolatePicker,
                     chocolateChunk, chocolateGanacheLock, mentheIceCreamPicker, mentheIceCreamChunk,
                     mentheIceCreamLock, cassisIceCreamPicker, cassisIceCreamChunk, cassisIceCreamLock);

  // --- The food freezer
  TARVELLO_HAND_SAME(*k, street, storageContainerBase, storageContainerTop, storagePanelOpen, storagePanelClose,
                     StorageItems, StorageLock, StorageCookedingridients, storageContainerTopYPos);

  // --- Brownies, the bin and the callouts
  TARVELLO_HAND_SAME(*k, street, refillSpecialItem, caramelPopcornBrownieTray);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace popcornstreet
