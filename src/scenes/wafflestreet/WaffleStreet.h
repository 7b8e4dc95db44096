#pragma once
// The waffle street's scene "City9": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// waffle kitchen, built from the layout data (WaffleStreetLayout.h). Its
// pictures come from the street's content bundle (assetCity9) when it is
// loaded; a picture it does not have is the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen and
// the waffle maker, which decide by the name of what a touch or a release
// hits:
//   plate places "Plate1".."Plate4" under "Plates" (slab, PlateDetails 0-3),
//     each with its own sprite; child 0 the dish "Item" (ProductManager,
//     sprite) holding the layers "W" (57), "I" (64), "Chs" (58), "Ss" (62),
//     "Bs" (65), "Ms" (63), "B" (59), "Str" (60) and "Bb" (61), each syrup
//     layer with a child 0 of its own (the syrup over the ice cream); child 1
//     the place's lock;
//   the plate stack: per upgrade level L "PlateChunk_<L>" under "PlateStack";
//   the waffle slab "WaffleSlab" (ProductManager, a touch area) whose only
//     children are the layers "W", "I", "Chs", "Ss", "Bs", "Ms" (the syrups
//     with their child 0), drawn over the board "WaffleSlabBoard";
//   the waffle maker "WaffleMaker" (WaffleMaker, a touch area) with its body,
//     its lid, its lamps, its effects and the stack "WaffleStack" of the
//     slots "Waffle_0".."Waffle_2" (IngredientDetails 57, touch areas off);
//   per upgrade level L the toppings "StrawBerry_<L>", "Banana_<L>",
//     "Blackberry_<L>", the syrup bottles "ChocolateSyrup_<L>",
//     "StrawberrySyrup_<L>", "MapleSyrup_<L>", "BlueberrySyrup_<L>" with the
//     ladle standing on each ("...SyrupPicker_<L>", no touch area), the
//     ice-cream tub "IceCream_<L>" with its scoop "IceCreamScoop_<L>"
//     (IngredientDetails), and the milkshakes "VanilaMilkShake_<L>",
//     "ChocolateMilkShake_<L>" (ProductDetails 369, 370), each shown with its
//     level's pieces;
//   the dome plates: the places "Storage1".."Storage4" under "DomePlates"
//     (StorageDetails 0-3, touch areas) each holding as child 0 the stored
//     dish "Cooked Ingredients" (ProductManager, the slab's layers, hidden),
//     their bases "DomeBase<i>" with the lids "DomeLid<i>" and the locks
//     "DomeLock<i>";
//   red-velvet hot chocolate: dispensers two levels below "BeverageManager"
//     (the cup is named after its picture until it is ready, "Main
//     Beverage"), each machine with its child 2 and its "Shadow";
//   cupcakes: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2), the refill button "CupCakeRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachWaffleKitchen is the one place the kitchen (WaffleKitchenManager) is
// put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/street/StreetScene.h"
#include "scenes/wafflestreet/WaffleStreetLayout.h"

class WaffleMaker;

namespace wafflestreet {

TARVELLO_STREET_ROW(wafflestreet);
// The stack's slots: the maker tells them apart by the digits 0 to 2.
inline constexpr int kStackSlots = 4;  // the largest batch, at maker levels 2 and 3

using Options = street::BuildOptions<WaffleStreetLayout>;

using street::LevelObjects;
using Sprites = std::vector<engine::SpritePtr>;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's
// (and the waffle maker's).
struct WaffleStreet : street::KitchenRecord<WaffleStreetLayout>, street::PlatePlaces {
  // kitchenObject: "WaffleKitchenManager", where the kitchen's component goes.

  // --- Plates and the waffle slab
  LevelObjects plateChunk;  // the plate stack by level
  engine::GameObject* WaffleSlab = nullptr;
  ProductManager* waffleSlabDish = nullptr;

  // --- The waffle maker
  WaffleMaker* waffleMaker = nullptr;
  std::vector<engine::GameObject*> waffleStack;  // slot 0 at the bottom

  // --- Toppings, syrups and ice cream, by level
  std::vector<engine::GameObject*> strawberry, banana, blackberry;
  LevelObjects strawberryChunk, bananaChunk, blackberryChunk;
  std::vector<engine::GameObject*> chocolateSyrup, strawberrySyrup, mappleSyrup, blueberrySyrup;
  LevelObjects chocolateSyrupChunk, strawberrySyrupChunk, mappleSyrupChunk, blueberrySyrupChunk;
  std::vector<engine::GameObject*> chocolateSyrupPickerOn_Syrup, strawberrySyrupPickerOn_Syrup,
      mappleSyrupPickerOn_Syrup, blueberrySyrupPickerOn_Syrup;
  std::vector<engine::GameObject*> icecream;  // the tubs
  LevelObjects icecreamChunk;
  std::vector<engine::GameObject*> icecreamPickerOn_icecream;

  // --- Milkshakes and the hot chocolate
  std::vector<engine::GameObject*> vanilaMilkShake, chocolateMilkShake;
  LevelObjects vanilaMilkShakeChunk, cholateMilkShakeChunk;
  std::vector<engine::GameObject*> redVelvetCups;

  // --- The dome plates, one entry per place
  std::vector<engine::GameObject*> storageContainerBase, storageContainerTop, StorageItems, StorageLock,
      StorageCookedingridients;
  // The lids' closed local height.
  float storageContainerTopYPos = 0.0f;

  // --- Cupcakes and the dust bin
  std::vector<engine::GameObject*> cupcakePieces;
  engine::BoxCollider* cupcakeTray = nullptr;
  // refillSpecialItem (the kitchen record's): "CupCakeRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plated dishes,
  // 1 red-velvet hot chocolate, 2 vanilla milkshake, 3 chocolate milkshake, 4
  // cupcake.

  // --- The kitchen's sprite tables, by upgrade level
  Sprites plateSprites, redVelvetChocolateDeliverySprite, vanilaDeliverySprite, chocolateDeliverySprite,
      cupCakeDeliverySprite;
  Sprites strawberrySprite, bananaSprite, blackberrySprite;
  Sprites strawberryOverPlateSprite, bananaOverPlateSprite, blackberryOverPlateSprite;
  Sprites icecreamSprite;
  Sprites chocolateSyrupSpriteOnWaffle, chocolateSyrupSpriteOniceceam, chocolateSyrupPickerSprite;
  Sprites strawberrySyrupSpriteOnWaffle, strawberrySyrupSpriteOnIcecream, strawberrySyrupPickerSprite;
  Sprites mappleSyrupSpriteOnWaffle, mappleSyrupSpriteOnIcecream, mappleSyrupPickerSprite;
  Sprites blueberrySyrupSpriteOnWaffle, blueberrySyrupSpriteOnIcecream, blueberrySyrupPickerSprite;
  Sprites storageBaseSprite, storageTopSprite;
  engine::SpritePtr wafflecupcakeShadow, wafflegalassShade;
  // --- The waffle maker's
  Sprites waffleOpenSprite, waffleCloseSprite, waffleBaseSprite, wafflesOverSlabSprite, wafflesOverM_PlateSprite;
};

// BuildWaffleStreet builds the street's scene with `options`.
//
// AttachWaffleKitchen puts the waffle kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildWaffleStreet,
// when every object exists.
//
// RegisterWaffleStreetScene registers "City9" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(WaffleStreet, BuildWaffleStreet, AttachWaffleKitchen, RegisterWaffleStreetScene);

}  // namespace wafflestreet
