/*
 * Turns the routing text from the game's data into a table with one route per catalogue event, and
 * looks routes up by event. LoadRoutingTable fetches the text and hands it to ParseRoutingTable,
 * which checks each row with the small readers and name checks here and fills a local table. The
 * caller's table is replaced only once the whole text has passed, so one bad row rejects
 * everything and the run falls back to DefaultRoutingTable. The enum's value serves as the array
 * index throughout, so the catalogue's values must stay between 0 and kAnalyticsEventCount - 1.
 */
#include "services/analytics/catalogue/EventRouting.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "services/analytics/AnalyticsSources.h"

namespace analytics {

using contracts::AnalyticsEventName;

// A value outside the array, negative or 315 and above, gets a shared empty route, so the caller
// can read the result without a check. Otherwise the reference points into this table and lives no
// longer than the table does.
const EventRoute& RoutingTable::RouteOf(AnalyticsEventName eventName) const {
  static const EventRoute none;
  const int index = static_cast<int>(eventName);
  if (index < 0 || index >= kAnalyticsEventCount) return none;
  return events[static_cast<size_t>(index)];
}

// Only clears are filled: service names, property lists and the name filter stay empty and
// fromData stays false. The pairs must be kept in step with the shipped data, or a failed load
// would leave fields standing that the game expects to be cleared.
RoutingTable DefaultRoutingTable() {
  RoutingTable table;
  const auto clears = [&](AnalyticsEventName e, std::vector<std::string> fields) {
    table.events[static_cast<size_t>(e)].clears = std::move(fields);
  };
  clears(AnalyticsEventName::quest_ui_list_opened, {"isDailyQuestOpenFromOnBoarding"});
  clears(AnalyticsEventName::superchef_milestone_completed, {"superChefAttempts"});
  clears(AnalyticsEventName::pelbin_milestone_completed, {"pelbinAttempts"});
  clears(AnalyticsEventName::pop_up,
         {"PopupCustomAttrib1", "PopupCustomAttrib2", "PopupCustomAttrib3", "PopupCustomAttrib4"});
  clears(AnalyticsEventName::restaurant_unlock_bought, {"IAPStreetPurchase"});
  clears(AnalyticsEventName::currency_sunk, {"ticketsBought"});
  clears(AnalyticsEventName::currency_sourced, {"milestoneNum", "phaseNum"});
  return table;
}

namespace {

// Names match exactly, case included: "Int" gives no kind, and ReadParameters then rejects the
// entry.
std::optional<ValueKind> KindNamed(std::string_view name) {
  if (name == "text") return ValueKind::Text;
  if (name == "textOrNull") return ValueKind::TextOrNull;
  if (name == "int") return ValueKind::Int;
  if (name == "double") return ValueKind::Double;
  return std::nullopt;
}

// A missing list is allowed and adds nothing, while a present value of another type is an error.
// Texts read before a bad item stay in out, which does no harm because the callers fill a table or
// route that is dropped on failure.
bool ReadTexts(const engine::JsonNode& node, std::vector<std::string>& out, const std::string& where,
               std::string& why) {
  if (!node.Exists()) return true;
  if (!node.IsArray()) {
    why = where + " is not a list";
    return false;
  }
  for (const engine::JsonNode& item : node.items()) {
    if (!item.IsString()) {
      why = where + " holds a value that is not a text";
      return false;
    }
    out.push_back(item.text());
  }
  return true;
}

// Each entry must be exactly three texts: ["pop_up_name", "PopupCustomAttrib1", "textOrNull"]
// becomes that key, that source and ValueKind::TextOrNull. An unknown source or kind fails the
// load, with its place named in why.
bool ReadParameters(const engine::JsonNode& node, std::vector<ParameterSpec>& out, const std::string& where,
                    std::string& why) {
  if (!node.Exists()) return true;
  if (!node.IsArray()) {
    why = where + " is not a list";
    return false;
  }
  for (const engine::JsonNode& item : node.items()) {
    if (!item.IsArray() || item.Count() != 3 || !item[0].IsString() || !item[1].IsString() || !item[2].IsString()) {
      why = where + " holds an entry that is not [key, source, kind]";
      return false;
    }
    ParameterSpec spec{item[0].text(), item[1].text(), ValueKind::Text};
    const std::optional<ValueKind> kind = KindNamed(item[2].text());
    if (!kind) {
      why = where + " names the kind '" + item[2].text() + "'";
      return false;
    }
    if (!IsSource(spec.source)) {
      why = where + " names the source '" + spec.source + "', which the game does not have";
      return false;
    }
    spec.kind = *kind;
    out.push_back(std::move(spec));
  }
  return true;
}

// The empty name passes because a row without a handler uses its plain properties. A new algorithm
// needs its name here as well, or a table that uses it is refused as a whole.
bool IsHandler(std::string_view name) {
  return name.empty() || name == "currency_sunk" || name == "currency_sourced" || name == "attribute_pair" ||
         name == "ad_impression" || name == "button_click" || name == "restaurant_unlock";
}

}  // namespace

bool ParseRoutingTable(std::string_view text, RoutingTable& out, std::string& why) {
  engine::JsonNode parsed;
  std::string error;
  // Read through a const view: looking up a missing member must not add it.
  const engine::JsonNode& root = parsed;
  if (!engine::JsonNode::TryParse(text, parsed, &error)) {
    why = "not JSON (" + error + ")";
    return false;
  }
  if (!root.IsObject()) {
    why = "not a JSON object";
    return false;
  }
  RoutingTable table;
  const engine::JsonNode& segments = root["facebookSegments"];
  if (segments.Exists()) {
    if (!segments.IsObject() || (segments["nameContains"].Exists() && !segments["nameContains"].IsString())) {
      why = "facebookSegments is not an object with a text nameContains";
      return false;
    }
    // An absent nameContains reads as empty text, which turns the segment events off.
    table.facebookNameContains = segments["nameContains"].text();
    if (!ReadParameters(segments["parameters"], table.facebookSegmentParameters, "facebookSegments.parameters", why))
      return false;
  }
  if (!ReadParameters(root["firebaseCommon"], table.firebaseCommonParameters, "firebaseCommon", why)) return false;
  if (!ReadTexts(root["idKeys"], table.idKeys, "idKeys", why)) return false;
  // Unlike the sections before it, events is required: without this check a text lacking it would
  // load as a valid table that routes nothing.
  const engine::JsonNode& events = root["events"];
  if (!events.IsObject()) {
    why = "it has no object of events";
    return false;
  }
  for (size_t i = 0; i < events.Count(); ++i) {
    const std::string& name = events.KeyAt(i);
    const engine::JsonNode& row = events.items()[i];
    const std::optional<AnalyticsEventName> event = EventNamed(name);
    if (!event) {
      why = "the event '" + name + "' is not in the catalogue";
      return false;
    }
    if (!row.IsObject()) {
      why = "the event '" + name + "' is not an object";
      return false;
    }
    EventRoute route;
    // A member may be absent, but a present one of another type is refused before its text is
    // taken.
    for (const char* member : {"gameStateLabs", "handler", "facebookEvent"}) {
      if (row[member].Exists() && !row[member].IsString()) {
        why = name + "." + member + " is not a text";
        return false;
      }
    }
    route.gameStateLabs = row["gameStateLabs"].text();
    route.facebookEvent = row["facebookEvent"].text();
    if (!ReadParameters(row["facebookParameters"], route.facebookParameters, name + ".facebookParameters", why))
      return false;
    route.handler = row["handler"].text();
    if (!IsHandler(route.handler)) {
      why = name + " names the handler '" + route.handler + "'";
      return false;
    }
    if (!ReadParameters(row["properties"], route.properties, name + ".properties", why)) return false;
    if (!ReadParameters(row["firebase"], route.firebase, name + ".firebase", why)) return false;
    if (!ReadTexts(row["clears"], route.clears, name + ".clears", why)) return false;
    // One unknown field refuses the whole table, even when the row's other fields are known.
    for (const std::string& field : route.clears) {
      if (!IsClearableField(field)) {
        why = name + " clears '" + field + "', which is no field the game clears";
        return false;
      }
    }
    // An event without a row keeps the empty route the array was built with.
    table.events[static_cast<size_t>(*event)] = std::move(route);
  }
  // Set after the last check that can fail, so only a fully read table carries the flag.
  table.fromData = true;
  out = std::move(table);
  return true;
}

RoutingTable LoadRoutingTable() {
  const std::optional<std::string> text = engine::Resources::LoadText(kRoutingResource);
  // Remains the reason only when no text was loaded; ParseRoutingTable overwrites it whenever it
  // returns false.
  std::string why = "the file is missing";
  RoutingTable table;
  if (text && ParseRoutingTable(*text, table, why)) return table;
  engine::Log::Error("[Analytics] the event routing (" + std::string(kRoutingResource) + ") cannot be read: " + why +
                     "; no catalogue event leaves the game this run");
  return DefaultRoutingTable();
}

}  // namespace analytics
