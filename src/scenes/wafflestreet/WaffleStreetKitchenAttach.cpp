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

void AttachWaffleKitchen(WaffleStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<WaffleKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  TARVELLO_HAND_SAME(*k, street, plateSprites, redVelvetChocolateDeliverySprite, vanilaDeliverySprite,
                     chocolateDeliverySprite, cupCakeDeliverySprite, wafflecupcakeShadow, wafflegalassShade,
                     strawberrySprite, bananaSprite, blackberrySprite, strawberryOverPlateSprite, bananaOverPlateSprite,
                     blackberryOverPlateSprite, icecreamSprite, chocolateSyrupSpriteOnWaffle,
                     chocolateSyrupSpriteOniceceam, chocolateSyrupPickerSprite, strawberrySyrupSpriteOnWaffle,
                     strawberrySyrupSpriteOnIcecream, strawberrySyrupPickerSprite, mappleSyrupSpriteOnWaffle,
                     mappleSyrupSpriteOnIcecream, mappleSyrupPickerSprite, blueberrySyrupSpriteOnWaffle,
                     blueberrySyrupSpriteOnIcecream, blueberrySyrupPickerSprite, storageBaseSprite, storageTopSprite);

  // --- Plates and the waffle slab
  TARVELLO_HAND_SAME(*k, street, plateChunk, WaffleSlab, platesOrignalScale);

  // --- Toppings, syrups and ice cream, each shown with its level's pieces
  TARVELLO_HAND_SAME(*k, street, strawberry, banana, blackberry, strawberryChunk, bananaChunk, blackberryChunk,
                     chocolateSyrup, strawberrySyrup, mappleSyrup, blueberrySyrup, chocolateSyrupChunk,
                     strawberrySyrupChunk, mappleSyrupChunk, blueberrySyrupChunk, chocolateSyrupPickerOn_Syrup,
                     strawberrySyrupPickerOn_Syrup, mappleSyrupPickerOn_Syrup, blueberrySyrupPickerOn_Syrup, icecream,
                     icecreamChunk, icecreamPickerOn_icecream);

  // --- Milkshakes, cupcakes and the dust bin
  TARVELLO_HAND_SAME(*k, street, vanilaMilkShake, chocolateMilkShake, vanilaMilkShakeChunk, cholateMilkShakeChunk,
                     refillSpecialItem);

  // --- The dome plates
  TARVELLO_HAND_SAME(*k, street, storageContainerBase, storageContainerTop, StorageItems, StorageLock,
                     StorageCookedingridients, storageContainerTopYPos);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace wafflestreet
