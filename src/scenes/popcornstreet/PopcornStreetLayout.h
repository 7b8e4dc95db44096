#pragma once
// Where the popcorn street's stations stand: one placement per station, as
// packaged data in "Scenes/PopcornStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace popcornstreet {

struct PopcornStreetTable {
  static constexpr std::string_view kResource = "Scenes/PopcornStreet";
  static constexpr std::string_view kTag = "[PopcornStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using PopcornStreetLayout = street::LayoutOf<PopcornStreetTable>;

}  // namespace popcornstreet
