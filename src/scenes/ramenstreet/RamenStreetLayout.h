#pragma once
// Where the ramen street's stations stand: one placement per station, as
// packaged data in "Scenes/RamenStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace ramenstreet {

struct RamenStreetTable {
  static constexpr std::string_view kResource = "Scenes/RamenStreet";
  static constexpr std::string_view kTag = "[RamenStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using RamenStreetLayout = street::LayoutOf<RamenStreetTable>;

}  // namespace ramenstreet
