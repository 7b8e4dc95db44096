#pragma once
// The Brazil street's scene "City19": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// Brazil kitchen, built from the layout data (BrazilStreetLayout.h). Its art
// comes with the street's content bundle (assetCity19) once the city map's
// fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// feijoada pots, the acaraje fryer, the induction cooker and the lemonade
// juicers, which decide by the name of what a touch or a release hits:
//   the plate places "Plate_1".."Plate_4" (PlateDetails 0 to 3) under
//     "Plates", each with its dish "Item" (ProductManager) holding the
//     layers "Feijoada" (147), "Acaraje" (148), "Salsa" (145), "Chard" (146)
//     and "Oranges" (139), hidden, and its lock (child 1);
//   the prep pans "Cooking_Ingredient_1".."3" under "PrepTable"
//     (IngredientDetails, -1 while empty; child 0 the content's picture),
//     hidden until broth goes in, with their locks; the bins "Broth" (140),
//     "Pork" (141) and "Beans" (142);
//   the stove "Stove" and its slots "Pan0".."Pan2" under "FryingPans"
//     (FryingPanDetails), each holding the pot (child 0, named as it cooks:
//     "CookedFejioada", "BurntFejioada"; its child 3 the stew "Fejioada")
//     and a ladle (child 1);
//   the food warmer's slots "Storage0".."Storage3" (StorageDetails), each
//     with its glow (child 1) and the pot it keeps (child 2, whose child 0
//     is the stew);
//   the acaraje fryer "DeepFryer" (HandCutChipsFryer) and its acaraje
//     "Acaraje_0".."2" (IngredientDetails) on the trays "AcarajeTray0".."2"
//     with their locks; the vatapa bowls "VatapaBowl_<L>" by level;
//   the topping bins "Oranges_Bin", "Salsa_Bin" and "Chard_Bin", each
//     holding the portion a touch copies (child 0, "Oranges_0", ...);
//   the induction cooker "OPSBowl_Cooker" (CrumpetPanmaker) and its bowls
//     "OPS_0".."2" (ProductDetails 767);
//   lemonade: glasses two levels below "BeverageManager", each "Main
//     Beverage" until filled, the juicer of each level "Juicer_<L>" with its
//     lamps;
//   the papaya-cream pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "CDPRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachBrazilKitchen is the one place the kitchen (BrazilKitchenManager) is
// handed the record's lists.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scenes/brazilstreet/BrazilStreetLayout.h"
#include "scenes/street/StreetScene.h"

class CrumpetPanmaker;
class HandCutChipsFryer;

namespace brazilstreet {

TARVELLO_STREET_ROW(brazilstreet);

using Options = street::BuildOptions<BrazilStreetLayout>;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct BrazilStreet : street::KitchenRecord<BrazilStreetLayout>, street::PlatePlaces {
  // kitchenObject: "BrazilKitchenManager", where the kitchen's component goes.

  // --- Plates

  // --- Prep table and stove
  std::vector<engine::GameObject*> preparationPan;
  std::vector<engine::GameObject*> prepPanLock;
  engine::GameObject* brothChunk = nullptr;
  engine::GameObject* porkChunk = nullptr;
  engine::GameObject* beansChunk = nullptr;
  engine::SpriteRenderer* stove = nullptr;
  engine::Transform* fryingPanParentObj = nullptr;
  std::vector<engine::Transform*> fryingPan;
  std::vector<FryingPanDetails*> panDetails;

  // --- Food warmer
  engine::GameObject* foodWarmer = nullptr;
  std::vector<engine::Transform*> storage;

  // --- Acaraje
  engine::GameObject* deepFryer = nullptr;
  HandCutChipsFryer* fryer = nullptr;
  std::vector<engine::GameObject*> cookedAcarajeObject;
  std::vector<engine::GameObject*> AcarajePlates;
  std::vector<engine::GameObject*> AcarajePlatesLock;
  std::vector<engine::GameObject*> vatapaChunk;  // by level

  // --- Toppings: the bins, whose child 0 is the portion a touch copies
  engine::GameObject* orangesChunk = nullptr;
  engine::GameObject* salsaChunk = nullptr;
  engine::GameObject* chardChunk = nullptr;

  // --- One-pot shrimp
  engine::GameObject* onePotShrimpPan = nullptr;
  CrumpetPanmaker* inductionCooker = nullptr;
  std::vector<engine::GameObject*> shrimpBowls;

  // --- Lemonade
  std::vector<engine::GameObject*> lemonadeGlasses;
  std::vector<engine::GameObject*> juicers;  // by level

  // --- Papaya cream
  std::vector<engine::GameObject*> papayaPieces;
  engine::BoxCollider* papyaCreamTray = nullptr;
  // refillSpecialItem (the kitchen record's): "CDPRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plate dishes,
  // 1 lemonade, 2 shrimp bowl, 3 papaya cream.
};

// BuildBrazilStreet builds the street's scene with `options`.
//
// AttachBrazilKitchen puts the Brazil kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildBrazilStreet,
// when every object exists.
//
// RegisterBrazilStreetScene registers "City19" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(BrazilStreet, BuildBrazilStreet, AttachBrazilKitchen, RegisterBrazilStreetScene);

}  // namespace brazilstreet
