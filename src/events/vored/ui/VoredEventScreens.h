#pragma once
// The delivery event's screens: the main screen with a
// panel per order step, the small order views inside those panels, Vored's
// animation moments, and the announcement and info screens.
//
// The main screen keeps on exactly the panel of the saved step, when it opens
// and after every step change. Showing a panel is also how the player moves
// the order on: the new-order panel accepts the order, the ready panel
// delivers it, the delivered and failed panels start the wait for the next
// one, which then plays the outcome with the back key blocked until Vored's
// animation ends. A panel moves the machine only while the saved step is its
// own, so showing it again changes nothing.
//
// The announcement leads on, however it closes, to the info screen the first
// time and to the main screen afterwards; the info screen marks itself seen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/vored/VoredConfig.h"
#include "events/vored/VoredManager.h"
#include "events/vored/ui/VoredEventUIView.h"

namespace events::vored::ui {

// The texts of the order views.
inline constexpr const char* kOrderIsReady = "ziggytabletstate1";
inline constexpr const char* kOrderIsPacked = "ziggytabletstate2";
inline constexpr const char* kOrderIsDelivered = "ziggytabletstate3";
inline constexpr const char* kVoredOrderFailed = "ziggyorderfailed";
inline constexpr const char* kVoredOrderNumber = "ziggyordernumber";
inline constexpr const char* kVoredOrderReceived = "ziggyorderreceived";

// What Vored's animations tell the panels.
struct VoredEventSignals {
  // Vored has reached for the order.
  static engine::Event<>& ReachedForOrder();
  // The localisation key of the order's new status on Vored's tablet.
  static engine::Event<std::string>& OrderStatus();
  // An order's outcome animation has ended.
  static engine::Event<>& OrderAnimEnded();
};

// The text of the key for the selected language, shaped for right-to-left
// display in Arabic; every "{x}" replaced by value when one is given.
std::string VoredLocalisedText(const std::string& key);
std::string VoredLocalisedText(const std::string& key, int value);

// --- The panels of the main screen, one per order step ---

class VoredEventGameplayState : public engine::Behaviour {
 public:
  VoredGamePlayState voredGamePlayState = VoredGamePlayState::AwaitNextOrderState;
  engine::Ref<engine::Animator> voredAnimator;
  std::string voredEntryAnim;
  std::string voredIdleAnim;

  void OnEnable() override;

 protected:
  // The serving object's manager; null without it.
  static VoredManager* Manager();
  virtual void OnPanelShown() {}
  void Trigger(const std::string& name);
};

class VoredEventOrderAwaitIdleUIView;
class VoredEventOrderAwaitSuccessUIView;
class VoredEventOrderAwaitFailedUIView;
class VoredEventReceivedOrderView;

class VoredEventOrderAwaitUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderAwaitUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitUIState")
 public:
  engine::Ref<VoredEventOrderAwaitIdleUIView> idleView;
  engine::Ref<VoredEventOrderAwaitSuccessUIView> successView;
  engine::Ref<VoredEventOrderAwaitFailedUIView> failView;

  void OnDisable() override;
  // The outcome of the order just ended once, with the back key blocked;
  // otherwise the countdown to the next order.
  void CheckAndSetAnim();

 protected:
  void OnPanelShown() override;

 private:
  bool blockedBack_ = false;
};

class VoredEventOrderReceivedUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderReceivedUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderReceivedUIState")
 protected:
  void OnPanelShown() override;
};

class VoredEventOrderPreparedUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderPreparedUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderPreparedUIState")
 public:
  engine::Ref<engine::GameObject> animeEntryState;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::ui::Image> progressImg;
  engine::Ref<engine::GameObject> idleEntryState;
  std::vector<engine::Ref<VoredEventReceivedOrderView>> voredEventReceivedOrderViews;
  engine::Ref<engine::ui::Text> titleTxt;

  void OnDisable() override;
  // Vored's entry once per preparation (with the order filled in), its idle
  // form afterwards.
  void CheckAndStateAnim();
  void InitOrder();
  void SetTitleLoc();
  void OnStateTimerDifference(int64_t secondsLeft);

 protected:
  void OnPanelShown() override;
};

class VoredEventOrderReadyUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderReadyUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderReadyUIState")
 protected:
  void OnPanelShown() override;
};

class VoredEventOrderDeliveryFailedUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderDeliveryFailedUIState,
                "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderDeliveryFailedUIState")
 public:
  engine::Ref<engine::ui::Text> titleTxt;

 protected:
  void OnPanelShown() override;
};

class VoredEventOrderDeliveryUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventOrderDeliveryUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderDeliveryUIState")
 public:
  engine::Ref<engine::ui::Text> orderStatus;

 protected:
  void OnPanelShown() override;
};

class VoredEventCompletedUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventCompletedUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventCompletedUIState")
};

class VoredEventPausedUIState : public VoredEventGameplayState {
  TRV_COMPONENT(VoredEventPausedUIState, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventPausedUIState")
};

// --- The order views inside the panels ---

class VoredEventOrderAwaitIdleUIView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventOrderAwaitIdleUIView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitIdleUIView")
 public:
  engine::Ref<engine::ui::Text> timerTxt;

  void OnEnable() override;
  void OnDisable() override;
  void OnStateTimerDifference(int64_t secondsLeft);
};

class VoredEventOrderAwaitSuccessUIView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventOrderAwaitSuccessUIView,
                "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitSuccessUIView")
 public:
  engine::Ref<engine::ui::Text> orderStatus;
  engine::Ref<engine::Animator> voredAnimator;
  std::string voredEntryAnim;

  void OnEnable() override;
  void OnDisable() override;
  void TriggerVoredEntry();
  void OnVoredEventPackedOrderSignal(std::string orderStatusKey);
};

class VoredEventOrderAwaitFailedUIView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventOrderAwaitFailedUIView,
                "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderAwaitFailedUIView")
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::Animator> voredAnimator;
  std::string voredEntryAnim;

  void OnEnable() override;
  void SetTitleLoc();
  void TriggerVoredEntry();
};

class VoredEventOrderNumView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventOrderNumView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventOrderNumView")
 public:
  engine::Ref<engine::ui::Text> milestoneNum;

  void OnEnable() override;
};

class VoredEventReceivedOrderView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventReceivedOrderView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventReceivedOrderView")
 public:
  engine::Ref<engine::ui::Image> foodIcon;

  // The food's picture; none for an id outside the catalogue.
  void SetFood(int idx);
};

class VoredEventSmilyLeftView : public engine::Behaviour {
  TRV_COMPONENT(VoredEventSmilyLeftView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventSmilyLeftView")
 public:
  engine::Ref<engine::ui::Text> smilyTxt;

  void OnEnable() override;
  void OnDisable() override;
  // "0" after a failed delivery; otherwise what a delivery now would earn,
  // refreshed every second while the view is on.
  void StartSmilyStatus();
  void SetSmilyVal(const std::string& text);

 private:
  engine::Routine RefreshEverySecond();
  engine::Coroutine refresh_;
};

// On Vored's animated object: the moments of its animations.
class VoredEventAnimationEventHandler : public engine::Behaviour {
  TRV_COMPONENT(VoredEventAnimationEventHandler, "VoredEventAnimationEventHandler")
 public:
  void OnVoredReachedForOrder();
  void OnVoredPackedOrder();
  void OnVoredOrderDelivered();
  void OnVoredOrderFailed();
  // The delivery's reward screen, then the outcome's end.
  void OnVoredOrderCompleted();
};

// --- The screens ---

class VoredEventMainScreenView : public VoredEventUIView {
  TRV_COMPONENT(VoredEventMainScreenView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventMainScreenView")
 public:
  engine::Ref<engine::ui::Button> infoBtn;
  std::vector<engine::Ref<VoredEventGameplayState>> voredEventGameplayStates;

  void OnEnable() override;
  void OnDisable() override;
  // The saved step's panel on and the others off; a step without a panel,
  // or the panel already on, leaves the screen as it is.
  void CheckAndUpdateUIState();
  // Nothing but the refused tap's sound while an outcome plays.
  void OnPressedInfoBtn();

 private:
  void OnStateChanged(VoredGamePlayState);
};

class VoredEventAnnouncementView : public VoredEventUIView {
  TRV_COMPONENT(VoredEventAnnouncementView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventAnnouncementView")
 public:
  engine::Ref<engine::ui::Button> goBtn;
  engine::Ref<engine::ui::Text> timerTxt;

  void OnEnable() override;
  void OnDisable() override;
  void OnPressedGoBtn();
  void OnUpdateTimer(int64_t secondsLeft);
  // The close action whoever opened it: the info screen the first time, the
  // main screen afterwards.
  static void CheckAndTriggerNextPopup();
};

class VoredEventInfoScreenView : public VoredEventUIView {
  TRV_COMPONENT(VoredEventInfoScreenView, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredEventInfoScreenView")
 public:
  engine::Ref<engine::ui::Text> info1;
  engine::Ref<engine::ui::Text> info2;

  void OnEnable() override;
  void CheckAndSetInfoScreen();
};

}  // namespace events::vored::ui
