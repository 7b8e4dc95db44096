#pragma once
// Enumerations by member name. The enumeration lists its names once with
// TRV_JSON_ENUM_NAMES (engine/json/JsonRecord.h), next to its declaration.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"
#include "engine/text/Number.h"

namespace Vessik::Core::Extensions {

class EnumExtensions {
 public:
  // The member whose name matches, letter case ignored; a number (with an
  // optional sign) is taken as the member of that value, as the platform's
  // parse does. Blank or unknown text throws std::invalid_argument; a number
  // that does not fit engine::OverflowException.
  template <class T>
  requires engine::jsondetail::HasEnumNames<T>
  static T ParseEnumValue(std::string_view enumStringValue) {
    const std::string_view text = engine::jsontext::Trim(enumStringValue);
    if (text.empty()) throw std::invalid_argument("Must specify valid information for parsing in the string.");
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
      using U = std::underlying_type_t<T>;
      int64_t value = 0;
      if (!engine::TryParse(text, value)) {
        // Digits that only overflow are a range error; anything else is no member.
        const bool digits = text.find_first_not_of("+-0123456789") == std::string_view::npos &&
                            text.find_first_of("0123456789") != std::string_view::npos;
        if (digits) throw engine::OverflowException("Value was either too large or too small for the enumeration.");
        throw std::invalid_argument("Requested value '" + std::string(enumStringValue) + "' was not found.");
      }
      if (value < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
          (value > 0 && static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
        throw engine::OverflowException("Value was either too large or too small for the enumeration.");
      return static_cast<T>(static_cast<U>(value));
    }
    for (const auto& entry : TrvJsonEnumNames(T{}))
      if (engine::jsontext::EqualsIgnoreCase(entry.name, text)) return entry.value;
    throw std::invalid_argument("Requested value '" + std::string(enumStringValue) + "' was not found.");
  }

  // The members' names in the order of their values (unsigned order, as the
  // platform sorts them).
  template <class T>
  requires engine::jsondetail::HasEnumNames<T>
  static std::vector<std::string> GetEnumNames() {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    auto entries = TrvJsonEnumNames(T{});
    std::vector<std::pair<U, std::string>> sorted;
    for (const auto& e : entries) sorted.emplace_back(static_cast<U>(e.value), std::string(e.name));
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [value, name] : sorted) names.push_back(std::move(name));
    return names;
  }
};

}  // namespace Vessik::Core::Extensions
