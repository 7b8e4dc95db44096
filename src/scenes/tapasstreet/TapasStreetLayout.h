#pragma once
// Where the tapas street's stations stand: one placement per station, as
// packaged data in "Scenes/TapasStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four serving slabs,
// the four toppings and the tres leches cake just below the counter (y 470);
// the twelve pans and the croquette fryer with its plates (y 590); the raw
// ingredients, the food warmer and the dust bin (y 678); the four Fresca
// machines stand two by two on the right. The bottom-left corner is left to the
// level HUD's mission button (x up to 120, y from 600): the raw ingredients
// start right of it.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tapasstreet {

struct TapasStreetTable {
  static constexpr std::string_view kResource = "Scenes/TapasStreet";
  static constexpr std::string_view kTag = "[TapasStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TapasStreetLayout = street::LayoutOf<TapasStreetTable>;

}  // namespace tapasstreet
