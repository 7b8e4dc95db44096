/*
 * Reads the device's clocks: wall time from system_clock, which can be set back or forward, and
 * elapsed time from steady_clock, which never runs backwards and is counted from the construction
 * of the SystemClock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

static int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

SystemClock::SystemClock() : startNs_(steadyNs()) {}

int64_t SystemClock::UtcNowUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The offset belongs to the given instant, so daylight saving time is included when it applies
// then; one hour ahead of UTC gives 3600.
int32_t SystemClock::LocalOffsetSeconds(int64_t utcUnixSeconds) {
  std::time_t t = static_cast<std::time_t>(utcUnixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}

double SystemClock::RealtimeSeconds() { return static_cast<double>(steadyNs() - startNs_) * 1e-9; }

}  // namespace engine
