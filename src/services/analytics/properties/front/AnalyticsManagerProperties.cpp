// AnalyticsManager's player-property members, and the install of the
// properties and topics for the run.

#include "services/analytics/properties/front/AnalyticsManagerProperties.h"

#include <stdexcept>
#include <string>
#include <variant>

#include "app/menusystem/MenuSystem.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsOutlets.h"
#include "services/analytics/properties/PlayerProperties.h"
#include "services/analytics/topics/TopicsManager.h"

namespace TopicsAndProperties {

// Nothing is looked up at install time: each link finds the live AnalyticsManager or
// OutsideServices when it is called. The install can therefore run before either of them exists,
// and one that is replaced later is picked up at the next call.
void InstallTopicsAndPropertiesForRun(engine::Engine& engine) {
  PlayerProperties::Links links;
  links.online = [] { return MenuSystem::CheckInternetConnection(); };
  links.firebaseReady = [] {
    const analytics::AnalyticsManager* live = analytics::AnalyticsManager::instance();
    analytics::AnalyticsOutlets* outlets = live ? live->outlets() : nullptr;
    return outlets && outlets->FirebaseCoreInitialized();
  };
  links.setUserProperty = [](const std::string& name, const std::string& value) {
    platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
    // The link returns nothing, so an exception is its only way to report that the value did not
    // go out. A plain return here would look like a completed send, and the value would not stay
    // parked.
    if (!services) throw std::runtime_error("Firebase Analytics is not there");
    services->firebaseAnalytics().SetUserProperty(name, value);
  };
  PlayerProperties::InstallForRun(engine, std::move(links));
  InstallTopicsForRun(engine);
}

}  // namespace TopicsAndProperties

namespace analytics {

namespace {

// Runs the call on the run's PlayerProperties. While there is none, the call is dropped: the value
// is neither sent nor parked, and the caller is not told.
template <class Call>
void WithProperties(Call call) {
  if (TopicsAndProperties::PlayerProperties* properties = TopicsAndProperties::PlayerProperties::ForTheRun())
    call(*properties);
}

}  // namespace

void AnalyticsManager::SetPlayerTotalSessions(int sessions) {
  WithProperties([&](auto& p) { p.SetPlayerTotalSessions(sessions); });
}
void AnalyticsManager::SetPlayerMaxAge(int days) {
  WithProperties([&](auto& p) { p.SetPlayerMaxAge(days); });
}
void AnalyticsManager::SetPlayerSessionFrequency(float frequency) {
  WithProperties([&](auto& p) { p.SetPlayerSessionFrequency(frequency); });
}
void AnalyticsManager::Settotalcallenderdays(int days) {
  WithProperties([&](auto& p) { p.Settotalcallenderdays(days); });
}
void AnalyticsManager::SetplayerLastactiveday(int days) {
  WithProperties([&](auto& p) { p.SetplayerLastactiveday(days); });
}
void AnalyticsManager::SetPlayerTotalConversions(int conversions) {
  WithProperties([&](auto& p) { p.SetPlayerTotalConversions(conversions); });
}
void AnalyticsManager::SetHighestCityUnlocked() {
  WithProperties([](auto& p) { p.SetHighestCityUnlocked(); });
}
// The operation's text picks the property, so one entry point can serve different rows of the
// list. The visit rebuilds the contract's variant as a PropertyValue from the alternative it
// holds: an int32_t 7 arrives as the int32_t alternative, not as a float.
void AnalyticsManager::SetPlayerProperty(const std::string& operation, const PlayerPropertyValue& value) {
  WithProperties([&](TopicsAndProperties::PlayerProperties& p) {
    std::visit([&](const auto& v) { p.Set(operation, TopicsAndProperties::PropertyValue(v)); }, value);
  });
}

}  // namespace analytics
