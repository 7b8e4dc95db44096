#pragma once
// EventIconHandler: when a timed event's button in the menu HUD shows. It
// checks once a second and on every screen change. A check made offline has
// the event's phases walked again once the connection is back. The decision
// waits for the next frame, so the screen switched to has settled; it shows
// the button online, on a screen of allowedStates and when the event says so.
// Each event's handler derives from this once and says what its button needs:
//
//   class RaceEventIconHandler : public events::kit::EventIconHandler {
//     RaceEventIconHandler() : EventIconHandler(Clock::game) {}
//     engine::GameObject* IconObject() const override { return raceEventIconObj.get(); }
//     ...
//   };

#include <optional>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace events::kit {

class EventIconHandler : public engine::Behaviour {
 public:
  std::vector<StateID> allowedStates;
  bool checkAfterConnection = false;

  void OnEnable() override;
  void OnDisable() override;

  // The check of every second.
  void CheckAndHandleIcon();
  // Hides the button at once when the event may not show it now; otherwise
  // decides on the next frame.
  void OnStateChanged(StateID currentStateId);
  // The decision itself, now.
  void ApplyIconState(StateID currentStateId);
  void OnEventEnded();
  // Decides again for the screen on show.
  void RefreshIconState();

 protected:
  // Which second the check waits: one of game time (it stops with the game's
  // pause) or one of the wall clock.
  enum class Clock { game, real };
  explicit EventIconHandler(Clock clock) : clock_(clock) {}

  // The button's object; null leaves everything as it is.
  virtual engine::GameObject* IconObject() const = 0;
  // Called on enabling, before anything is decided.
  virtual void FindIconView() {}
  // The event's end, which hides the button; null when the event is not served.
  virtual engine::Event<>* EndedEvent() const = 0;
  // Whether the check of a second goes on; an event may hide its button here.
  virtual bool ChecksNow() = 0;
  // The connection is back after a check without it.
  virtual void WalkPhasesAgain() = 0;
  // False hides the button at once, on a screen change too.
  virtual bool MayShow() const = 0;
  // The event's own part of the decision; nothing leaves the button as it is.
  virtual std::optional<bool> EventShows(StateID currentStateId) const = 0;
  // After each decision, with what it decided.
  virtual void Decided(bool /*shown*/) {}

  void Hide();

 private:
  engine::Routine CheckEverySecond();
  engine::Coroutine networkCheckCoroutine_;
  Clock clock_;
};

}  // namespace events::kit
