#pragma once
// The game values an analytics event may carry, by the names the routing
// table uses for them, and the fields an event may clear after use. The
// routing data (assets/resources/Analytics/EventRouting.json) composes its
// events from these names; a name that is not here makes the table unreadable.
//
// A source name that begins with "=" is the literal text after it ("=gp").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsValue.h"

namespace analytics {

// The analytics street id is AnalyticsStreetId (state/global/GlobalTypes.h).

// The value of a source now; nullopt for a name that is no source.
std::optional<AnalyticsValue> ReadSource(std::string_view name);
bool IsSource(std::string_view name);

// Resets a named field; false for a name that is no field this can clear.
bool ClearField(std::string_view name);
bool IsClearableField(std::string_view name);

}  // namespace analytics
