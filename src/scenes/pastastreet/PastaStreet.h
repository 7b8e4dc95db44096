#pragma once
// The pasta street's scene "City1": the first street's kitchen with every
// station the pasta kitchen, its appliances and trays expect, the street's
// customers, the level screen over it and the screen host, wired field by
// field as the scene editor would.
//
// BuildPastaStreet builds it in the scene being built (or the active scene)
// and returns a plain record of pointers, valid while the objects live; the
// components keep what they need as Ref. Where the stations stand comes from
// the layout data (PastaStreetLayout.h). Art is the labelled placeholder of
// each sprite name until the street's art exists; every station, item, cooking
// state and upgrade level has a name of its own, so each reads at a glance.
//
// The object names and the hierarchy are part of the interface with the
// kitchen (the ranges are listed in PastaStreetKitchen.cpp, the scene tests
// check them):
//   plates "Plate0".."Plate4" (0-2 red pasta, 3-4 white pasta), each with the
//     dish "Item" as child 0 (ProductManager; dish layers with
//     IngredientDetails), the lock sign, the ready glow and the pour effect;
//   pans "Pan0".."Pan5" (0-3 red sauce, 4-5 white sauce) under "FryingPans",
//     child 0 the pan's content with its "RedSauce" or "WhiteSauce" layer;
//   trays "Ingredient0_<L>", "Ingredient1_Raw<L>", "Ingredient4_<L>",
//     "Ingredient5_Raw<L>", "Ingredient2_<L>", "Ingredient3_<L>",
//     "Ingredient6_<L>" for each upgrade level L 0 to 3;
//   the food warmer's slots "Storage0".."Storage2"; the coffee cups two levels
//   below "BeverageManager"; "Appetizer_Raw" and the garlic bread pieces
//   "AppetizerPiece<i>" (their trays' parent "GarlicBreadMachine", which
//   carries the oven with its raw breads, door and lamps); the
//   cheesecake pieces "SpecialItem2" on their tray; the "DustBin" with "open"
//   and "close"; counter places "C1".."C4" with their "Coin_Gold"; customers
//   "Customer1".."Customer7"; the auto-cooker "AutoCooker".
//
// Layout: landscape, reference 1280 x 720, world camera of orthographic size 5
// (the level screen refits it to the screen).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/level/LevelView.h"
#include "scenes/pastastreet/PastaStreetLayout.h"
#include "scenes/pause/PauseView.h"
#include "scenes/result/ResultView.h"

class KitchenManager;
class BeverageManager;
class SpecialItem1;
class SpecialItem2;
class AutoCookerManager;
class CustomerHandler;
class CustomerSpawnHandler;
class CustomerOrderBuilder;
class GameManager;
class OnBoarding;
class MenuSystem;
class InGameState;
class GenerateCollectableCoins;
class SoundManager;
class FryingPanDetails;
class PotatoWedgesManager;
class ProductManager;
class LevelResultState;
class LevelResultHandOver;
class PauseMenuState;
class LevelRefillPopup;
class SettingScript;
class TimeRemainingNotification;

namespace pastastreet {

inline constexpr const char* kSceneName = "City1";

struct Options {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(PastaStreetLayout::kResource);
  // The screen host with the level screen, its HUD and the host's widgets,
  // the level session, the sound manager and the event system. Off: the
  // kitchen, its stations and the customers only (tests of the kitchen alone).
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host. Off (for now also in the
  // running game, whose autoplay bot cannot follow the lessons yet): the
  // kitchen is played with none of its lessons on screen.
  bool withTutorial = false;
  // Customer characters in the pool, named "Customer1" on; the kitchen
  // enlarges up to seven of them by name.
  int customerCharacters = 7;
};

// What was built. Lists are in the kitchen's index order.
struct PastaStreet {
  PastaStreetLayout layout;
  engine::Camera* camera = nullptr;

  // --- The kitchen and its stations
  KitchenManager* kitchen = nullptr;
  std::vector<engine::GameObject*> plates;    // slab: 0-2 red, 3-4 white
  std::vector<ProductManager*> plateRecords;  // each plate's dish record
  std::vector<engine::GameObject*> pans;      // fryingPan: 0-3 red, 4-5 white
  std::vector<FryingPanDetails*> panDetails;
  std::vector<engine::GameObject*> warmerSlots;
  std::vector<engine::GameObject*> coffeeCups;
  std::vector<engine::GameObject*> garlicBreadPieces;  // one per appetizer tray
  std::vector<engine::GameObject*> cheeseCakePieces;
  engine::GameObject* dustBin = nullptr;
  engine::GameObject* refillButton = nullptr;  // "CheeseCakeRefillButton"
  BeverageManager* beverages = nullptr;
  AutoCookerManager* autoCooker = nullptr;
  SpecialItem1* specialItem1 = nullptr;
  SpecialItem2* specialItem2 = nullptr;
  // The garlic-bread machine: the parent of the appetizer trays, grandparent
  // of the pieces, carrying the oven's component.
  engine::GameObject* garlicBreadMachine = nullptr;
  PotatoWedgesManager* garlicBread = nullptr;  // pieces as slots, the buttons as tap targets

  // --- Customers
  CustomerHandler* customerHandler = nullptr;
  CustomerSpawnHandler* spawnHandler = nullptr;
  CustomerOrderBuilder* orderBuilder = nullptr;
  std::vector<engine::GameObject*> customers;      // the pool, "Customer1" on
  std::vector<engine::Transform*> places;          // "C1" to "C4"
  std::vector<engine::GameObject*> coins;          // each place's "Coin_Gold"
  std::vector<engine::GameObject*> itemTemplates;  // CustomerHandler::item, by product id
  // Flies collected counter coins to the level's coin counter.
  GenerateCollectableCoins* coinFlights = nullptr;

  // --- The level and the host (null without withScreenHost)
  GameManager* gameManager = nullptr;
  LevelResultHandOver* resultHandOver = nullptr;  // beside the session
  LevelRefillPopup* refills = nullptr;            // the refill popup's buy button, on the host
  MenuSystem* host = nullptr;
  InGameState* inGameState = nullptr;
  SoundManager* sound = nullptr;
  // The time-left notice the session shows at 00:10.
  TimeRemainingNotification* timeNotice = nullptr;
  // The scene's tutorial (with the screen host only).
  OnBoarding* tutorial = nullptr;
  levelscene::LevelView levelView;
  // The level's result panel: the result screen's own with the host, else a
  // placeholder that only stops the kitchen's touches.
  engine::GameObject* resultScreen = nullptr;
  // The result screen (screen state 6) and its view; null and empty without the host.
  LevelResultState* levelResult = nullptr;
  resultscene::ResultView resultView;
  // The pause screen (screen state 5) over the level and its view, and the
  // settings screen it opens; null and empty without the host.
  PauseMenuState* pause = nullptr;
  pausescene::PauseView pauseView;
  SettingScript* settings = nullptr;
};

PastaStreet BuildPastaStreet(const Options& options = {});

// Registers "City1" with the scene manager (building it with the default
// options), the customer prefabs it places and the methods its components
// run by name (the kitchen's timed serve checks, the pans'). Registering the scene switches
// the demo level on for new players, so the program decides when to call it.
void RegisterPastaStreetScene();

}  // namespace pastastreet
