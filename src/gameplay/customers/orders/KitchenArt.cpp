/*
 * Turns a street's JSON table into maps of sprite names and points, and keeps the result in a
 * process-wide cache keyed by street id. ForStreet calls Read on a miss and hands out a reference
 * into the cache. Sprite values come in several shapes, which Read brings to one form, a list of
 * entries that are each a list of parts, so the lookups treat them alike. Unknown fields and
 * out-of-range indexes give false, 0 or nothing.
 */
#include "gameplay/customers/orders/KitchenArt.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace {

std::map<int, std::unique_ptr<KitchenArt>>& Cache() {
  static std::map<int, std::unique_ptr<KitchenArt>> cache;
  return cache;
}

}  // namespace

std::string KitchenArt::ResourceName(int street) { return std::string(kFolder) + "/Street" + std::to_string(street); }

const KitchenArt& KitchenArt::ForStreet(int street) {
  auto& cache = Cache();
  auto found = cache.find(street);
  // Read runs only on a miss, and the empty result of a failed read is cached as well, so a
  // missing table is not looked for or logged again until the cache is cleared.
  if (found == cache.end()) found = cache.emplace(street, std::make_unique<KitchenArt>(Read(street))).first;
  return *found->second;
}

// References handed out earlier by ForStreet point into the cache and must not be used after this.
void KitchenArt::ResetForTests() { Cache().clear(); }

KitchenArt KitchenArt::Read(int street) {
  KitchenArt art;
  art.street_ = street;
  const std::string name = ResourceName(street);
  const std::optional<std::string> text = engine::Resources::LoadText(name);
  if (!text) {
    engine::Log::Error("The kitchen art table \"" + name + "\" is not among the resources; street " +
                       std::to_string(street) + " shows its templates' own art.");
    return art;
  }
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(*text, root, &error) || !root.IsObject()) {
    engine::Log::Error("The kitchen art table \"" + name + "\" cannot be read (" + error + "); street " +
                       std::to_string(street) + " shows its templates' own art.");
    return art;
  }
  art.kitchen_ = root["kitchen"].Value();

  const engine::JsonNode& sprites = root["sprites"];
  for (size_t i = 0; i < sprites.Count(); ++i) {
    const engine::JsonNode& value = sprites[i];
    std::vector<std::vector<std::string>> entries;
    if (value.IsString()) {
      // A plain name becomes one entry with one part: "GlassShadow" is found again at index 0,
      // part 0, and index 1 gives nothing.
      entries.push_back({value.Value()});
    } else if (value.IsArray()) {
      for (const engine::JsonNode& entry : value.items()) {
        if (entry.IsString()) {
          entries.push_back({entry.Value()});
        } else if (entry.IsArray()) {
          std::vector<std::string> parts;
          for (const engine::JsonNode& part : entry.items()) parts.push_back(part.Value());
          entries.push_back(std::move(parts));
        }
      }
    }
    // A value that is neither a string nor an array still gets its key, with no entries: Has is
    // true while Count is 0.
    art.sprites_[sprites.KeyAt(i)] = std::move(entries);
  }

  const engine::JsonNode& points = root["points"];
  for (size_t i = 0; i < points.Count(); ++i) {
    std::vector<engine::Vector3> list;
    for (const engine::JsonNode& p : points[i].items())
      list.emplace_back(p[0].AsFloat(), p[1].AsFloat(), p[2].AsFloat());
    art.points_[points.KeyAt(i)] = std::move(list);
  }
  return art;
}

bool KitchenArt::Has(std::string_view field) const { return sprites_.find(field) != sprites_.end(); }

int KitchenArt::Count(std::string_view field) const {
  auto found = sprites_.find(field);
  return found == sprites_.end() ? 0 : static_cast<int>(found->second.size());
}

std::optional<std::string> KitchenArt::Name(std::string_view field, int index, int part) const {
  auto found = sprites_.find(field);
  // Negative values are refused before the casts to size_t, which would turn -1 into a huge index.
  if (found == sprites_.end() || index < 0 || part < 0) return std::nullopt;
  const auto& entries = found->second;
  if (index >= static_cast<int>(entries.size())) return std::nullopt;
  const auto& parts = entries[static_cast<size_t>(index)];
  if (part >= static_cast<int>(parts.size())) return std::nullopt;
  return parts[static_cast<size_t>(part)];
}

std::optional<engine::Vector3> KitchenArt::Point(std::string_view field, int index) const {
  auto found = points_.find(field);
  if (found == points_.end() || index < 0 || index >= static_cast<int>(found->second.size())) return std::nullopt;
  return found->second[static_cast<size_t>(index)];
}

std::vector<std::string> KitchenArt::Fields() const {
  std::vector<std::string> out;
  // Only sprite fields are listed; point lists live in their own map.
  for (const auto& [field, entries] : sprites_) out.push_back(field);
  return out;
}
