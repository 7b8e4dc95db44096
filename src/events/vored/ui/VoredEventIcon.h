#pragma once
// The delivery event's button in the events' column of the menu HUD, and the
// handler that decides when it shows.
//
// VoredEventIconHandler checks every two seconds of game time (and on every
// screen change) that the event is unlocked and the screen is one of
// allowedStates; the button then shows its online or offline face. A check
// that found the connection or the server time missing has the event
// evaluated again, once, when both are back.
//
// VoredEventIcon shows the picture of the order's step (a row of
// voredIconStates per step; a step without a row shows none) and the time
// left on the step's timer. A tap opens the event: offline it says so in its
// tooltip; without the event's bundle it shows the download popup and opens
// the event when that closes; the first time through the announcement, then
// the info screen once, then the main screen.

#include <cstdint>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/vored/VoredConfig.h"

namespace events::vored::ui {

// The tooltip's text for a tap without a connection.
inline constexpr const char* kVoredTooltipOffline = "streakTooltip3";

struct VoredIconState {
  VoredGamePlayState state = VoredGamePlayState::AwaitNextOrderState;
  std::vector<engine::Ref<engine::GameObject>> stateObjToEnable;

  void EnableStatelObjects() const;
  void DisbaleStateObjects() const;
};

class VoredEventIcon : public engine::Behaviour {
  TRV_COMPONENT(VoredEventIcon, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventIcon")

 public:
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<events::streak::ui::StreakEventTooltip> tooltip;
  engine::Ref<engine::ui::Button> tapBtn;
  std::vector<VoredIconState> voredIconStates;
  // Every object any row switches on.
  std::vector<engine::Ref<engine::GameObject>> allStateObj;
  engine::Ref<engine::GameObject> activeState;
  engine::Ref<engine::GameObject> inActiveState;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateIcon(VoredGamePlayState state);
  void DisableAllStateObj();
  void StateTimerDifference(int64_t secondsLeft);
  void OnTapIcon();
  void SetToolTip(const char* key);
  void CheckAndToogleState(bool hasInternent);
  // The announcement the first time; otherwise as CheckAndTriggerNextPopup.
  // Nothing while the event's day does not run.
  static void OpenMainScreen();
  // The main screen, with the info screen before it the first time.
  static void CheckAndTriggerNextPopup();

 private:
  void OnChangeState(VoredGamePlayState);
  void OnEventStateUpdated();
  void OnStateChanged(StateID);
  void ShowSavedStep();
};

class VoredEventIconHandler : public engine::Behaviour {
  TRV_COMPONENT(VoredEventIconHandler, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventIconHandler")

 public:
  engine::Ref<engine::GameObject> voredEventIconObj;
  std::vector<StateID> allowedStates;
  bool checkAfterConnection = false;
  engine::Ref<VoredEventIcon> voredEventIcon;

  void OnEnable() override;
  void OnDisable() override;

  void CheckAndHandleIcon();
  // Hides the button at once while the event is locked; otherwise decides on
  // the next frame.
  void OnStateChanged(StateID currentStateId);
  // The decision itself, now.
  void ApplyIconState(StateID currentStateId);

  // The scene's handler; null when the scene has none.
  static VoredEventIconHandler* Instance();

 private:
  engine::Routine CheckEveryTwoSeconds();
  engine::Coroutine periodicCheck_;
};

// A connection and this run's server time, as the event reads them.
bool VoredOnline();

}  // namespace events::vored::ui
