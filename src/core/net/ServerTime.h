#pragma once
// The in-house server clock of the newer modules. It keeps the last server time
// it was given and advances it by the device's real time since then, so timed
// content does not follow the user's changes to the device clock. The entry
// point sets it to the device's UTC time at start; the merge-event module later
// sets it from its server and picks which time the clock follows. Main thread.

#include "engine/text/DateTime.h"

namespace Corvane::Engine::Utilities {

enum class TimeOptions { ServerTime = 0, LocalTime = 1, DeviceTime = 2 };

class ServerTime {
 public:
  ServerTime() = delete;  // a static class

  // Takes dateTime to the millisecond (finer parts are dropped), marks it with
  // kind, and starts counting real time from now.
  static void SetServerTime(engine::DateTime dateTime, engine::DateTimeKind kind);

  // The stored time plus the whole seconds of real time since it was stored,
  // in UTC (a time stored as local, or unspecified, is converted).
  static engine::DateTime Now();
  // By the kind last given: local -> Now (which is already UTC; kept as the
  // modules expect it), UTC -> Now in the device's time zone, unspecified ->
  // DeviceTime.
  static engine::DateTime LocalTime();
  // The device's current UTC time.
  static engine::DateTime DeviceTime();
  // DeviceTime, LocalTime or Now, as TimeOption says.
  static engine::DateTime OptionBasedTime();

  static TimeOptions TimeOption();
  static void SetTimeOption(TimeOptions option);

  // Moves the stored time back by that many seconds.
  static void AdjustDateTimeHack(double secForwardedWhileInBack);

  static void ResetForTests();

 private:
  // The state a first use finds: the device's UTC time, now, following the
  // server time, kind unspecified.
  static void EnsureStarted();

  static inline bool started_ = false;
  static inline engine::DateTime _lastUpdatedServerTime;
  // Real seconds since start-up when the time was stored, as a 32-bit float:
  // its resolution coarsens over very long runs, the result is whole seconds.
  static inline float _lastLoadtime = 0;
  static inline TimeOptions timeOption_ = TimeOptions::ServerTime;
  static inline engine::DateTimeKind _kind = engine::DateTimeKind::Unspecified;
};

}  // namespace Corvane::Engine::Utilities
