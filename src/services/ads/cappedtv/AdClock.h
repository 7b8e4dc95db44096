#pragma once
// What the ad timers read of the world: the device's connection, the two
// server clocks and whether the time service has answered in this run. The
// run reads the real ones; a test sets its own for a scripted day.

#include <functional>

#include "engine/text/DateTime.h"

namespace ads::cappedtv {

struct AdClock {
  // The device reports a network.
  std::function<bool()> online;
  // The leagues module's server clock (LLUtilities::ServerDateTime::Now).
  std::function<engine::DateTime()> serverNow;
  // The time service's current time (the session's
  // CurrentTimeFromServerViaTimestamp).
  std::function<engine::DateTime()> sessionNow;
  // A time-service reply arrived in this run (SessionHandler.isServerTimeFetched).
  std::function<bool()> serverTimeFetched;
};

// The clock in use: the real one unless a test set another.
const AdClock& Clock();
// Replaces the clock; an empty member keeps the real one. Tests only.
void SetClockForTests(AdClock clock);
void ResetClockForTests();

}  // namespace ads::cappedtv
