#pragma once
// The donut street's scene "City21": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// donut kitchen, built from the layout data (DonutStreetLayout.h). Its art
// comes with the street's content bundle (assetCity21) once the city map's
// fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// donut maker's pans, the donut-hole fryer, the hot chocolate dispenser and
// the smoothie dispensers, which decide by the name of what a touch or a
// release hits:
//   the plate places "Plate_1".."Plate_4" (PlateDetails 0 to 3) under
//     "Plates", each with its dish "Item" (ProductManager) holding the
//     layers "Donut" (161, with its "Shadow"), "Sprinkles" (160),
//     "HotChocolate" (162), "Marshmallow" (163) and "Macarons" (164),
//     hidden, and its lock (child 1); the plate stack "PlateChunk_<L>" by
//     level;
//   the donut maker "DonutMaker" and its pans "DonutPan0".."2"
//     (FryingPanDetails), each holding the donut it fries (child 0, named as
//     it cooks: "Donut_BatterCooking", "DonutBatter", "DonutBatter_Burnt")
//     and its open and closed lids, with their covers;
//   the cutters "DonutsShaperDough_0".."3" with the raw batter each shows
//     once filled and their covers; the batter tub "DonutDough_<L>";
//   the topping bowls by level, each "<word>Bowl_<L>" with the scoop a touch
//     copies: "SprinklePicker_<L>" (160), "MarshmallowPicker_<L>" (163),
//     "MacaronsPicker_<L>" (164);
//   the hot chocolate machine "HotChocolateDispener" on the station
//     "HotChocolateStation" (HotChocolateDispenser, kept shown), its machine
//     of each level and the mugs "HotChocolateMug<i>", each with its cup
//     "HotChocolateMugs_<i>" (IngredientDetails);
//   the donut-hole fryer's pan "DonutHolesPan" with its switch
//     "DonutHolesFryer" on the station "DonutHolesStation" (DonutHoleFryer,
//     kept shown), its fryer of each level and the bowls "DonutHolesCooked<i>"
//     (ProductDetails 989);
//   the donut fridge of each level "DonutFridge_<L>" with its lids and the
//     places "Storage0".."3" (StorageDetails), each with the donut it keeps
//     (child 0, "Cooked Ingredients") and its glow (child 1), with covers;
//   smoothie: glasses two levels below "BeverageManager", each "Main
//     Beverage" once filled, with its "Main Beverage Shadow", the machine of
//     each level "SmoothieMachine_<L>";
//   the cheesecake bars "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "CheeseCakeRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachDonutKitchen is the one place the kitchen (DonutStreetKitchenManager)
// is handed the record's lists.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scenes/donutstreet/DonutStreetLayout.h"
#include "scenes/street/StreetScene.h"

class DonutHoleFryer;
class HotChocolateDispenser;

namespace donutstreet {

TARVELLO_STREET_ROW(donutstreet);

using Options = street::BuildOptions<DonutStreetLayout>;

// One stock by level: the bowl or tub drawn, and the piece a touch takes
// (the scoop; the tub itself for the batter and the plate stack).
struct LevelStock {
  engine::GameObject* bowl = nullptr;
  engine::GameObject* piece = nullptr;
};

// One fridge of a level: the fridge and its two lid states.
struct FridgeLevel {
  engine::GameObject* mainObject = nullptr;
  engine::GameObject* closeLid = nullptr;
  engine::GameObject* openLid = nullptr;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct DonutStreet : street::KitchenRecord<DonutStreetLayout>, street::PlatePlaces {
  // kitchenObject: "DonutStreetKitchenManager", where the kitchen's component
  // goes.

  // --- Plates
  std::vector<LevelStock> plateChunk;  // the stack, by level

  // --- Donut maker
  engine::GameObject* fryingPanParentObj = nullptr;  // "DonutMaker"
  std::vector<engine::Transform*> fryingPan;
  std::vector<FryingPanDetails*> panDetails;
  std::vector<engine::GameObject*> ingredientCookable;  // each pan's donut
  std::vector<engine::GameObject*> fryingPanLock;
  std::vector<engine::GameObject*> fryingPanOpenLid;
  std::vector<engine::GameObject*> fryingPanCloseLid;

  // --- Cutters and batter
  std::vector<engine::GameObject*> donutCutterObj;
  std::vector<engine::GameObject*> donutCutterLock;
  std::vector<engine::GameObject*> donutCutterBatterRaw;
  std::vector<LevelStock> donutBatterChunk;

  // --- Toppings, by level
  std::vector<LevelStock> sprinklesChunk;
  std::vector<LevelStock> marshmallowChunk;
  std::vector<LevelStock> macaronChunk;
  engine::GameObject* sprinklesChunkShadow = nullptr;
  engine::GameObject* marshmallowChunkShadow = nullptr;
  engine::GameObject* macaronShadow = nullptr;
  engine::GameObject* macaronOnBowlSpoon = nullptr;

  // --- Hot chocolate
  engine::GameObject* deepFryer = nullptr;  // "HotChocolateDispener"
  HotChocolateDispenser* chocolate = nullptr;
  std::vector<engine::GameObject*> hotChocolate;  // the mugs on the counter

  // --- Donut holes
  engine::GameObject* donutHolesPan = nullptr;
  DonutHoleFryer* holeFryer = nullptr;
  std::vector<engine::GameObject*> holeBowls;

  // --- Donut fridge
  std::vector<FridgeLevel> donutFridgeObjs;
  std::vector<engine::Transform*> storage;
  std::vector<engine::GameObject*> storageLock;
  std::vector<engine::GameObject*> storageParticle;

  // --- Strawberry smoothie
  std::vector<engine::GameObject*> smoothieGlasses;
  std::vector<engine::GameObject*> smoothieMachines;  // by level

  // --- Cheesecake bars
  std::vector<engine::GameObject*> cheesecakePieces;
  engine::BoxCollider* cheesecakeBarsTray = nullptr;
  // refillSpecialItem (the kitchen record's): "CheeseCakeRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plates, 1
  // smoothie, 2 donut holes, 3 cheesecake bars.
};

// BuildDonutStreet builds the street's scene with `options`.
//
// AttachDonutKitchen puts the donut kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildDonutStreet,
// when every object exists.
//
// RegisterDonutStreetScene registers "City21" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(DonutStreet, BuildDonutStreet, AttachDonutKitchen, RegisterDonutStreetScene);

}  // namespace donutstreet
