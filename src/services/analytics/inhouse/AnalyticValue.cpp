/*
 * Turns a loosely typed value into text and keeps a list of entries in which each key occurs once.
 * Set and Find scan from the front, so their cost grows with the number of keys.
 */
#include "services/analytics/inhouse/AnalyticValue.h"

#include "engine/text/Number.h"

namespace Corvane::Engine::Modules::Analytics {

std::string TextOf(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(std::uint8_t v) const { return engine::ToString(v); }
    std::string operator()(std::int32_t v) const { return engine::ToString(v); }
    std::string operator()(std::int64_t v) const { return engine::ToString(v); }
    std::string operator()(float v) const { return engine::ToString(v); }
    std::string operator()(double v) const { return engine::ToString(v); }
    std::string operator()(bool v) const { return engine::ToString(v); }
    std::string operator()(const Named& v) const { return v.text; }
  };
  return std::visit(Visitor{}, value);
}

// Going through Set folds duplicates: {a: 1, b: 2, a: 3} ends as a = 3, b = 2, with a still in
// first place.
DataMap::DataMap(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void DataMap::Set(std::string_view key, Value value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the entry vector, so a later Set that adds a key can move the storage and
// leave it dangling.
const Value* DataMap::Find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

}  // namespace Corvane::Engine::Modules::Analytics
