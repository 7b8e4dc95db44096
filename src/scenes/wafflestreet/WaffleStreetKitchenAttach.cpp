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

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

void AttachWaffleKitchen(WaffleStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<WaffleKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  k->plateSprites = street.plateSprites;
  k->redVelvetChocolateDeliverySprite = street.redVelvetChocolateDeliverySprite;
  k->vanilaDeliverySprite = street.vanilaDeliverySprite;
  k->chocolateDeliverySprite = street.chocolateDeliverySprite;
  k->cupCakeDeliverySprite = street.cupCakeDeliverySprite;
  k->wafflecupcakeShadow = street.wafflecupcakeShadow;
  k->wafflegalassShade = street.wafflegalassShade;
  k->strawberrySprite = street.strawberrySprite;
  k->bananaSprite = street.bananaSprite;
  k->blackberrySprite = street.blackberrySprite;
  k->strawberryOverPlateSprite = street.strawberryOverPlateSprite;
  k->bananaOverPlateSprite = street.bananaOverPlateSprite;
  k->blackberryOverPlateSprite = street.blackberryOverPlateSprite;
  k->icecreamSprite = street.icecreamSprite;
  k->chocolateSyrupSpriteOnWaffle = street.chocolateSyrupSpriteOnWaffle;
  k->chocolateSyrupSpriteOniceceam = street.chocolateSyrupSpriteOniceceam;
  k->chocolateSyrupPickerSprite = street.chocolateSyrupPickerSprite;
  k->strawberrySyrupSpriteOnWaffle = street.strawberrySyrupSpriteOnWaffle;
  k->strawberrySyrupSpriteOnIcecream = street.strawberrySyrupSpriteOnIcecream;
  k->strawberrySyrupPickerSprite = street.strawberrySyrupPickerSprite;
  k->mappleSyrupSpriteOnWaffle = street.mappleSyrupSpriteOnWaffle;
  k->mappleSyrupSpriteOnIcecream = street.mappleSyrupSpriteOnIcecream;
  k->mappleSyrupPickerSprite = street.mappleSyrupPickerSprite;
  k->blueberrySyrupSpriteOnWaffle = street.blueberrySyrupSpriteOnWaffle;
  k->blueberrySyrupSpriteOnIcecream = street.blueberrySyrupSpriteOnIcecream;
  k->blueberrySyrupPickerSprite = street.blueberrySyrupPickerSprite;
  k->storageBaseSprite = street.storageBaseSprite;
  k->storageTopSprite = street.storageTopSprite;

  // --- Plates and the waffle slab
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->plateChunk = Chunks(street.plateChunk);
  k->WaffleSlab = street.WaffleSlab;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- Toppings, syrups and ice cream, each shown with its level's pieces
  k->strawberry = Refs(street.strawberry);
  k->banana = Refs(street.banana);
  k->blackberry = Refs(street.blackberry);
  k->strawberryChunk = Chunks(street.strawberryChunk);
  k->bananaChunk = Chunks(street.bananaChunk);
  k->blackberryChunk = Chunks(street.blackberryChunk);
  k->chocolateSyrup = Refs(street.chocolateSyrup);
  k->strawberrySyrup = Refs(street.strawberrySyrup);
  k->mappleSyrup = Refs(street.mappleSyrup);
  k->blueberrySyrup = Refs(street.blueberrySyrup);
  k->chocolateSyrupChunk = Chunks(street.chocolateSyrupChunk);
  k->strawberrySyrupChunk = Chunks(street.strawberrySyrupChunk);
  k->mappleSyrupChunk = Chunks(street.mappleSyrupChunk);
  k->blueberrySyrupChunk = Chunks(street.blueberrySyrupChunk);
  k->chocolateSyrupPickerOn_Syrup = Refs(street.chocolateSyrupPickerOn_Syrup);
  k->strawberrySyrupPickerOn_Syrup = Refs(street.strawberrySyrupPickerOn_Syrup);
  k->mappleSyrupPickerOn_Syrup = Refs(street.mappleSyrupPickerOn_Syrup);
  k->blueberrySyrupPickerOn_Syrup = Refs(street.blueberrySyrupPickerOn_Syrup);
  k->icecream = Refs(street.icecream);
  k->icecreamChunk = Chunks(street.icecreamChunk);
  k->icecreamPickerOn_icecream = Refs(street.icecreamPickerOn_icecream);

  // --- Milkshakes, cupcakes and the dust bin
  k->vanilaMilkShake = Refs(street.vanilaMilkShake);
  k->chocolateMilkShake = Refs(street.chocolateMilkShake);
  k->vanilaMilkShakeChunk = Chunks(street.vanilaMilkShakeChunk);
  k->cholateMilkShakeChunk = Chunks(street.cholateMilkShakeChunk);
  k->refillSpecialItem = street.refillSpecialItem;
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;

  // --- The dome plates
  k->storageContainerBase = Refs(street.storageContainerBase);
  k->storageContainerTop = Refs(street.storageContainerTop);
  k->StorageItems = Refs(street.StorageItems);
  k->StorageLock = Refs(street.StorageLock);
  k->StorageCookedingridients = Refs(street.StorageCookedingridients);
  k->storageContainerTopYPos = street.storageContainerTopYPos;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace wafflestreet
