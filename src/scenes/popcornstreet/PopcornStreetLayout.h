#pragma once
// Where the popcorn street's stations stand: one placement per station, as
// packaged data in "Scenes/PopcornStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the paper-bag stack, the four bag places,
// the two ice-cream stands and the brownie tray just below the counter (y 470);
// the popcorn maker with its three bowls, the mixing slab, the four sugar
// syrups and the four toppings (y 585); clear of the level's mission button in
// the corner, the food freezer's four places and the dust bin (y 678); the cola
// dispensers stand in a column on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace popcornstreet {

struct PopcornStreetTable {
  static constexpr std::string_view kResource = "Scenes/PopcornStreet";
  static constexpr std::string_view kTag = "[PopcornStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using PopcornStreetLayout = street::LayoutOf<PopcornStreetTable>;

}  // namespace popcornstreet
