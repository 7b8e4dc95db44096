#pragma once
// The remote-configuration wrapper's interface. The wrapper registers itself
// under this type in the game's DependencyResolver; readers resolve it there
// and get nothing while no wrapper exists.
//
// Only the operations the game's readers outside the live-ops setup use are
// declared here; the wrapper's own fetch and activation steps join when the
// wrapper is built.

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

class IVarWrapper {
 public:
  virtual ~IVarWrapper() = default;
  // Fetches and activates the remote configuration (when the device is online).
  virtual void RequestFetchAndActivate() = 0;
  virtual ConfigValue GetValue(std::string_view key) = 0;
};
