#pragma once
// The tandoor street's scene "City18": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// tandoor kitchen, built from the layout data (TandoorStreetLayout.h). Its
// art comes with the street's content bundle (assetCity18) once the city
// map's fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// clay oven's slots, the naan slicer and the lassi dispensers, which decide
// by the name of what a touch or a release hits:
//   the plate places "Plate_1".."Plate_4" (PlateDetails 0 to 3) under
//     "Plates", each with its dish "PlateItem" (ProductManager; its own
//     picture the serving plate; hidden until a plate is laid out)
//     holding "Plate" (-1), "Naan" (134), "TandoorChicken" (135),
//     "ButterChicken" (136), "Raita" (137) and "Biryani" (138), hidden, and
//     its lock (child 1);
//   the plate stack "PlateChunk_<L>" under "PlateStack";
//   the clay oven "ClayOven" with its slots "OvenSlot0".."3" (a PizzaOven in
//     tandoor mode, ID its index, a box collider the kitchen opens, the lid's
//     animator on "Lid"), each holding its baked item "SlotItem"
//     (IngredientDetails, touchable, hidden), the resting points "NaanRest"
//     and "SkewerRest" and its lock "OvenSlotLock<i>";
//   per upgrade level L the naan dough "RawNaan_<L>" and the raw skewers
//     "RawTandoorSkewer_<L>" (IngredientDetails 134 and 135, touchable,
//     hidden); the side dishes "ButterChickenStation_<L>",
//     "RaitaStation_<L>" and "BiryaniStation_<L>" (hidden) each holding its
//     scoop "ButterChickenPicker_<L>", "RaitaPicker_<L>", "BiryaniPicker_<L>"
//     (IngredientDetails, touchable);
//   the naan slicers "NaanSlicer_<L>" (touchable, hidden) under
//     "NaanSlicers", with the naan lying in the left and the right slicer
//     "NaanInSlicer1_<L>" and "NaanInSlicer2_<L>", the blades, lamps and
//     path points of each level; the cutter "NaanCutter" (PotatoWedgesManager)
//     and its four plates "CutNaanPlate0".."3", each with 0 "Base" and 1 the
//     cut naan "Appetizer" (touchable, hidden);
//   mango lassi: the makers "MangoLassi_<L>" and the dispensers two levels
//     below "BeverageManager", each cup "Main Beverage" once filled, each
//     machine with its "Shadow";
//   the halwa pieces "SpecialItem2" on the tray "Halwa Parent" (SpecialItem2,
//     which takes the touch), the refill button "HalwaRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachTandoorKitchen is the one place the kitchen (TandoorKitchenManager)
// is handed the record's lists.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scenes/street/StreetScene.h"
#include "scenes/tandoorstreet/TandoorStreetLayout.h"

class PizzaOven;

namespace tandoorstreet {

TARVELLO_STREET_ROW(tandoorstreet);

using Options = street::BuildOptions<TandoorStreetLayout>;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct TandoorStreet : street::KitchenRecord<TandoorStreetLayout>, street::PlatePlaces {
  // kitchenObject: "TandoorKitchenManager", where the kitchen's component goes.

  // --- Plate places and the plate stack
  std::vector<engine::GameObject*> tandoorPlateChunk;  // by plate level

  // --- Clay oven
  engine::GameObject* clayOven = nullptr;
  std::vector<engine::Transform*> tandoorOven;  // the slots
  std::vector<PizzaOven*> ovens;                // each slot's PizzaOven
  std::vector<engine::GameObject*> tandoorOvenLock;
  std::vector<engine::GameObject*> chickenBase;  // by chicken level
  std::vector<engine::GameObject*> nanBase;      // by naan level

  // --- Naan slicers
  std::vector<engine::GameObject*> NanSlicerObject;  // by slicer level
  std::vector<engine::GameObject*> nanSlicerPrepObject;
  std::vector<engine::GameObject*> nanSlicerPrepObject2;
  PotatoWedgesManager* AppatizerObject = nullptr;

  // --- Side dishes: the stations and their scoops, by level
  std::vector<engine::GameObject*> tandoorButterChickenChunk, tandoorRaitaChunk, tandoorBiriyaniChunk;
  std::vector<engine::GameObject*> tandoorButterChicken, tandoorRaita, tandoorBiriyani;

  // --- Mango lassi
  std::vector<engine::GameObject*> lassiGlasses;
  std::vector<engine::GameObject*> MangoLassiObject;  // by maker level

  // --- Halwa
  std::vector<engine::GameObject*> halwaPieces;
  engine::BoxCollider* halwaTray = nullptr;
  engine::GameObject* refillSpecialItem2 = nullptr;  // "HalwaRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plated dish, 1
  // an item picked out of an oven slot, 2 lassi, 3 a raw skewer, 4 unused, 5
  // halwa.
};

// BuildTandoorStreet builds the street's scene with `options`.
//
// AttachTandoorKitchen puts the tandoor kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by
// BuildTandoorStreet, when every object exists.
//
// RegisterTandoorStreetScene registers "City18" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(TandoorStreet, BuildTandoorStreet, AttachTandoorKitchen, RegisterTandoorStreetScene);

}  // namespace tandoorstreet
