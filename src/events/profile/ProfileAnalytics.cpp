/*
 * Turns profile actions into analytics events. The free functions at the end build short value
 * lists and send them through the registered bridge, whose implementation spreads them over
 * numbered slots, logs them and forwards a single table of strings to the game's analytics. Some
 * actions also trigger an event on VIZManager directly, which does not depend on the bridge.
 */
#include "events/profile/ProfileAnalytics.h"

#include <memory>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Format.h"
#include "services/analytics/gamestatelabs/VIZManager.h"

namespace events::profile {

namespace {

using Corvane::PlayerProfile::Abstraction::IAnalyticsManager;
using Corvane::Tarvello::VIZ_Scripts::VIZManager;

constexpr int kSlots = 4;

// Slot names count from 1, while the vectors count from 0, so callers add 1 to an index.
std::string MetricKey(size_t n) { return engine::Format("custom_metric_{0}", static_cast<int>(n)); }
std::string AttributeKey(size_t n) { return engine::Format("custom_attrib_{0}", static_cast<int>(n)); }

// The bridge is resolved for each event and held only during the call, so one registered later
// serves the events after it.
void Bridge(const std::string& eventName, const std::optional<std::vector<double>>& metrics,
            const std::optional<std::vector<std::string>>& attributes) {
  if (std::shared_ptr<IAnalyticsManager> bridge = ::DependencyResolver::Resolve<IAnalyticsManager>())
    bridge->TrackEvent(eventName, metrics, attributes);
}

}  // namespace

std::map<std::string, std::string> PlayerProfileAnalyticsManager::Metrics(
    const std::optional<std::vector<double>>& rawMetrics) {
  std::map<std::string, std::string> metrics;
  // Defaults go in first and given values overwrite them, so the four slots are present even for a
  // missing or short list. With {120, 5}, slots 1 and 2 take the values while 3 and 4 stay "0".
  for (int n = 1; n <= kSlots; ++n) metrics[MetricKey(n)] = "0";
  if (rawMetrics)
    for (size_t i = 0; i < rawMetrics->size(); ++i) metrics[MetricKey(i + 1)] = engine::Format("{0}", (*rawMetrics)[i]);
  return metrics;
}

std::map<std::string, std::string> PlayerProfileAnalyticsManager::Attributes(
    const std::optional<std::vector<std::string>>& rawAttributes) {
  std::map<std::string, std::string> attributes;
  // Unfilled slots hold the text "null", not an empty string: three given attributes leave
  // custom_attrib_4 at "null".
  for (int n = 1; n <= kSlots; ++n) attributes[AttributeKey(n)] = "null";
  if (rawAttributes)
    for (size_t i = 0; i < rawAttributes->size(); ++i) attributes[AttributeKey(i + 1)] = (*rawAttributes)[i];
  return attributes;
}

void PlayerProfileAnalyticsManager::TrackEvent(const std::string& eventName,
                                               const std::optional<std::vector<double>>& rawMetrics,
                                               const std::optional<std::vector<std::string>>& rawAttributes) {
  const std::map<std::string, std::string> metrics = Metrics(rawMetrics);
  const std::map<std::string, std::string> attributes = Attributes(rawAttributes);
  engine::Log::Info("Analytics - Event Name - " + eventName + " \n Metrics - " + engine::ToJson(metrics) +
                    " \n Attributes - " + engine::ToJson(attributes));
  // The game's analytics takes one table of fields: the metric slots, then
  // the attribute slots (their names never meet).
  std::map<std::string, std::string> fields = metrics;
  fields.insert(attributes.begin(), attributes.end());
  contracts::Get<contracts::Analytics>().TrackEvent(eventName, fields, false);
}

namespace ProfileAnalytics {

void TrackProfileEntryTapped() { Bridge("ui_button_click", std::nullopt, std::vector<std::string>{"profile_picture"}); }

void TrackAvatarSelected(const std::string& avatarId) {
  Bridge("ui_button_click", std::vector<double>{0, 0}, std::vector<std::string>{"profile_picture", avatarId, "new"});
  // Runs whether or not a bridge took the event above.
  VIZManager::Me().TriggerAvatarSetEvent(avatarId);
}

void TrackAvatarBought(const std::string& avatarId, int coins, int gems) {
  Bridge("currency_sunk", std::vector<double>{static_cast<double>(coins), static_cast<double>(gems)},
         std::vector<std::string>{"profile_picture", avatarId});
  // A purchase reports the avatar as set too, so also calling TrackAvatarSelected for it would
  // trigger this event twice.
  VIZManager::Me().TriggerAvatarSetEvent(avatarId);
}

// Goes to VIZManager alone; no slot event is built for a name.
void TrackUsernameSent(const std::string& name) { VIZManager::Me().TriggerPlayerUsernameSetEvent(name); }

}  // namespace ProfileAnalytics

}  // namespace events::profile
