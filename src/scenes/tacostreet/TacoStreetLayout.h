#pragma once
// Where the taco street's stations stand: one placement per station, as
// packaged data in "Scenes/TacoStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tacostreet {

struct TacoStreetTable {
  static constexpr std::string_view kResource = "Scenes/TacoStreet";
  static constexpr std::string_view kTag = "[TacoStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TacoStreetLayout = street::LayoutOf<TacoStreetTable>;

}  // namespace tacostreet
