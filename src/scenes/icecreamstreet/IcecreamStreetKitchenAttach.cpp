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
constexpr auto Chunks = street::Chunks<IngredientChunk>;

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
  k->flossOnConeSprite = street.flossOnConeSprite;
  k->candyFlossmakerAutocooker = street.candyFlossmakerAutocooker;
  k->candyFlossMakerSprite = street.candyFlossMakerSprite;
  k->candyFlossConeSprite = street.candyFlossConeSprite;
  k->IcecreamMakerTwoUnlockUpgradeSprite = street.IcecreamMakerTwoUnlockUpgradeSprite;
  k->IcecreamMakerThreeUnlockUpgradeSprite = street.IcecreamMakerThreeUnlockUpgradeSprite;
  k->IcecreamMakerFourUnlockUpgradeSprite = street.IcecreamMakerFourUnlockUpgradeSprite;
  k->overflowIcecreamSprites = street.overflowIcecreamSprites;
  k->lavenderIcecreamSprite = street.lavenderIcecreamSprite;
  k->raspberryIcecreamSprite = street.raspberryIcecreamSprite;
  k->matchaIcecreamSprite = street.matchaIcecreamSprite;
  k->caramelIcecreamSprite = street.caramelIcecreamSprite;
  k->sourPatchSprite = street.sourPatchSprite;
  k->toffeePopcornSprite = street.toffeePopcornSprite;
  k->waferCigarSprite = street.waferCigarSprite;
  k->crystalizedFlowerSprite = street.crystalizedFlowerSprite;
  k->chocotaleCandySprite = street.chocotaleCandySprite;
  k->spearmintSmoothieSprite = street.spearmintSmoothieSprite;
  k->forestBerrySmoothieSprite = street.forestBerrySmoothieSprite;
  k->roseSmoothieSprite = street.roseSmoothieSprite;
  k->cakepopDeliverySprite = street.cakepopDeliverySprite;
  k->smoothiDispneser = street.smoothiDispneser;

  // --- The ice-cream maker's body and its streams' lifetimes
  k->icecreaMaker = street.icecreaMaker;
  k->icecreamPouringParticle_WithoutIcecream = street.icecreamPouringParticle_WithoutIcecream;
  k->icecreamPouringParticle_WithIcecream = street.icecreamPouringParticle_WithIcecream;

  // --- Toppings, the fridge, smoothies, cake pops
  k->sourPatchChunk = Chunks(street.sourPatchChunk);
  k->toffeePopcornChunk = Chunks(street.toffeePopcornChunk);
  k->waferCigarChunk = Chunks(street.waferCigarChunk);
  k->crystalizedFlowerChunk = Chunks(street.crystalizedFlowerChunk);
  k->chocotaleCandyChunk = Chunks(street.chocotaleCandyChunk);
  k->storageSlot = Refs(street.storageSlot);
  k->StorageLock = street.StorageLock;
  k->storageUnlock = street.storageUnlock;
  k->smothitransform = Refs(street.smothitransform);
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace icecreamstreet
