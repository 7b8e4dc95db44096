#pragma once
// Where the barbecue street's stations stand: one placement per station, as
// packaged data in "Scenes/BBQStreet" with a built-in copy of the same table;
// read and checked as every street's (scenes/street/StreetLayout.h), pixels
// of the 1280 x 720 reference screen, y down.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace bbqstreet {

struct BBQStreetTable {
  static constexpr std::string_view kResource = "Scenes/BBQStreet";
  static constexpr std::string_view kTag = "[BBQStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using BBQStreetLayout = street::LayoutOf<BBQStreetTable>;

}  // namespace bbqstreet
