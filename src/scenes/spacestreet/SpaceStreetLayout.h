#pragma once
// Where the space street's stations stand: one placement per station, as
// packaged data in "Scenes/SpaceStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace spacestreet {

struct SpaceStreetTable {
  static constexpr std::string_view kResource = "Scenes/SpaceStreet";
  static constexpr std::string_view kTag = "[SpaceStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using SpaceStreetLayout = street::LayoutOf<SpaceStreetTable>;

}  // namespace spacestreet
