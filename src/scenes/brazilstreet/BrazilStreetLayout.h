#pragma once
// Where the Brazil street's stations stand: one placement per station, as
// packaged data in "Scenes/BrazilStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the four plate places, the induction
// cooker with its shrimp bowls and the papaya-cream tray just below the counter
// (y 470); the three prep pans, the broth, pork and beans bins, the stove with
// its three pots and the food warmer's four slots (y 588); clear of the level's
// mission button in the corner, the acaraje fryer with its three plates, the
// vatapa bowl, the orange, salsa and chard bins and the dust bin (y 678); the
// lemonade dispensers stand in a column on the right, under the juicer of the
// bought level.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace brazilstreet {

struct BrazilStreetTable {
  static constexpr std::string_view kResource = "Scenes/BrazilStreet";
  static constexpr std::string_view kTag = "[BrazilStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BrazilStreetLayout = street::LayoutOf<BrazilStreetTable>;

}  // namespace brazilstreet
