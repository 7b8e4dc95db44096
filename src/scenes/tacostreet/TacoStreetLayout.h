#pragma once
// Where the taco street's stations stand: one placement per station, as
// packaged data in "Scenes/TacoStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the chips plates, the rice bowls and the flan tray just below the counter (y
// 470); the three hard-shell and the three bowl taco makers (where the auto-
// cooker stands once bought), the plain tortilla, the chips maker and the rice
// maker (y 590); clear of the level's mission button in the corner, the
// guacamole, salsa, refried beans and cheese, the empanada oven with its plates
// (y 678); the dust bin on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tacostreet {

struct TacoStreetTable {
  static constexpr std::string_view kResource = "Scenes/TacoStreet";
  static constexpr std::string_view kTag = "[TacoStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TacoStreetLayout = street::LayoutOf<TacoStreetTable>;

}  // namespace tacostreet
