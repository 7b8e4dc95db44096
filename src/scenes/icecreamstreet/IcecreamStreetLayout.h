#pragma once
// Where the ice-cream street's stations stand: one placement per station, as
// packaged data in "Scenes/IcecreamStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace icecreamstreet {

struct IcecreamStreetTable {
  static constexpr std::string_view kResource = "Scenes/IcecreamStreet";
  static constexpr std::string_view kTag = "[IcecreamStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using IcecreamStreetLayout = street::LayoutOf<IcecreamStreetTable>;

}  // namespace icecreamstreet
