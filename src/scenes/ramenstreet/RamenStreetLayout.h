#pragma once
// Where the ramen street's stations stand: one placement per station, as
// packaged data in "Scenes/RamenStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the four ramen bowls, the two trays with
// their serving plates and the mochi tray just below the counter (y 470); the
// three noodle pans, the raw noodles, the broth pot and the six side-dish and
// topping stocks (y 588); clear of the level's mission button in the corner,
// the gyoza oven with its plates, the takoyaki fryer with its plates, the four
// merchandise stands and the dust bin (y 678); the kombucha tea dispensers
// stand in a column on the right.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace ramenstreet {

struct RamenStreetTable {
  static constexpr std::string_view kResource = "Scenes/RamenStreet";
  static constexpr std::string_view kTag = "[RamenStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using RamenStreetLayout = street::LayoutOf<RamenStreetTable>;

}  // namespace ramenstreet
