#pragma once
// Where the space street's stations stand: one placement per station, as
// packaged data in "Scenes/SpaceStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the three toppings and the tessaract-churros tray just below the counter (y
// 470); the twelve grill pans, where the auto-cooker stands when it replaces
// them (y 590); the raw star steak, crab and burrito, the food warmer, the stew
// pot with its kabab plates and the dust bin (y 678); the neutron-zing
// dispensers stand in a column on the right. The bottom-left corner is left to
// the level HUD's mission button (x up to 120, y from 600): the raw trays start
// right of it.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace spacestreet {

struct SpaceStreetTable {
  static constexpr std::string_view kResource = "Scenes/SpaceStreet";
  static constexpr std::string_view kTag = "[SpaceStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using SpaceStreetLayout = street::LayoutOf<SpaceStreetTable>;

}  // namespace spacestreet
