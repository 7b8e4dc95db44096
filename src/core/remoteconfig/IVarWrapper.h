#pragma once
// The remote-configuration wrapper's interface. The wrapper registers itself
// under this type in the game's DependencyResolver; readers resolve it there
// and get nothing while no wrapper exists.
//
// The operations in the wrapper's order. The manual fetches and the manual
// activation only start the service's call and hand back its pending task;
// nothing is signalled (the run's own fetch and activation are the wrapper's).
// A reader's fake needs only GetValue and RequestFetchAndActivate: the manual
// ones answer a finished, failed task unless overridden.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

// One remote value.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}
  // The value's text; empty when the key is not set.
  const std::string& StringValue() const { return text_; }

 private:
  std::string text_;
};

// A fetch or an activation the service has not answered yet.
struct RemoteConfigTask {
  bool completed = false;
  bool ok = false;
  std::string error;
};

class IVarWrapper {
 public:
  virtual ~IVarWrapper() = default;
  // Manual fetches: the service fetches with that cache expiry in seconds
  // (zero when none is given).
  virtual std::shared_ptr<const RemoteConfigTask> FetchData() { return FetchData(0.0); }
  virtual std::shared_ptr<const RemoteConfigTask> FetchData(double expireTimeSpanSeconds) {
    return std::make_shared<RemoteConfigTask>(RemoteConfigTask{true, false, "no remote configuration service"});
  }
  // Manual activation of the fetched values.
  virtual std::shared_ptr<const RemoteConfigTask> ActivateFetchedData() {
    return std::make_shared<RemoteConfigTask>(RemoteConfigTask{true, false, "no remote configuration service"});
  }
  // The service's active value for the key.
  virtual ConfigValue GetValue(std::string_view key) = 0;
  // Fetches and activates the remote configuration (when the device is online).
  virtual void RequestFetchAndActivate() = 0;
};
