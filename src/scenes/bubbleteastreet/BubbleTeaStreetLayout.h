#pragma once
// Where the bubble-tea street's stations stand: one placement per station, as
// packaged data in "Scenes/BubbleTeaStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the glass stack, the four glass places,
// the whipped cream and fruit garnish, the boba steamer with its three portions
// and five lights, and the fortune-cookie tray just below the counter (y 470);
// the six juice makers with their jugs, the four merchandise stands and the
// pretzel oven (y 585); clear of the level's mission button in the corner, each
// juice maker's flavour source below it, the pretzel oven's three pretzels and
// the dust bin (y 670).

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace bubbleteastreet {

struct BubbleTeaStreetTable {
  static constexpr std::string_view kResource = "Scenes/BubbleTeaStreet";
  static constexpr std::string_view kTag = "[BubbleTeaStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BubbleTeaStreetLayout = street::LayoutOf<BubbleTeaStreetTable>;

}  // namespace bubbleteastreet
