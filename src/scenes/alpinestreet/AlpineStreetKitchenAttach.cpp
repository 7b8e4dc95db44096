// Where the alpine kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildAlpineStreet calls this last, inside
// its construction scope, so the kitchen's Awake runs once everything below
// is in place. The sprite tables come from the kitchen's own name tables, the
// names the level's binding finds them by again; until it runs, and without a
// bundle, those pictures are the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "scenes/alpinestreet/AlpineStreet.h"
#include "scenes/street/StreetParts.h"

namespace alpinestreet {

using K = AlpineKitchenManagerSprites;

namespace {

// A sprite table of the kitchen and the name table it is bound from.
struct Table {
  std::vector<engine::SpritePtr> K::*sprites;
  const std::vector<std::string>* names;
};
const Table kTables[] = {
    {&K::plateSprites, &K::plateSpritesName},
    {&K::potatoDeliverySprites, &K::potatoDeliverySpritesName},
    {&K::fryingPanSprites, &K::fryingPanSpritesName},
    {&K::pretzelBunTopDeliverySprite, &K::pretzelBunTopDeliverySpriteName},
    {&K::pretzelBunBottomDeliverySprite, &K::pretzelBunBottomDeliverySpriteName},
    {&K::rostiDeliverySprite, &K::rostiDeliverySpriteName},
    {&K::ketchupDeliverySprite, &K::ketchupDeliverySpriteName},
    {&K::mustardSauceDeliverySprite, &K::mustardSauceDeliverySpriteName},
    {&K::currySauceDeliverySprite, &K::currySauceDeliverySpriteName},
    {&K::ketchupOnTraySprite, &K::ketchupOnTraySpriteName},
    {&K::mustardSauceOnTraySprite, &K::mustardSauceOnTraySpriteName},
    {&K::currySauceOnTraySprite, &K::currySauceOnTraySpriteName},
    {&K::sauerkrautDeliverySprite, &K::sauerkrautDeliverySpriteName},
    {&K::sauerkrautSpoonDeliverySprite, &K::sauerkrautSpoonDeliverySpriteName},
    {&K::susageDeliverySprite, &K::susageDeliverySpriteName},
    {&K::chocolateFondueDeliverySprite, &K::chocolateFondueDeliverySpriteName},
    {&K::rostiPanSprites, &K::rostiPanSpritesName},
    {&K::sausageRawSprite, &K::sausageRawSpriteName},
    {&K::sausagePanSprite, &K::sausagePanSpriteName},
    {&K::sausageMakerSprite, &K::sausageMakerSpriteName},
    {&K::tableTopSprite, &K::tableTopSpriteName},
    {&K::plateStackSprite, &K::plateStackSpriteName},
    {&K::rostiPanSprite, &K::rostiPanSpriteName},
    {&K::sausageSprite, &K::sausageSpriteName},
    {&K::pretzelBunTopSprite, &K::pretzelBunTopSpriteName},
    {&K::pretzelBunBottomSprite, &K::pretzelBunBottomSpriteName},
    {&K::potatoSkinsSprite, &K::potatoSkinsSpriteName},
    {&K::ketchupSprite, &K::ketchupSpriteName},
    {&K::schorleSprite, &K::schorleSpriteName},
    {&K::mustardSprite, &K::mustardSpriteName},
    {&K::sauerkrautSprite, &K::sauerkrautSpriteName},
    {&K::rostiSprite, &K::rostiSpriteName},
    {&K::cheeseSprite, &K::cheeseSpriteName},
    {&K::cheeseDeliverySprite, &K::cheeseDeliverySpriteName},
    {&K::currySauceSprite, &K::currySauceSpriteName},
    {&K::fondueSprite, &K::fondueSpriteName},
    {&K::blackForestDeliverySprite, &K::blackForestDeliverySpriteName},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(AlpineKitchenManager& k) {
  for (const Table& t : kTables) k.*t.sprites = street::parts::BundlePictures(kStreet, *t.names, kPictureSize);
  k.potatoSkinsPlateSprite = street::parts::BundleArt(kStreet, K::potatoSkinsPlateSpriteName, kPictureSize);
  k.fonduePlateSprite = street::parts::BundleArt(kStreet, K::fonduePlateSpriteName, kPictureSize);
}

}  // namespace

void AttachAlpineKitchen(AlpineStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<AlpineKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k);
  TARVELLO_HAND_SAME(*k, street, fryingPanSausageCombination, fryingPanRostiCombination);

  // --- Sausage maker, auto-cooker and pans
  TARVELLO_HAND_SAME(*k, street, sausageMaker, autoCooker, autoCookerImage, sausageRaw, fryingPan, fryingPanParentObj,
                     redLightForBratwusrtPan, greenLightForBratwusrtPan, rostiPan, rostiPanParentObj,
                     redLightForRostiPan, greenLightForRostiPan);

  // --- Plates, the potato plates and the stocks
  TARVELLO_HAND_SAME(*k, street, plateChunk, appetizerPlates, pretzelBunChunk, rostiChunk, ketchupChunk, mustardChunk,
                     curryChunk, cheeseChunk, sauerkrautChunk, ketchupShadow, mustardsauceShadow, currysauceShadow);

  // --- Schorle, fondue, the cake and the bin
  TARVELLO_HAND_SAME(*k, street, schorleChunk, chocolateFondueChunk, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace alpinestreet
