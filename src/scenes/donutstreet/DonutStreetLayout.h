#pragma once
// Where the donut street's stations stand: one placement per station, as
// packaged data in "Scenes/DonutStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the four plate places, the donut-hole
// fryer with its bowls and the cheesecake tray just below the counter (y 470);
// the donut maker's three pans, the four donut cutters, the batter tub and the
// hot chocolate machine with its three mugs (y 588); clear of the level's
// mission button in the corner, the plate stack, the sprinkles, marshmallow and
// macaron bowls, the donut fridge with its four places and the dust bin (y
// 678); the smoothie dispensers stand in a column on the right, on the smoothie
// machine of the bought level.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace donutstreet {

struct DonutStreetTable {
  static constexpr std::string_view kResource = "Scenes/DonutStreet";
  static constexpr std::string_view kTag = "[DonutStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using DonutStreetLayout = street::LayoutOf<DonutStreetTable>;

}  // namespace donutstreet
