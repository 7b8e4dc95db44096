#pragma once
// Where a street's stations stand: one placement per station (its points, one
// per unit of the station, and the size of one unit), as packaged data over a
// built-in copy of the same table that each street brings.
//
// Coordinates are pixels of the 1280 x 720 landscape reference screen, origin
// at the top-left corner and y down, so a number can be read off a
// screenshot. A street's camera shows 10 world units of height on the
// reference screen (orthographic size 5), 72 pixels per unit; ToWorld turns a
// point into world units (origin at the screen centre, y up) and ToCanvas into
// an anchored position of the reference canvas.
//
// The file:
//   { "stations": { "plates": { "at": [[400, 470], ...], "size": [90, 64] }, ... } }
// A station entry may also describe the station to the shared builders with
// its "names" (an object of strings: the objects' and pictures' names it is
// built with, as "station": "StewPot"). The names are the interface with the
// kitchen, which finds the objects by them, so they are compiled in from the
// file and never read at run time: a packaged file moves and sizes stations,
// and a station keeps its built-in names whatever the file's entry says.
// Every entry is checked on its own: the number of points must be the
// station's (a plate more or less would break the kitchen's index ranges),
// each point a pair of finite numbers within two screens of the reference, the
// size a pair of numbers above 0 and at most 1400. An entry that fails keeps
// its built-in placement with a warning naming it; an unknown entry is
// ignored with a warning; a file that is missing or is no JSON object leaves
// the whole built-in table in place. Bad data never stops the scene.
//
// Every street's table has the stations the shared street scene places
// (StreetScene.h): "street", "counter", "kitchenFloor", "customerPlaces",
// "customerEntrance", "customerExits", "coins", "tips", "coinTarget",
// "scoreDeduction", "refillPopup" and "resultScreen".

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace street {

struct Placement {
  std::vector<engine::Vector2> at;  // reference pixels
  engine::Vector2 size{1, 1};       // reference pixels, one unit of the station
  // What the shared builders build the station with (see above).
  std::map<std::string, std::string, std::less<>> names = {};
};

using PlacementTable = std::map<std::string, Placement, std::less<>>;

class StreetLayout {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;
  // The camera's orthographic size the reference pixels are measured at.
  static constexpr float kCameraSize = 5.0f;
  static constexpr float kPixelsPerUnit = kReferenceHeight / (2.0f * kCameraSize);

  StreetLayout() = default;

  // n points from (x0, y), `step` apart in x: a row of a station's units.
  static std::vector<engine::Vector2> Row(float x0, float step, int n, float y);
  // A street's built-in table: its own stations with the ones every street
  // places the same (the street, the counter, the floor, the customers'
  // places, ways in and out, their coins and tips, where coins fly, the
  // coins-lost label and the result panel). Its own entry of one of those
  // names wins.
  static PlacementTable WithSharedStations(PlacementTable own);
  // The built-in table alone.
  static StreetLayout FromTable(const PlacementTable& builtIn);
  // The packaged file over the built-in table (see above); `tag` starts the
  // warnings ("[PastaStreet] ").
  static StreetLayout Load(const PlacementTable& builtIn, std::string_view tag, std::string_view resource);
  // The same from a text; `source` names it in the warnings.
  static StreetLayout FromText(const PlacementTable& builtIn, std::string_view tag, std::string_view text,
                               std::string_view source);

  // The placement of a station; throws std::out_of_range for a name the table
  // does not have (a mistake in the builder, not in the data).
  const Placement& Get(std::string_view station) const;
  int Count(std::string_view station) const { return static_cast<int>(Get(station).at.size()); }
  // Point `index` of a station in world units, at depth z.
  engine::Vector3 World(std::string_view station, int index = 0, float z = 0.0f) const;
  // One unit's size in world units.
  engine::Vector2 WorldSize(std::string_view station) const;
  // Point `index` as an anchored position on the reference canvas (centre origin, y up).
  engine::Vector2 Canvas(std::string_view station, int index = 0) const;
  engine::Vector2 CanvasSize(std::string_view station) const { return Get(station).size; }
  // The station's name `key` from its "names"; throws std::out_of_range for a
  // station or name the table does not have (a mistake in the builder or its
  // data, which every street's scene test builds).
  const std::string& Name(std::string_view station, std::string_view key) const;

  static engine::Vector3 ToWorld(engine::Vector2 px, float z = 0.0f);
  static engine::Vector2 ToCanvas(engine::Vector2 px);

  // The world rectangle that holds every unit of a station.
  engine::Rect WorldBounds(std::string_view station) const;
  // The rectangle around all of the given stations.
  engine::Rect Bounds(const std::vector<std::string>& stations) const;
  // The stations of a table a player plays with: all but the backdrops, the
  // customers' ways in and out and what the level's panels show, in name order.
  static std::vector<std::string> PlayStationsOf(const PlacementTable& builtIn);

  // Every station name, in name order.
  std::vector<std::string> Stations() const;
  // The entries of the file that were refused and kept their built-in
  // placement; "*" when the whole file was.
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  PlacementTable stations_;
  std::vector<std::string> refused_;
};

// A street's own layout over its table `Street`, which names the packaged
// file (Street::kResource, as "Scenes/OrientalStreet"), the warnings' tag
// (Street::kTag, as "[OrientalStreet] ") and its built-in table
// (Street::BuiltIn(), made with WithSharedStations).
template <class Street>
class LayoutOf : public StreetLayout {
 public:
  static constexpr std::string_view kResource = Street::kResource;
  static constexpr std::string_view kTag = Street::kTag;

  LayoutOf() = default;

  // The built-in table.
  static LayoutOf Defaults() { return LayoutOf(FromTable(Street::BuiltIn())); }
  // The packaged file over the built-in table.
  static LayoutOf Load(std::string_view resource = kResource) {
    return LayoutOf(StreetLayout::Load(Street::BuiltIn(), Street::kTag, resource));
  }
  // The same from a text; `source` names it in the warnings.
  static LayoutOf FromText(std::string_view text, std::string_view source) {
    return LayoutOf(StreetLayout::FromText(Street::BuiltIn(), Street::kTag, text, source));
  }

  // The stations a player plays with, in name order.
  static std::vector<std::string> PlayStations() { return PlayStationsOf(Street::BuiltIn()); }
  // The rectangle around all of them: what the camera must always show.
  engine::Rect PlayBounds() const { return Bounds(PlayStations()); }

 private:
  explicit LayoutOf(StreetLayout layout) : StreetLayout(std::move(layout)) {}
};

}  // namespace street
