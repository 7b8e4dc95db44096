#pragma once
// The bakery street's scene "City4": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// bakery kitchen, built from the layout data (BakeryStreetLayout.h). The
// street's art comes with its content bundle (assetCity4); a picture the
// bundle does not hold, or every picture while the bundle is not loaded, is
// the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   worktops "Plate1".."Plate6" under "Plates" (slab 0-5: 0-2 take square
//     bases, 3-5 round ones), each a PlateDetails with its own sprite; child
//     0 the cake "Item" (ProductManager, sprite) whose children are the cake
//     holders "SquareCakeBase" and "RoundCakeBase" (IngredientDetails 20,
//     21), each holding the toppings "ButterCream", "Glaze", "Raspberry",
//     "Orange", "Gems", "Cherry" (22 to 27) and, seventh, the baked mark
//     "Baked"; child 1 the worktop's lock, child 2 its ready sparkle, child 3
//     its particle;
//   the bases "Ingredient_CakeBaseSquare_<L>", "Ingredient_CakeBaseRound_<L>"
//     and the dressings "ButterCream_<L>", "Glaze_<L>", "Raspberry_<L>",
//     "Orange_<L>", "Cherry_<L>", "Gems_<L>" for each upgrade level L 0 to 3
//     (IngredientDetails; each bowl's pieces by level, piece 2 of butter
//     cream and glaze the knife);
//   oven slots "Slot0".."Slot3" under "BakeryOven", each a PizzaOven whose
//     child 0 is its "Item" (ProductManager, the cake holders as on a
//     worktop), then "Locked", "CloseDoor", "OpenDoor", and the lights
//     "OvenLightRed<i>", "OvenLightGreen<i>";
//   hot chocolate: dispensers two levels below "BeverageManager" (the cup is
//     named after its picture until it is ready, "Main Beverage"), each
//     machine with its "Shadow";
//   waffles: the maker "Appetizer_Raw" (one per product level) and the
//     waffle plates "WafflePlate0".."3" (child 0 the lock, child 1 the waffle
//     "AppetizerPiece<i>");
//   donuts: pieces "SpecialItem2" on the tray "Donut Parent" (SpecialItem2),
//     the refill button "RefillDonutButton";
//   the "DustBin" with "open" and "close"; the table "Platform"; counter
//     places "C1".."C4" with their "Coin_Gold"; customers "Customer1" on.
//
// AttachBakeryKitchen is the one place the kitchen (BakeryKitchenManager) is
// put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/bakerystreet/BakeryStreetLayout.h"
#include "scenes/street/StreetScene.h"

class PizzaOven;

namespace bakerystreet {

TARVELLO_STREET_ROW(bakerystreet);

struct Options {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(BakeryStreetLayout::kResource);
  // The screen host with the level screen and its screens. Off: the kitchen's
  // stations and the customers only.
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host.
  bool withTutorial = true;
  // Customer characters in the pool, named "Customer1" on.
  int customerCharacters = 8;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct BakeryStreet : street::KitchenRecord<BakeryStreetLayout>, street::PlatePlaces {
  // --- The kitchen's object and its stations
  // kitchenObject: "BakeryKitchenManager", where the kitchen's component goes.
  engine::GameObject* platform = nullptr;  // "Platform", the worktops' table
  std::vector<engine::GameObject*> plateParticleObject;
  std::vector<engine::ParticleSystem*> pastaReadyParticleObject;
  std::vector<engine::Transform*> pizzaOven;  // the oven slots
  std::vector<PizzaOven*> ovenSlots;
  std::vector<engine::GameObject*> ovenRedLight, ovenGreenLight;
  std::vector<engine::GameObject*> squareCakeBase, roundCakeBase;
  std::vector<engine::GameObject*> butterCream, glaze, strawberry, pineapple, cherry, kiwi;
  // Each dressing bowl's pieces by level (each level's `obj`).
  std::vector<std::vector<engine::GameObject*>> butterCreamChunk, glazeChunk, strawberryChunk, pineappleChunk,
      cherryChunk, kiwiChunk;
  // appetizerRaw (the kitchen record's): the waffle maker by product level
  // appetizerPlates (the kitchen record's): the waffle plates
  std::vector<engine::GameObject*> wafflePieces;  // each plate's waffle
  PotatoWedgesManager* waffleMaker = nullptr;
  std::vector<engine::GameObject*> hotChocolateCups;
  std::vector<engine::GameObject*> donutPieces;
  // A held donut's picture by the donut's level (the street's art table).
  std::vector<engine::SpritePtr> donutDeliverySprite;
  engine::BoxCollider* donutTray = nullptr;
  engine::GameObject* refillSpecialItem2 = nullptr;  // "RefillDonutButton"
  // deliveryItemOrignalScale, the order callouts' rest scales by element (0
  // square cakes, 1 hot chocolate, 2 waffle, 3 donut, 5 round cakes).
};

// BuildBakeryStreet builds the street's scene with `options`.
//
// AttachBakeryKitchen puts the bakery kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildBakeryStreet,
// when every object exists.
//
// RegisterBakeryStreetScene registers "City4" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(BakeryStreet, BuildBakeryStreet, AttachBakeryKitchen, RegisterBakeryStreetScene);

}  // namespace bakerystreet
