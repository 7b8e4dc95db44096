#pragma once
// The profile's analytics bridge: button presses and purchases of the profile
// go out as one event with four numbered metrics and four numbered attributes
// ("custom_metric_1".."4" at 0 and "custom_attrib_1".."4" at "null" unless
// given; longer lists add further slots) through the game's analytics. The
// bridge is a shared service: screens resolve it from the registry and skip
// the event when nothing is registered.
//
//   if (auto bridge = ::DependencyResolver::Resolve<IAnalyticsManager>())
//     bridge->TrackEvent("ui_button_click", {0, 0}, {"profile_picture", id, "new"});

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::PlayerProfile::Abstraction {

class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;
  virtual void TrackEvent(const std::string& eventName, const std::optional<std::vector<double>>& rawMetrics,
                          const std::optional<std::vector<std::string>>& rawAttributes) = 0;
};

}  // namespace Corvane::PlayerProfile::Abstraction

namespace events::profile {

class PlayerProfileAnalyticsManager : public Corvane::PlayerProfile::Abstraction::IAnalyticsManager {
 public:
  void TrackEvent(const std::string& eventName, const std::optional<std::vector<double>>& rawMetrics,
                  const std::optional<std::vector<std::string>>& rawAttributes) override;
  // The metric and attribute slots of one event, as sent.
  static std::map<std::string, std::string> Metrics(const std::optional<std::vector<double>>& rawMetrics);
  static std::map<std::string, std::string> Attributes(const std::optional<std::vector<std::string>>& rawAttributes);
};

// The profile's own reports: the bridge's event (skipped without a bridge) and
// the GameStateLabs event that follows it.
namespace ProfileAnalytics {
// The settings' profile entry button was pressed.
void TrackProfileEntryTapped();
// An avatar was chosen with the select button.
void TrackAvatarSelected(const std::string& avatarId);
// An avatar was bought for the given prices.
void TrackAvatarBought(const std::string& avatarId, int coins, int gems);
// A name went to the league board.
void TrackUsernameSent(const std::string& name);
}  // namespace ProfileAnalytics

}  // namespace events::profile
