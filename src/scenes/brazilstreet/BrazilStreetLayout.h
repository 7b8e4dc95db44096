#pragma once
// Where the Brazil street's stations stand: one placement per station, as
// packaged data in "Scenes/BrazilStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace brazilstreet {

struct BrazilStreetTable {
  static constexpr std::string_view kResource = "Scenes/BrazilStreet";
  static constexpr std::string_view kTag = "[BrazilStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BrazilStreetLayout = street::LayoutOf<BrazilStreetTable>;

}  // namespace brazilstreet
