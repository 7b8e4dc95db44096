#include "scenes/pastastreet/PastaStreetLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace pastastreet {

namespace {

using engine::Vector2;

constexpr std::string_view kTag = "[PastaStreet] ";

// Points may lie up to half a reference screen beyond each edge: far enough
// for the customers' entrance and exits beside the street, near enough to
// catch a value written in the wrong unit.
constexpr float kMinX = -PastaStreetLayout::kReferenceWidth / 2.0f;
constexpr float kMaxX = PastaStreetLayout::kReferenceWidth * 1.5f;
constexpr float kMinY = -PastaStreetLayout::kReferenceHeight / 2.0f;
constexpr float kMaxY = PastaStreetLayout::kReferenceHeight * 1.5f;
constexpr float kMaxSize = 1400.0f;

std::vector<Vector2> Row(float x0, float step, int n, float y) {
  std::vector<Vector2> points;
  for (int i = 0; i < n; ++i) points.push_back({x0 + step * static_cast<float>(i), y});
  return points;
}

// The built-in table. Rows of the kitchen, top to bottom: pasta bases, sauce
// trays and plates just below the counter (y 470); pans, toppings and the
// food warmer (y 585); garlic bread, desserts and the dust bin (y 675); the
// coffee machines stand in a column on the right. The bottom-left corner is
// left to the level HUD's mission button.
const std::map<std::string, Placement, std::less<>>& BuiltIn() {
  static const std::map<std::string, Placement, std::less<>> table = {
      // The street, the counter and the kitchen behind it.
      {"street", {{{640, 170}}, {1400, 400}}},
      {"counter", {{{640, 385}}, {1400, 70}}},
      // The floor reaches well below the reference screen: the camera of a
      // narrower screen shows more height than 720 pixels' worth.
      {"kitchenFloor", {{{640, 630}}, {1400, 440}}},
      // Customers: the four counter places, where the pool waits, and the two
      // exits (points only: a customer's size is the character's own).
      // The places stand 319 pixels apart: a waiting customer takes its order
      // callout on the left (162) and its dessert callout on the right (151).
      {"customerPlaces", {{{168, 259}, {487, 259}, {806, 259}, {1125, 259}}, {101, 187}}},
      {"customerEntrance", {{{1400, 259}}, {101, 187}}},
      {"customerExits", {{{-120, 259}, {1400, 259}}, {101, 187}}},
      {"coins", {{{168, 384}, {487, 384}, {806, 384}, {1125, 384}}, {70, 34}}},
      {"tips", {{{212, 372}, {531, 372}, {850, 372}, {1169, 372}}, {26, 26}}},
      // Pasta bases and sauces.
      {"redPastaTray", {{{65, 470}}, {90, 70}}},
      {"redSauceTray", {{{165, 470}}, {80, 95}}},
      {"whitePastaTray", {{{940, 470}}, {90, 70}}},
      {"whiteSauceTray", {{{1040, 470}}, {80, 95}}},
      // Plates 0 to 2 red pasta, 3 and 4 white pasta; the size is the drawn plate.
      {"plates", {{{400, 470}, {500, 470}, {600, 470}, {720, 470}, {820, 470}}, {90, 64}}},
      // Pans 0 to 3 red sauce, 4 and 5 white sauce.
      {"pans", {{{75, 585}, {155, 585}, {235, 585}, {315, 585}, {880, 585}, {960, 585}}, {74, 74}}},
      {"autoCooker", {{{195, 585}}, {320, 92}}},
      {"autoCookerPans", {{{130, 585}, {260, 585}}, {80, 74}}},
      // Toppings: cheese and olive for the red pasta, basil for the white.
      {"cheeseTray", {{{400, 585}}, {80, 60}}},
      {"oliveTray", {{{490, 585}}, {80, 60}}},
      {"basilTray", {{{790, 585}}, {80, 60}}},
      {"foodWarmer", {{{640, 585}}, {210, 84}}},
      {"warmerSlots", {{{575, 585}, {640, 585}, {705, 585}}, {58, 58}}},
      // Coffee.
      {"coffeeMachines", {{{1205, 445}, {1205, 550}, {1205, 655}}, {100, 96}}},
      {"coffeeCups", {{{1205, 455}, {1205, 560}, {1205, 665}}, {46, 52}}},
      {"coffeeLights", {{{1158, 395}, {1252, 395}}, {22, 22}}},
      // Garlic bread.
      {"garlicBreadStart", {{{175, 672}}, {84, 70}}},
      {"garlicBreadTrays", {Row(265, 70, 4, 675), {62, 48}}},
      // Desserts: the cheesecake tray with its refill button, the bruschetta tray.
      {"cheeseCakeTray", {{{655, 676}}, {250, 62}}},
      {"cheeseCakePieces", {Row(557, 28, 8, 672), {26, 40}}},
      {"cheeseCakeShadows", {Row(557, 28, 8, 698), {30, 12}}},
      {"cheeseCakeRefill", {{{805, 676}}, {44, 44}}},
      {"bruschettaTray", {{{905, 676}}, {130, 62}}},
      {"bruschettaPieces", {Row(870, 35, 3, 672), {30, 40}}},
      {"dustBin", {{{1050, 662}}, {80, 96}}},
      // Where counter coins fly (the HUD's coin counter) and the HUD's labels.
      {"coinTarget", {{{180, 45}}, {40, 40}}},
      {"scoreDeduction", {{{180, 100}}, {140, 44}}},
      {"refillPopup", {{{805, 560}}, {260, 150}}},
      {"resultScreen", {{{640, 360}}, {720, 460}}},
  };
  return table;
}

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
  if (const engine::JsonNode* size = entry.Find("size")) {
    Vector2 s;
    if (!ReadPair(*size, s)) return "its \"size\" is not a pair of numbers";
    if (!(s.x > 0.0f) || !(s.y > 0.0f) || s.x > kMaxSize || s.y > kMaxSize) return "its \"size\" is out of range";
    out.size = s;
  }
  return {};
}

}  // namespace

PastaStreetLayout PastaStreetLayout::Defaults() {
  PastaStreetLayout layout;
  layout.stations_ = BuiltIn();
  return layout;
}

PastaStreetLayout PastaStreetLayout::Load(std::string_view resource) {
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) {
    engine::Log::Warning(std::string(kTag) + "layout \"" + std::string(resource) +
                         "\" not found; the built-in placements are used.");
    PastaStreetLayout layout = Defaults();
    layout.refused_.push_back("*");
    return layout;
  }
  return FromText(*text, resource);
}

PastaStreetLayout PastaStreetLayout::FromText(std::string_view text, std::string_view source) {
  PastaStreetLayout layout = Defaults();
  const std::string where = "layout \"" + std::string(source) + "\"";
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(text, root, &error) || !root.IsObject() || !root["stations"].IsObject()) {
    engine::Log::Warning(std::string(kTag) + where + " cannot be read (" +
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
      engine::Log::Warning(std::string(kTag) + where + ": unknown station \"" + name + "\" is ignored.");
      layout.refused_.push_back(name);
      continue;
    }
    Placement read;
    const std::string problem = ReadPlacement(stations[i], known->second, read);
    if (!problem.empty()) {
      engine::Log::Warning(std::string(kTag) + where + ": station \"" + name + "\" " + problem +
                           "; its built-in placement is used.");
      layout.refused_.push_back(name);
      continue;
    }
    known->second = std::move(read);
  }
  return layout;
}

const Placement& PastaStreetLayout::Get(std::string_view station) const {
  auto found = stations_.find(station);
  if (found == stations_.end())
    throw std::out_of_range(std::string(kTag) + "no station \"" + std::string(station) + "\" in the layout");
  return found->second;
}

engine::Vector3 PastaStreetLayout::World(std::string_view station, int index, float z) const {
  const Placement& p = Get(station);
  return ToWorld(p.at.at(static_cast<size_t>(index)), z);
}

engine::Vector2 PastaStreetLayout::WorldSize(std::string_view station) const {
  const Vector2 s = Get(station).size;
  return {s.x / kPixelsPerUnit, s.y / kPixelsPerUnit};
}

engine::Vector2 PastaStreetLayout::Canvas(std::string_view station, int index) const {
  return ToCanvas(Get(station).at.at(static_cast<size_t>(index)));
}

engine::Vector3 PastaStreetLayout::ToWorld(engine::Vector2 px, float z) {
  return {(px.x - kReferenceWidth / 2.0f) / kPixelsPerUnit, (kReferenceHeight / 2.0f - px.y) / kPixelsPerUnit, z};
}

engine::Vector2 PastaStreetLayout::ToCanvas(engine::Vector2 px) {
  return {px.x - kReferenceWidth / 2.0f, kReferenceHeight / 2.0f - px.y};
}

std::vector<std::string> PastaStreetLayout::PlayStations() {
  // Not the backdrops, the places off the street the customers come from and
  // go to, nor what the level's panels show.
  static const std::vector<std::string> skipped = {"street",           "counter",       "kitchenFloor",
                                                   "customerEntrance", "customerExits", "coinTarget",
                                                   "scoreDeduction",   "refillPopup",   "resultScreen"};
  std::vector<std::string> names;
  for (const auto& [name, placement] : BuiltIn())
    if (std::find(skipped.begin(), skipped.end(), name) == skipped.end()) names.push_back(name);
  return names;
}

engine::Rect PastaStreetLayout::WorldBounds(std::string_view station) const {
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

engine::Rect PastaStreetLayout::PlayBounds() const {
  engine::Rect all;
  bool first = true;
  for (const std::string& station : PlayStations()) {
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

std::vector<std::string> PastaStreetLayout::Stations() const {
  std::vector<std::string> names;
  for (const auto& [name, placement] : stations_) names.push_back(name);
  return names;
}

}  // namespace pastastreet
