#pragma once
// The barbecue street's scene "City7": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// barbecue kitchen, built from the layout data (BBQStreetLayout.h). The
// street has no content bundle: its art ships with the game, and a picture
// it does not have is the labelled placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// which decides by the name of what a touch or a release hits:
//   plate places "plate1".."plate4" under "Plates" (slab, PlateDetails 0-3),
//     each with its own sprite; child 0 the plate "Item" (ProductManager,
//     sprite) holding "PorkChops" (41, its child 0 drawn under it),
//     "GrilledCorn" (44), "GrilledZucchini" (46) and "Bread" (48); child 1
//     the place's lock;
//   side trays "SideTray1", "SideTray2" under "SideTrays" (tray,
//     PlateDetails 4 and 5, a touch area each), child 0 the tray "Item"
//     holding "MashedPotato" (42), "HushPuppies" (43), "BakedBeans" (49),
//     "Bread" (48); child 1 the lock, child 2 "base" whose child 0 is drawn;
//   the plate stack "PorkChopsPlatesChunk" (mainPlate: each child one plate);
//   the grills "Grill0".."Grill3" under "Grills", each a FryingPanDetails
//     whose child 0 is the pork chop "PorkChops" (IngredientDetails 41,
//     touchable, hidden), and their locks "GrillLock0".."GrillLock3";
//   per upgrade level L 0 to 3 the raw pork chops "PorkChopsRaw_<L>", the
//     side supplies "MashedPotato_<L>", "HushPuppies_<L>", "BakedBeans_<L>"
//     (its child 0 with a child 0 of its own), "Bread_<L>",
//     "GrilledCorn_<L>", "GrilledZucchini_<L>" (IngredientDetails) and the
//     merchandise "CottonCandy_<L>", "Lollipop_<L>", "Mug_<L>", "Cap_<L>"
//     (ProductDetails), each shown with its level's decoration;
//   root beer: dispensers two levels below "BeverageManager" (the glass is
//     named after its picture until it is ready, "Main Beverage"), each
//     machine with its child 2 and its "Shadow";
//   macaroni and cheese: "MacNCheeseStation" (the cooker) with the oven
//     "Mac n cheese oven" and its slot objects "Greel_0".."Greel_2", the auto
//     oven "MacNCheeseAutoOven" and the places "MacNCheeseSlot0".."2"
//     (PlateDetails 6-8), each holding the plate "MacNCheesePlate" whose
//     child 0 is its root beer;
//   corn dogs: "CornDogPlate" (the cooker) with the fryer "Corn Dog Fryer",
//     its idle baskets "FryerIdle0".."2" and the places "CornDogSlot0".."2"
//     (PlateDetails 9-11), each holding the plate "CornDogPlate" whose child
//     0 is its grilled zucchini;
//   key lime pie: pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2), the refill button "RefillKeyLimePieButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//     their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachBBQKitchen is the one place the kitchen (BBQKitchenManager) is put on
// the scene and handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/bbqstreet/BBQStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace bbqstreet {

TARVELLO_STREET_ROW(bbqstreet);

using Options = street::BuildOptions<BBQStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct BBQStreet : street::KitchenRecord<BBQStreetLayout>, street::PlatePlaces {
  // kitchenObject: "BBQKitchenManager", where the kitchen's component goes.

  // --- Grills and plates
  std::vector<engine::Transform*> fryingPan;  // the grills
  std::vector<FryingPanDetails*> grillDetails;
  std::vector<engine::GameObject*> fryingPanLock;
  std::vector<engine::GameObject*> porkChopsRaw;  // the raw pork chops by level
  engine::GameObject* mainPlate = nullptr;        // "PorkChopsPlatesChunk"
  std::vector<engine::GameObject*> grilledCorn, grilledZuchhini, bread;

  // --- Side trays
  std::vector<engine::Transform*> tray;
  std::vector<ProductManager*> trayItems;  // each tray's "Item"
  std::vector<engine::GameObject*> trayLock;
  std::vector<engine::GameObject*> mashedPotato, hushPuppies, bakedBeans;

  // --- Decorations by level
  LevelObjects plateChunk, trayChunk, porkChopChunk, mashedPotatoChunk, hushPuppiesChunk, GrilledCornChunk,
      grilledZucchiniChunk, bakedBeansChunk, breadChunk, lollipopChunk, mugsChunk, cottonCandyChunk, capsChunk;

  // --- Root beer, oven and fryer
  std::vector<engine::GameObject*> rootBeerGlasses;
  engine::GameObject* macNCheeseOven = nullptr;
  engine::GameObject* macNCheeseAutoOven = nullptr;
  std::vector<engine::GameObject*> macCheesePlate;  // each place's "MacNCheesePlate"
  PotatoWedgesManager* MacNCheeseManager = nullptr;
  engine::GameObject* cornDogFryer = nullptr;
  std::vector<engine::GameObject*> cornDogFryerIdle;
  std::vector<engine::GameObject*> cornDogPlate;  // each place's "CornDogPlate"
  PotatoWedgesManager* cornDogManager = nullptr;

  // --- Key lime pie and merchandise
  std::vector<engine::GameObject*> keyLimePiePieces;
  engine::BoxCollider* KeyLimePieTray = nullptr;
  // refillSpecialItem (the kitchen record's): "RefillKeyLimePieButton"
  std::vector<engine::GameObject*> cottonCandy, lollipop, mugs, caps;

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 pork-chop
  // plates, 1 root beer, 2 mac and cheese, 3 key lime pie, 4 side trays, 5 corn
  // dogs, 6 lollipop, 7 mugs, 8 cotton candy, 9 caps.

  // --- The kitchen's sprite tables, by upgrade level
  std::vector<engine::SpritePtr> porkChopsSpritesRaw, porkChopsSpritesCooked, porkChopsSpritesBurnt;
  std::vector<engine::SpritePtr> plateSprites, plateLeftSprites, plateStackSprites;
  std::vector<engine::SpritePtr> grilledCornSprites, grilledZucchiniSprites, breadSprites;
  std::vector<engine::SpritePtr> traySprites, mashedPotatoSprites, hushPuppiesSprites, bakedBeansSprites;
  std::vector<engine::SpritePtr> rootBeerDeliverySprite, macNCheeseSprites, cornDogSprites,
      grilledZucchiniSpritesForCornDog;
  std::vector<engine::SpritePtr> keyLimePieDeliverySprite, cottonCandyDeliverySprite, lollipopDeliverySprite,
      mugDeliverySprite, capDeliverySprite;
};

// BuildBBQStreet builds the street's scene with `options`.
//
// AttachBBQKitchen puts the barbecue kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildBBQStreet,
// when every object exists.
//
// RegisterBBQStreetScene registers "City7" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(BBQStreet, BuildBBQStreet, AttachBBQKitchen, RegisterBBQStreetScene);

}  // namespace bbqstreet
