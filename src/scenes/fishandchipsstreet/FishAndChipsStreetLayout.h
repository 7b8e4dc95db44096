#pragma once
// Where the fish-and-chips street's stations stand: one placement per
// station, as packaged data in "Scenes/FishAndChipsStreet" with a built-in
// copy of the same table; read and checked as every street's
// (scenes/street/StreetLayout.h), pixels of the 1280 x 720 reference screen,
// y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace fishandchipsstreet {

struct FishAndChipsStreetTable {
  static constexpr std::string_view kResource = "Scenes/FishAndChipsStreet";
  static constexpr std::string_view kTag = "[FishAndChipsStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using FishAndChipsStreetLayout = street::LayoutOf<FishAndChipsStreetTable>;

}  // namespace fishandchipsstreet
