#pragma once
// Where the tandoor street's stations stand: one placement per station, as
// packaged data in "Scenes/TandoorStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the four plate places, the plate stack
// and the halwa tray just below the counter (y 470); the clay oven with its
// four slots, the raw naan dough and skewers and the three side dishes (y 588);
// clear of the level's mission button in the corner, the naan slicers with the
// plates their cut naan lands on and the dust bin (y 678); the mango lassi
// dispensers stand in a column on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tandoorstreet {

struct TandoorStreetTable {
  static constexpr std::string_view kResource = "Scenes/TandoorStreet";
  static constexpr std::string_view kTag = "[TandoorStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TandoorStreetLayout = street::LayoutOf<TandoorStreetTable>;

}  // namespace tandoorstreet
