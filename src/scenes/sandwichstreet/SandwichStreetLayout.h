#pragma once
// Where the sandwich street's stations stand: one placement per station, as
// packaged data in "Scenes/SandwichStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the seven ingredient trays and the cookie
// tray just below the counter (y 470); the four plates and the sandwich grill
// with its four slots (y 585); the soup pot with its bowls and the dust bin (y
// 675); the cola dispensers stand in a column on the right. The bottom-left
// corner is left to the level HUD's mission button (x up to 120, y from 600):
// the soup pot starts right of it, or the button would take every tap meant for
// the soup.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace sandwichstreet {

struct SandwichStreetTable {
  static constexpr std::string_view kResource = "Scenes/SandwichStreet";
  static constexpr std::string_view kTag = "[SandwichStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using SandwichStreetLayout = street::LayoutOf<SandwichStreetTable>;

}  // namespace sandwichstreet
