#pragma once
// The pizza street's scene "City2": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the pizza
// kitchen, built from the layout data (PizzaStreetLayout.h) with the labelled
// placeholder of each sprite name until the street's art exists.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plates "Plate1".."Plate4" under "Plates" (slab 0-3; the left-hand ones,
//     slab 1 and 3, have a "2" or a "4" in their names), each a PlateDetails
//     with its own sprite, child 0 the pizza "Item" (ProductManager, sprite),
//     whose children 0, 1, 2 are the round, square and triangle bases
//     (IngredientDetails 7, 8, 9), each holding the toppings "Cheese",
//     "Olives", "Pepperoni", "Jalapeno" (10 to 13); child 1 the plate's lock,
//     child 2 its ready sparkle, child 3 its particle;
//   the bases "Ingredient_PizzaBaseRound_<L>", "Ingredient_PizzaBaseSqaure_<L>",
//     "Ingredient_PizzaBaseTriangle_<L>" and the toppings "PizzaCheese_<L>",
//     "Olive_<L>", "Pepperoni_<L>", "Jalapeno_<L>" for each upgrade level L
//     0 to 3 (IngredientDetails; the topping bowls' pieces "Chunk<i>" under
//     each level's "<Topping>Chunks_<L>");
//   oven slots "Slot0".."Slot3" under "PizzaOven", each a PizzaOven whose
//     child 0 is its "Item" (ProductManager, the three bases as on a plate),
//     then "Locked", "CloseDoor", "OpenDoor", "OvenLight" and the scene hands
//     "Tapping_Hand" and "Tapping_Hand2";
//   iced tea: dispensers two levels below "BeverageManager" (the glass is
//     named after its picture until it is ready, "Main Beverage"), each glass
//     with the IcedTea marker, each machine with its IcedTeaDispencer record;
//   chicken wings: the fryer "Appetizer_Raw" (one per product level) with
//     the scene hand "Tapping_Hand" under the fryer's picture, and the wings
//     plates "ChickenWingsPlate0".."3" (child 0 the lock, child 1 the portion
//     "AppetizerPiece<i>");
//   truffles: pieces "SpecialItem2" on the tray "TruffleTray" (SpecialItem2),
//     the refill button "TruffleRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer8".
//
// AttachPizzaKitchen is the one place the kitchen (PizzaKitchenManager) is
// put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "scenes/pizzastreet/PizzaStreetLayout.h"
#include "scenes/street/StreetScene.h"

class PizzaOven;

namespace pizzastreet {

TARVELLO_STREET_ROW(pizzastreet);

struct Options {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(PizzaStreetLayout::kResource);
  // The screen host with the level screen and its screens. Off: the kitchen's
  // stations and the customers only.
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host.
  bool withTutorial = true;
  // Customer characters in the pool, "Customer1" to "Customer8": the kitchen
  // enlarges each of them by name.
  int customerCharacters = 8;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct PizzaStreet : street::KitchenRecord<PizzaStreetLayout>, street::PlatePlaces {
  // --- The kitchen's object and its stations
  // kitchenObject: "PizzaKitchenManager", where the kitchen's component goes.
  std::vector<engine::GameObject*> plateParticleObject;  // each plate's ready sparkle
  std::vector<engine::ParticleSystem*> pastaReadyParticleObject;
  std::vector<engine::Transform*> pizzaOven;  // the oven slots
  std::vector<PizzaOven*> ovenSlots;
  std::vector<engine::GameObject*> roundPizzaBase, suqarePizzaBase, trianglePizzaBase;
  std::vector<engine::GameObject*> pizzaCheese, pizzaOlive, pizzaPepperoni, pizzaJalapeno;
  // The topping bowls' pieces by level (each level's `obj`).
  std::vector<std::vector<engine::GameObject*>> pizzaCheeseChunk, pizzaOliveChunk, pizzaPepperoniChunk,
      pizzaJalapenoChunk;
  // appetizerRaw (the kitchen record's): the fryer by product level
  // appetizerPlates (the kitchen record's): the wings plates
  std::vector<engine::GameObject*> wingsPieces;  // each plate's portion
  PotatoWedgesManager* wingsFryer = nullptr;
  std::vector<engine::GameObject*> teaGlasses;
  std::vector<engine::GameObject*> trufflePieces;
  engine::GameObject* refillSpecialItem2 = nullptr;  // "TruffleRefillButton"
  // deliveryItemOrignalScale, the order callouts' rest scales by element (0
  // pizza, 1 iced tea, 2 chicken wings, 5 chocolate truffle).

  // --- The kitchen's sprite tables, by upgrade level
  PizzaPlateSprites plateSprites;  // raw layers
  PizzaOvenSprites ovenSprites;    // cooked and burnt layers
  // A baked square pizza put on a right-hand plate (slab 0 and 2).
  std::vector<engine::SpritePtr> squarePizzaBaseCookedSprites, squarePizzaCheeseCookedSprites;
  std::vector<engine::SpritePtr> coffeeDeliverySprite;      // a held iced tea
  std::vector<engine::SpritePtr> cheeseCakeDeliverySprite;  // a held truffle
  engine::SpritePtr redlightSprite, greenlightSprite;       // the oven lights
};

// BuildPizzaStreet builds the street's scene with `options`.
//
// AttachPizzaKitchen puts the pizza kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildPizzaStreet,
// when every object exists.
//
// RegisterPizzaStreetScene registers "City2" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(PizzaStreet, BuildPizzaStreet, AttachPizzaKitchen, RegisterPizzaStreetScene);

}  // namespace pizzastreet
