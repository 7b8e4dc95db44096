/*
 * Turns the packaged JSON list into checked property rows, and holds the rules for which value
 * type fits a kind and how it is written as text. Load fetches the text and hands it to Parse,
 * which drops faulty rows one by one and gives an empty catalogue when the list as a whole cannot
 * be read. PlayerProperties then finds rows through ForOperation, tests values with Accepts and
 * writes them with SentText, in that order.
 */
#include "services/analytics/properties/PropertyCatalogue.h"

#include <array>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "engine/text/Number.h"
#include "services/analytics/properties/PropertyKeys.h"

namespace TopicsAndProperties {

namespace {

constexpr std::string_view kCatalogueLog = "[Firebase][Properties]";

// Read in both directions, by KindName and ParseKind. A new kind needs an entry here, or rows that
// use it are skipped as unknown, and a case in both Accepts and SentText.
constexpr std::array<std::pair<PropertyKind, std::string_view>, 6> kKindNames = {{
    {PropertyKind::Int, "int"},
    {PropertyKind::Float, "float"},
    {PropertyKind::Bool, "bool"},
    {PropertyKind::DateText, "date"},
    {PropertyKind::Text, "text"},
    {PropertyKind::Day, "day"},
}};

std::string Member(const engine::JsonNode& row, std::string_view key) {
  const engine::JsonNode& node = row[key];
  // A member of another type reads as empty text, so a row whose name is the number 5 is refused
  // by the same test as one with an empty name.
  return node.IsString() ? node.text() : std::string();
}

void SkipRow(size_t index, const engine::JsonNode& row, std::string_view why) {
  engine::Log::Warning(
      "Player-property row " + std::to_string(index) + " is skipped (" + std::string(why) + "): " + row.Dump(),
      kCatalogueLog);
}

}  // namespace

std::string_view KindName(PropertyKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "?";
}

std::optional<PropertyKind> ParseKind(std::string_view name) {
  // The comparison is exact, so "Int" or " int" is an unknown kind.
  for (const auto& [kind, n] : kKindNames)
    if (n == name) return kind;
  return std::nullopt;
}

std::string_view ToString(ChallengeModeDay day) {
  switch (day) {
    case ChallengeModeDay::Friday:
      return "Friday";
    case ChallengeModeDay::Saturday:
      return "Saturday";
    case ChallengeModeDay::Sunday:
      return "Sunday";
  }
  // Reached for a number outside the enum's three days; the text matches what SentText writes for
  // no day.
  return "null";
}

// Tests the held type and converts nothing: an int32_t is refused on a Float row, even though it
// would fit. Both text kinds take a string, and a Day row also takes the empty optional.
bool Accepts(PropertyKind kind, const PropertyValue& value) {
  switch (kind) {
    case PropertyKind::Int:
      return std::holds_alternative<int32_t>(value);
    case PropertyKind::Float:
      return std::holds_alternative<float>(value);
    case PropertyKind::Bool:
      return std::holds_alternative<bool>(value);
    case PropertyKind::DateText:
    case PropertyKind::Text:
      return std::holds_alternative<std::string>(value);
    case PropertyKind::Day:
      return std::holds_alternative<std::optional<ChallengeModeDay>>(value);
  }
  return false;
}

// The value must already have passed Accepts for this kind; otherwise std::get throws
// std::bad_variant_access.
std::string SentText(PropertyKind kind, const PropertyValue& value) {
  switch (kind) {
    case PropertyKind::Int:
      return engine::ToString(std::get<int32_t>(value));
    case PropertyKind::Float:
      // The invariant shortest text: "12.75" whatever the device's language.
      return engine::ToString(std::get<float>(value));
    case PropertyKind::Bool:
      return engine::ToString(std::get<bool>(value));
    case PropertyKind::DateText:
    case PropertyKind::Text:
      return std::get<std::string>(value);
    case PropertyKind::Day: {
      const auto& day = std::get<std::optional<ChallengeModeDay>>(value);
      return day ? std::string(ToString(*day)) : std::string("null");
    }
  }
  return {};
}

PropertyCatalogue PropertyCatalogue::Parse(std::string_view json) {
  PropertyCatalogue catalogue;
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(json, root, &error)) {
    engine::Log::Warning("The player-property list does not read as JSON (" + error +
                             "); no property is sent or parked in this run, and values parked earlier are kept.",
                         kCatalogueLog);
    return catalogue;
  }
  // A root that is not an object is replaced by the absent node, so the single array test below
  // covers a wrong root, a missing list and a list of the wrong type.
  const engine::JsonNode& list = root.IsObject() ? root["properties"] : engine::JsonNode::Absent();
  if (!list.IsArray()) {
    engine::Log::Warning(
        "The player-property list has no \"properties\" list; no property is sent or parked in this run, and values "
        "parked earlier are kept.",
        kCatalogueLog);
    return catalogue;
  }
  // Names and operations must each be unique: values are parked under the name, and rows are found
  // by the operation.
  std::set<std::string> names;
  std::set<std::string> operations;
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonNode& node = list[i];
    if (!node.IsObject()) {
      SkipRow(i, node, "not an object");
      continue;
    }
    PropertyRow row;
    row.name = Member(node, "name");
    row.operation = Member(node, "operation");
    const std::optional<PropertyKind> kind = ParseKind(Member(node, "kind"));
    if (row.name.empty() || row.operation.empty()) {
      SkipRow(i, node, "a name and an operation are needed");
    } else if (!kind) {
      SkipRow(i, node, "unknown kind");
    } else if (!kPropertyKeys.ScopeOf(row.name)) {
      SkipRow(i, node, "no preference key is listed for the name");
    } else if (names.count(row.name) || operations.count(row.operation)) {
      SkipRow(i, node, "its name or operation is given by an earlier row");
    } else {
      row.kind = *kind;
      // Both are recorded once a row is accepted, so a skipped row does not reserve its name: if
      // row 0 has an unknown kind, row 1 may still use the same name. The inserts copy the strings
      // and must come before the move, which leaves them unspecified.
      names.insert(row.name);
      operations.insert(row.operation);
      catalogue.rows_.push_back(std::move(row));
    }
  }
  return catalogue;
}

PropertyCatalogue PropertyCatalogue::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Warning(
        "The player-property list is missing; no property is sent or parked in this run, and values parked earlier "
        "are kept.",
        kCatalogueLog);
    // An empty catalogue is a working one: ForOperation finds nothing, so Set drops each value
    // with a warning, and the flush pass has no rows to walk.
    return {};
  }
  return Parse(*text);
}

const PropertyRow* PropertyCatalogue::ForOperation(std::string_view operation) const {
  // Parse admits an operation once, so the first match is the sole one. The pointer refers into
  // rows_ and holds as long as the catalogue lives and its rows are not changed.
  for (const PropertyRow& row : rows_)
    if (row.operation == operation) return &row;
  return nullptr;
}

}  // namespace TopicsAndProperties
