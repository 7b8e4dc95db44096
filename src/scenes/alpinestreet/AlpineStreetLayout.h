#pragma once
// Where the alpine street's stations stand: one placement per station, as
// packaged data in "Scenes/AlpineStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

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
