/*
 * Matches each value a setter gives to its catalogue row, checks it against the row's kind, then
 * sends it to Firebase or parks it through DataManager. The typed setters at the bottom go by way
 * of the scene object, which calls back into Set, and use Set directly when there is no scene
 * object. The flush pass reads parked values and feeds them through Set as well, so fresh and
 * parked values meet the same checks. Two sets of names, kept as long as the object lives, hold
 * back repeated warnings.
 */
#include "services/analytics/properties/PlayerProperties.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/properties/DataManager.h"
#include "services/analytics/properties/PropertiesManager.h"
#include "state/global/Global.h"

namespace TopicsAndProperties {

namespace {

constexpr std::string_view kPropertiesLog = "[Firebase][Properties]";

// The two rows the flush pass treats apart.
constexpr std::string_view kTotalRevenue = "SetPlayerTotalRevenue";
constexpr std::string_view kHighestCity = "SetHighestCityUnlocked";

}  // namespace

PlayerProperties::PlayerProperties(PropertyCatalogue catalogue, Links links)
    : catalogue_(std::move(catalogue)), links_(std::move(links)) {}

// Null without an engine or an installed service, so callers test the result. The pointer carries
// no ownership.
PlayerProperties* PlayerProperties::ForTheRun() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<PlayerProperties>() : nullptr;
}

std::shared_ptr<PlayerProperties> PlayerProperties::InstallForRun(engine::Engine& engine, Links links) {
  auto properties = std::make_shared<PlayerProperties>(PropertyCatalogue::Load(), std::move(links));
  engine.SetService<PlayerProperties>(properties);
  return properties;
}

// An empty link counts as offline: calling an empty std::function would throw, whereas false makes
// Set park the value.
bool PlayerProperties::IsOnline() const { return links_.online && links_.online(); }

bool PlayerProperties::IsFirebaseReady() const { return links_.firebaseReady && links_.firebaseReady(); }

void PlayerProperties::WarnOnce(std::set<std::string>& warned, const std::string& what, const std::string& text) {
  // insert reports true just for a name not yet in the set, so a second failure under the same
  // name logs nothing.
  if (warned.insert(what).second) engine::Log::Warning(text, kPropertiesLog);
}

void PlayerProperties::Set(std::string_view operation, const PropertyValue& value) {
  const PropertyRow* row = catalogue_.ForOperation(operation);
  if (!row) {
    WarnOnce(droppedOperations_, std::string(operation),
             "The player-property list has no row for " + std::string(operation) + "; its values are dropped.");
    return;
  }
  // Checked before sending or parking, so that SentText can take the value out by the row's kind
  // without std::get throwing.
  if (!Accepts(row->kind, value)) {
    WarnOnce(droppedOperations_, std::string(operation),
             "The player property \"" + row->name + "\" is listed as " + std::string(KindName(row->kind)) + ", which " +
                 std::string(operation) + " does not give; its values are dropped.");
    return;
  }
  // Both tests are asked anew for each value, so a connection lost halfway through a flush pass
  // sends the remaining values back to parking.
  if (IsOnline() && IsFirebaseReady()) {
    Send(*row, value);
  } else {
    DataManager::Write(*row, value);
  }
}

void PlayerProperties::Send(const PropertyRow& row, const PropertyValue& value) {
  try {
    // Thrown inside the try so that a missing link takes the same path as a failed send: warn
    // once, then park.
    if (!links_.setUserProperty) throw std::runtime_error("no Firebase Analytics to send to");
    links_.setUserProperty(row.name, SentText(row.kind, value));
  } catch (const std::exception& e) {
    // Kept for the next pass rather than lost; the caller goes on.
    WarnOnce(
        failedSends_, row.name,
        "The player property \"" + row.name + "\" could not be sent (" + e.what() + "); it is kept and tried again.");
    DataManager::Write(row, value);
    return;
  }
  // Reached after a send that raised no error. A value still parked is older than the one just
  // sent, and if it stayed the next pass would send it over the newer one.
  DataManager::Remove(row);
}

void PlayerProperties::CheckAllThePropertiesIfStored() {
  for (const PropertyRow& row : catalogue_.rows()) {
    try {
      std::optional<PropertyValue> parked = DataManager::Read(row);
      if (!parked) continue;
      // The parked number merely shows that a send is owed; the street is looked up at the moment
      // of sending.
      if (row.operation == kHighestCity) {
        parked = PropertyValue(static_cast<int32_t>(HighestCityUnlocked()));
      } else if (row.operation == kTotalRevenue && std::holds_alternative<float>(*parked)) {
        // The float overload of std::trunc returns a float, so the value keeps the type Accepts
        // will test: 99.99 becomes 99.0, still a float.
        parked = PropertyValue(std::trunc(std::get<float>(*parked)));
      }
      Set(row.operation, *parked);
    } catch (const std::exception& e) {
      // One property that fails never keeps the others waiting.
      WarnOnce(failedSends_, row.name,
               "The parked player property \"" + row.name + "\" could not be flushed (" + e.what() + ").");
    }
  }
}

int PlayerProperties::HighestCityUnlocked() {
  const std::vector<bool>& unlocked = Global::citiesUnlocked;
  // The test compares i before lowering it, so the unsigned index stops at 0 without wrapping.
  // With {true, false, true, false} it looks at 3, then 2, and returns 2; an empty list skips the
  // loop.
  for (size_t i = unlocked.size(); i-- > 0;)
    if (unlocked[i]) return static_cast<int>(i);
  return 0;
}

namespace {

// The scene object the game's callers reach the setters through; made on first use.
template <class Call>
void ThroughManager(PlayerProperties& self, Call call, std::string_view operation, const PropertyValue& value) {
  // The manager's setter ends in Set on the run's PlayerProperties. After the quit, or without an
  // engine, GetInstance gives null and the prepared value goes to this object directly.
  if (PropertiesManager* manager = PropertiesManager::GetInstance()) {
    call(*manager);
  } else {
    self.Set(operation, value);
  }
}

}  // namespace

void PlayerProperties::SetPlayerTotalSessions(int sessions) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.SetPlayerTotalSessions(sessions); }, "SetPlayerTotalSessions",
      PropertyValue(static_cast<int32_t>(sessions)));
}

void PlayerProperties::SetPlayerMaxAge(int days) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.SetPlayerMaxAge(days); }, "SetPlayerMaxAge",
      PropertyValue(static_cast<int32_t>(days)));
}

void PlayerProperties::SetPlayerSessionFrequency(float frequency) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.SetPlayerSessionFrequency(frequency); }, "SetPlayerSessionFrequency",
      PropertyValue(frequency));
}

void PlayerProperties::Settotalcallenderdays(int days) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.Settotalcallenderdays(days); }, "Settotalcallenderdays",
      PropertyValue(static_cast<int32_t>(days)));
}

void PlayerProperties::SetplayerLastactiveday(int days) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.SetplayerLastactiveday(days); }, "SetplayerLastactiveday",
      PropertyValue(static_cast<int32_t>(days)));
}

void PlayerProperties::SetPlayerTotalConversions(int conversions) {
  ThroughManager(
      *this, [&](PropertiesManager& m) { m.SetPlayerTotalConversions(conversions); }, "SetPlayerTotalConversions",
      PropertyValue(static_cast<int32_t>(conversions)));
}

void PlayerProperties::SetHighestCityUnlocked() {
  ThroughManager(
      *this, [](PropertiesManager& m) { m.SetHighestCityUnlocked(); }, "SetHighestCityUnlocked",
      PropertyValue(static_cast<int32_t>(HighestCityUnlocked())));
}

}  // namespace TopicsAndProperties
