#pragma once
// The space street's scene "City15": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// space-street kitchen, built from the layout data (SpaceStreetLayout.h).
// Its art comes with the street's content bundle (assetCity15) once the city
// map's fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// pans, the auto-cooker, the stew pot and the dispensers, which decide by
// the name of what a touch or a release hits:
//   plate places "Plate1".."Plate4" under "Plates" (slab 0-3), each a
//     PlateDetails with its own sprite; child 0 the plate "Item"
//     (ProductManager, sprite) whose children "Ss", "Gsc", "Ab", "Rs", "Sal",
//     "Wr" carry the ingredients 108 to 113; child 1 the place's lock;
//   the plate stack "PlateChunk_<L>", the raw trays
//     "Ingredient_StarSteak_Raw_<L>", "Ingredient_GrilledSpaceCrab_Raw_<L>",
//     "Ingredient_AstroBurrito_Raw_<L>" and the toppings "RanceSauce_<L>",
//     "SpaceSalad_<L>", "WhiteRiceWithChopStick_<L>" for each upgrade level
//     L 0 to 3 (IngredientDetails; each station's pieces by level);
//   the twelve pans "Pan0".."Pan11" under "FryingPans" (0-3 star steak, 4-7
//     grilled space crab, 8-11 astro burrito), each a FryingPanDetails whose
//     child 0 is the dish on it ("StarSteak", "GrilledSpaceCrab",
//     "AstroBurrito"); the "AutoCooker" with its three pans, each holding its
//     dish as child 0 (the cooker is the dish's grandparent);
//   the food warmer "FoodWarmer" with its places "Storage0".."Storage3",
//     each holding the kept dish "Cooked Ingredients" (child 0) and its glow
//     (child 1);
//   neutron zing: dispensers two levels below "BeverageManager" (the cup is
//     named after its picture until it is ready, "Main Beverage"), child 2 of
//     each machine its ready effect, and its "Shadow";
//   space kabab: the pot "StewPot" with the raw kabab "Appetizer_Raw" (one
//     per product level) and the kabab plates "KababPlate0".."2" (child 0 the
//     lock, child 1 the portion "AppetizerPiece<i>");
//   tessaract churros: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, the tray takes the touch), the refill button
//     "TessaractChurrosRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachSpaceStreetKitchen is the one place the kitchen
// (SpaceStreetKitchenManager) is put on the scene and handed the record's
// lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/spacestreet/SpaceStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace spacestreet {

TARVELLO_STREET_ROW(spacestreet);

using Options = street::BuildOptions<SpaceStreetLayout>;

using street::LevelObjects;
using Names = std::vector<std::string>;

// A picture table by level with the names the level's binding finds it by.
struct PictureTable {
  std::vector<engine::SpritePtr> sprites;
  Names names;
};

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct SpaceStreet : street::KitchenRecord<SpaceStreetLayout>, street::PlatePlaces, street::PanKitchen {
  // --- The kitchen's object and its stations
  // kitchenObject: "SpaceStreetKitchenManager", where the kitchen's component
  // goes.
  // The plate stack by level (each level's `obj`; the kitchen's
  // spacePlateChunk), and each station's pieces by level.
  LevelObjects plateChunk, starSteakChunk, GrilledSpaceCrabChunk, astroBurritoChunk, ranceSauceChunk, spaceSaladChunk,
      whiteRiceChunk;
  // The toppings' sources by level.
  std::vector<engine::GameObject*> ranceSauce, spaceSalad, whiteRiceWithChopstick;
  // ingredientCookable (street::PanKitchen) holds the raw trays: star steak,
  // grilled space crab, astro burrito by level, in that order.
  std::vector<engine::GameObject*> neutronZingCups;
  // appetizerRaw (the kitchen record's): the raw kabab by product level
  // appetizerPlates (the kitchen record's): the kabab plates
  std::vector<engine::GameObject*> kababPieces;  // each plate's portion
  PotatoWedgesManager* kababPot = nullptr;
  std::vector<engine::GameObject*> churrosPieces;
  engine::BoxCollider* tessaractChurrosTray = nullptr;
  // refillSpecialItem (the kitchen record's): "TessaractChurrosRefillButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plate dishes,
  // 1 neutron zing, 2 space kabab, 3 tessaract churros.

  // --- The kitchen's sprite tables (by upgrade level unless said) with
  // their names
  PictureTable plate_R, plate_M, plate_L, spacePlateSprites;
  PictureTable starSteakSprites, GrilledSpaceCrabSprites, astroBurritoSprites, ranceSauceSprites, spaceSaladSprites,
      whiteRiceWithChopStickSprites;
  PictureTable neutronZingDeliverySprite, spaceKababDelivarySprite, tessaractChurrosDeliverySprite;
  PictureTable foodWarmerSprites;  // by places in use, 1 to 4
  PictureTable fryingPanSprites;   // twelve: [kind * 4 + level]
  engine::SpritePtr shadowGlassSprites, churrosShadowSprites;
  std::string shadowGlassSpritesName, churrosShadowSpritesName;
  // What a grilled dish shows on a pan as it cooks, is done and burns, by
  // level.
  std::vector<FryingPanIngredientsCombinations> fryingPanStarSteakCombination, fryingPanGrilledSpaceCrabCombination,
      fryingPanAstroBurritoCombination;
};

// BuildSpaceStreet builds the street's scene with `options`.
//
// AttachSpaceStreetKitchen puts the space-street kitchen on `street.kitchenObject` and hands it the
// built stations, the customers and the screens. Called last by
// BuildSpaceStreet, when every object exists.
//
// RegisterSpaceStreetScene registers "City15" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(SpaceStreet, BuildSpaceStreet, AttachSpaceStreetKitchen, RegisterSpaceStreetScene);

}  // namespace spacestreet
