// Where the breakfast kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBreakfastStreet calls this last,
// inside its construction scope, so the kitchen's Awake runs once everything
// below is in place. The level's sprite binding later fills the sprite tables
// again from the street's bundle by the kitchen's own name tables, which are
// the names of the scene's pictures; until then, and without a bundle, the
// scene's pictures (placeholders) stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "scenes/breakfaststreet/BreakfastStreet.h"

namespace breakfaststreet {

using street::Hand;

namespace {

std::string NameOf(const engine::SpritePtr& sprite) { return sprite ? sprite->name() : std::string(); }

// A picture table with the names the binding finds its pictures by again.
void Table(std::vector<engine::SpritePtr>& sprites, std::vector<std::string>& names,
           const std::vector<engine::SpritePtr>& scene) {
  sprites = scene;
  names.clear();
  std::transform(scene.begin(), scene.end(), std::back_inserter(names), NameOf);
}

void Single(engine::SpritePtr& sprite, std::string& name, const engine::SpritePtr& scene) {
  sprite = scene;
  name = NameOf(scene);
}

std::array<engine::Vector2, 4> PerPlace(const std::vector<engine::Vector2>& sizes) {
  std::array<engine::Vector2, 4> out{};
  for (size_t i = 0; i < out.size() && i < sizes.size(); ++i) out[i] = sizes[i];
  return out;
}

}  // namespace

void AttachBreakfastKitchen(BreakfastStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BreakfastKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Table(k->plateSprites, k->plateSpritesNames, street.plateSprites);
  Table(k->breakfastEggSprites, k->breakfastEggSpritesNames, street.breakfastEggSprites);
  Table(k->friedTomatoeskSprites, k->friedTomatoesSpritesNames, street.friedTomatoeskSprites);
  Table(k->toastSprites, k->toastSpritesNames, street.toastSprites);
  Table(k->baconSprites, k->baconSpritesNames, street.baconSprites);
  Table(k->sausageSprites, k->sauasageSpritesNames, street.sausageSprites);
  Table(k->bakedBeansSprites, k->bakedBeansSpritesNames, street.bakedBeansSprites);
  Table(k->orangeJuiceDeliverySprite, k->orangeJuiceDeliverySpriteNames, street.orangeJuiceDeliverySprite);
  Table(k->pancakeDelivarySprite, k->pancakeDelivarySpriteNames, street.pancakeDelivarySprite);
  Table(k->danishPastryDeliverySprite, k->danishPastryDeliverySpriteNames, street.danishPastryDeliverySprite);
  Table(k->foodWarmerSprites, k->foodWarmerSpritesName, street.foodWarmerSprites);
  Table(k->fryingPanSprites, k->fryingPanSpritesName, street.fryingPanSprites);
  Single(k->shadowGlassSprites, k->shadowGlassSpritesName, street.shadowGlassSprites);
  Single(k->storageEggSprites, k->storageEggSpritesName, street.storageEggSprites);
  TARVELLO_HAND_SAME(*k, street, fryingPanEggCombination, fryingPanBaconCombination, fryingPanSausageCombination);

  // --- Plates, pans and sides
  TARVELLO_HAND_SAME(*k, street, plateChunk, eggChunk, baconChunk, sausageChunk, friedTomatoesChunk, toastChunk,
                     bakedbeanChunk, tomatoesFry, toast, bakedBeans, fryingPan);
  if (street.fryingPanParentObj) k->fryingPanParentObj = street.fryingPanParentObj->gameObject();
  Hand(k->ingredientCookable, street.ingredientCookable);
  Hand(k->autoCooker, street.autoCookerObject);

  // --- The hot plate, the pancakes, the pastry and the bin
  TARVELLO_HAND_SAME(*k, street, storage, foodWarmerSpriteRendrer);
  k->storageItemScale = PerPlace(street.storageItemScale);
  k->storageItemTargetScale = PerPlace(street.storageItemTargetScale);
  TARVELLO_HAND_SAME(*k, street, stewPot, appetizerRaw, appetizerPlates, danishPastryTray, refillSpecialItem);
  // What may be left at the level's end besides plates, pans and the hot
  // plate: juice in a glass, a pancake on its plate.
  Hand(k->smoothiesForCheckMission, street.juiceGlasses);
  Hand(k->cornForCheckMission, street.pancakePieces);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace breakfaststreet
