#pragma once
// The fish-and-chips street's scene "City12": the street's shared part
// (customers, counter, level screen and the screen host with its pause,
// settings and result screens; scenes/street/StreetScene.h) and every station
// of the fish-and-chips kitchen, built from the layout data
// (FishAndChipsStreetLayout.h). The street's art comes with its content
// bundle (assetCity12); a picture the bundle does not hold, or every picture
// while the bundle is not loaded, is the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plate places "Plate1".."Plate4" under "Plates" (slab 0-3), each a
//     PlateDetails with its own sprite; child 0 the plate "Item"
//     (ProductManager, sprite) whose children "Kp", "Cod", "Hcp", "Md",
//     "Mbns" carry the ingredients 85 to 89 (the cod's child 0 its shadow);
//     child 1 the place's lock;
//   the plate stack "PlateChunk_<L>" and the cod box "CodChunk_<L>" for each
//     upgrade level L 0 to 3;
//   the beer-batter bowls "BeerBatter<i>" under "BeerBatter", each with its
//     lock "BeerBatterLock<i>" and the raw cod "BeerBatter_Cod_Raw<i>" (a touch
//     on it fries it);
//   the four cod fryers "Pan0".."Pan3" under "FryingPans", each a
//     FryingPanDetails whose child 0 is the cod in it (the fryers name it
//     "CodCooked" once fried and "Cod_Burnt" once burnt);
//   the sauces: each level L's station "<Sauce>Station_<L>" (obj[0], its
//     picture) holding the piece a touch copies "Ketchup_<L>",
//     "Mustard_<L>", "MushyBeans_<L>" (obj[1]); the bottles' shadows one child
//     per level of "KetchupShadow" and "MustardShadow"; the mushy beans'
//     spoon "MushyBeansSpoon" and shadow "MushyBeansShadow";
//   the chips fryer "DeepFryer" (HandCutChipsFryer, its sprite and collider)
//     with the slots "ChipsSlot0".."2", each holding the portion
//     "HandCutChips_<i>" (IngredientDetails, touchable), and the paper cones
//     "ChipsPaper0".."2";
//   the crumpet pan "CrumpetPan" (CrumpetPanmaker) whose child "Crumpetpan"
//     takes the touch that starts it, with the raw batter by batch size and
//     the crumpets "Crumpet_0".."2" (ProductDetails);
//   the food warmer "FoodWarmer" with its places "Storage1".."Storage4"
//     (StorageDetails), each holding the kept cod "Cooked Ingredients"
//     (child 0) and its glow (child 1), and a body per number of places in
//     use "FoodWarmerBody1".."4";
//   cider: dispensers two levels below "BeverageManager" (the glass is named
//     after its picture until it is ready, "Main Beverage");
//   cherry tart: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "CherryTartRefillButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachFishAndChipsKitchen is the one place the kitchen
// (FishAndChipsKitchenManager) is put on the scene and handed the record's
// lists.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreetLayout.h"
#include "scenes/street/StreetScene.h"

class CrumpetPanmaker;
class HandCutChipsFryer;

namespace fishandchipsstreet {

TARVELLO_STREET_ROW(fishandchipsstreet);

using Options = street::BuildOptions<FishAndChipsStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct FishAndChipsStreet : street::KitchenRecord<FishAndChipsStreetLayout>, street::PlatePlaces {
  // --- The kitchen's object and its stations
  // kitchenObject: "FishAndChipsKitchenManager", where the kitchen's component
  // goes.
  LevelObjects plateChunk, codChunk;
  std::vector<engine::GameObject*> beerBatter, beerBatterlock, beerBatterCodRaw;
  std::vector<engine::Transform*> fryingPan;  // four
  std::vector<FryingPanDetails*> panDetails;
  engine::Transform* fryingPanParentObj = nullptr;
  LevelObjects ketchupChunk, mustardChunk, mushyBeansChunk;
  engine::GameObject* kechupChunkShadow = nullptr;
  engine::GameObject* mustardChunkShadow = nullptr;
  engine::GameObject* mushybeansOnBowlSpoon = nullptr;
  engine::GameObject* mushybeansShadow = nullptr;
  engine::GameObject* deepFryer = nullptr;
  HandCutChipsFryer* chipsFryer = nullptr;
  std::vector<engine::GameObject*> handCutChips;  // the fryer's slots
  std::vector<engine::GameObject*> handCutChipsTissue;
  engine::GameObject* crumpetPan = nullptr;
  CrumpetPanmaker* crumpetMaker = nullptr;
  std::vector<engine::GameObject*> crumpets;
  std::vector<engine::Transform*> storage;             // the food warmer's places
  std::vector<engine::GameObject*> foodWarmerSprites;  // its body for 1 to 4 places
  std::vector<engine::GameObject*> ciderGlasses;
  std::vector<engine::GameObject*> cherryTartPieces;
  engine::BoxCollider* cherryTratTray = nullptr;
  // refillSpecialItem (the kitchen record's): "CherryTartRefillButton"
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 cod dishes, 1
  // cider, 2 crumpet, 3 cherry tart.

  // --- The kitchen's sprite tables by upgrade level, drawn under the names
  // the kitchen's built-in tables bind them by again
  std::vector<engine::SpritePtr> fryingPanSprites, plateSprites, codCookedSprites, ketchupSprite, ketchupDeliverySprite,
      mustaredSprites, mustaredDeliverySprites, mushyBeansDeliverySprites, ciderDeliverySprites,
      cherryTratDeliverySprite;
  engine::SpritePtr crumpetShadow, ciderShadow, ciderShadowCallout, CodOnPlateShadow, cherryTartShadow;
  // The bowls' pictures by bowl level, and what the cod shows in a fryer as
  // it fries, is done and burns, by cod level.
  std::vector<Beerbatter> beerbatter;
  std::vector<FryingPanIngredientsCombinations> fryingPanCodCombination;
};

// BuildFishAndChipsStreet builds the street's scene with `options`.
//
// AttachFishAndChipsKitchen puts the fish-and-chips kitchen on `street.kitchenObject` and hands it the
// built stations, the customers and the screens. Called last by
// BuildFishAndChipsStreet, when every object exists.
//
// RegisterFishAndChipsStreetScene registers "City12" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(FishAndChipsStreet, BuildFishAndChipsStreet, AttachFishAndChipsKitchen,
                             RegisterFishAndChipsStreetScene);

}  // namespace fishandchipsstreet
