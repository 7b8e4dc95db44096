#pragma once
// Where the waffle street's stations stand: one placement per station, as
// packaged data in "Scenes/WaffleStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the two milkshakes and the cupcake tray just below the counter (y 470); the
// waffle maker with its stack of three waffles, the waffle slab, the three
// fruit toppings, the four syrups and the ice cream (y 585); clear of the
// level's mission button in the corner, the four dome plates and the dust bin
// (y 678); the red-velvet dispensers stand in a column on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace wafflestreet {

struct WaffleStreetTable {
  static constexpr std::string_view kResource = "Scenes/WaffleStreet";
  static constexpr std::string_view kTag = "[WaffleStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using WaffleStreetLayout = street::LayoutOf<WaffleStreetTable>;

}  // namespace wafflestreet
