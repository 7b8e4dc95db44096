#pragma once
// Stand-in of the GameStateLabs analytics SDK: initialise with a player id
// (once per run: later calls change nothing), create a named event, set typed
// custom properties on it, track it, and track a group of events as one.
// Events tracked before initialisation are refused. The player id is written
// as the install id.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/StandIn.h"

namespace platform::analytics {

// A custom property's value: text, 32-bit integer, single float or boolean.
using GslValue = std::variant<std::string, std::int32_t, float, bool>;

class GslEvent {
 public:
  explicit GslEvent(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // A key set twice keeps its first place and its last value.
  void AddProperty(const std::string& key, GslValue value);
  const std::vector<std::pair<std::string, GslValue>>& properties() const { return properties_; }

 private:
  std::string name_;
  std::vector<std::pair<std::string, GslValue>> properties_;
};

class GslSdk : public StandIn {
 public:
  GslSdk(ServiceLog& log, AnswerQueue& answers);

  // Starts the SDK with the player's id; the first call of a run counts.
  void Initialize(const std::string& playerId);
  bool initialized() const { return initialized_; }
  // Throw ServiceError while Failing.
  void Track(const GslEvent& event);
  void TrackGroup(const std::vector<GslEvent>& events);
  // Events the service took this run (a group counts each of its events).
  int tracked() const { return tracked_; }

 private:
  bool initialized_ = false;
  int tracked_ = 0;
};

}  // namespace platform::analytics
