#pragma once
// Where the ice-cream street's stations stand: one placement per station, as
// packaged data in "Scenes/IcecreamStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Below the counter, left to right: the ice-cream maker (its four nozzles over
// its four cone slots), the candy-floss maker with its three cones, the five
// topping pickers in a row above the fridge and its four slots; clear of the
// level's mission button in the corner, the cake-pop tray with its refill
// button along the bottom; the dust bin beside the fridge, and the three
// smoothie dispensers in a column on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace icecreamstreet {

struct IcecreamStreetTable {
  static constexpr std::string_view kResource = "Scenes/IcecreamStreet";
  static constexpr std::string_view kTag = "[IcecreamStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using IcecreamStreetLayout = street::LayoutOf<IcecreamStreetTable>;

}  // namespace icecreamstreet
