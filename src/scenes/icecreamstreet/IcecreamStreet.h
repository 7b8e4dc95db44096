#pragma once
// The ice-cream street's scene "City10": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// ice-cream kitchen, built from the layout data (IcecreamStreetLayout.h). Its
// art comes with the street's content bundle (assetCity10) once the city
// map's fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen and
// the ice-cream maker, which decide by the name of what a touch or a release
// hits:
//   the ice-cream maker "IcecreamMachine" (IceCreamMaker, its body drawn by
//     level and flavours unlocked) with the cone slots "Slot1".."Slot4"
//     (slot k is "Slot<k + 1>": the first, lavender's, is the one the first
//     level's lesson names "Slot1"; slots 2 and 3 hidden until caramel and matcha
//     are unlocked), each with 0 the cone holder "Item", then the nozzle
//     "IceCreamMaker" (IcecreamMakerDetails, its ID the slot, touchable) with
//     its lamps "On" and "Off", the melt drips "Melt", the pouring stream
//     "IceCreamStream" (its child 0 the drip "ice drop") and the
//     "GreenIndicator";
//   a cone holder "Item" (ProductManager, a picture of its own drawn under
//     the cone) holds seven layers, hidden: "WaffleCone" (66; its child 0 the
//     floss), "IceCream" (in a maker slot its slot's flavour 67, 68, 70 or
//     69), "SourPatch" (71), "ToffeePopcorn" (72), "WaferCigar" (73),
//     "CrystalisedFlower" (74), "ChocolateCandy" (75);
//   the fridge slots "Fridge_1".."Fridge_4" (hidden until the fridge is
//     bought), each with its holder "Item", and the fridge's looks
//     "StorageLock" and "StorageUnlock";
//   the candy-floss maker "CandyFlossMaker" (CandyFlossMaker, touchable) with
//     its body "CandyFlossMakerBase", the spinning floss, its two lamps and
//     the cones "CandyFlawsCone_0".."2" (IngredientDetails 66, hidden until
//     made), each with its floss "CandyFlawsCone_<k>_Floss" (the touch);
//   per upgrade level L the topping pickers "SourPatch_<L>",
//     "ToffeePopcorn_<L>", "WaferCigar_<L>", "CryslatizedFlower_<L>" and
//     "ChocolateCandy_<L>" (IngredientDetails, touchable, hidden), each its
//     level's chunk entry 1 after its bowl;
//   the smoothies: "BeverageManager" (drawn as the machine) whose three
//     children are the dispensers "Main Bevrage DispenserMachine0".."2"
//     (DispenserDetails 0 spearmint, 1 rose, 2 forest berry, touchable,
//     hidden until unlocked), each with its glass (named after its picture
//     until it is ready, "Main Beverage"), pour, ready effect (child 2),
//     "Shadow" and its two lamps;
//   the cake pops "SpecialItem2" on the tray "CakePop Parent" (SpecialItem2,
//     which takes the touch), the refill button "RefillCakePopButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachIcecreamKitchen is the one place the kitchen (IcecreamKitchenManager)
// and the ice-cream maker are handed the record's lists.

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/icecreamstreet/IcecreamStreetLayout.h"
#include "scenes/street/StreetScene.h"

class CandyFlossMaker;
class IceCreamMaker;

namespace icecreamstreet {

TARVELLO_STREET_ROW(icecreamstreet);

using Options = street::BuildOptions<IcecreamStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's
// and the ice-cream maker's.
struct IcecreamStreet : street::KitchenRecord<IcecreamStreetLayout> {
  // kitchenObject: "IcecreamKitchenManager", where the kitchen's component
  // goes.

  // --- The ice-cream maker, by slot 0 to 3
  IceCreamMaker* maker = nullptr;
  engine::SpriteRenderer* icecreaMaker = nullptr;  // the machine's body
  std::vector<engine::Transform*> slab;            // the cone slots
  std::vector<ProductManager*> slotItems;          // each slot's holder "Item"
  std::vector<engine::GameObject*> nozzles;        // each slot's "IceCreamMaker"
  std::vector<engine::GameObject*> icecreamWaffleCone;
  std::vector<engine::GameObject*> greenIndicator;
  std::vector<engine::ParticleSystem*> icecreamMakerparticle;
  std::vector<engine::ParticleSystem*> meltParticle;
  std::vector<engine::SpriteRenderer*> iccreammakerOn, iccreammakerOff;
  // The pouring stream's lifetime without and with a cone under the nozzle.
  float icecreamPouringParticle_WithoutIcecream = 0.35f;
  float icecreamPouringParticle_WithIcecream = 0.6f;

  // --- The candy-floss maker
  CandyFlossMaker* candyFlossMaker = nullptr;
  engine::GameObject* candyFlossMakerBase = nullptr;
  std::vector<engine::GameObject*> candyFlossCone;

  // --- Toppings: each level's bowl and picker, and the pickers by level
  LevelObjects sourPatchChunk, toffeePopcornChunk, waferCigarChunk, crystalizedFlowerChunk, chocotaleCandyChunk;
  std::vector<engine::GameObject*> sourPatch, toffeePopcorn, waferCigar, crystalizedFlower, chocotaleCandy;

  // --- The fridge
  std::vector<engine::GameObject*> storageSlot;
  std::vector<ProductManager*> storageItems;  // each slot's holder "Item"
  engine::GameObject* StorageLock = nullptr;
  engine::GameObject* storageUnlock = nullptr;

  // --- Smoothies
  std::vector<engine::Transform*> smothitransform;  // the dispensers
  std::vector<engine::GameObject*> smoothieGlasses;

  // --- Cake pops
  std::vector<engine::GameObject*> cakePops;
  // refillSpecialItem (the kitchen record's): "RefillCakePopButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 ice creams, 1
  // smoothies, 2 the cake pop.

  // --- The kitchen's sprite tables (by upgrade level unless noted), under
  // the names its own name tables bind them by
  engine::SpritePtr flossOnConeSprite, candyFlossmakerAutocooker;
  std::vector<engine::SpritePtr> candyFlossMakerSprite, candyFlossConeSprite;
  std::vector<engine::SpritePtr> IcecreamMakerTwoUnlockUpgradeSprite, IcecreamMakerThreeUnlockUpgradeSprite,
      IcecreamMakerFourUnlockUpgradeSprite;
  std::vector<engine::SpritePtr> overflowIcecreamSprites;  // by flavour (maker slot)
  std::vector<engine::SpritePtr> lavenderIcecreamSprite, raspberryIcecreamSprite, matchaIcecreamSprite,
      caramelIcecreamSprite;
  std::vector<engine::SpritePtr> sourPatchSprite, toffeePopcornSprite, waferCigarSprite, crystalizedFlowerSprite,
      chocotaleCandySprite;
  std::vector<engine::SpritePtr> spearmintSmoothieSprite, forestBerrySmoothieSprite, roseSmoothieSprite;
  std::vector<engine::SpritePtr> cakepopDeliverySprite;
  // Twelve: level + 4 x (smoothies unlocked - 1).
  std::vector<engine::SpritePtr> smoothiDispneser;
};

// BuildIcecreamStreet builds the street's scene with `options`.
//
// AttachIcecreamKitchen puts the ice-cream kitchen on `street.kitchenObject` and hands it and the
// ice-cream maker the built stations, the customers and the screens. Called
// last by BuildIcecreamStreet, when every object exists.
//
// RegisterIcecreamStreetScene registers "City10" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(IcecreamStreet, BuildIcecreamStreet, AttachIcecreamKitchen, RegisterIcecreamStreetScene);

}  // namespace icecreamstreet
