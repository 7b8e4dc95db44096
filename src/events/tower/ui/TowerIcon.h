#pragma once
// The reward tower's button in the events' column of the menu HUD (the city
// map and a street's level map), the handler that decides when it shows, and
// the golden-skillet mark.
//
// ZadudUvAruziraIconHandler checks once a second of game time and on every
// screen change: the button shows online, on a screen of allowedStates, while
// the tower is switched on and the server clock is inside the week's window
// (its announcement or its running phase).
//
// ZadudUvAruziraIcon shows the phase's countdown, a lock while the player's
// level is below the one that opens the tower, and a dot after a golden
// skillet was earned (cleared by the next tap). A tap opens the announcement
// before the tower runs and the entry popup while it runs; below the unlock
// level the locked popup; offline the no-internet notice.
//
// GoldenSkilletUnit is the golden-skillet mark a view may place on a button;
// the game only ever hides it: on a screen change, and a second after the
// app regains focus.

#include <cstdint>
#include <optional>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "events/kit/EventIconHandler.h"

namespace events::tower::ui {

class ZadudUvAruziraIcon : public engine::Behaviour {
  TRV_COMPONENT(ZadudUvAruziraIcon, "ZadudUvAruziraIcon")

 public:
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::GameObject> timerObj;
  // The icon's idle look, shown when it is not in its active running look.
  engine::Ref<engine::GameObject> disableObj;
  // The running look's glow, on only in the active running look.
  engine::Ref<engine::GameObject> activeObj;
  engine::Ref<engine::GameObject> lockedObj;
  engine::Ref<engine::GameObject> notificationIndicator;

  void OnEnable() override;
  void OnDisable() override;
  void OnIconTap();
  // The look and the countdown for the phase's time left.
  void SetTimer(int64_t secondsLeft);
  void IconNotification();
  void SetIconDetails(bool enableTimer, bool enableIcon, bool enableAnim, bool enableLock);
  void DisableIcon();
};

class ZadudUvAruziraIconHandler : public events::kit::EventIconHandler {
  TRV_COMPONENT(ZadudUvAruziraIconHandler, "ZadudUvAruziraIconHandler")

 public:
  ZadudUvAruziraIconHandler() : EventIconHandler(Clock::game) {}

  engine::Ref<engine::GameObject> tofIconObj;

  // The scene's handler; null when the scene has none.
  static ZadudUvAruziraIconHandler* Instance();

 private:
  engine::GameObject* IconObject() const override { return tofIconObj.get(); }
  engine::Event<>* EndedEvent() const override { return nullptr; }
  // A check while the tower is switched off hides the button.
  bool ChecksNow() override;
  void WalkPhasesAgain() override;
  // Switched on, and the server clock inside the week's window.
  bool MayShow() const override;
  std::optional<bool> EventShows(StateID currentStateId) const override;
};

class GoldenSkilletUnit : public engine::Behaviour {
  TRV_COMPONENT(GoldenSkilletUnit, "Corvane.Tarvello.ZadudUvAruzira.Ui.Component.GoldenSkilletUnit")

 public:
  engine::Ref<engine::GameObject> mainObj;

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void EnableGoldenSkilletIndicator();

 private:
  void OnStateChanged(StateID) { EnableGoldenSkilletIndicator(); }
  engine::Routine HideAfterFocus();
  engine::Coroutine pending_;
};

}  // namespace events::tower::ui
