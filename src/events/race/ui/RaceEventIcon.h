#pragma once
// The race's button in the events' column of the menu HUD (the city map and
// a street's level map), and the handler that decides when it shows.
//
// RaceEventIconHandler checks once a second of game time and on every screen
// change: the button shows online, on a screen of allowedStates, while the
// race runs with a current round and, on a level map, only when a play
// button (not a street tap) led there. When the connection comes back after
// a check without it, the race's phases are walked again.
//
// RaceEventIcon shows the time left in the event and an up or a down arrow
// while the player's place has changed since the track last showed it. A tap
// asks for the bundle first when it is missing, brings the racers up to
// date, decides a finished round and opens the screen that fits it: the
// announcement, the main screen or the lost popup.

#include <cstdint>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/kit/EventIconHandler.h"

namespace events::streak::ui {
class StreakEventTooltip;
}

namespace events::race::ui {

// The tooltip shown when the icon is tapped offline.
inline constexpr const char* kRaceTooltipNoInternet = "streakTooltip3";

class RaceEventIcon : public engine::Behaviour {
  TRV_COMPONENT(RaceEventIcon, "Corvane.Tarvello.RaceEvent.RaceEventIcon")

 public:
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<events::streak::ui::StreakEventTooltip> tooltip;
  engine::Ref<engine::GameObject> promoteIndicatorIcon;
  engine::Ref<engine::GameObject> demoteIndicatorIcon;

  void OnEnable() override;
  void OnDisable() override;

  void OnTapIcon();
  void OnEventTimerUpdate(int64_t secondsLeft);
  // The up arrow for places gained, the down arrow for places lost.
  void ChckandEnableIndicators();
  void SetToolTip(const char* key);
  // Settles the current round and opens its screen.
  static void OpenMainScreen();
};

class RaceEventIconHandler : public events::kit::EventIconHandler {
  TRV_COMPONENT(RaceEventIconHandler, "Corvane.Tarvello.RaceEvent.RaceEventIconHandler")

 public:
  RaceEventIconHandler() : EventIconHandler(Clock::game) {}

  engine::Ref<engine::GameObject> raceEventIconObj;
  engine::Ref<RaceEventIcon> raceEventIcon;

  // Switched on by the served record and the player's level reached.
  static bool IsActive();

  // The scene's handler; null when the scene has none.
  static RaceEventIconHandler* Instance();

 private:
  engine::GameObject* IconObject() const override { return raceEventIconObj.get(); }
  void FindIconView() override;
  engine::Event<>* EndedEvent() const override;
  // A check while the race is switched off or locked hides the button.
  bool ChecksNow() override;
  void WalkPhasesAgain() override;
  // The race is on and switched on.
  bool MayShow() const override;
  // While the race runs with a current round; on a level map only when a
  // play button, not a street tap, led there.
  std::optional<bool> EventShows(StateID currentStateId) const override;
  void Decided(bool shown) override;
};

}  // namespace events::race::ui
