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
  // A key set twice keeps its first place and its last value. Throws
  // ServiceError for a key the SDK that made the event was scripted to refuse.
  void AddProperty(const std::string& key, GslValue value);
  const std::vector<std::pair<std::string, GslValue>>& properties() const { return properties_; }

 private:
  friend class GslSdk;
  std::string name_;
  std::vector<std::pair<std::string, GslValue>> properties_;
  std::vector<std::string> refusedKeys_;
};

class GslSdk : public StandIn {
 public:
  GslSdk(ServiceLog& log, AnswerQueue& answers);

  // A new event of that name (as GslEvent's constructor, with the keys this
  // SDK refuses).
  GslEvent CreateEvent(const std::string& name) const;
  // Test hook: AddProperty of an event made by CreateEvent throws for this key.
  void RefusePropertyKey(std::string key) { refusedKeys_.push_back(std::move(key)); }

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
  std::vector<std::string> refusedKeys_;
};

}  // namespace platform::analytics
