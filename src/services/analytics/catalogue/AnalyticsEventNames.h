#pragma once
// The names of the analytics catalogue's events, as the outside services
// receive them: the member's name exactly as the game spells it.

#include <optional>
#include <string_view>

#include "contracts/Analytics.h"

namespace analytics {

inline constexpr int kAnalyticsEventCount = 315;

// The name of a catalogue event; empty for a value outside the catalogue.
std::string_view EventNameText(contracts::AnalyticsEventName eventName);
// The catalogue event of that name, if there is one.
std::optional<contracts::AnalyticsEventName> EventNamed(std::string_view name);

}  // namespace analytics
