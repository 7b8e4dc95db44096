// The breakfast street's station reader, by the names of
// scenes/breakfaststreet/BreakfastStreet.h: the plate layers "E", "B", "Ss"
// for the main item and "Ft", "Tt", "Bn" for the sides, the main items the
// pans name "Eggs", "Bacon", "Sausage" once fried, the side stocks
// "Tomatoes_", "Toast_", "Beans_", the orange juice, the stew pot with its
// pancake plates and the danish-pastry tray.

#include "autoplay/ReaderParts.h"

namespace autoplay {

namespace {

PanStreet BreakfastStreet() {
  PanStreet s;
  s.street = 7;
  s.sides = {248, 249, 271, "orange juice", "pancake", "danish pastry", "pancakes on"};
  s.stations = {"StewPot", "PancakePlate", "Pot", "DanishPastryStation/SpecialItem Parent"};
  s.mainIds = {51, 54, 55};     // egg, bacon, sausage
  s.toppingIds = {52, 53, 56};  // fried tomatoes, toast, baked beans
  s.mainWords = {"Egg", "Bacon", "Sausage"};
  s.cookedNames = {"Eggs", nullptr, nullptr};
  s.mainPieces = {"E", "B", "Ss"};
  s.toppingPieces = {"Ft", "Tt", "Bn"};
  s.toppingSources = {"Tomatoes_", "Toast_", "Beans_"};
  s.toppingStations = {"FriedTomatoesTray", "ToastTray", "BakedBeansTray"};
  s.burntWhy = "burnt main item";
  s.mainWhy = "main item";
  s.panWhy = "main item on a pan";
  s.toppingWhy = "side";
  // An egg or a sausage dragged over an empty plate place gives the place's
  // "Item" the place's picture.
  s.emptyPlaceLooksLaid = true;
  return s;
}

}  // namespace

std::unique_ptr<StationReader> MakeBreakfastReader() { return MakePanStreetReader(BreakfastStreet()); }

}  // namespace autoplay
