#pragma once
// Where the bubble-tea street's stations stand: one placement per station, as
// packaged data in "Scenes/BubbleTeaStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace bubbleteastreet {

struct BubbleTeaStreetTable {
  static constexpr std::string_view kResource = "Scenes/BubbleTeaStreet";
  static constexpr std::string_view kTag = "[BubbleTeaStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BubbleTeaStreetLayout = street::LayoutOf<BubbleTeaStreetTable>;

}  // namespace bubbleteastreet
