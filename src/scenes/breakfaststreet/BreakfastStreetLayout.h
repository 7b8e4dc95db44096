#pragma once
// Where the breakfast street's stations stand: one placement per station, as
// packaged data in "Scenes/BreakfastStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace breakfaststreet {

struct BreakfastStreetTable {
  static constexpr std::string_view kResource = "Scenes/BreakfastStreet";
  static constexpr std::string_view kTag = "[BreakfastStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BreakfastStreetLayout = street::LayoutOf<BreakfastStreetTable>;

}  // namespace breakfaststreet
