#pragma once
// The tapas street's scene "City14": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// tapas kitchen, built from the layout data (TapasStreetLayout.h). Its art
// comes with the street's content bundle (assetCity14) once the city map's
// fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// the pans, the croquette fryer and the Fresca dispensers, which decide by
// the name of what a touch or a release hits:
//   the serving slabs "Plate1".."Plate4" under "Plates" (slab 0-3), each a
//     PlateDetails (ID 0-3) with its own sprite; child 0 the plate "Item"
//     (ProductManager) whose children "Calamari", "PatatasBravas",
//     "MarinatedOlive", "LemonSlice", "Chorizo", "PadronPepper" and
//     "ChilliAioli" carry the ingredients 99 to 105; child 1 the lock;
//   the plate stack "PlateChunk_<L>", the raw ingredients
//     "Ingredient_Calamari_Raw_<L>", "Ingredient_PatatasBravas_Raw_<L>",
//     "Ingredient_Chorizo_Raw_<L>", "Ingredient_PadronPepper_Raw_<L>" and the
//     toppings "LemonSlice_<L>", "MarinatedOlive_<L>", "ChilliAioli_<L>",
//     "BechamelSauce_<L>" for each upgrade level L 0 to 3 (IngredientDetails;
//     each stock's pieces by level);
//   the twelve pans "Pan0".."Pan11" under "FryingPans" (0-2 calamari, 3-5
//     patatas bravas, 6-8 chorizo, 9-11 padron peppers), each a
//     FryingPanDetails whose child 0 is the item on it ("Calamari",
//     "PatatasBravas", "Chorizo", "PadronPepper");
//   the food warmer "FoodWarmer" with its places "Storage0".."Storage3",
//     each holding the kept item "Cooked Ingredients" (child 0) and its glow
//     (child 1);
//   the croquette fryer "CroquetteFryer" (PotatoWedgesManager) whose fryer
//     "Appetizer_Raw" takes the touch that starts it, and the croquette
//     places "CroquetteSlot0".."2" (PlateDetails 6-8), each holding the
//     croquettes "Appetizer" (ProductManager; child 0 the "BechamelSauce")
//     and, child 1, the overlay of a place not in use; the auto-fryer
//     "CroquetteAutoFryer" (hidden until bought);
//   the Frescas: four managers "CucumberFrescaManager" ..
//     "WatermelonFrescaManager" (BeverageManager), each with one machine as
//     child 0 (the dispenser's body) holding the cup, named after its
//     picture until it is ready ("Main Beverage"), and its "Shadow";
//   the tres leches cake: pieces "SpecialItem2" on the tray "SpecialItem
//     Parent" (SpecialItem2, which takes the touch), the refill button
//     "TresLechesCakeRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachTapasKitchen is the one place the kitchen (TapasKitchenManager) is
// put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/street/StreetScene.h"
#include "scenes/tapasstreet/TapasStreetLayout.h"

namespace tapasstreet {

TARVELLO_STREET_ROW(tapasstreet);

using Options = street::BuildOptions<TapasStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct TapasStreet : street::KitchenRecord<TapasStreetLayout>, street::PlatePlaces {
  // kitchenObject: "TapasKitchenManager", where the kitchen's component goes.

  // --- Serving slabs and the plate stack
  LevelObjects plateChunk;

  // --- Pans and the raw boxes beside them
  engine::Transform* fryingPanParentObj = nullptr;  // "FryingPans"
  std::vector<engine::Transform*> fryingPan;        // twelve
  std::vector<FryingPanDetails*> panDetails;
  LevelObjects calamariChunk, patatasBravasChunk, chorizoChunk, padronPepperChunk;

  // --- Toppings: the bowls by level and their stock by level
  std::vector<engine::GameObject*> lemonSlice, marinatedOlive, chilliAioli, bechamelSauce;
  LevelObjects lemonSliceChunk, marinatedOliveChunk, chilliAioliChunk, bechamelSauceChunk;

  // --- Croquettes
  PotatoWedgesManager* croquetteFyerManager = nullptr;
  engine::GameObject* croquetteFryer = nullptr;      // "Appetizer_Raw", the touch
  engine::GameObject* croquetteAutoFryer = nullptr;  // hidden until bought
  // appetizerRaw (the kitchen record's): entry 0: the fryer's touch
  // appetizerPlates (the kitchen record's): "CroquetteSlot0".."2"
  std::vector<engine::GameObject*> croquettes;  // each place's "Appetizer"

  // --- Food warmer
  std::vector<engine::Transform*> storage;
  engine::SpriteRenderer* foodWarmerSpriteRendrer = nullptr;

  // --- Frescas: cucumber, pineapple, tamarind, watermelon
  std::vector<BeverageManager*> frescas;
  std::vector<engine::GameObject*> frescaCups;

  // --- Tres leches cake
  std::vector<engine::GameObject*> cakePieces;
  engine::BoxCollider* tresLechesCakeTray = nullptr;
  // refillSpecialItem (the kitchen record's): "TresLechesCakeRefillButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plates of
  // calamari or chorizo, 1 Frescas, 2 croquettes, 3 the cake.

  // What each pan group's item shows in a pan as it cooks, is done and
  // burns, by level: calamari, patatas bravas, chorizo, padron peppers.
  std::vector<FryingPanIngredientsCombinations> fryingPanCalamariCombination, fryingPanPatatasBravasCombination,
      fryingPanChickenChorizoCombination, fryingPanPadronPepperCombination;
};

// BuildTapasStreet builds the street's scene with `options`.
//
// AttachTapasKitchen puts the tapas kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildTapasStreet,
// when every object exists.
//
// RegisterTapasStreetScene registers "City14" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(TapasStreet, BuildTapasStreet, AttachTapasKitchen, RegisterTapasStreetScene);

}  // namespace tapasstreet
