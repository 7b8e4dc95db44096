#pragma once
// The streak's button on the menu HUD of the city map and the level map, and
// the handler that decides when it shows.
//
// StreakEventIconHandler checks once a second (and on every screen change)
// whether the button shows: online, on a screen of allowedStates, the event
// running and, on the level map, the street's last level still without
// stars. When the connection comes back after a check without it, the
// event's phases are walked again.
//
// StreakEventIcon shows the time left and the streak, its online or offline
// look, and on a tap opens the main screen (the info popup on top the first
// time), asks for the bundle first when it is missing, or explains in its
// tooltip why there is nothing to play.

#include <cstdint>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/kit/EventIconHandler.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

class StreakEventIcon : public engine::Behaviour {
  TRV_COMPONENT(StreakEventIcon, "Corvane.Tarvello.StreakEvent.StreakEventIcon")

 public:
  std::vector<engine::Ref<engine::GameObject>> eventActiveState;
  std::vector<engine::Ref<engine::GameObject>> eventDisabledState;
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::ui::Text> txtMilestoneNum;
  engine::Ref<StreakEventTooltip> streakEventTooltip;

  void OnEnable() override;
  void OnDisable() override;

  void OnTapIcon();
  void InitIcon() {
    UpdateStreakMileStoneNumber();
    CheckAndEnableEventIcon();
  }
  void CheckAndEnableEventIcon();
  void OnEventTimerUpdate(int64_t secondsLeft);
  void UpdateStreakMileStoneNumber();
  void SetToolTip(const char* key);
  // The main screen, and the info popup over it the first time ever.
  static void OpenMainScreen();
};

class StreakEventIconHandler : public events::kit::EventIconHandler {
  TRV_COMPONENT(StreakEventIconHandler, "Corvane.Tarvello.StreakEvent.StreakEventIconHandler")

 public:
  StreakEventIconHandler() : EventIconHandler(Clock::real) {}

  engine::Ref<engine::GameObject> streakIcon;
  engine::Ref<StreakEventIcon> streakEventIcon;

  // The scene's handler; null when the scene has none.
  static StreakEventIconHandler* Instance();

 private:
  engine::GameObject* IconObject() const override { return streakIcon.get(); }
  void FindIconView() override;
  engine::Event<>* EndedEvent() const override;
  // Only while the event is on.
  bool ChecksNow() override;
  void WalkPhasesAgain() override;
  // The event is switched on.
  bool MayShow() const override;
  // While the event runs; on the level map only while the street's last
  // level has no stars yet.
  std::optional<bool> EventShows(StateID currentStateId) const override;
  // The streak and the online look are brought up to date however it went.
  void Decided(bool shown) override;
};

}  // namespace events::streak::ui
