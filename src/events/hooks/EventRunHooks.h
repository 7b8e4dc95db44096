#pragma once
// What a timed event's serving object hears for the whole run: every
// announced screen change (MenuSystem::OnStateChanged), the progress wipe
// (UnloadGlobal::onResetAllPlayerPrefData) and the run's first server time
// (the session's ServerTimeFetchedSignal). A handler is attached only when
// given, and each is detached when the hooks end, so an event object that
// goes hears nothing after it.

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

enum class StateID : std::int32_t;
struct ServerTimeFetchedSignal;

namespace events {

class EventRunHooks {
 public:
  struct Handlers {
    std::function<void(StateID)> screenChanged;
    std::function<void()> progressWiped;
    std::function<void()> serverTimeFetched;
  };

  explicit EventRunHooks(Handlers handlers);
  ~EventRunHooks();
  EventRunHooks(const EventRunHooks&) = delete;
  EventRunHooks& operator=(const EventRunHooks&) = delete;

 private:
  void OnServerTimeFetched(const ServerTimeFetchedSignal&);

  Handlers handlers_;
  engine::Connection stateHook_;
  engine::Connection resetHook_;
};

// A popup, a lesson or the cloud curtain holds the screen now: an event's
// icon introduction waits until none does.
bool ScreenHeldForIntroduction();

}  // namespace events
