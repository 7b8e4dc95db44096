#pragma once
// Where the fish-and-chips street's stations stand: one placement per station,
// as packaged data in "Scenes/FishAndChipsStreet", read and checked as every
// street's (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference
// screen, y down. The built-in copy the scene falls back on is compiled from
// the same file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the plate stack, the four plate places,
// the ketchup, mustard and mushy beans and the cherry-tart tray just below the
// counter (y 470); the cod box, the four beer-batter bowls and the four cod
// fryers (y 585); the chips fryer with its three portions, the food warmer, the
// crumpet pan with its three crumpets and the dust bin (y 678); the cider
// dispensers stand in a column on the right. The bottom-left corner is left to
// the level HUD's mission button (x up to 120, y from 600).

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace fishandchipsstreet {

struct FishAndChipsStreetTable {
  static constexpr std::string_view kResource = "Scenes/FishAndChipsStreet";
  static constexpr std::string_view kTag = "[FishAndChipsStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using FishAndChipsStreetLayout = street::LayoutOf<FishAndChipsStreetTable>;

}  // namespace fishandchipsstreet
