#pragma once
// The oriental street's scene "City6": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// oriental kitchen, built from the layout data (OrientalStreetLayout.h). The
// street's art comes with its content bundle (assetCity6); a picture the
// bundle does not hold, or every picture while the bundle is not loaded, is
// the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plate places "Plate1".."Plate4" under "Plates" (slab 0-3), each a
//     PlateDetails with its own sprite; child 0 the plate "Item"
//     (ProductManager, sprite) whose children "T", "F", "S", "B", "Sg", "N"
//     carry the ingredients 35 to 40; child 1 the place's lock;
//   the plate stock "PlateChunk_<L>", the raw proteins
//     "Ingredient_Tofu_Raw_<L>", "Ingredient_Fish_Raw_<L>",
//     "Ingredient_Steak_Raw_<L>" and the sides "BokChoy_<L>", "SoyGravy_<L>",
//     "Noodles_<L>" for each upgrade level L 0 to 3 (IngredientDetails; each
//     stock's pieces by level);
//   the twelve pans "Pan0".."Pan11" under "FryingPans" (0-3 tofu, 4-7 fish,
//     8-11 steak), each a FryingPanDetails whose child 0 is the protein on it
//     ("Tofu", "Fish", "Steak"); the "AutoCooker" with its three pans, each
//     holding its protein as child 0 (the cooker is the protein's
//     grandparent);
//   the food warmer "FoodWarmer" with its places "Storage0".."Storage3",
//     each holding the kept protein "Cooked Ingredients" (child 0) and its
//     glow (child 1);
//   green tea: dispensers two levels below "BeverageManager" (the glass is
//     named after its picture until it is ready, "Main Beverage"), each
//     machine (the teapot) with its "Shadow";
//   dumplings: the pot "StewPot" with the raw dumplings "Appetizer_Raw" (one
//     per product level) and the dumpling plates "DumplingPlate0".."3"
//     (child 0 the lock, child 1 the portion "AppetizerPiece<i>");
//   pudding: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2), the refill button "RefillPuddingButton";
//   the "DustBin" with "open", "close" and, child 2, the rim whose touch area
//     the refill popup switches off; counter places "C1".."C4" with their
//     "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachAsianKitchen is the one place the kitchen (AsianKitchenManager) is
// put on the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/orientalstreet/OrientalStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace orientalstreet {

TARVELLO_STREET_ROW(orientalstreet);

using Options = street::BuildOptions<OrientalStreetLayout>;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct OrientalStreet : street::KitchenRecord<OrientalStreetLayout>, street::PlatePlaces, street::PanKitchen {
  // --- The kitchen's object and its stations
  // kitchenObject: "AsianKitchenManager", where the kitchen's component goes.
  // The plate stock by level (each level's `obj`), and each stock's pieces
  // by level.
  std::vector<std::vector<engine::GameObject*>> plateChunk, tofuChunk, fishChunk, steakChunk, bokChoyChunk,
      soyGravyChunk, noodlesChunk;
  std::vector<engine::GameObject*> bokChoy, soyGravy, noodles;  // the side stocks by level
  // ingredientCookable (street::PanKitchen) holds the raw proteins: tofu, fish,
  // steak by level, in that order.
  std::vector<engine::GameObject*> teaPotObj;  // each dispenser's teapot
  std::vector<engine::GameObject*> greenTeaGlasses;
  // appetizerRaw (the kitchen record's): the raw dumplings by product level
  // appetizerPlates (the kitchen record's): the dumpling plates
  std::vector<engine::GameObject*> dumplingPieces;  // each plate's portion
  PotatoWedgesManager* dumplingPot = nullptr;
  std::vector<engine::GameObject*> puddingPieces;
  engine::BoxCollider* puddingTray = nullptr;
  // refillSpecialItem (the kitchen record's): "RefillPuddingButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 plate dishes,
  // 1 green tea, 2 dumplings, 3 pudding.

  // --- The kitchen's sprite tables, by upgrade level
  std::vector<engine::SpritePtr> plateSprites, tofuSprites, fishSprites, steakSprites, bokchoySprites, soygravySprites,
      noodlesSprites;
  std::vector<engine::SpritePtr> greenTeaDeliverySprite, dumplingDelivarySprite, puddingDeliverySprite;
  std::vector<engine::SpritePtr> teaPotSprites;
  std::vector<engine::SpritePtr> foodWarmerSprites;  // by places in use, 1 to 4
  std::vector<engine::SpritePtr> fryingPanSprites;   // twelve: [group * 4 + level]
  engine::SpritePtr shadow;                          // "PuddingShadow"
  // What a protein shows in a pan as it cooks, is done and burns, by level.
  std::vector<FryingPanIngredientsCombinations> fryingPanTofuCombination, fryingPanFishCombination,
      fryingPanSteakCombination;
};

// BuildOrientalStreet builds the street's scene with `options`.
//
// AttachAsianKitchen puts the oriental kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by
// BuildOrientalStreet, when every object exists.
//
// RegisterOrientalStreetScene registers "City6" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(OrientalStreet, BuildOrientalStreet, AttachAsianKitchen, RegisterOrientalStreetScene);

}  // namespace orientalstreet
