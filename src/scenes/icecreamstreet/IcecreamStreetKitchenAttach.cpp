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
  TARVELLO_HAND_SAME(*k, street, flossOnConeSprite, candyFlossmakerAutocooker, candyFlossMakerSprite,
                     candyFlossConeSprite, IcecreamMakerTwoUnlockUpgradeSprite, IcecreamMakerThreeUnlockUpgradeSprite,
                     IcecreamMakerFourUnlockUpgradeSprite, overflowIcecreamSprites, lavenderIcecreamSprite,
                     raspberryIcecreamSprite, matchaIcecreamSprite, caramelIcecreamSprite, sourPatchSprite,
                     toffeePopcornSprite, waferCigarSprite, crystalizedFlowerSprite, chocotaleCandySprite,
                     spearmintSmoothieSprite, forestBerrySmoothieSprite, roseSmoothieSprite, cakepopDeliverySprite,
                     smoothiDispneser);

  // --- The ice-cream maker's body and its streams' lifetimes
  TARVELLO_HAND_SAME(*k, street, icecreaMaker, icecreamPouringParticle_WithoutIcecream,
                     icecreamPouringParticle_WithIcecream);

  // --- Toppings, the fridge, smoothies, cake pops
  TARVELLO_HAND_SAME(*k, street, sourPatchChunk, toffeePopcornChunk, waferCigarChunk, crystalizedFlowerChunk,
                     chocotaleCandyChunk, storageSlot, StorageLock, storageUnlock, smothitransform, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace icecreamstreet
