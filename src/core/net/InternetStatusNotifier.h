#pragma once
// Watches reachability for the whole run: polls it every `interval` seconds of
// real time and publishes InternetStateChangeSignal through the signal hub when
// it changes. The status starts as offline, so a device that is online at start
// publishes one change (false to true) as soon as the component is created.
// Only the first copy in a run works; later ones destroy themselves. When the
// working one goes (the program shuts its engine down), the next one made
// works again, from the offline status.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Corvane::Engine::Utilities {

class InternetStatusNotifier : public engine::Behaviour {
  TRV_COMPONENT(InternetStatusNotifier, "Corvane.Engine.Utilities.InternetStatusNotifier")
 public:
  // The reachability of the last poll.
  static bool CurrentStatus() { return currentStatus_; }
  // Seconds between polls from the next wait on; the game keeps the default 2.
  static void SetCheckInterval(int64_t intervalInMs);

  void Awake() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  engine::Routine StatusRoutine();

  bool working_ = false;

  static inline bool currentStatus_ = false;
  static inline bool isPresent = false;
  static inline float interval = 2.0f;
};

}  // namespace Corvane::Engine::Utilities
