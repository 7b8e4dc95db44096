#pragma once
// Where the pasta street's stations stand: one placement per station, as
// packaged data in "Scenes/PastaStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: pasta bases, sauce trays and plates just
// below the counter (y 470); pans, toppings and the food warmer (y 585); garlic
// bread, desserts and the dust bin (y 675); the coffee machines stand in a
// column on the right. The bottom-left corner is left to the level HUD's
// mission button.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace pastastreet {

using street::Placement;

struct PastaStreetTable {
  static constexpr std::string_view kResource = "Scenes/PastaStreet";
  static constexpr std::string_view kTag = "[PastaStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using PastaStreetLayout = street::LayoutOf<PastaStreetTable>;

}  // namespace pastastreet
