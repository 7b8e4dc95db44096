#pragma once
// Where the tex-mex street's stations stand: one placement per station, as
// packaged data in "Scenes/MaxiconStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the topping trays, the plate stack, the
// four plates and the churros tray just below the counter (y 470); the twelve
// frying pans, where the auto-cooker stands when it replaces them (y 585); the
// raw main items, the food warmer, the corn pot with its plates and the dust
// bin (y 675); the smoothie dispensers stand in a column on the right. The
// bottom-left corner is left to the level HUD's mission button (x up to 120, y
// from 600): the raw main items start right of it, or the button would take
// every tap meant for the quesadilla.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace maxiconstreet {

struct MaxiconStreetTable {
  static constexpr std::string_view kResource = "Scenes/MaxiconStreet";
  static constexpr std::string_view kTag = "[MaxiconStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using MaxiconStreetLayout = street::LayoutOf<MaxiconStreetTable>;

}  // namespace maxiconstreet
