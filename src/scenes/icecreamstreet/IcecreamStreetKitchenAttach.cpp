// Where the ice-cream kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name, and the ice-cream maker takes its slots,
// nozzles, lamps and effects. BuildIcecreamStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is
// in place. The level's sprite binding later fills the sprite tables again
// from the street's bundle by the kitchen's own name tables; until then, and
// without a bundle, the scene's pictures (placeholders of the same names)
// stand.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "scenes/icecreamstreet/IcecreamStreet.h"

namespace icecreamstreet {

using street::Hand;
using street::Refs;

namespace {

void HandTheMaker(IceCreamMaker& m, const IcecreamStreet& s) {
  m.slab = Refs(s.slab);
  m.icecreamWaffleCone = Refs(s.icecreamWaffleCone);
  m.greenIndicator = Refs(s.greenIndicator);
  m.icecreamMakerparticle = Refs(s.icecreamMakerparticle);
  m.meltParticle = Refs(s.meltParticle);
  m.iccreammakerOn = Refs(s.iccreammakerOn);
  m.iccreammakerOff = Refs(s.iccreammakerOff);
}

}  // namespace

void AttachIcecreamKitchen(IcecreamStreet& street) {
  if (!street.kitchenObject) return;
  if (street.maker) HandTheMaker(*street.maker, street);
  auto* k = street.kitchenObject->AddComponent<IcecreamKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->flossOnConeSprite, street.flossOnConeSprite);
  Hand(k->candyFlossmakerAutocooker, street.candyFlossmakerAutocooker);
  Hand(k->candyFlossMakerSprite, street.candyFlossMakerSprite);
  Hand(k->candyFlossConeSprite, street.candyFlossConeSprite);
  Hand(k->IcecreamMakerTwoUnlockUpgradeSprite, street.IcecreamMakerTwoUnlockUpgradeSprite);
  Hand(k->IcecreamMakerThreeUnlockUpgradeSprite, street.IcecreamMakerThreeUnlockUpgradeSprite);
  Hand(k->IcecreamMakerFourUnlockUpgradeSprite, street.IcecreamMakerFourUnlockUpgradeSprite);
  Hand(k->overflowIcecreamSprites, street.overflowIcecreamSprites);
  Hand(k->lavenderIcecreamSprite, street.lavenderIcecreamSprite);
  Hand(k->raspberryIcecreamSprite, street.raspberryIcecreamSprite);
  Hand(k->matchaIcecreamSprite, street.matchaIcecreamSprite);
  Hand(k->caramelIcecreamSprite, street.caramelIcecreamSprite);
  Hand(k->sourPatchSprite, street.sourPatchSprite);
  Hand(k->toffeePopcornSprite, street.toffeePopcornSprite);
  Hand(k->waferCigarSprite, street.waferCigarSprite);
  Hand(k->crystalizedFlowerSprite, street.crystalizedFlowerSprite);
  Hand(k->chocotaleCandySprite, street.chocotaleCandySprite);
  Hand(k->spearmintSmoothieSprite, street.spearmintSmoothieSprite);
  Hand(k->forestBerrySmoothieSprite, street.forestBerrySmoothieSprite);
  Hand(k->roseSmoothieSprite, street.roseSmoothieSprite);
  Hand(k->cakepopDeliverySprite, street.cakepopDeliverySprite);
  Hand(k->smoothiDispneser, street.smoothiDispneser);

  // --- The ice-cream maker's body and its streams' lifetimes
  Hand(k->icecreaMaker, street.icecreaMaker);
  Hand(k->icecreamPouringParticle_WithoutIcecream, street.icecreamPouringParticle_WithoutIcecream);
  Hand(k->icecreamPouringParticle_WithIcecream, street.icecreamPouringParticle_WithIcecream);

  // --- Toppings, the fridge, smoothies, cake pops
  Hand(k->sourPatchChunk, street.sourPatchChunk);
  Hand(k->toffeePopcornChunk, street.toffeePopcornChunk);
  Hand(k->waferCigarChunk, street.waferCigarChunk);
  Hand(k->crystalizedFlowerChunk, street.crystalizedFlowerChunk);
  Hand(k->chocotaleCandyChunk, street.chocotaleCandyChunk);
  Hand(k->storageSlot, street.storageSlot);
  Hand(k->StorageLock, street.StorageLock);
  Hand(k->storageUnlock, street.storageUnlock);
  Hand(k->smothitransform, street.smothitransform);
  Hand(k->refillSpecialItem, street.refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace icecreamstreet
