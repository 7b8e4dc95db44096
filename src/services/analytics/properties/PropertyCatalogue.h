#pragma once
// The player properties: named facts about the player (counts, dates,
// balances, flags, the league) that go to Firebase Analytics as user
// properties. Which properties exist, their kinds and the order in which
// parked values are sent again are data: the packaged list
// resources/Analytics/PlayerProperties.json, one row per property:
//
//   {"name": "player_total_sessions", "kind": "int", "operation": "SetPlayerTotalSessions"}
//
// The name is both the user property's name and the preference key under
// which a value waits while it cannot be sent (PropertyKeys.h lists every key
// a row may name). The kind fixes what the setter takes, the text Firebase
// receives and how the value is parked (DataManager.h). The operation is the
// PropertiesManager setter that serves the row.
//
// A list that cannot be read (missing, not JSON, no "properties" list) gives
// an empty catalogue with one warning: no property is sent or parked in the
// run, and values parked earlier stay where they are. A row that cannot be
// used (unknown kind, a name no key is listed for, a name or operation given
// twice) is skipped with a warning naming it; the other rows serve.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace TopicsAndProperties {

enum class PropertyKind {
  Int,       // 32-bit integer: decimal text; parked as an integer, -1 parks nothing
  Float,     // single float: invariant shortest text; parked as a float, -1.0 parks nothing
  Bool,      // "True" / "False"; parked as 1 or 0
  DateText,  // a date-time text formatted by the caller, sent as it is; "0" parks nothing
  Text,      // a text sent as it is (the league's name); "-1" parks nothing
  Day,       // an optional ChallengeModeDay: its member name, "null" when absent; parked as 0 to 2, -1 when absent
};

// The kind's name in the list ("int", "float", "bool", "date", "text", "day").
std::string_view KindName(PropertyKind kind);
std::optional<PropertyKind> ParseKind(std::string_view name);

// The weekend days on which the weekly challenge runs, with their parked codes.
enum class ChallengeModeDay { Friday = 0, Saturday = 1, Sunday = 2 };
std::string_view ToString(ChallengeModeDay day);

// A value as a setter takes it; which alternative a kind takes is fixed by
// Accepts below (date and plain texts are both strings).
using PropertyValue = std::variant<int32_t, float, bool, std::string, std::optional<ChallengeModeDay>>;

// Whether a value of this alternative is what the kind's setter takes.
bool Accepts(PropertyKind kind, const PropertyValue& value);
// The text Firebase receives for the value, the same in every culture. The
// value must be one the kind accepts.
std::string SentText(PropertyKind kind, const PropertyValue& value);

struct PropertyRow {
  std::string name;
  PropertyKind kind = PropertyKind::Int;
  std::string operation;
};

class PropertyCatalogue {
 public:
  static constexpr std::string_view kResourceName = "Analytics/PlayerProperties";

  // The rows of a list's text (see the top of the file).
  static PropertyCatalogue Parse(std::string_view json);
  // The packaged list; empty, with a warning, when it is missing.
  static PropertyCatalogue Load();

  // In the order parked values are sent again.
  const std::vector<PropertyRow>& rows() const { return rows_; }
  // The row the setter serves; null when the list has none.
  const PropertyRow* ForOperation(std::string_view operation) const;

 private:
  std::vector<PropertyRow> rows_;
};

}  // namespace TopicsAndProperties
