#include "scenes/street/StreetLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace street {

namespace {

using engine::Vector2;

// Points may lie up to half a reference screen beyond each edge: far enough
// for the customers' entrance and exits beside the street, near enough to
// catch a value written in the wrong unit.
constexpr float kMinX = -StreetLayout::kReferenceWidth / 2.0f;
constexpr float kMaxX = StreetLayout::kReferenceWidth * 1.5f;
constexpr float kMinY = -StreetLayout::kReferenceHeight / 2.0f;
constexpr float kMaxY = StreetLayout::kReferenceHeight * 1.5f;
// A station may be as large as the backdrops, which reach past every screen
// shape's view (2000 wide), and no larger.
constexpr float kMaxSize = 2000.0f;

bool Finite(const engine::JsonNode& n, float& out) {
  if (!n.IsNumber()) return false;
  out = n.AsFloat();
  return std::isfinite(out);
}

bool ReadPair(const engine::JsonNode& n, Vector2& out) {
  if (!n.IsArray() || n.Count() != 2) return false;
  return Finite(n[0], out.x) && Finite(n[1], out.y);
}

// The entry's problem, or empty when it is sound.
std::string ReadPlacement(const engine::JsonNode& entry, const Placement& builtIn, Placement& out) {
  if (!entry.IsObject()) return "is not an object";
  const engine::JsonNode& at = entry["at"];
  if (!at.IsArray()) return "has no list of points \"at\"";
  if (at.Count() != builtIn.at.size())
    return "has " + std::to_string(at.Count()) + " points, the station has " + std::to_string(builtIn.at.size());
  out.at.clear();
  for (size_t i = 0; i < at.Count(); ++i) {
    Vector2 p;
    if (!ReadPair(at[i], p)) return "point " + std::to_string(i) + " is not a pair of numbers";
    if (p.x < kMinX || p.x > kMaxX || p.y < kMinY || p.y > kMaxY)
      return "point " + std::to_string(i) + " lies too far off the reference screen";
    out.at.push_back(p);
  }
  out.size = builtIn.size;
  out.names = builtIn.names;
  if (const engine::JsonNode* size = entry.Find("size")) {
    Vector2 s;
    if (!ReadPair(*size, s)) return "its \"size\" is not a pair of numbers";
    if (!(s.x > 0.0f) || !(s.y > 0.0f) || s.x > kMaxSize || s.y > kMaxSize) return "its \"size\" is out of range";
    out.size = s;
  }
  return {};
}

// Exactly equal: a placement a hair apart is another placement.
bool SamePoint(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

bool SameTable(const PlacementTable& a, const PlacementTable& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.first == y.first && SamePoint(x.second.size, y.second.size) && x.second.names == y.second.names &&
           std::equal(x.second.at.begin(), x.second.at.end(), y.second.at.begin(), y.second.at.end(), SamePoint);
  });
}

}  // namespace

std::vector<Vector2> StreetLayout::Row(float x0, float step, int n, float y) {
  std::vector<Vector2> points;
  for (int i = 0; i < n; ++i) points.push_back({x0 + step * static_cast<float>(i), y});
  return points;
}

PlacementTable StreetLayout::WithSharedStations(PlacementTable own) {
  static const PlacementTable shared = {
      // The street, the counter and the kitchen behind it. They reach well
      // past the reference screen on every side: the camera of another
      // screen shape, or of a street fitted at a larger size (the space and
      // donut streets), shows more than 1280 x 720 pixels' worth, as much as
      // 1640 wide (2.22:1) and 1280 high (a portrait window's letterbox), and
      // where they stopped the camera's clear colour showed as a border.
      {"street", {{{640, 35}}, {2000, 670}}},
      {"counter", {{{640, 385}}, {2000, 70}}},
      {"kitchenFloor", {{{640, 730}}, {2000, 640}}},
      // Customers: the four counter places, where the pool waits, and the two
      // exits (points only: a customer's size is the character's own).
      // The places stand 319 pixels apart: a waiting customer takes its order
      // callout on the left (162) and its dessert callout on the right (151).
      {"customerPlaces", {{{168, 259}, {487, 259}, {806, 259}, {1125, 259}}, {101, 187}}},
      {"customerEntrance", {{{1400, 259}}, {101, 187}}},
      {"customerExits", {{{-120, 259}, {1400, 259}}, {101, 187}}},
      {"coins", {{{168, 384}, {487, 384}, {806, 384}, {1125, 384}}, {70, 34}}},
      {"tips", {{{212, 372}, {531, 372}, {850, 372}, {1169, 372}}, {26, 26}}},
      // Where counter coins fly (the HUD's coin counter) and the HUD's labels.
      {"coinTarget", {{{180, 45}}, {40, 40}}},
      {"scoreDeduction", {{{180, 100}}, {140, 44}}},
      {"resultScreen", {{{640, 360}}, {720, 460}}},
  };
  for (const auto& [name, placement] : shared) own.emplace(name, placement);
  return own;
}

StreetLayout StreetLayout::FromTable(const PlacementTable& builtIn) {
  StreetLayout layout;
  layout.stations_ = builtIn;
  return layout;
}

StreetLayout StreetLayout::Load(const PlacementTable& builtIn, std::string_view tag, std::string_view resource) {
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) {
    engine::Log::Warning(std::string(tag) + "layout \"" + std::string(resource) +
                         "\" not found; the built-in placements are used.");
    StreetLayout layout = FromTable(builtIn);
    layout.refused_.push_back("*");
    return layout;
  }
  // A street reads its file again at each of its levels' start: while the
  // text and the built-in table are those of the last sound read, so is the
  // layout. A file with refused entries is read every time, so its warnings
  // are told at every level as before.
  struct SoundRead {
    std::string resource;
    std::string text;
    PlacementTable builtIn;
    StreetLayout layout;
  };
  static std::vector<SoundRead> reads;
  auto read = std::find_if(reads.begin(), reads.end(), [&](const SoundRead& r) { return r.resource == resource; });
  if (read != reads.end() && read->text == *text && SameTable(read->builtIn, builtIn)) return read->layout;
  StreetLayout layout = FromText(builtIn, tag, *text, resource);
  if (!layout.refused_.empty()) {
    if (read != reads.end()) reads.erase(read);
  } else if (read != reads.end()) {
    *read = SoundRead{std::string(resource), std::move(*text), builtIn, layout};
  } else {
    reads.push_back(SoundRead{std::string(resource), std::move(*text), builtIn, layout});
  }
  return layout;
}

StreetLayout StreetLayout::FromText(const PlacementTable& builtIn, std::string_view tag, std::string_view text,
                                    std::string_view source) {
  StreetLayout layout = FromTable(builtIn);
  const std::string where = "layout \"" + std::string(source) + "\"";
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(text, root, &error) || !root.IsObject() || !root["stations"].IsObject()) {
    engine::Log::Warning(std::string(tag) + where + " cannot be read (" +
                         (error.empty() ? std::string("no \"stations\" object") : error) +
                         "); the built-in placements are used.");
    layout.refused_.push_back("*");
    return layout;
  }
  const engine::JsonNode& stations = root["stations"];
  for (size_t i = 0; i < stations.Count(); ++i) {
    const std::string& name = stations.KeyAt(i);
    auto known = layout.stations_.find(name);
    if (known == layout.stations_.end()) {
      engine::Log::Warning(std::string(tag) + where + ": unknown station \"" + name + "\" is ignored.");
      layout.refused_.push_back(name);
      continue;
    }
    Placement read;
    const std::string problem = ReadPlacement(stations[i], known->second, read);
    if (!problem.empty()) {
      engine::Log::Warning(std::string(tag) + where + ": station \"" + name + "\" " + problem +
                           "; its built-in placement is used.");
      layout.refused_.push_back(name);
      continue;
    }
    known->second = std::move(read);
  }
  return layout;
}

const Placement& StreetLayout::Get(std::string_view station) const {
  auto found = stations_.find(station);
  if (found == stations_.end())
    throw std::out_of_range("[StreetLayout] no station \"" + std::string(station) + "\" in the layout");
  return found->second;
}

const std::string& StreetLayout::Name(std::string_view station, std::string_view key) const {
  const Placement& p = Get(station);
  auto found = p.names.find(key);
  if (found == p.names.end())
    throw std::out_of_range("[StreetLayout] station \"" + std::string(station) + "\" has no name \"" +
                            std::string(key) + "\"");
  return found->second;
}

engine::Vector3 StreetLayout::World(std::string_view station, int index, float z) const {
  const Placement& p = Get(station);
  return ToWorld(p.at.at(static_cast<size_t>(index)), z);
}

engine::Vector2 StreetLayout::WorldSize(std::string_view station) const {
  const Vector2 s = Get(station).size;
  return {s.x / kPixelsPerUnit, s.y / kPixelsPerUnit};
}

engine::Vector2 StreetLayout::Canvas(std::string_view station, int index) const {
  return ToCanvas(Get(station).at.at(static_cast<size_t>(index)));
}

engine::Vector3 StreetLayout::ToWorld(engine::Vector2 px, float z) {
  return {(px.x - kReferenceWidth / 2.0f) / kPixelsPerUnit, (kReferenceHeight / 2.0f - px.y) / kPixelsPerUnit, z};
}

engine::Vector2 StreetLayout::ToCanvas(engine::Vector2 px) {
  return {px.x - kReferenceWidth / 2.0f, kReferenceHeight / 2.0f - px.y};
}

std::vector<std::string> StreetLayout::PlayStationsOf(const PlacementTable& builtIn) {
  // Not the backdrops, the places off the street the customers come from and
  // go to, nor what the level's panels show.
  static const std::vector<std::string> skipped = {"street",           "counter",       "kitchenFloor",
                                                   "customerEntrance", "customerExits", "coinTarget",
                                                   "scoreDeduction",   "refillPopup",   "resultScreen"};
  std::vector<std::string> names;
  for (const auto& [name, placement] : builtIn)
    if (std::find(skipped.begin(), skipped.end(), name) == skipped.end()) names.push_back(name);
  return names;
}

engine::Rect StreetLayout::WorldBounds(std::string_view station) const {
  const Placement& p = Get(station);
  const Vector2 size = WorldSize(station);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t i = 0; i < p.at.size(); ++i) {
    const engine::Vector3 c = ToWorld(p.at[i]);
    const float left = c.x - size.x / 2, right = c.x + size.x / 2, bottom = c.y - size.y / 2, top = c.y + size.y / 2;
    x0 = i == 0 ? left : std::min(x0, left);
    x1 = i == 0 ? right : std::max(x1, right);
    y0 = i == 0 ? bottom : std::min(y0, bottom);
    y1 = i == 0 ? top : std::max(y1, top);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect StreetLayout::Bounds(const std::vector<std::string>& stations) const {
  engine::Rect all;
  bool first = true;
  for (const std::string& station : stations) {
    const engine::Rect r = WorldBounds(station);
    if (first) {
      all = r;
      first = false;
      continue;
    }
    const float x0 = std::min(all.xMin(), r.xMin()), y0 = std::min(all.yMin(), r.yMin());
    all = {x0, y0, std::max(all.xMax(), r.xMax()) - x0, std::max(all.yMax(), r.yMax()) - y0};
  }
  return all;
}

std::vector<std::string> StreetLayout::Stations() const {
  std::vector<std::string> names;
  for (const auto& [name, placement] : stations_) names.push_back(name);
  return names;
}

}  // namespace street
