#pragma once
// The alpine street's scene "City13": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// alpine kitchen, built from the layout data (AlpineStreetLayout.h). Its art
// comes with the street's content bundle (assetCity13) once the city map's
// fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// pans, the sausage maker, the auto-cooker and the potato oven, which decide
// by the name of what a touch or a release hits:
//   the plate places "Plate1".."Plate4" (PlateDetails) under "Plates", each
//     with its dish "Item" (ProductManager) holding the layers "Sausage" (90),
//     "Pretzel bun" (91, its child 0 the bun's top), "Ketchup" (93),
//     "Mustard" (94), "Sauerkraut" (95), "Rosti" (96) and "Curry" (98),
//     hidden, and its lock; the plate stack "PlateChunk_<L>";
//   the pans "Pan0".."Pan6" under "FryingPans" (FryingPanDetails): 0 to 3
//     the sausage pans, each holding "Sausage" (90), 4 to 6 the rosti pans,
//     each holding "Rosti" (96) with the melting "Cheese" as its child 0;
//     the grated potato "Rosti Raw_<L>"; the induction lights of each hob;
//   the sausage maker "SausageMaker" (SausageMaker) with its three units,
//     each with its switch "Switch_<k>" (the touch), its lamps and the raw
//     sausage "SausageRaw_<k>" it turns out, and the roller on top; the
//     auto-cooker "AutoCooker" (AutoCookerManager, hidden until bought) with
//     the raw sausages "SausageRaw_4".."SausageRaw_6" of its three slots;
//   the potato oven "PotatoOven" (PotatoOven, the touch) with its racks and
//     the potato plates "PotatoPlate1".."PotatoPlate3", each holding the dish
//     "PotatoItem" (ProductManager) with "Ketchup", "Mustard", "Curry" and
//     "Potato Skins" (child 3);
//   per upgrade level L the stocks "Pretzel bun Raw_<L>", "Emmental
//     cheese_<L>", "Sauerkraut_<L>", "Ketchup_<L>", "Mustard_<L>" and
//     "Curry_<L>" (IngredientDetails, touchable, hidden), each level's chunk
//     entry 1 after its tray; the Schorle "Schorle_<L>_Picker" on its station
//     "SchorleStation<L>" and the fondue "ChocolateFondue_<L>" (ProductDetails);
//   the black-forest cake "SpecialItem2" pieces on the tray "SpecialItem
//     Parent" (SpecialItem2, which takes the touch), the refill button
//     "BlackForestRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachAlpineKitchen is the one place the kitchen (AlpineKitchenManager) is
// handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/alpinestreet/AlpineStreetLayout.h"
#include "scenes/street/StreetScene.h"

class PotatoOven;
class SausageMaker;

namespace alpinestreet {

TARVELLO_STREET_ROW(alpinestreet);

using Options = street::BuildOptions<AlpineStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct AlpineStreet : street::KitchenRecord<AlpineStreetLayout>, street::PlatePlaces {
  // kitchenObject: "AlpineKitchenManager", where the kitchen's component goes.

  // --- Plates
  LevelObjects plateChunk;

  // --- Sausage maker and auto-cooker
  engine::GameObject* sausageMaker = nullptr;  // the maker (SausageMaker)
  SausageMaker* maker = nullptr;
  engine::GameObject* autoCooker = nullptr;  // the conveyor (AutoCookerManager)
  AutoCookerManager* cooker = nullptr;
  engine::GameObject* autoCookerImage = nullptr;  // the maker's body drawn on the conveyor
  // "SausageRaw_1".."SausageRaw_6": the maker's three units, then the
  // auto-cooker's three slots.
  std::vector<engine::GameObject*> sausageRaw;

  // --- Pans
  engine::Transform* fryingPanParentObj = nullptr;  // "FryingPans"
  engine::Transform* rostiPanParentObj = nullptr;   // the same parent
  std::vector<engine::Transform*> fryingPan;        // the sausage pans
  std::vector<engine::Transform*> rostiPan;
  std::vector<FryingPanDetails*> panDetails;  // all seven, sausage pans first
  engine::GameObject* redLightForBratwusrtPan = nullptr;
  engine::GameObject* greenLightForBratwusrtPan = nullptr;
  engine::GameObject* redLightForRostiPan = nullptr;
  engine::GameObject* greenLightForRostiPan = nullptr;

  // --- Potato oven and its plates
  PotatoOven* potatoOven = nullptr;
  // appetizerPlates (the kitchen record's): "PotatoPlate1".."3"

  // --- Stocks, sauces, Schorle and fondue
  LevelObjects pretzelBunChunk, rostiChunk, ketchupChunk, mustardChunk, curryChunk, cheeseChunk, sauerkrautChunk;
  engine::GameObject* ketchupShadow = nullptr;
  engine::GameObject* mustardsauceShadow = nullptr;
  engine::GameObject* currysauceShadow = nullptr;
  std::vector<engine::GameObject*> schorleChunk;          // one per level
  std::vector<engine::GameObject*> chocolateFondueChunk;  // one per level

  // --- Black-forest cake
  std::vector<engine::GameObject*> cakePieces;
  // refillSpecialItem (the kitchen record's): "BlackForestRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 rosti and
  // pretzel dishes, 1 potato dishes, 2 Schorle, 3 fondue, 4 the cake.

  // What a sausage and a rosti show in a pan as they cook, are done (a rosti
  // also with melted cheese) and burn, by level.
  std::vector<FryingPanIngredientsCombinations> fryingPanSausageCombination, fryingPanRostiCombination;
};

// BuildAlpineStreet builds the street's scene with `options`.
//
// AttachAlpineKitchen puts the alpine kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildAlpineStreet,
// when every object exists.
//
// RegisterAlpineStreetScene registers "City13" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(AlpineStreet, BuildAlpineStreet, AttachAlpineKitchen, RegisterAlpineStreetScene);

}  // namespace alpinestreet
