#pragma once
// Where the festival truck's stations stand: one placement per station, as
// packaged data in "Scenes/FestivalStreet", read and checked as every
// street's (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference
// screen, y down. The built-in copy the scene falls back on is compiled from
// the same file (cmake/StreetLayoutTable.cmake).
//
// Rows of the truck, top to bottom: the plate stack, the four main-dish
// plates and the three bowls just below the counter (y 470); the oxtail tray,
// the four pans, the jerk-fish roaster and the barbie fryer with their plates
// (y 590); the six ingredient pickers, the four sweets and the dust bin
// (y 678); the two sorrel taps stand in a column on the right. The
// bottom-left corner is left to the level HUD's mission button.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace festivalstreet {

struct FestivalStreetTable {
  static constexpr std::string_view kResource = "Scenes/FestivalStreet";
  static constexpr std::string_view kTag = "[FestivalStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using FestivalStreetLayout = street::LayoutOf<FestivalStreetTable>;

}  // namespace festivalstreet
