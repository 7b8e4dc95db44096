#pragma once
// The tex-mex street's scene "City3": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// tex-mex kitchen, built from the layout data (MaxiconStreetLayout.h). The
// street's art comes with its content bundle (assetCity3); a picture the
// bundle does not hold, or every picture while the bundle is not loaded, is
// the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plates "Plate1".."Plate4" under "Plates" (slab 0-3), each a PlateDetails
//     with its own sprite; child 0 the dish "Item" (ProductManager, sprite)
//     whose children "Q", "Cs", "Cc", "Sc", "S", "R" carry the ingredients
//     14 to 19; child 1 the plate's lock;
//   the plate stack "PlateChunk_<L>" (a new plate), the raw main items
//     "Ingredient_Quesadilla_Raw_<L>", "Ingredient_ChickenSteak_Raw_<L>",
//     "Ingredient_Chimichanga_Raw_<L>" and the toppings "SourCream_<L>",
//     "Salad_<L>", "Rice_<L>" for each upgrade level L 0 to 3
//     (IngredientDetails; each topping tray's pieces by level);
//   the twelve pans "Pan0".."Pan11" under "FryingPans" (0-3 quesadilla, 4-7
//     chicken steak, 8-11 chimichanga), each a FryingPanDetails whose child 0
//     is the item on it; the "AutoCooker" with its three tex-mex pans;
//   the food warmer "FoodWarmer" with its slots "Storage0".."Storage3", each
//     holding the stored item "Cooked Ingredients" (child 0) and its glow
//     (child 1);
//   strawberry smoothies: dispensers two levels below "BeverageManager" (the
//     glass is named after its picture until it is ready, "Main Beverage"),
//     each machine with its "Shadow";
//   corn: the pot "StewPot" with the raw corn "Appetizer_Raw" (one per
//     product level) and the corn plates "CornPlate0".."3" (child 0 the lock,
//     child 1 the portion "AppetizerPiece<i>");
//   churros: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2), the refill button "ChurrosRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachMaxiconKitchen is the one place the kitchen (MaxiconKitchenManager)
// is put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/maxiconstreet/MaxiconStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace maxiconstreet {

TARVELLO_STREET_ROW(maxiconstreet);

struct Options {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(MaxiconStreetLayout::kResource);
  // The screen host with the level screen and its screens. Off: the kitchen's
  // stations and the customers only.
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host.
  bool withTutorial = true;
  // Customer characters in the pool, "Customer1" to "Customer9": the kitchen
  // enlarges each of them by name.
  int customerCharacters = 9;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct MaxiconStreet : street::KitchenRecord<MaxiconStreetLayout>, street::PlatePlaces, street::PanKitchen {
  // --- The kitchen's object and its stations
  // kitchenObject: "MaxiconKitchenManager", where the kitchen's component goes.
  // The plate stack by level (each level's `obj`), and the tray pieces of
  // every ingredient by level.
  std::vector<std::vector<engine::GameObject*>> plateChunk, quesadillaChunk, chickenSteakChunk, chimichangaChunk,
      sourCreamChunk, saladChunk, riceChunk;
  std::vector<engine::GameObject*> sourCream, salad, rice;  // topping sources by level
  // ingredientCookable (street::PanKitchen) holds the raw main items:
  // quesadilla, chicken steak, chimichanga by level, in that order.
  // appetizerRaw (the kitchen record's): the raw corn by product level
  // appetizerPlates (the kitchen record's): the corn plates
  std::vector<engine::GameObject*> cornPieces;  // each plate's portion
  PotatoWedgesManager* cornPot = nullptr;
  std::vector<engine::GameObject*> smoothieGlasses;
  std::vector<engine::GameObject*> churrosPieces;
  engine::BoxCollider* churrosTray = nullptr;
  // refillSpecialItem (the kitchen record's): "ChurrosRefillButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 dish plates, 1
  // smoothie, 2 corn, 3 churros.

  // --- The kitchen's sprite tables, by upgrade level
  std::vector<engine::SpritePtr> plateSprites, quesadillaSprites, chickensteakSprites, chimichangaSprites,
      sourcreamSprites, saladSprites, riceSprites;
  std::vector<engine::SpritePtr> smoothieDeliverySprite, cornDelivarySprite, churrosDeliverySprite;
  std::vector<engine::SpritePtr> foodWarmerSprites;  // by slots in use, 1 to 4
  std::vector<engine::SpritePtr> fryingPanSprites;   // twelve: [group * 4 + level]
  engine::SpritePtr shadowGlassSprites, churrosShadowSprites;
  // The names the level screen binds the churros callouts and the two
  // shadows by, again at every level start.
  std::vector<std::string> churrosDeliverySpriteNames;
  std::string shadowGlassSpritesName, churrosShadowSpritesName;
  // What a main item shows on a pan as it cooks, is done and burns, by level.
  std::vector<FryingPanIngredientsCombinations> fryingPanQuesadillaCombination, fryingPanChickenSteakCombination,
      fryingPanChickenChimichangaCombination;
};

// BuildMaxiconStreet builds the street's scene with `options`.
//
// AttachMaxiconKitchen puts the tex-mex kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildMaxiconStreet,
// when every object exists.
//
// RegisterMaxiconStreetScene registers "City3" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(MaxiconStreet, BuildMaxiconStreet, AttachMaxiconKitchen, RegisterMaxiconStreetScene);

}  // namespace maxiconstreet
