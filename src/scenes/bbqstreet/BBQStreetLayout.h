#pragma once
// Where the barbecue street's stations stand: one placement per station, as
// packaged data in "Scenes/BBQStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the two side trays and the key-lime-pie tray just below the counter (y 470);
// the four grills, the raw pork chops and the six side supplies (y 585); clear
// of the level's mission button in the corner, the macaroni oven with its
// plates, the corn-dog fryer with its plates, the four merchandise stands and
// the dust bin (y 678); the root-beer dispensers stand in a column on the
// right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace bbqstreet {

struct BBQStreetTable {
  static constexpr std::string_view kResource = "Scenes/BBQStreet";
  static constexpr std::string_view kTag = "[BBQStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BBQStreetLayout = street::LayoutOf<BBQStreetTable>;

}  // namespace bbqstreet
