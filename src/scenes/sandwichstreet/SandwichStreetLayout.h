#pragma once
// Where the sandwich street's stations stand: one placement per station, as
// packaged data in "Scenes/SandwichStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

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
