#pragma once
// The loosely typed values and maps the analytics modules pass around: a value
// is null, a text, an 8-bit unsigned, 32-bit or 64-bit integer, a single or
// double float, a boolean, or any other object through its text form (an
// enumeration value by its name). A map keeps the order in which its keys were
// first added; setting a key again replaces its value in place.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Engine::Modules::Analytics {

// Any other object, known only by its text form (an enumeration's name, a
// record's text).
struct Named {
  std::string text;
  bool operator==(const Named&) const = default;
};

using Value =
    std::variant<std::monostate, std::string, std::uint8_t, std::int32_t, std::int64_t, float, double, bool, Named>;

// The value's text form, the same in every culture: integers in decimal,
// floats as the shortest text that reads back ("1.5"), booleans "True" and
// "False", null the empty text.
std::string TextOf(const Value& value);

class DataMap {
 public:
  using Entry = std::pair<std::string, Value>;

  DataMap() = default;
  DataMap(std::initializer_list<Entry> entries);

  void Set(std::string_view key, Value value);
  // Null when the key is absent.
  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const DataMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

// A text-to-text map in first-added order (ConvertParamsToDictionary's answer).
using TextMap = std::vector<std::pair<std::string, std::string>>;

}  // namespace Corvane::Engine::Modules::Analytics
