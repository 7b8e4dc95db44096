#pragma once
// The current time that Scheduler's alarms measure against: the leagues
// module's server clock (LLUtilities.ServerDateTime.Now). That module installs
// its clock here when it starts; until then the engine's UTC clock stands in.

#include <memory>

#include "engine/text/DateTime.h"

namespace Utilities {

class IServerDateTime {
 public:
  virtual ~IServerDateTime() = default;
  // Never fails.
  virtual engine::DateTime Now() = 0;
};

class ServerDateTimeSource {
 public:
  ServerDateTimeSource() = delete;  // a static class

  // The installed clock's time, or engine::DateTime::UtcNow().
  static engine::DateTime Now();
  // Null goes back to the engine's UTC clock.
  static void Install(std::shared_ptr<IServerDateTime> clock);

  static void ResetForTests() { clock_.reset(); }

 private:
  static inline std::shared_ptr<IServerDateTime> clock_;
};

}  // namespace Utilities
