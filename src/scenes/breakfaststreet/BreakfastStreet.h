#pragma once
// The breakfast street's scene "City8": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// breakfast kitchen, built from the layout data (BreakfastStreetLayout.h).
// The street's art comes with its content bundle (assetCity8); a picture the
// bundle does not hold, or every picture while the bundle is not loaded, is
// the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plate places "Plate1".."Plate4" under "Plates" (slab 0-3), each a
//     PlateDetails with its own sprite; child 0 the plate "Item"
//     (ProductManager, sprite) whose children "E", "Ft", "Tt", "B", "Ss",
//     "Bn" carry the ingredients 51 to 56; child 1 the place's lock;
//   the plate stack "PlateChunk_<L>", the raw items
//     "Ingredient_Egg_Raw_<L>", "Ingredient_Bacon_Raw_<L>",
//     "Ingredient_Sausage_Raw_<L>" and the sides "Tomatoes_<L>", "Toast_<L>",
//     "Beans_<L>" for each upgrade level L 0 to 3 (IngredientDetails; each
//     stock's pieces by level);
//   the twelve pans "Pan0".."Pan11" under "FryingPans" (0-3 eggs, 4-7 bacon,
//     8-11 sausages), each a FryingPanDetails whose child 0 is the item on
//     it ("Egg", "Bacon", "Sausage"; the pans name it "Eggs", "Bacon",
//     "Sausage" once cooked and "Egg_Burnt", "Bacon_Burnt", "Sausage_Burnt"
//     once burnt); the "AutoCooker" with its three pans, each holding its
//     item as child 0 (the cooker is the item's grandparent);
//   the hot plate "FoodWarmer" with its places "Storage1".."Storage4" (the
//     kitchen sizes what it keeps by the place's digit), each holding the
//     kept item "Cooked Ingredients" (child 0, timed by its StorageTimer)
//     and its glow (child 1);
//   orange juice: dispensers two levels below "BeverageManager" (the glass
//     is named after its picture until it is ready, "Main Beverage"), each
//     machine with its "Shadow";
//   pancakes: the pot "StewPot" with the raw pancakes "Appetizer_Raw" (one
//     per product level) and the pancake plates "PancakePlate0".."2"
//     (child 0 the cover, child 1 the pancake "AppetizerPiece<i>");
//   danish pastry: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "DanishPastryRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachBreakfastKitchen is the one place the kitchen
// (BreakfastKitchenManager) is put on the scene and handed the record's
// lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/breakfaststreet/BreakfastStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace breakfaststreet {

TARVELLO_STREET_ROW(breakfaststreet);

using Options = street::BuildOptions<BreakfastStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct BreakfastStreet : street::KitchenRecord<BreakfastStreetLayout>, street::PlatePlaces, street::PanKitchen {
  // --- The kitchen's object and its stations
  // kitchenObject: "BreakfastKitchenManager", where the kitchen's component
  // goes.
  // The plate stack by level, and each stock's pieces by level (its source
  // of that level among them).
  LevelObjects plateChunk, eggChunk, baconChunk, sausageChunk, friedTomatoesChunk, toastChunk, bakedbeanChunk;
  // The sides' sources by level: what a touch copies.
  std::vector<engine::GameObject*> tomatoesFry, toast, bakedBeans;
  // ingredientCookable (street::PanKitchen) holds the raw items: eggs, bacon,
  // sausages by level, in that order.
  std::vector<engine::GameObject*> juiceGlasses;
  // appetizerRaw (the kitchen record's): the raw pancakes by product level
  // appetizerPlates (the kitchen record's): the pancake plates
  std::vector<engine::GameObject*> pancakePieces;  // each plate's pancake
  PotatoWedgesManager* pancakePot = nullptr;
  std::vector<engine::GameObject*> danishPastryPieces;
  engine::BoxCollider* danishPastryTray = nullptr;
  // refillSpecialItem (the kitchen record's): "DanishPastryRefillButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plate dishes,
  // 1 orange juice, 2 pancake, 3 danish pastry.
  // Per hot-plate place 1 to 4: the size of bacon or a sausage kept there,
  // and of an egg.
  std::vector<engine::Vector2> storageItemScale, storageItemTargetScale;

  // --- The kitchen's sprite tables, by upgrade level; each picture keeps
  // the name the level's binding finds it by again
  std::vector<engine::SpritePtr> plateSprites, breakfastEggSprites, friedTomatoeskSprites, toastSprites, baconSprites,
      sausageSprites, bakedBeansSprites;
  std::vector<engine::SpritePtr> orangeJuiceDeliverySprite, pancakeDelivarySprite, danishPastryDeliverySprite;
  std::vector<engine::SpritePtr> foodWarmerSprites;  // by places in use, 1 to 4
  std::vector<engine::SpritePtr> fryingPanSprites;   // twelve: [kind * 4 + level]
  engine::SpritePtr shadowGlassSprites;              // the juice glass's shadow in a callout
  engine::SpritePtr storageEggSprites;               // an egg lying on the hot plate
  // What an egg, bacon and a sausage show in a pan as they cook, are done
  // and burn, by level.
  std::vector<FryingPanIngredientsCombinations> fryingPanEggCombination, fryingPanBaconCombination,
      fryingPanSausageCombination;
};

// BuildBreakfastStreet builds the street's scene with `options`.
//
// AttachBreakfastKitchen puts the breakfast kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by
// BuildBreakfastStreet, when every object exists.
//
// RegisterBreakfastStreetScene registers "City8" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(BreakfastStreet, BuildBreakfastStreet, AttachBreakfastKitchen,
                             RegisterBreakfastStreetScene);

}  // namespace breakfaststreet
