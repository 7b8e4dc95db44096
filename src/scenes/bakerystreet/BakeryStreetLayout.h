#pragma once
// Where the bakery street's stations stand: one placement per station, as
// packaged data in "Scenes/BakeryStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the two cake bases, the six worktops
// (three square, three round) and the donut tray just below the counter (y
// 470); the six dressing bowls (y 566) and the oven's four slots (y 585); the
// waffle maker with its plates and the dust bin (y 675); the hot-chocolate
// dispensers stand in a column on the right. The bottom-left corner is left to
// the level HUD's mission button (x up to 120, y from 600): the waffle maker
// starts right of it and the first bowl ends above it, or the button would
// cover them and take the taps meant for them.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace bakerystreet {

struct BakeryStreetTable {
  static constexpr std::string_view kResource = "Scenes/BakeryStreet";
  static constexpr std::string_view kTag = "[BakeryStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BakeryStreetLayout = street::LayoutOf<BakeryStreetTable>;

}  // namespace bakerystreet
