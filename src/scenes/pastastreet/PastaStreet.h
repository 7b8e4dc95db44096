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
//     IngredientDetails), the lock sign, the ready glow and the pour effect,
//     and on a red plate its "ScaleArea" (ScaleItem), a trigger out of the
//     pointer's rays that enlarges the plate under cooked red sauce;
//   pans "Pan0".."Pan5" (0-3 red sauce, 4-5 white sauce) under "FryingPans",
//     child 0 the pan's content with its "RedSauce" or "WhiteSauce" layer;
//   trays "Ingredient0_<L>", "Ingredient1_Raw<L>", "Ingredient4_<L>",
//     "Ingredient5_Raw<L>", "Ingredient2_<L>", "Ingredient3_<L>",
//     "Ingredient6_<L>" for each upgrade level L 0 to 3;
//   the food warmer's slots "Storage0".."Storage2"; the coffee cups two levels
//   below "BeverageManager"; "Appetizer_Raw" and the garlic bread pieces
//   "AppetizerPiece<i>" (their trays' parent "GarlicBreadMachine", which
//   carries the oven with its raw breads, door and lamps; the lessons point
//   at a tray with the tutorial's one tapping hand); the
//   cheesecake pieces "SpecialItem2" on their tray; the "DustBin" with "open"
//   and "close"; counter places "C1".."C4" with their "Coin_Gold"; customers
//   "Customer1".."Customer7"; the auto-cooker "AutoCooker".
//
// Layout: landscape, reference 1280 x 720, world camera of orthographic size 5
// (the level screen refits it to the screen).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/pastastreet/PastaStreetLayout.h"
#include "scenes/street/StreetScene.h"

class KitchenManager;
class BeverageManager;
class SpecialItem1;
class SpecialItem2;
class AutoCookerManager;
class FryingPanDetails;
class PotatoWedgesManager;
class ProductManager;

namespace pastastreet {

inline constexpr const char* kSceneName = "City1";

struct Options {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(PastaStreetLayout::kResource);
  // The screen host with the level screen, its HUD and the host's widgets,
  // the level session, the sound manager and the event system. Off: the
  // kitchen, its stations and the customers only (tests of the kitchen alone).
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host. Off: the kitchen is
  // played with none of its lessons on screen (tests that bring a tutorial
  // object of their own).
  bool withTutorial = true;
  // Customer characters in the pool, named "Customer1" on; the kitchen
  // enlarges up to seven of them by name.
  int customerCharacters = 7;
};

// What was built: the street's shared part (customers, host, screens;
// scenes/street/StreetScene.h) and the pasta kitchen's stations. Lists are in
// the kitchen's index order.
struct PastaStreet : street::StreetScene {
  PastaStreetLayout layout;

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
};

PastaStreet BuildPastaStreet(const Options& options = {});

// Registers "City1" with the scene manager (building it with the default
// options), the customer prefabs it places and the methods its components
// run by name (the kitchen's timed serve checks, the pans'). Registering the scene switches
// the demo level on for new players, so the program decides when to call it.
void RegisterPastaStreetScene();

}  // namespace pastastreet
