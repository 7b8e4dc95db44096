// The oriental street's station reader, by the names of
// scenes/orientalstreet/OrientalStreet.h: the dish layers "T", "F", "S" for
// the protein and "B", "Sg", "N" for the sides, the proteins named "Tofu",
// "Fish", "Steak" once fried, the side stocks "BokChoy_", "SoyGravy_",
// "Noodles_", the green tea, the stew pot with its dumpling plates and the
// pudding tray.

#include "autoplay/ReaderParts.h"

namespace autoplay {

namespace {

PanStreet OrientalStreet() {
  PanStreet s;
  s.street = 5;
  s.sides = {213, 214, 215, "green tea", "dumplings", "pudding", "stew pot on"};
  s.stations = {"StewPot", "DumplingPlate", "Pot", "PuddingStation/SpecialItem Parent"};
  s.firstMain = 35;     // tofu, fish, steak: 35 to 37
  s.firstTopping = 38;  // bok choy, soy gravy, noodles: 38 to 40
  s.mainWords = {"Tofu", "Fish", "Steak"};
  s.mainPieces = {"T", "F", "S"};
  s.toppingPieces = {"B", "Sg", "N"};
  s.toppingSources = {"BokChoy_", "SoyGravy_", "Noodles_"};
  s.toppingStations = {"BokChoyTray", "SoyGravyTray", "NoodlesTray"};
  s.burntWhy = "burnt protein";
  s.mainWhy = "protein";
  s.panWhy = "protein on a pan";
  s.toppingWhy = "side";
  // A protein dragged over an empty plate place gives the place's "Item"
  // the place's picture.
  s.emptyPlaceLooksLaid = true;
  return s;
}

}  // namespace

std::unique_ptr<StationReader> MakeOrientalReader() { return MakePanStreetReader(OrientalStreet()); }

}  // namespace autoplay
