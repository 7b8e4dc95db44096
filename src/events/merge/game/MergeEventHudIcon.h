#pragma once
// The merge event's button in the events' column of the menu HUD (slot 8)
// and the handler that decides when it shows.
//
// MergeEventHudIconHandler shows the button on allowedStates (the city map
// and the level maps) once the module started, the player reached the
// download and unlock triggers, the content came (the data document and the
// generic bundle) and an event runs that has not ended; an ended event hides
// it and puts its end flow in the popup queue. It hears the port's two icon
// signals and every screen change, and re-lays the column out (UpdateHud)
// when the button comes or goes. Offline the module never starts, so the
// button stays away. It is the game's tutorial's ear for the button's step:
// each showing asks whether the step is due, and the module's screen changes
// (ScreenChangeSignal) are handed on, its intro and download popup ending it.
//
// MergeEventHudIconView counts down to the event's end (the text changes once
// a second), shows the count of rewards earned and not claimed on its badge,
// and opens the event when tapped: offline or locked it explains
// why in its tooltip for 2 seconds; without the event's bundles the download
// popup fetches them first and opens the event when they are there; then
// "MergeGame".

#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Corvane::Modules::MergeEvent::View::Signals {
struct ScreenChangeSignal;
}

namespace events::merge {

inline constexpr const char* kKeyNoInternet = "noInternetConnection";
inline constexpr const char* kKeyUnlocksAt = "mergeEventUnlocksAt";
inline constexpr float kTooltipSeconds = 2.0f;

class MergeEventHudIconView : public engine::Behaviour {
  TRV_COMPONENT(MergeEventHudIconView, "Corvane.Modules.MergeEvent.View.UIEntity.HudIconView")

 public:
  engine::Ref<engine::ui::Text> timerText;
  // The count of the running event's rewards earned and not yet claimed.
  engine::Ref<engine::GameObject> notificationIcon;
  engine::Ref<engine::ui::Text> notificationText;
  engine::Ref<engine::GameObject> tooltip;
  engine::Ref<engine::ui::Text> tooltipText;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnHudIconClicked();
  // Into the event once its bundles are here: its intro over the map the
  // first time, else the event's scene.
  static void OpenEvent();
  // Shows the bubble for `seconds` (below 0: until HideTooltip).
  void ShowTooltip(const std::string& text, float seconds = kTooltipSeconds);
  void HideTooltip();
  // The countdown's text for `secondsLeft`, the game's two-part timer ("2d:03h", "05h:12m", "04m:09s").
  static std::string CountdownText(int64_t secondsLeft);
  // The badge's text for `unclaimed` rewards: the count, "9+" from 10 on;
  // empty (no badge) for none.
  static std::string BadgeText(int unclaimed);

 private:
  void ShowTimeLeft();
  void ShowBadge();
  int64_t shownSeconds_ = -1;
  float tooltipLeft_ = 0;
  bool endHandled_ = false;
};

class MergeEventHudIconHandler : public engine::Behaviour {
  TRV_COMPONENT(MergeEventHudIconHandler, "Corvane.Tarvello.MergeEvent.MergeEventHudIconHandler")

 public:
  engine::Ref<engine::GameObject> mergeEventIcon;
  std::vector<StateID> allowedStates;

  void OnEnable() override;
  void OnDisable() override;

  void CheckAndEnableIcon(StateID state);
  // The scene's handler; null when the scene has none.
  static MergeEventHudIconHandler* Instance();

 private:
  void OnStateChanged(StateID state);
  void OnCreateHudIcon();
  void OnDestroyHudIcon();
  // The module's screen change, handed on to the game's tutorial: the intro
  // and the download popup end its step over the button.
  void OnScreenChangeSignal(const Corvane::Modules::MergeEvent::View::Signals::ScreenChangeSignal& signal);
  void Show(bool shown);
  bool listeningToPort_ = false;
};

}  // namespace events::merge
