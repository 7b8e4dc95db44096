#pragma once
// Where the oriental street's stations stand: one placement per station, as
// packaged data in "Scenes/OrientalStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace orientalstreet {

struct OrientalStreetTable {
  static constexpr std::string_view kResource = "Scenes/OrientalStreet";
  static constexpr std::string_view kTag = "[OrientalStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using OrientalStreetLayout = street::LayoutOf<OrientalStreetTable>;

}  // namespace orientalstreet
