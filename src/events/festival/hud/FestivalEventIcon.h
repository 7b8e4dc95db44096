#pragma once
// The festival's entry on the city map's HUD and its HUD switch.
//
// RvfEventIconHandler (on an object that stays active) shows or hides its
// EventIcon by FestivalIconRules: on every screen change the host announces,
// on a change of the connection, the server time or the event's state (read
// each frame, acted on only when one of them changed) and, for the remote
// switch and the player's level, once a second. EventIcon writes the time left of the
// running event into its timer once a second while shown and answers its
// tap through contracts::Festival and the festival's view manager (the
// unlock-condition and no-internet popups).
//
// EventHUDController shows or hides the festival scenes' HUD bar (the
// balances) when the festival's views or the piggy bank raise the
// festival's triggerHUD; it listens only while it is enabled. The bar's
// FestivalBalanceBar writes the coins and gems and follows the wallet's
// change while shown.
//
// Main thread only.

#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Wallet.h"
#include "contracts/events/Festival.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "events/festival/hud/FestivalIconRules.h"

namespace events::festival {

// The game's facts as the icon reads them now (the connection test, the
// session's server time, the festival's switch, level and state, the
// screen host's current screen).
FestivalIconFacts ReadIconFacts();

class EventIcon : public engine::Behaviour {
  TRV_COMPONENT(EventIcon, "EventIcon")
 public:
  // Set in the template; only the timer and its object are driven by code.
  engine::Ref<engine::GameObject> iconParent;
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::ui::Text> txtNotification;
  engine::Ref<engine::GameObject> notificationIconParent;
  engine::Ref<engine::GameObject> timerObj;

  // The icon's button.
  void OnEventIconTap();
  // The time left into the timer (zero unless the event runs), then the
  // timer object's visibility.
  void EventTimerRunning(engine::TimeSpan left);
  // The timer shows exactly when online, with the server time, unlocked and
  // running.
  void SetTimerObject();

  void OnEnable() override;
  void Update() override;

 private:
  void Tick();
  float sinceTick_ = 0;
};

class RvfEventIconHandler : public engine::Behaviour {
  TRV_COMPONENT(RvfEventIconHandler, "RvfEventIconHandler")
 public:
  engine::Ref<EventIcon> rvfIcon;
  // The event states the icon shows in and the screens it may show on.
  std::vector<contracts::FestivalEventState> aciveStates;
  std::vector<StateID> allowedStates;

  void OnStateChanged(StateID stateId);
  // Reads every fact again and shows or hides the icon.
  void CheckForStateAndEnableIcon();
  // Shows or hides the icon by the facts last read.
  void SetIconObject();
  const FestivalIconFacts& facts() const { return facts_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  FestivalIconFacts facts_;
  // The screen the host last announced (its current one when enabled).
  StateID screen_ = StateID::NullStateID;
  float sinceSlowRead_ = 0;
};

class EventHUDController : public engine::Behaviour {
  TRV_COMPONENT(EventHUDController, "EventHUDController")
 public:
  // The HUD bar; unset: this object's first child's first child, as the
  // festival scenes lay it out.
  engine::Ref<engine::GameObject> hudBar;

  void EnableOrDisableHUD(bool isActive);

  void OnEnable() override;
  void OnDisable() override;
};

// The festival screens' balance bar: the wallet's coins and gems, written
// when shown and again on each of the wallet's changes while shown.
class FestivalBalanceBar : public engine::Behaviour {
  TRV_COMPONENT(FestivalBalanceBar, "Corvane.Tarvello.RuvaneFestival.Ui.FestivalBalanceBar")
 public:
  engine::Ref<engine::ui::Text> txtCoins, txtGems;

  void OnEnable() override;
  void OnDisable() override;
  void OnBalanceChanged(contracts::Currency currency);

 private:
  void Write();
};

}  // namespace events::festival
