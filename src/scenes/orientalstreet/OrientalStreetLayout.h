#pragma once
// Where the oriental street's stations stand: one placement per station, as
// packaged data in "Scenes/OrientalStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stock, the four plate places,
// the side stocks and the pudding tray just below the counter (y 470); the
// twelve frying pans, where the auto-cooker stands when it replaces them (y
// 590); the raw proteins, the food warmer, the stew pot with its dumpling
// plates and the dust bin (y 678); the green-tea dispensers stand in a column
// on the right. The bottom-left corner is left to the level HUD's mission
// button (x up to 120, y from 600): the raw proteins start right of it, or the
// button would take every tap meant for the tofu.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace orientalstreet {

struct OrientalStreetTable {
  static constexpr std::string_view kResource = "Scenes/OrientalStreet";
  static constexpr std::string_view kTag = "[OrientalStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using OrientalStreetLayout = street::LayoutOf<OrientalStreetTable>;

}  // namespace orientalstreet
