#pragma once
// Where the waffle street's stations stand: one placement per station, as
// packaged data in "Scenes/WaffleStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace wafflestreet {

struct WaffleStreetTable {
  static constexpr std::string_view kResource = "Scenes/WaffleStreet";
  static constexpr std::string_view kTag = "[WaffleStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using WaffleStreetLayout = street::LayoutOf<WaffleStreetTable>;

}  // namespace wafflestreet
