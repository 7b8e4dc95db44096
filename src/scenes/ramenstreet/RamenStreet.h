#pragma once
// The ramen street's scene "City16": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the
// ramen kitchen, built from the layout data (RamenStreetLayout.h). Its art
// comes with the street's content bundle (assetCity16) once the city map's
// fetcher has brought it; a picture it does not have is the labelled
// placeholder of its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// noodle pans, the gyoza oven, the takoyaki fryer and the kombucha tea
// dispensers, which decide by the name of what a touch or a release hits:
//   the ramen bowls "Bowl1".."Bowl4" (PlateDetails 0 to 3) under "Bowls",
//     each with its contents "Item" (ProductManager; its own picture the
//     broth, switched off until poured) holding "BowlImage" (-1, shown),
//     "Noodles" (114), "Nori" (119), "BoiledEgg" (117) and "Katsu" (121),
//     hidden, and its lock (child 1);
//   the trays "TrayPlate1" and "TrayPlate2" (PlateDetails 4 and 5) under
//     "Trays", each with "Item" holding "Onigiri" (115), "EggRolls" (116),
//     "Katsu" (121) and "SoySauce" (122), its lock and its "base";
//   the noodle pans "Pan0".."Pan2" under "FryingPans" (FryingPanDetails),
//     each holding the noodles (child 0, renamed as they cook), and the raw
//     noodles "NoodlesRaw_<L>"; the "Broth Pot";
//   per upgrade level L the stocks "Onigiri_<L>", "EggRolls_<L>",
//     "BoiledEgg_<L>", "Nori_<L>", "Katsu_<L>", "SoySauce_<L>"
//     (IngredientDetails, touchable, hidden) and the merchandise
//     "KawaiiPlushies_<L>", "ChocolateSticks_<L>", "KitsuneMask_<L>",
//     "JapaneseFan_<L>" (ProductDetails);
//   the gyoza oven "Gyoza_Oven" (the touch; its station a PotatoWedgesManager)
//     with its pans by level, the automatic oven "GyozaAutoOven" and the
//     gyoza plates "Gyoza_Plate" (ProductManager, child 0 the tea cup) on
//     their places "GyozaSlot0".."2" (PlateDetails 6 to 8);
//   the takoyaki fryer "Takoyaki_Maker" (the touch; its station
//     "Takayoki_Plate", a PotatoWedgesManager) with its fryers and pans by
//     level, and the takoyaki plates "Takoyaki_Plate" (child 0 the nori) on
//     their places "TakoyakiSlot0".."2" (PlateDetails 9 to 11);
//   kombucha tea: dispensers two levels below "BeverageManager", each cup
//     "Main Beverage" until filled, each machine with its "Shadow";
//   the mochi pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "RefillMochiButton";
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachRamenKitchen is the one place the kitchen (RamenStreetKitchenManager)
// is handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scenes/ramenstreet/RamenStreetLayout.h"
#include "scenes/street/StreetScene.h"

namespace ramenstreet {

TARVELLO_STREET_ROW(ramenstreet);
// The mochi's upgrade levels, each with its picture on the tray.
inline constexpr int kMochiLevels = 3;

using Options = street::BuildOptions<RamenStreetLayout>;

using street::LevelObjects;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct RamenStreet : street::KitchenRecord<RamenStreetLayout> {
  // kitchenObject: "RamenStreetKitchenManager", where the kitchen's component
  // goes.

  // --- Noodle pans and the broth pot
  std::vector<engine::Transform*> fryingPan;
  std::vector<FryingPanDetails*> panDetails;
  std::vector<engine::GameObject*> fryingPanLock;
  LevelObjects ramenChunk;  // the raw noodles by level
  engine::GameObject* BrothPotSprite = nullptr;
  engine::GameObject* mainPlate = nullptr;  // its child 0 also shows the pot

  // --- Bowls and trays
  std::vector<engine::Transform*> slab;    // the bowl places
  std::vector<ProductManager*> bowlItems;  // each bowl's "Item"
  std::vector<engine::GameObject*> slabLock;
  std::vector<engine::Transform*> tray;
  std::vector<ProductManager*> trayItems;  // each tray's "Item"
  std::vector<engine::GameObject*> trayLock;
  LevelObjects platesChunk;  // the serving plates by trays in use, 1 and 2

  // --- Side dishes and toppings: the touchable stock and its pictures, by level
  std::vector<engine::GameObject*> onigiriPicker, eggRollsPicker, boiledEggPicker, noriPicker, katsuPicker,
      soySaucePicker;
  LevelObjects onigiriChunk, eggRollsChunk, boiledEggChunk, noriChunk, katsuChunk, soySauceChunk;

  // --- Merchandise
  std::vector<engine::GameObject*> kawaiiPlushiesPicker, chocolateSticksPicker, kitsuneMaskPicker, japaneseFanPicker;
  LevelObjects kawaiiPlushiesChunk, chocolateSticksChunk, kitsuneMaskChunk, japaneseFanChunk;

  // --- Gyoza oven
  engine::GameObject* gyozaOven = nullptr;
  engine::GameObject* gyozaAutoOven = nullptr;
  std::vector<engine::GameObject*> gyozaPan;    // by oven level
  std::vector<engine::GameObject*> gyozaPlate;  // each place's "Gyoza_Plate"
  PotatoWedgesManager* gyozaManager = nullptr;
  engine::GameObject* GyozaAutoCookerFryParticle = nullptr;

  // --- Takoyaki fryer
  engine::GameObject* takoyakiFryer = nullptr;
  std::vector<engine::GameObject*> takoyakiMakerObject;  // by fryer level
  std::vector<engine::GameObject*> takoyakiPan;          // by fryer level
  std::vector<engine::GameObject*> takoyakiPlate;        // each place's "Takoyaki_Plate"
  PotatoWedgesManager* takoyakiManager = nullptr;

  // --- Kombucha tea
  std::vector<engine::GameObject*> kombuchaTeaGlasses;

  // --- Mochi
  std::vector<engine::GameObject*> mochiPieces;
  engine::BoxCollider* mochiTray = nullptr;
  // refillSpecialItem (the kitchen record's): "RefillMochiButton"

  // deliveryItemOrignalScale, the order callouts' rest scales: 0 ramen bowl, 1
  // kombucha tea, 2 gyoza plate, 3 mochi, 4 tray dish, 5 takoyaki plate, 6
  // chocolate sticks, 7 kitsune mask, 8 kawaii plushies, 9 japanese fan.
};

// BuildRamenStreet builds the street's scene with `options`.
//
// AttachRamenKitchen puts the ramen kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildRamenStreet,
// when every object exists.
//
// RegisterRamenStreetScene registers "City16" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(RamenStreet, BuildRamenStreet, AttachRamenKitchen, RegisterRamenStreetScene);

}  // namespace ramenstreet
