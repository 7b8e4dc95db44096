#pragma once
// Where the breakfast street's stations stand: one placement per station, as
// packaged data in "Scenes/BreakfastStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the fried tomatoes, toast and baked beans and the danish-pastry tray just
// below the counter (y 470); the twelve frying pans, where the auto-cooker
// stands when it replaces them (y 590); the raw eggs, bacon and sausages, the
// hot plate, the pancake station with its plates and the dust bin (y 678); the
// orange-juice dispensers stand in a column on the right. The bottom-left
// corner is left to the level HUD's mission button (x up to 120, y from 600):
// the raw items start right of it.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace breakfaststreet {

struct BreakfastStreetTable {
  static constexpr std::string_view kResource = "Scenes/BreakfastStreet";
  static constexpr std::string_view kTag = "[BreakfastStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BreakfastStreetLayout = street::LayoutOf<BreakfastStreetTable>;

}  // namespace breakfaststreet
