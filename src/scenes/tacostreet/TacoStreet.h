#pragma once
// The taco street's scene "City17": the street's shared part (customers,
// counter, level screen and the screen host with its pause, settings and
// result screens; scenes/street/StreetScene.h) and every station of the taco
// kitchen, built from the layout data (TacoStreetLayout.h). Its art comes
// with the street's content bundle (assetCity17) once the city map's fetcher
// has brought it; a picture it does not have is the labelled placeholder of
// its name.
//
// The object names and the hierarchy are the interface with the kitchen, the
// taco makers (TacoCooking) and the chips maker, rice maker and empanada
// oven (PotatoWedgesManager), which decide by the name of what a touch or a
// release hits:
//   the plate places "Plates_1".."Plates_4" (PlateDetails 0 to 3) under
//     "Plates", each with its dish "Item" (ProductManager) holding
//     "HardShellTaco" (132), "BowlTaco" (133), "Guacamole" (125), "Salsa"
//     (127), "RefridBeans" (130), "MexicanRice" (128) and "Cheese" (126),
//     hidden, and its lock (child 1); the plate stack "PlateChunk" with its
//     two plates;
//   the hard-shell makers "HardShellTacoMaker_1".."3" (TacoCooking 0 to 2)
//     and the bowl makers "BowlTacoMaker_1".."3" (TacoCooking 4 to 6) under
//     "TacoMakers", each holding its lamps and looks by level, the raw,
//     cooking, cooked and burnt objects; a cooked or burnt taco ("Taco_Cooked",
//     "Taco_Burned", "BowlTaco_Cooked", "BowlTaco_Burned") is the first child
//     of the maker's cooked or burnt object, so the maker is its grandparent;
//     a hard-shell maker's body is its child "Taco_Fryer";
//   the auto-cooker "AutoCooker" (hidden until bought): child 0 its body,
//     child 1 the bowl lane, child 2 the hard-shell lane (TacoCooking 1 and 0),
//     each lane's taco its child 0 ("BowlTaco_Cooked", "Taco_Cooked"), so the
//     lane is its parent;
//   the plain tortilla "PlainTortilla_Chunk" (124) on "PlainTortillaStand";
//   the guacamole, salsa and refried beans bowls "Guacamole_Chunk",
//     "Salsa_Chunk", "RefriedBeans_Chunk" (the touch; child 0 the bowl's
//     look), each with its picker "Guacamole", "Salsa", "RefriedBeans"
//     (the copy a touch takes); the cheese bowls "Cheese_Chunk_<L>" by level,
//     child 0 the cheese "Cheese" (126) a touch takes;
//   the chips makers "TortillaChipsMaker_<L>" by level and the chips plates
//     "ChipsPlate_1".."3" (PlateDetails 6 to 8), each with "NachoItem"
//     (ProductManager, the touch) holding "Nacho" (131), "RefriedBeans",
//     "Guacamole" and "Salsa";
//   the rice makers "MexicanRiceMaker_<L>" by level, with "RedLight" and
//     "GreenLight" beside them, and the rice bowls "RiceBowl_1".."3" under
//     the rice station, each with 0 its rice and 1 "MexicanRice_Picker"
//     (128, the touch);
//   the empanada ovens "EmpanadaOven_<L>" by level, each with
//     "EmpanadaOven_Close" (child 0) and "EmpanadaOven_Open" (child 1), and
//     the empanadas "Empanada_Plate" (ProductDetails, child 0 the empanada)
//     under the oven's station;
//   the flan pieces "SpecialItem2" on the tray "SpecialItem Parent"
//     (SpecialItem2, which takes the touch), the refill button
//     "RefillFlanButton";
//   the play timer "GamePlayTimer" the makers count their ticks on;
//   the "DustBin" with "open" and "close"; counter places "C1".."C4" with
//   their "Coin_Gold"; customers "Customer1".."Customer9".
//
// AttachTacoKitchen is the one place the kitchen (TacoKitchenManager) is
// handed the record's lists.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "scenes/street/StreetScene.h"
#include "scenes/tacostreet/TacoStreetLayout.h"

namespace engine {
class Animator;
}
class GamePlayTimer;
class TacoCooking;

namespace tacostreet {

TARVELLO_STREET_ROW(tacostreet);
// The flan's upgrade levels, each with its own pictures.
inline constexpr int kFlanLevels = 3;

using Options = street::BuildOptions<TacoStreetLayout>;

// What was built. Lists are in the kitchen's index order; per-level lists
// have one entry per upgrade level 0 to 3. The field names are the kitchen's.
struct TacoStreet : street::KitchenRecord<TacoStreetLayout>, street::PlatePlaces {
  // kitchenObject: "TacoKitchenManager", where the kitchen's component goes.

  // --- Counter plates and the plate stack
  engine::GameObject* ingredient_Plate_Chunk = nullptr;

  // --- Taco makers and the auto-cooker
  engine::GameObject* tacoMaker_FryingPanParentObj = nullptr;
  std::vector<engine::GameObject*> appliance_HardShellTacoMaker;
  std::vector<engine::GameObject*> appliance_BowlTacoMaker;
  std::vector<TacoCooking*> makers;  // the hard-shell makers, then the bowl makers
  engine::GameObject* autoCooker = nullptr;
  std::vector<TacoCooking*> lanes;  // the hard-shell lane, then the bowl lane
  engine::Animator* autocookerAnimatorBowl = nullptr;
  engine::Animator* autocookerAnimatorHardShell = nullptr;

  // --- Tortilla chips
  std::vector<engine::GameObject*> appliance_ChipsMaker;    // by level
  std::vector<engine::GameObject*> chips_Appatizer_Plates;  // each with its "NachoItem"
  PotatoWedgesManager* chipsManager = nullptr;

  // --- Mexican rice
  std::vector<engine::GameObject*> appliance_MexicanaRiceMaker;  // by level
  std::vector<engine::GameObject*> mexicanaRice_Bowl;
  PotatoWedgesManager* mexicanRiceManager = nullptr;

  // --- Empanada
  std::vector<engine::GameObject*> appliance_EmpanadaOven;  // by level
  std::vector<engine::GameObject*> empanadaPlates;
  PotatoWedgesManager* empanadaManager = nullptr;

  // --- Tortilla and toppings
  engine::GameObject* ingredient_PlainTortilla_Chunk = nullptr;
  engine::GameObject* ingredient_Guacamole_Chunk = nullptr;
  engine::GameObject* ingredient_Guacamole_Picker = nullptr;
  std::vector<engine::GameObject*> ingredient_Cheese_Chunk;  // by level
  engine::GameObject* ingredient_Salsa_Chunk = nullptr;
  engine::GameObject* ingredient_Salsa_Picker = nullptr;
  engine::GameObject* ingredient_RefriedBeans_Chunk = nullptr;
  engine::GameObject* ingredient_Refriedbeans_Picker = nullptr;

  // --- Flan
  std::vector<engine::GameObject*> flanPieces;
  engine::BoxCollider* flanTray = nullptr;
  // refillSpecialItem (the kitchen record's): "RefillFlanButton"

  // Ticks the taco makers' cooking and burning, once a second of game time.
  GamePlayTimer* playTimer = nullptr;
  // deliveryItemOrignalScale, the order callouts' rest scales: 0 a taco plate,
  // 1 an empanada, 2 chips, 3 flan, 4 any other product.
};

// BuildTacoStreet builds the street's scene with `options`.
//
// AttachTacoKitchen puts the taco kitchen on `street.kitchenObject` and hands it the built
// stations, the customers and the screens. Called last by BuildTacoStreet,
// when every object exists.
//
// RegisterTacoStreetScene registers "City17" with the scene manager (building it with the default
// options) and the customer prefabs it places.
TARVELLO_STREET_DECLARATIONS(TacoStreet, BuildTacoStreet, AttachTacoKitchen, RegisterTacoStreetScene);

}  // namespace tacostreet
