#pragma once
// Where the bakery street's stations stand: one placement per station, as
// packaged data in "Scenes/BakeryStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/street/StreetLayout.h"

namespace bakerystreet {

class BakeryStreetLayout : public street::StreetLayout {
 public:
  static constexpr std::string_view kResource = "Scenes/BakeryStreet";

  BakeryStreetLayout() = default;

  // The built-in table.
  static BakeryStreetLayout Defaults();
  // The packaged file over the built-in table.
  static BakeryStreetLayout Load(std::string_view resource = kResource);
  // The same from a text; `source` names it in the warnings.
  static BakeryStreetLayout FromText(std::string_view text, std::string_view source);

  // The stations a player plays with, in name order.
  static std::vector<std::string> PlayStations();
  // The rectangle around all of them: what the camera must always show.
  engine::Rect PlayBounds() const { return Bounds(PlayStations()); }

 private:
  explicit BakeryStreetLayout(street::StreetLayout layout) : street::StreetLayout(std::move(layout)) {}
};

}  // namespace bakerystreet
