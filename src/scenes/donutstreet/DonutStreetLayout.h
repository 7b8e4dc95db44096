#pragma once
// Where the donut street's stations stand: one placement per station, as
// packaged data in "Scenes/DonutStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace donutstreet {

struct DonutStreetTable {
  static constexpr std::string_view kResource = "Scenes/DonutStreet";
  static constexpr std::string_view kTag = "[DonutStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using DonutStreetLayout = street::LayoutOf<DonutStreetTable>;

}  // namespace donutstreet
