#pragma once
// The player properties for the run: the catalogue (PropertyCatalogue.h), the
// one rule every setter follows, and the pass that sends parked values again.
//
// The rule: when the network is reachable and Firebase is ready, the value
// goes to Firebase Analytics as the user property of the row's name at once,
// and any value parked for it is deleted; otherwise the value is parked under
// the row's name (DataManager.h), over any value parked before. So at most one
// value waits per property, always the latest.
//
// A send that fails (Firebase raises an error) is logged, once per property
// and run, and the value is parked, so the next pass tries it again; the pass
// goes on with the next property either way. A setter whose operation the
// catalogue has no row for, or whose value is not of the row's kind, drops the
// value with a warning, once per operation and run.
//
// The flush pass (CheckAllThePropertiesIfStored) walks the rows in order and
// gives each parked value to its setter again. Two rows differ: the parked
// total revenue is cut to its whole part toward zero first (12.75 is sent as
// "12"), and the highest unlocked street is worked out afresh from
// Global::citiesUnlocked instead of using the parked number.
//
// The contract's property setters (the members of contracts::Analytics that
// AnalyticsManager forwards here) reach the scene object first, as the game's
// callers do: PropertiesManager::GetInstance() makes it on first use, and its
// start sends the launch-time properties and starts the flush loop.
// Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "services/analytics/properties/PropertyCatalogue.h"

namespace engine {
class Engine;
}

namespace TopicsAndProperties {

class PropertiesManager;

class PlayerProperties {
 public:
  // What the properties ask of the rest of the game and of Firebase.
  struct Links {
    // The screen host's online test (MenuSystem::CheckInternetConnection).
    std::function<bool()> online;
    // Firebase's core has initialised.
    std::function<bool()> firebaseReady;
    // Sets one Firebase Analytics user property; may raise an error.
    std::function<void(const std::string& name, const std::string& value)> setUserProperty;
  };

  PlayerProperties(PropertyCatalogue catalogue, Links links);

  // The run's: the engine's service, null when none is installed.
  static PlayerProperties* ForTheRun();
  // Loads the packaged catalogue and makes the result the engine's service.
  static std::shared_ptr<PlayerProperties> InstallForRun(engine::Engine& engine, Links links);

  const PropertyCatalogue& catalogue() const { return catalogue_; }
  bool IsOnline() const;
  bool IsFirebaseReady() const;

  // The setter rule for the row that `operation` serves.
  void Set(std::string_view operation, const PropertyValue& value);
  // One flush pass.
  void CheckAllThePropertiesIfStored();

  // The highest street index whose Global::citiesUnlocked entry is true,
  // scanning from the last one down; 0 when none is.
  static int HighestCityUnlocked();

  // --- What AnalyticsManager forwards (contracts::Analytics) ---------------------------
  void SetPlayerTotalSessions(int sessions);
  void SetPlayerMaxAge(int days);
  void SetPlayerSessionFrequency(float frequency);
  void Settotalcallenderdays(int days);
  void SetplayerLastactiveday(int days);
  void SetPlayerTotalConversions(int conversions);
  void SetHighestCityUnlocked();

 private:
  void Send(const PropertyRow& row, const PropertyValue& value);
  void WarnOnce(std::set<std::string>& warned, const std::string& what, const std::string& text);

  PropertyCatalogue catalogue_;
  Links links_;
  std::set<std::string> droppedOperations_;
  std::set<std::string> failedSends_;
};

}  // namespace TopicsAndProperties
