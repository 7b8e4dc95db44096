#pragma once
// The festival truck's scene "RVF1": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// truck's kitchen, built from the layout data (FestivalStreetLayout.h). The
// truck has no content bundle yet: every picture is the labelled placeholder
// of its name.
//
// The object names and the hierarchy are the interface with the kitchen,
// the pans, the fryers and the taps, which decide by the name of what a
// touch or a release hits:
//   main-dish plates "MainDishPlate_1".."_4" under "MainDishPlates" (slab,
//     PlateDetails 0 to 3); child 0 the plate "Item" (ProductManager, hidden
//     until a plate is laid from the stack) whose children "MainDish",
//     "AddOnDish_1", "AddOnDish_0", "AddOnDish_2" carry the ingredients 0
//     (oxtail), 3, 4, 5; child 1 the place's lock;
//   bowls "SideDishPlate_1".."_3" under "Bowls" (PlateDetails 4 to 6), their
//     "Item" holding "MannishWater", "Callaloo", "Rice", "FishTea" (1, 2, 5,
//     6); the plate stack "PlateChunk";
//   the pans "Pan0".."Pan3" under "FryingPans" (FryingPanDetails, locked
//     until the kitchen puts them in use), child 0 the oxtail, child 1 the
//     No-Burn icon; lids "PanLid1".."3" over pans 1 to 3; the oxtail tray
//     "MainDishRaw_<phase>";
//   trays per phase "<word>Tray_<phase>" holding the pickers
//     "SideDishPicker_0_<phase>" (fish tea), "_1_" (callaloo), "_2_"
//     (mannish water), "AddOnDishPicker_0_<phase>" (jerk sauce), "_1_"
//     (butter beans), "_2_" (rice) and the sweets "MerchandisePicker_0_"
//     (cherimoya), "_1_" (candy sticks), "_2_" (gummy fish), "_3_" (ackee);
//   the jerk-fish roaster "Appliance_2" and the barbie fryer "Appliance_1"
//     (PotatoWedgesManager), each with its plate slots holding the portion
//     "AppetizerPlate_1_<i>" / "AppetizerPlate_0_<i>" (ProductManager,
//     hidden until cooked) and its topping (the sorrel, the jerk sauce);
//   the sorrel taps two levels below "BeverageManager" (the glass is named
//     after its picture until it is ready, "Main Beverage");
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1"...
//
// AttachFestivalKitchen is the one place the kitchen
// (RVFCaribbeanKitchenManager) is put on the scene and handed the lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/festivalstreet/FestivalStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace festivalstreet {

inline constexpr const char* kSceneName = "RVF1";
inline constexpr int kStreet = 24;

using Options = street::BuildOptions<FestivalStreetLayout>;

// What was built. Lists are in the kitchen's index order; the tray lists
// have one entry per festival phase 0 to 3. The field names are the kitchen's.
struct FestivalStreet : street::KitchenRecord<FestivalStreetLayout>, street::PlatePlaces {
  engine::GameObject* plateChunkObj = nullptr;
  std::vector<engine::GameObject*> sideTray, sideTrayLock;
  std::vector<engine::GameObject*> fryingPan, topLid;
  engine::GameObject* roastFish = nullptr;
  engine::GameObject* barbieFry = nullptr;
  std::vector<engine::GameObject*> jerkFishPlates, barbiePlates;
  std::vector<engine::SpriteRenderer*> juicerTapSpriteRenderer;
  std::vector<engine::GameObject*> oxtailChunk, mannishWaterChunk, callalooChunk, fishTeaChunk, jerkSauceChunk,
      riceChunk, butterBeanChunk, gummyFishChunk, AckeeChunk, candyStickChunk, cherimoyaChunk;
  // No special item: the refill button (refillSpecialItem, the kitchen
  // record's) stays none.
};

// BuildFestivalStreet builds the street's scene with `options`.
//
// AttachFestivalKitchen puts the truck's kitchen on `street.kitchenObject`, draws its picture
// tables and hands it the built stations, the customers and the screens.
// Called last by BuildFestivalStreet, when every object exists.
//
// RegisterFestivalStreetScene registers "RVF1" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(FestivalStreet, BuildFestivalStreet, AttachFestivalKitchen, RegisterFestivalStreetScene);

// Puts the jukebox button on the level's HUD. Called by BuildFestivalStreet.
void AddJukeBoxButton(FestivalStreet& street);

}  // namespace festivalstreet
