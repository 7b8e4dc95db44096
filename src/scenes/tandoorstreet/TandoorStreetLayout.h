#pragma once
// Where the tandoor street's stations stand: one placement per station, as
// packaged data in "Scenes/TandoorStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace tandoorstreet {

struct TandoorStreetTable {
  static constexpr std::string_view kResource = "Scenes/TandoorStreet";
  static constexpr std::string_view kTag = "[TandoorStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using TandoorStreetLayout = street::LayoutOf<TandoorStreetTable>;

}  // namespace tandoorstreet
