#pragma once
// Where the pasta street's stations stand: one placement per station (its
// points, one per unit of the station, and the size of one unit), as packaged
// data in "Scenes/PastaStreet" with a built-in copy of the same table. The
// reading and checking is every street's (scenes/street/StreetLayout.h).
//
// Coordinates are pixels of the 1280 x 720 landscape reference screen, origin
// at the top-left corner and y down, so a number can be read off a
// screenshot. The street's camera shows 10 world units of height on the
// reference screen (orthographic size 5), 72 pixels per unit; ToWorld turns a
// point into world units (origin at the screen centre, y up) and ToCanvas into
// an anchored position of the reference canvas.
//
// The file:
//   { "stations": { "plates": { "at": [[400, 470], ...], "size": [90, 64] }, ... } }
// Every entry is checked on its own: the number of points must be the
// station's (a plate more or less would break the kitchen's index ranges),
// each point a pair of finite numbers within two screens of the reference, the
// size a pair of numbers above 0 and at most 1400. An entry that fails keeps
// its built-in placement with a warning naming it; an unknown entry is
// ignored with a warning; a file that is missing or is no JSON object leaves
// the whole built-in table in place. Bad data never stops the scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/street/StreetLayout.h"

namespace pastastreet {

using street::Placement;

class PastaStreetLayout : public street::StreetLayout {
 public:
  static constexpr std::string_view kResource = "Scenes/PastaStreet";

  PastaStreetLayout() = default;

  // The built-in table.
  static PastaStreetLayout Defaults();
  // The packaged file over the built-in table (see above).
  static PastaStreetLayout Load(std::string_view resource = kResource);
  // The same from a text; `source` names it in the warnings.
  static PastaStreetLayout FromText(std::string_view text, std::string_view source);

  // The stations a player plays with: the kitchen's and the counter places,
  // in name order (not the backdrops, the customers' ways in and out, nor
  // what the level's panels show).
  static std::vector<std::string> PlayStations();
  // The rectangle around all of them: what the camera must always show.
  engine::Rect PlayBounds() const { return Bounds(PlayStations()); }

 private:
  explicit PastaStreetLayout(street::StreetLayout layout) : street::StreetLayout(std::move(layout)) {}
};

}  // namespace pastastreet
