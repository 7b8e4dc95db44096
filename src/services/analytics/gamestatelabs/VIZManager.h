#pragma once
// The game's GameStateLabs stream: every event passes the filter (the SDK is
// started, analytics are on, the player's consent lets the player id go out)
// and is converted for the SDK: keys in small letters; texts in small
// letters; 32-bit integers, floats (a double narrowed to single precision)
// and booleans as themselves; null as the empty text; anything else (64-bit
// integers, enumeration values) as its text form, letters kept. A refused
// event is dropped, never kept for later. A failing SDK call is logged and
// its event lost; a property that cannot be added is skipped.
//
// The level, purchase and profile reports build their events from Global and
// the level session:
//
//   VIZManager::Me().Track_LevelAttempt_Event(0);
//   VIZManager::Me().TrackEvent("pop_up", {{"pop_up_name", "Shop"}});
//
// The run's one manager is Me(). Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "core/singletons/PlainSingleton.h"
#include "services/analytics/gamestatelabs/VIZEventNames.h"
#include "services/analytics/inhouse/AnalyticValue.h"
#include "services/analytics/inhouse/ConsentGate.h"

namespace platform::analytics {
class GslEvent;
}  // namespace platform::analytics

namespace Corvane::Tarvello::VIZ_Scripts {

using Corvane::Engine::Modules::Analytics::DataMap;
using Corvane::Engine::Modules::Analytics::IdsMayLeave;
using Corvane::Engine::Modules::Analytics::Named;
using Corvane::Engine::Modules::Analytics::Value;
using PropertyList = std::vector<std::pair<std::string, Value>>;
using EventGroup = std::vector<std::pair<std::string, DataMap>>;

class VIZManager : public Vessik::Core::Singleton::Singleton<VIZManager> {
 public:
  VIZManager() = default;

  void TrackEvent(const std::string& eventName, const DataMap& properties);
  void TrackEvent(const std::string& eventName, const PropertyList& properties);
  void TrackEvent(VIZEventNames event, const DataMap& properties) { TrackEvent(NameOf(event), properties); }
  void TrackEventGroup(const EventGroup& events);

  bool IsAnalyticsEnabled() const { return enableAnalytics_; }
  bool IsDebugModeEnabled() const { return debugMode_; }
  void SetAnalyticsEnabled(bool enabled);
  void SetDebugMode(bool enabled);

  // The consent read: whether the player id may go out. "Not received"
  // until it is wired to the consent state.
  void set_idsMayLeave(IdsMayLeave idsMayLeave) { idsMayLeave_ = std::move(idsMayLeave); }
  bool ConsentAllowsIds() const { return idsMayLeave_ && idsMayLeave_(); }

  bool IsTrackingAllowed(const std::string& eventName);

  // "level_attempt": the level and street, the level's attempt counters and
  // stars, the coins sourced (`coinsSourced`, the caller's), the leaderboard
  // flag and the fuel cans, whose counter is set back to 0 whether or not the
  // event goes out.
  void Track_LevelAttempt_Event(double coinsSourced);
  // "level_complete": the level's result, stars, customers, dishes, coins,
  // tips, experience and whether the extra-time booster was used, whose flag
  // is cleared afterwards whether or not the event went out; `coinsSourced`
  // is what the level paid.
  void Track_LevelComplete_Event(double coinsSourced);
  // "buy_iap", after a successful purchase, from Global's record of it; the
  // purchase facade gives the store's SKU and the installer's package name,
  // which only it knows.
  void Track_BuyIAP_Event_VIZ(const std::string& productSKU, const std::string& installerName);
  void TriggerAvatarSetEvent(const std::string& avatarId);
  void TriggerPlayerUsernameSetEvent(const std::string& username);
  // "first_session", once, when the back end reported a new account.
  void TriggerFirstSessionEvent();

  std::string GetCurrentSceneName() const;

  // A fresh manager for the next test.
  static void ResetForTests();

 private:
  void TrackSingle(const std::string& eventName, const PropertyList& properties);
  void TryAddPropertyToEvent(platform::analytics::GslEvent& event, const std::string& key, const Value& value) const;

  bool enableAnalytics_ = true;
  bool debugMode_ = true;
  IdsMayLeave idsMayLeave_ = Corvane::Engine::Modules::Analytics::ConsentNotReceived;
};

}  // namespace Corvane::Tarvello::VIZ_Scripts
