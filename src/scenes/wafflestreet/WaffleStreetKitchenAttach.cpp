// Where the waffle kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildWaffleStreet calls this last, inside
// its construction scope, so the kitchen's Awake runs once everything below is
// in place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand. The waffle maker finds the kitchen through
// its contract.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "scenes/wafflestreet/WaffleStreet.h"

namespace wafflestreet {

using street::Hand;

void AttachWaffleKitchen(WaffleStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<WaffleKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  Hand(k->plateSprites, street.plateSprites);
  Hand(k->redVelvetChocolateDeliverySprite, street.redVelvetChocolateDeliverySprite);
  Hand(k->vanilaDeliverySprite, street.vanilaDeliverySprite);
  Hand(k->chocolateDeliverySprite, street.chocolateDeliverySprite);
  Hand(k->cupCakeDeliverySprite, street.cupCakeDeliverySprite);
  Hand(k->wafflecupcakeShadow, street.wafflecupcakeShadow);
  Hand(k->wafflegalassShade, street.wafflegalassShade);
  Hand(k->strawberrySprite, street.strawberrySprite);
  Hand(k->bananaSprite, street.bananaSprite);
  Hand(k->blackberrySprite, street.blackberrySprite);
  Hand(k->strawberryOverPlateSprite, street.strawberryOverPlateSprite);
  Hand(k->bananaOverPlateSprite, street.bananaOverPlateSprite);
  Hand(k->blackberryOverPlateSprite, street.blackberryOverPlateSprite);
  Hand(k->icecreamSprite, street.icecreamSprite);
  Hand(k->chocolateSyrupSpriteOnWaffle, street.chocolateSyrupSpriteOnWaffle);
  Hand(k->chocolateSyrupSpriteOniceceam, street.chocolateSyrupSpriteOniceceam);
  Hand(k->chocolateSyrupPickerSprite, street.chocolateSyrupPickerSprite);
  Hand(k->strawberrySyrupSpriteOnWaffle, street.strawberrySyrupSpriteOnWaffle);
  Hand(k->strawberrySyrupSpriteOnIcecream, street.strawberrySyrupSpriteOnIcecream);
  Hand(k->strawberrySyrupPickerSprite, street.strawberrySyrupPickerSprite);
  Hand(k->mappleSyrupSpriteOnWaffle, street.mappleSyrupSpriteOnWaffle);
  Hand(k->mappleSyrupSpriteOnIcecream, street.mappleSyrupSpriteOnIcecream);
  Hand(k->mappleSyrupPickerSprite, street.mappleSyrupPickerSprite);
  Hand(k->blueberrySyrupSpriteOnWaffle, street.blueberrySyrupSpriteOnWaffle);
  Hand(k->blueberrySyrupSpriteOnIcecream, street.blueberrySyrupSpriteOnIcecream);
  Hand(k->blueberrySyrupPickerSprite, street.blueberrySyrupPickerSprite);
  Hand(k->storageBaseSprite, street.storageBaseSprite);
  Hand(k->storageTopSprite, street.storageTopSprite);

  // --- Plates and the waffle slab
  Hand(k->plateChunk, street.plateChunk);
  Hand(k->WaffleSlab, street.WaffleSlab);
  Hand(k->platesOrignalScale, street.platesOrignalScale);

  // --- Toppings, syrups and ice cream, each shown with its level's pieces
  Hand(k->strawberry, street.strawberry);
  Hand(k->banana, street.banana);
  Hand(k->blackberry, street.blackberry);
  Hand(k->strawberryChunk, street.strawberryChunk);
  Hand(k->bananaChunk, street.bananaChunk);
  Hand(k->blackberryChunk, street.blackberryChunk);
  Hand(k->chocolateSyrup, street.chocolateSyrup);
  Hand(k->strawberrySyrup, street.strawberrySyrup);
  Hand(k->mappleSyrup, street.mappleSyrup);
  Hand(k->blueberrySyrup, street.blueberrySyrup);
  Hand(k->chocolateSyrupChunk, street.chocolateSyrupChunk);
  Hand(k->strawberrySyrupChunk, street.strawberrySyrupChunk);
  Hand(k->mappleSyrupChunk, street.mappleSyrupChunk);
  Hand(k->blueberrySyrupChunk, street.blueberrySyrupChunk);
  Hand(k->chocolateSyrupPickerOn_Syrup, street.chocolateSyrupPickerOn_Syrup);
  Hand(k->strawberrySyrupPickerOn_Syrup, street.strawberrySyrupPickerOn_Syrup);
  Hand(k->mappleSyrupPickerOn_Syrup, street.mappleSyrupPickerOn_Syrup);
  Hand(k->blueberrySyrupPickerOn_Syrup, street.blueberrySyrupPickerOn_Syrup);
  Hand(k->icecream, street.icecream);
  Hand(k->icecreamChunk, street.icecreamChunk);
  Hand(k->icecreamPickerOn_icecream, street.icecreamPickerOn_icecream);

  // --- Milkshakes, cupcakes and the dust bin
  Hand(k->vanilaMilkShake, street.vanilaMilkShake);
  Hand(k->chocolateMilkShake, street.chocolateMilkShake);
  Hand(k->vanilaMilkShakeChunk, street.vanilaMilkShakeChunk);
  Hand(k->cholateMilkShakeChunk, street.cholateMilkShakeChunk);
  Hand(k->refillSpecialItem, street.refillSpecialItem);

  // --- The dome plates
  Hand(k->storageContainerBase, street.storageContainerBase);
  Hand(k->storageContainerTop, street.storageContainerTop);
  Hand(k->StorageItems, street.StorageItems);
  Hand(k->StorageLock, street.StorageLock);
  Hand(k->StorageCookedingridients, street.StorageCookedingridients);
  Hand(k->storageContainerTopYPos, street.storageContainerTopYPos);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace wafflestreet
