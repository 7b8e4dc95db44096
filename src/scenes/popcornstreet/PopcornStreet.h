#pragma once
// The popcorn street's scene "City20": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// popcorn kitchen, built from the layout data (PopcornStreetLayout.h). Its
// art comes with the street's content bundle (assetCity20) once the city
// map's fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen and
// the popcorn maker, which decide by the name of what a touch or a release
// hits:
//   the bag places "Plate1".."Plate4" under "Plates" (slab, PlateDetails
//     0-3), each with its own sprite; child 0 the bag "Item" (ProductManager)
//     holding the layers "PlainPopcorn" (151), "LimeCorn" (152),
//     "StrawberryCorn" (155), "PineappleCorn" (157), "BlueberryCorn" (159),
//     "ChocolateGanache" (158), "Pretzel" (153), "Oreo" (154) and "Umbrella"
//     (156), hidden; child 1 the place's lock;
//   the paper-bag stack: per upgrade level L "PlateChunk_<L>" under
//     "PlateStack";
//   the mixing slab "PopcornMixSlab" (ProductManager, a touch area) whose
//     only children are the layers "PlainPopcorn" to "ChocolateGanache";
//   the popcorn maker "PopcornMaker" (PopcornMaker, a touch area, always
//     shown) with its body, lid, raw corn, cooking looks, lamps and effects,
//     and its bowls "PopcornBowl_0".."PopcornBowl_2" under "PopcornBowls"
//     (IngredientDetails, touch areas off; child 0 the popcorn) with the
//     locks "PopcornBowlLock<i>";
//   per upgrade level L the syrup bottles "<Syrup>SugarSyrup_<L>" each with
//     its picker "<Syrup>SugarSyrupPicker_<L>" (IngredientDetails, a touch
//     area, drawn only when carried: the bottle is what shows), the topping
//     pickers "PretzelPicker_<L>", "OreoPicker_<L>", "UmbrellaPicker_<L>",
//     "ChocolateGanachePicker_<L>" (IngredientDetails) and the ice-cream
//     stands "MentheIceCreamPicker_<L>", "CassisIceCreamPicker_<L>"
//     (ProductDetails 843, 844), each shown by the kitchen at its level;
//     the locks "<Name>Lock" of the items that unlock;
//   the food freezer: by level its body "FreezerBase_<L>" and top
//     "FreezerTop_<L>" with the lids "FreezerLidClosed_<L>" (shown) and
//     "FreezerLidOpen_<L>"; the places "Storage1".."Storage4" (StorageDetails
//     0-3, touch areas) each holding as child 0 the stored popcorn "Cooked
//     Ingredients" (ProductManager, the bag's layers, hidden), and their
//     locks "StorageLock<i>";
//   cola: dispensers two levels below "BeverageManager" (the cup is named
//     after its picture until it is ready, "Main Beverage"), each machine
//     with its child 2 and its "Shadow";
//   brownies: pieces "SpecialItem2" on the tray "SpecialItemParent"
//     (SpecialItem2, which takes the touch), the refill button
//     "CupCakeRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachPopcornKitchen is the one place the kitchen (PopcornKitchenManager)
// is put on the scene and handed the record's lists.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scenes/popcornstreet/PopcornStreetLayout.h"
#include "scenes/street/StreetScene.h"

class PopcornMaker;

namespace popcornstreet {

TARVELLO_STREET_ROW(popcornstreet);
// The maker's bowls: it tells them apart by the digits 0 to 2.
inline constexpr int kBowls = 3;

using Options = street::BuildOptions<PopcornStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's
// (and the popcorn maker's).
struct PopcornStreet : street::KitchenRecord<PopcornStreetLayout>, street::PlatePlaces {
  // kitchenObject: "PopcornKitchenManager", where the kitchen's component goes.

  // --- Bag places, the bag stack and the mixing slab
  LevelObjects plateChunk;
  engine::GameObject* popcornMixSlab = nullptr;
  ProductManager* mixSlabDish = nullptr;

  // --- The popcorn maker
  PopcornMaker* popcornMaker = nullptr;
  std::vector<engine::GameObject*> popcornBowls;
  std::vector<engine::GameObject*> popcornBowlLock;

  // --- Syrups, toppings and ice creams: pickers and chunks by level, locks
  std::vector<engine::GameObject*> limeSugarPicker, strawberrySugarPicker, pineappleSugarPicker, blueberrySugarPicker;
  LevelObjects limeSugarChunk, strawberrySugarChunk, pineappleSugarChunk, blueberrySugarChunk;
  engine::GameObject* strawberrySugarLock = nullptr;
  engine::GameObject* pineappleSugarLock = nullptr;
  engine::GameObject* blueberrySugarLock = nullptr;
  std::vector<engine::GameObject*> pretzelPicker, oreoPicker, umbrellaPicker, chocolatePicker;
  LevelObjects pretzelChunk, oreoChunk, umbrellaChunk, chocolateChunk;
  engine::GameObject* oreoLock = nullptr;
  engine::GameObject* umbrellaLock = nullptr;
  engine::GameObject* chocolateGanacheLock = nullptr;
  std::vector<engine::GameObject*> mentheIceCreamPicker, cassisIceCreamPicker;
  LevelObjects mentheIceCreamChunk, cassisIceCreamChunk;
  engine::GameObject* mentheIceCreamLock = nullptr;
  engine::GameObject* cassisIceCreamLock = nullptr;

  // --- Cola
  std::vector<engine::GameObject*> colaCups;

  // --- The food freezer: body, top and lids by level; places, locks and
  // stored popcorn by place
  std::vector<engine::GameObject*> storageContainerBase, storageContainerTop, storagePanelOpen, storagePanelClose;
  std::vector<engine::GameObject*> StorageItems, StorageLock, StorageCookedingridients;
  float storageContainerTopYPos = 0.0f;

  // --- Brownies and the dust bin
  std::vector<engine::GameObject*> browniePieces;
  engine::BoxCollider* caramelPopcornBrownieTray = nullptr;
  // refillSpecialItem (the kitchen record's): "CupCakeRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 buckets, 1
  // cola, 2 menthe ice cream, 3 cassis ice cream.
};

// BuildPopcornStreet builds the street's scene with `options`.
//
// AttachPopcornKitchen puts the popcorn kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by
// BuildPopcornStreet, when every object exists.
//
// RegisterPopcornStreetScene registers "City20" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(PopcornStreet, BuildPopcornStreet, AttachPopcornKitchen, RegisterPopcornStreetScene);

}  // namespace popcornstreet
