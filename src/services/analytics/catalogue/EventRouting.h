#pragma once
// The routing of the analytics catalogue, read from the game's data
// (assets/resources/Analytics/EventRouting.json): which outside services each
// event reaches, the values it carries there, and the fields it clears after
// use. The dispatcher (AnalyticsManager) follows it; the algorithms a row
// cannot express (the currency events) are named by the row's handler.
//
// The file:
//   {"facebookSegments": {"nameContains": "Seg_", "parameters": [[key, source, kind], ...]},
//    "firebaseCommon": [[key, source, kind], ...],
//    "idKeys": ["fbid", ...],
//    "events": {"ad_rewarded": {"facebookEvent": "RV_Complete", "facebookParameters": [...], ...},
//               "pop_up": {"gameStateLabs": "pop_up",
//                          "properties": [["pop_up_name", "PopupCustomAttrib1", "textOrNull"]],
//                          "clears": ["PopupCustomAttrib1", ...]}, ...}}
// Sources and clearable fields are the names of AnalyticsSources.h; kinds are
// "text", "textOrNull", "int" and "double".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/catalogue/AnalyticsEventNames.h"

namespace analytics {

enum class ValueKind { Text, TextOrNull, Int, Double };

struct ParameterSpec {
  std::string key;
  std::string source;
  ValueKind kind = ValueKind::Text;
  bool operator==(const ParameterSpec&) const = default;
};

struct EventRoute {
  // A Facebook app event it sends first, with its parameters; empty: none.
  std::string facebookEvent;
  std::vector<ParameterSpec> facebookParameters;
  // The GameStateLabs event it sends; empty when it sends none.
  std::string gameStateLabs;
  // A dispatcher algorithm of its own ("currency_sunk", "currency_sourced");
  // empty: the properties below. The Firebase sends have three: the rate-us
  // pair named by the caller ("attribute_pair"), the ad impression that needs
  // its five ad names and revenue ("ad_impression") and the button click
  // with its pop-up ("button_click"); the last two send their GameStateLabs
  // event with the Firebase event, not with the catalogue event. A bought
  // street ("restaurant_unlock") sends the street's unlock event first.
  std::string handler;
  std::vector<ParameterSpec> properties;
  // Its own Firebase parameters, before the common ones.
  std::vector<ParameterSpec> firebase;
  // Fields reset after the event.
  std::vector<std::string> clears;
};

struct RoutingTable {
  // Catalogue events whose name contains this go to Facebook as segment
  // events; empty: none do.
  std::string facebookNameContains;
  std::vector<ParameterSpec> facebookSegmentParameters;
  std::vector<ParameterSpec> firebaseCommonParameters;
  // Parameter keys that carry an id of the player or the device: they leave
  // the device only once the player's consent allows it.
  std::vector<std::string> idKeys;
  std::array<EventRoute, kAnalyticsEventCount> events;
  // Read from the data, not the built-in defaults.
  bool fromData = false;

  const EventRoute& RouteOf(contracts::AnalyticsEventName eventName) const;
};

// The routing when the data cannot be read: no catalogue event leaves the
// game, and the fields the game relies on being cleared after an event still
// are (the same clears the shipped data names).
RoutingTable DefaultRoutingTable();

// Reads a routing table from its text; false with the reason in `why` when
// the text is not a whole, valid table (then `out` is untouched).
bool ParseRoutingTable(std::string_view text, RoutingTable& out, std::string& why);

// The shipped routing, or the defaults with a log line naming the fault.
RoutingTable LoadRoutingTable();

inline constexpr std::string_view kRoutingResource = "Analytics/EventRouting";

}  // namespace analytics
