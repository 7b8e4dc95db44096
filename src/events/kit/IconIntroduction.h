#pragma once
// The one-time introduction that points the tutorial at an event's HUD icon.
// Checked when the icon shows: while the introduction is still pending (not
// yet done, online) and the event runs, it waits a moment, then for the
// screen to be free (no popup, no other tutorial, no screen change's cloud),
// looks once more, and shows the tutorial's step. Something coming up in that
// last look starts the wait over; the icon going away stops it. The routine
// runs on the game's coroutine scheduler, so the icon's own object may go
// first.

#include <functional>

#include "engine/core/Routine.h"

namespace events::kit {

class IconIntroduction {
 public:
  struct Rules {
    // Seconds before the first look, and between looks at a busy screen.
    float firstWait = 0.3f;
    float busyWait = 1.3f;
    // Not yet done, and the device online.
    std::function<bool()> pending;
    std::function<bool()> eventRunning;
    std::function<bool()> screenBusy;
    // Shows the tutorial's step.
    std::function<void()> show;
  };

  explicit IconIntroduction(Rules rules);
  ~IconIntroduction();
  IconIntroduction(const IconIntroduction&) = delete;
  IconIntroduction& operator=(const IconIntroduction&) = delete;

  // CheckForOnBoardings: starts the wait anew when due.
  void Check();
  // StopOnBoardingCoroutine.
  void Stop();
  bool waiting() const;

 private:
  static engine::Routine Wait(IconIntroduction* self);
  Rules rules_;
  engine::Coroutine routine_;
};

}  // namespace events::kit
