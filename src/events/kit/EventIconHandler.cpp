/*
 * Decides when an event's HUD button shows. The one-second loop, screen changes and
 * RefreshIconState all lead to OnStateChanged, which hides the button at once or leaves the
 * decision to ApplyIconState a frame later. The derived handler supplies the event's answers along
 * the way.
 */
#include "events/kit/EventIconHandler.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Object.h"

namespace events::kit {

void EventIconHandler::OnEnable() {
  FindIconView();
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &EventIconHandler::OnStateChanged));
  if (engine::Event<>* ended = EndedEvent())
    ended->Add(engine::Delegate<>::Bind(this, &EventIconHandler::OnEventEnded));
  // Stops a loop still held from before, so two never check side by side.
  if (networkCheckCoroutine_) StopCoroutine(networkCheckCoroutine_);
  networkCheckCoroutine_ = StartCoroutine(CheckEverySecond());
}

void EventIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &EventIconHandler::OnStateChanged));
  if (engine::Event<>* ended = EndedEvent())
    ended->Remove(engine::Delegate<>::Bind(this, &EventIconHandler::OnEventEnded));
  if (networkCheckCoroutine_) StopCoroutine(networkCheckCoroutine_);
  networkCheckCoroutine_ = {};
}

engine::Routine EventIconHandler::CheckEverySecond() {
  for (;;) {
    if (clock_ == Clock::game)
      co_yield engine::WaitForSeconds(1.0f);
    else
      co_yield engine::WaitForSecondsRealtime(1.0f);
    CheckAndHandleIcon();
  }
}

void EventIconHandler::CheckAndHandleIcon() {
  if (!ChecksNow()) return;
  if (!MenuSystem::CheckInternetConnection()) {
    checkAfterConnection = true;
  } else if (checkAfterConnection) {
    // Lowered before the walk, so one outage brings one walk: offline at seconds 3 to 5 and online
    // at 6 walks the phases at 6.
    checkAfterConnection = false;
    WalkPhasesAgain();
  }
  // Runs offline too, which is how a lost connection gets a shown button hidden.
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

void EventIconHandler::OnStateChanged(StateID currentStateId) {
  if (!MayShow()) {
    Hide();
    return;
  }
  // The handler may be destroyed before the next frame, so the callback holds a Ref and checks it.
  // The screen is the one passed in, not read again.
  CoroutineScheduler::RunInNextFrame([self = engine::Ref<EventIconHandler>(this), currentStateId] {
    if (EventIconHandler* handler = self.get()) handler->ApplyIconState(currentStateId);
  });
}

void EventIconHandler::ApplyIconState(StateID currentStateId) {
  engine::GameObject* icon = IconObject();
  if (!icon) return;
  const std::optional<bool> eventShows = EventShows(currentStateId);
  // No answer from the event also skips Decided, as does a missing icon.
  if (!eventShows) return;
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), currentStateId) != allowedStates.end();
  // An empty allowedStates keeps the button hidden on every screen.
  const bool shown = MenuSystem::CheckInternetConnection() && allowed && *eventShows;
  if (icon->activeSelf() != shown) icon->SetActive(shown);
  Decided(shown);
}

void EventIconHandler::Hide() {
  if (engine::GameObject* icon = IconObject(); icon && icon->activeSelf()) icon->SetActive(false);
}

void EventIconHandler::OnEventEnded() { Hide(); }

void EventIconHandler::RefreshIconState() {
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

}  // namespace events::kit
