#pragma once
// Where the tex-mex street's stations stand: one placement per station, as
// packaged data in "Scenes/MaxiconStreet" with a built-in copy of the same
// table; read and checked as every street's (scenes/street/StreetLayout.h),
// pixels of the 1280 x 720 reference screen, y down.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/street/StreetLayout.h"

namespace maxiconstreet {

class MaxiconStreetLayout : public street::StreetLayout {
 public:
  static constexpr std::string_view kResource = "Scenes/MaxiconStreet";

  MaxiconStreetLayout() = default;

  // The built-in table.
  static MaxiconStreetLayout Defaults();
  // The packaged file over the built-in table.
  static MaxiconStreetLayout Load(std::string_view resource = kResource);
  // The same from a text; `source` names it in the warnings.
  static MaxiconStreetLayout FromText(std::string_view text, std::string_view source);

  // The stations a player plays with, in name order.
  static std::vector<std::string> PlayStations();
  // The rectangle around all of them: what the camera must always show.
  engine::Rect PlayBounds() const { return Bounds(PlayStations()); }

 private:
  explicit MaxiconStreetLayout(street::StreetLayout layout) : street::StreetLayout(std::move(layout)) {}
};

}  // namespace maxiconstreet
