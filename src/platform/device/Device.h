#pragma once
// Device facts that only matter on phones, kept where the game can set and
// read them everywhere:
//  - the screen's sleep time-out: how long the screen stays lit without input
//    (the desktop keeps the value and ignores it);
//  - the system's low-memory warning (the desktop never raises it; a back end
//    that can tell, or a test, calls RaiseLowMemory).
// Kept in the current Engine, so every new Engine starts at the defaults.

#include "engine/core/Event.h"

namespace platform {

// The special values of the sleep time-out.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Device {
 public:
  // Seconds without input before the screen may dim, or a SleepTimeout value.
  // SystemSetting until the game sets it.
  static int sleepTimeout();
  static void set_sleepTimeout(int seconds);

  // Raised on the main thread when the system warns that memory runs low.
  static engine::Event<>& lowMemory();
  static void RaiseLowMemory();

  // Restores the defaults kept for code that runs without an engine.
  static void ResetForTests();
};

}  // namespace platform
