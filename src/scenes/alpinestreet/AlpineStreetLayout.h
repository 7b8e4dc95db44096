#pragma once
// Where the alpine street's stations stand: one placement per station, as
// packaged data in "Scenes/AlpineStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the potato oven with its three potato plates and the black-forest-cake tray
// just below the counter (y 470); the sausage maker (where the auto-cooker
// stands once bought), the four sausage pans and the three rosti pans with
// their induction lights (y 590); the pretzel buns, cheese, sauerkraut, the
// three sauces, the grated potato, the Schorle, the fondue and the dust bin (y
// 678). The bottom-left corner is left to the level HUD's mission button (x up
// to 120, y from 600).

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace alpinestreet {

struct AlpineStreetTable {
  static constexpr std::string_view kResource = "Scenes/AlpineStreet";
  static constexpr std::string_view kTag = "[AlpineStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using AlpineStreetLayout = street::LayoutOf<AlpineStreetTable>;

}  // namespace alpinestreet
