#pragma once
// Where the tapas street's stations stand: one placement per station, as
// packaged data in "Scenes/TapasStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tapasstreet {

struct TapasStreetTable {
  static constexpr std::string_view kResource = "Scenes/TapasStreet";
  static constexpr std::string_view kTag = "[TapasStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TapasStreetLayout = street::LayoutOf<TapasStreetTable>;

}  // namespace tapasstreet
