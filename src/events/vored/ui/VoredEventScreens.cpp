/*
 * Drives the delivery event's screens from the saved progress. The main screen picks the panel
 * whose voredGamePlayState equals the saved currentState, and enabling that panel runs its
 * OnPanelShown, which may ask the VoredManager for the next step or subscribe to its timer.
 * Vored's animation callbacks reach the panels through shared static signals, so neither side
 * holds a reference to the other. Progress is changed by reading it into a local, editing that and
 * handing it to SetProgress. Handlers added when a view is enabled are removed when it is
 * disabled, using a delegate bound to the same object and method.
 */
#include "events/vored/ui/VoredEventScreens.h"

#include <algorithm>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/TimeSpan.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/ui/VoredEventUiManager.h"

namespace events::vored::ui {

namespace {

using K = contracts::VoredEventPopup;
using State = VoredGamePlayState;
using Utility = Vessik::Core::Utilities::Utility;

// Null when the object serving the contract is not a VoredService, since the cast is made on a
// pointer. Callers test for that and then leave out whatever needs the manager.
VoredService* Service() { return dynamic_cast<VoredService*>(&contracts::Get<contracts::VoredEvent>()); }

// Acts only on a real change, so hiding a set of views and then showing one does not call
// SetActive again on those already in the wanted state. An unset reference is ignored.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) {
  if (engine::GameObject* go = ref.get(); go && go->activeSelf() != on) go->SetActive(on);
}

// For references to a component: it switches the whole object that carries the component, not the
// component alone. A reference to a GameObject picks the plain overload above.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
  if (T* part = ref.get()) {
    engine::GameObject* go = part->gameObject();
    if (go && go->activeSelf() != on) go->SetActive(on);
  }
}

void SetText(const engine::Ref<engine::ui::Text>& ref, const std::string& text) {
  if (engine::ui::Text* t = ref.get()) t->set_text(text);
}

void Play(SoundState sound) {
  if (SoundManager* manager = SoundManager::instance()) manager->PlaySFX(sound, false);
}

// Clamps a countdown that has run past its end: -3 seconds becomes a span of zero, so the timer
// texts never show a negative time.
engine::TimeSpan Span(int64_t seconds) {
  return engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(seconds, 0)));
}

}  // namespace

// --- Signals and texts ---

engine::Event<>& VoredEventSignals::ReachedForOrder() {
  // Built on first use and then kept for the whole run, so it outlives the panels. A panel that
  // did not remove its handler would still be called after it was disabled.
  static engine::Event<> signal;
  return signal;
}

engine::Event<std::string>& VoredEventSignals::OrderStatus() {
  static engine::Event<std::string> signal;
  return signal;
}

engine::Event<>& VoredEventSignals::OrderAnimEnded() {
  static engine::Event<> signal;
  return signal;
}

std::string VoredLocalisedText(const std::string& key) { return Localization::GetWithArabicFix(key); }

std::string VoredLocalisedText(const std::string& key, int value) {
  return Localization::ReplaceLocalizeWithArabicFix(key, "{x}", std::to_string(value));
}

// --- The panels ---

VoredManager* VoredEventGameplayState::Manager() {
  VoredService* service = Service();
  return service ? &service->manager() : nullptr;
}

// Derived panels put their opening work in OnPanelShown and leave this entry alone. The completed
// and paused panels keep the empty default, so showing them has no further effect here.
void VoredEventGameplayState::OnEnable() { OnPanelShown(); }

void VoredEventGameplayState::Trigger(const std::string& name) {
  if (engine::Animator* animator = voredAnimator.get(); animator && !name.empty()) animator->SetTrigger(name);
}

// Subscribes before the first check because the panel is checked twice when there is an outcome to
// play: now, and again when OrderAnimEnded fires and the view has to change to the countdown.
void VoredEventOrderAwaitUIState::OnPanelShown() {
  VoredEventSignals::OrderAnimEnded().Add(
      engine::Delegate<>::Bind(this, &VoredEventOrderAwaitUIState::CheckAndSetAnim));
  CheckAndSetAnim();
}

void VoredEventOrderAwaitUIState::OnDisable() {
  VoredEventSignals::OrderAnimEnded().Remove(
      engine::Delegate<>::Bind(this, &VoredEventOrderAwaitUIState::CheckAndSetAnim));
  // The outcome cut short (the scene left, the event closed): the back key
  // must not stay blocked for the screens after it.
  if (blockedBack_) MenuSystem::isBackDisabled = false;
  blockedBack_ = false;
}

// One pass picks one view. Right after an order ends, canTriggerStateAnim is true: the pass clears
// it, blocks the back key and shows the success or fail view. The signal at the end of the
// animation runs a second pass, which finds the flag false, frees the back key and shows the idle
// view.
void VoredEventOrderAwaitUIState::CheckAndSetAnim() {
  SetActive(idleView, false);
  SetActive(successView, false);
  SetActive(failView, false);
  VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.canTriggerStateAnim) {
    progress.canTriggerStateAnim = false;
    MenuSystem::isBackDisabled = true;
    blockedBack_ = true;
    // Saved before the outcome view is switched on, so a check made from then on, or after
    // reopening the screen, finds the flag used up and does not play the same outcome again.
    VoredProgress::SetProgress(progress);
    if (progress.isOrderDelivered)
      SetActive(successView, true);
    else
      SetActive(failView, true);
    return;
  }
  MenuSystem::isBackDisabled = false;
  // Cleared along with the shared flag, so a later OnDisable does not release a block that this
  // panel no longer holds.
  blockedBack_ = false;
  SetActive(idleView, true);
}

void VoredEventOrderReceivedUIState::OnPanelShown() {
  if (VoredManager* manager = Manager()) manager->CheckAndMoveToNextGameplayState(State::OrderReceivedState);
}

void VoredEventOrderPreparedUIState::OnPanelShown() {
  if (VoredManager* manager = Manager()) {
    manager->stateTimer.Add(
        engine::Delegate<int64_t>::Bind(this, &VoredEventOrderPreparedUIState::OnStateTimerDifference));
    // Paints the time and the bar at once instead of leaving them as they were until the timer
    // next reports.
    OnStateTimerDifference(manager->GetStateTimeLeft());
  }
  VoredEventSignals::ReachedForOrder().Add(
      engine::Delegate<>::Bind(this, &VoredEventOrderPreparedUIState::CheckAndStateAnim));
  SetTitleLoc();
  CheckAndStateAnim();
  engine::Log::Info("Vored => VoredEventOrderPreparedUIState");
}

void VoredEventOrderPreparedUIState::OnDisable() {
  if (VoredManager* manager = Manager())
    manager->stateTimer.Remove(
        engine::Delegate<int64_t>::Bind(this, &VoredEventOrderPreparedUIState::OnStateTimerDifference));
  VoredEventSignals::ReachedForOrder().Remove(
      engine::Delegate<>::Bind(this, &VoredEventOrderPreparedUIState::CheckAndStateAnim));
}

// On the first showing the flag is true: it is cleared, the entry form appears and the entry
// animation starts. When Vored reaches for the order, the signal calls this again with the flag
// false, which swaps the entry form for the idle one.
void VoredEventOrderPreparedUIState::CheckAndStateAnim() {
  SetActive(animeEntryState, false);
  SetActive(idleEntryState, false);
  VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.canTriggerStateAnim) {
    progress.canTriggerStateAnim = false;
    VoredProgress::SetProgress(progress);
    SetActive(animeEntryState, true);
    Trigger(voredEntryAnim);
    InitOrder();
    return;
  }
  Trigger(voredIdleAnim);
  SetActive(idleEntryState, true);
  // The order stays readable in the idle form too (a reopened screen).
  InitOrder();
}

void VoredEventOrderPreparedUIState::InitOrder() {
  // Hides every slot first, so a shorter order leaves no food from a longer one. With two ids and
  // three slots, slots 0 and 1 are filled and slot 2 stays hidden; the loop's double bound also
  // keeps ids beyond the last slot from indexing past the views.
  for (const auto& view : voredEventReceivedOrderViews) SetActive(view, false);
  const std::vector<int32_t> ids = VoredProgress::Progress().orderIds;
  for (size_t i = 0; i < ids.size() && i < voredEventReceivedOrderViews.size(); ++i) {
    SetActive(voredEventReceivedOrderViews[i], true);
    if (VoredEventReceivedOrderView* view = voredEventReceivedOrderViews[i].get()) view->SetFood(ids[i]);
  }
}

void VoredEventOrderPreparedUIState::SetTitleLoc() {
  SetText(titleTxt, VoredLocalisedText(kVoredOrderReceived, VoredProgress::Progress().orderId));
}

void VoredEventOrderPreparedUIState::OnStateTimerDifference(int64_t secondsLeft) {
  SetText(timerTxt, Utility::ToTimeFormatThreeDigit(Span(secondsLeft)));
  VoredManager* manager = Manager();
  engine::ui::Image* bar = progressImg.get();
  if (!manager || !bar) return;
  // The configured duration is in minutes and the countdown in seconds, hence the factor of 60.
  // With 10 minutes, whole is 600; at 150 seconds left the remaining share is 0.25 and the bar is
  // filled to 0.75. A duration of zero skips the division and gives a full bar.
  const float whole = manager->GetDurationBasedOnState(State::PreparationState) * 60.0f;
  const float left = whole > 0 ? static_cast<float>(std::max<int64_t>(secondsLeft, 0)) / whole : 0.0f;
  // Fills as the preparation advances.
  bar->set_fillAmount(1.0f - left);
}

void VoredEventOrderReadyUIState::OnPanelShown() {
  if (VoredManager* manager = Manager()) manager->CheckAndMoveToNextGameplayState(State::OrderReadyState);
}

void VoredEventOrderDeliveryFailedUIState::OnPanelShown() {
  // Must come before the step moves on: the await panel that follows blocks the back key, and the
  // info screen's close button goes through OnBack, which refuses while that block holds. The
  // forced close does not ask OnBack.
  VoredEventUiManager::Instance().CheckAndForceCloseInfoScreen();
  if (VoredManager* manager = Manager()) manager->CheckAndMoveToNextGameplayState(State::DeliveryFailedState);
}

void VoredEventOrderDeliveryUIState::OnPanelShown() {
  // Same order as in the failed panel, so that the info screen does not cover the outcome while
  // its close button is refused.
  VoredEventUiManager::Instance().CheckAndForceCloseInfoScreen();
  if (VoredManager* manager = Manager()) manager->CheckAndMoveToNextGameplayState(State::DeliverySuccessState);
}

// --- The order views ---

void VoredEventOrderAwaitIdleUIView::OnEnable() {
  VoredService* service = Service();
  if (!service) return;
  service->manager().stateTimer.Add(
      engine::Delegate<int64_t>::Bind(this, &VoredEventOrderAwaitIdleUIView::OnStateTimerDifference));
  OnStateTimerDifference(service->manager().GetStateTimeLeft());
}

void VoredEventOrderAwaitIdleUIView::OnDisable() {
  if (VoredService* service = Service())
    service->manager().stateTimer.Remove(
        engine::Delegate<int64_t>::Bind(this, &VoredEventOrderAwaitIdleUIView::OnStateTimerDifference));
}

void VoredEventOrderAwaitIdleUIView::OnStateTimerDifference(int64_t secondsLeft) {
  SetText(timerTxt, Utility::ToTimeFormatThreeDigit(Span(secondsLeft)));
}

void VoredEventOrderAwaitSuccessUIView::OnEnable() {
  TriggerVoredEntry();
  VoredEventSignals::OrderStatus().Add(
      engine::Delegate<std::string>::Bind(this, &VoredEventOrderAwaitSuccessUIView::OnVoredEventPackedOrderSignal));
  // The first of the tablet's texts. The packed and delivered keys replace it later, as the
  // animation callbacks send them through OrderStatus.
  SetText(orderStatus, VoredLocalisedText(kOrderIsReady));
}

void VoredEventOrderAwaitSuccessUIView::OnDisable() {
  VoredEventSignals::OrderStatus().Remove(
      engine::Delegate<std::string>::Bind(this, &VoredEventOrderAwaitSuccessUIView::OnVoredEventPackedOrderSignal));
}

void VoredEventOrderAwaitSuccessUIView::TriggerVoredEntry() {
  if (engine::Animator* animator = voredAnimator.get(); animator && !voredEntryAnim.empty())
    animator->SetTrigger(voredEntryAnim);
}

void VoredEventOrderAwaitSuccessUIView::OnVoredEventPackedOrderSignal(std::string orderStatusKey) {
  SetText(orderStatus, VoredLocalisedText(orderStatusKey));
}

void VoredEventOrderAwaitFailedUIView::OnEnable() {
  SetTitleLoc();
  TriggerVoredEntry();
}

void VoredEventOrderAwaitFailedUIView::SetTitleLoc() {
  SetText(titleTxt, VoredLocalisedText(kVoredOrderFailed, VoredProgress::Progress().orderId));
}

void VoredEventOrderAwaitFailedUIView::TriggerVoredEntry() {
  if (engine::Animator* animator = voredAnimator.get(); animator && !voredEntryAnim.empty())
    animator->SetTrigger(voredEntryAnim);
  // Runs whether or not there is an animator to trigger, so the progress is marked each time the
  // failed view is enabled.
  VoredEventProgressionData progress = VoredProgress::Progress();
  progress.canForceAwakeState = true;
  VoredProgress::SetProgress(progress);
}

void VoredEventOrderNumView::OnEnable() {
  SetText(milestoneNum, VoredLocalisedText(kVoredOrderNumber, VoredProgress::Progress().orderId));
}

void VoredEventReceivedOrderView::SetFood(int idx) {
  engine::ui::Image* icon = foodIcon.get();
  if (!icon) return;
  VoredService* service = Service();
  // An empty name, also used when there is no service, clears the sprite and turns the image off,
  // so a reused slot does not keep the previous food's picture.
  const std::string name = service ? service->FoodIcon(idx) : std::string();
  icon->set_sprite(name.empty() ? nullptr : engine::Sprites::Get(name));
  icon->set_enabled(!name.empty());
}

void VoredEventSmilyLeftView::OnEnable() { StartSmilyStatus(); }

void VoredEventSmilyLeftView::OnDisable() {
  if (refresh_) StopCoroutine(refresh_);
  refresh_ = {};
}

void VoredEventSmilyLeftView::StartSmilyStatus() {
  // A failed delivery earns nothing and that does not change with time, so the text is set once
  // and no refresh is started.
  if (VoredProgress::Progress().currentState == State::DeliveryFailedState) {
    SetSmilyVal("0");
    return;
  }
  // Stops a refresh that is still running before starting another, so a repeated call does not
  // leave two loops writing the same text.
  if (refresh_) StopCoroutine(refresh_);
  refresh_ = StartCoroutine(RefreshEverySecond());
}

void VoredEventSmilyLeftView::SetSmilyVal(const std::string& text) { SetText(smilyTxt, text); }

engine::Routine VoredEventSmilyLeftView::RefreshEverySecond() {
  for (;;) {
    // Looks up the service, start time and duration again on each pass, so a step change or new
    // configuration shows at the next refresh. The loop ends by itself once the service is gone.
    VoredService* service = Service();
    if (!service) co_return;
    const int64_t start = VoredProgress::Progress().currentStateStartTime;
    const float duration = service->manager().world().config().deliveryTime;
    SetSmilyVal(std::to_string(service->manager().GetSmilyToGive(start, duration)));
    co_yield engine::WaitForSeconds(1.0f);
  }
}

void VoredEventAnimationEventHandler::OnVoredReachedForOrder() { VoredEventSignals::ReachedForOrder().Invoke(); }
void VoredEventAnimationEventHandler::OnVoredPackedOrder() { VoredEventSignals::OrderStatus().Invoke(kOrderIsPacked); }
void VoredEventAnimationEventHandler::OnVoredOrderDelivered() {
  VoredEventSignals::OrderStatus().Invoke(kOrderIsDelivered);
}
void VoredEventAnimationEventHandler::OnVoredOrderFailed() { VoredEventSignals::OrderAnimEnded().Invoke(); }
void VoredEventAnimationEventHandler::OnVoredOrderCompleted() {
  // Opens the reward screen before signalling the end; the signal makes the await panel release
  // the back key and change to its countdown.
  VoredEventUiManager::Instance().ShowPopup(K::rewardScreen, nullptr);
  VoredEventSignals::OrderAnimEnded().Invoke();
}

// --- The screens ---

void VoredEventMainScreenView::OnEnable() {
  VoredEventUIView::OnEnable();
  EnableMenuHud(false);
  // Subscribes before choosing the panel, because showing that panel can change the step at once,
  // and the change has to reach OnStateChanged.
  if (VoredService* service = Service())
    service->manager().stateChanged.Add(
        engine::Delegate<VoredGamePlayState>::Bind(this, &VoredEventMainScreenView::OnStateChanged));
  CheckAndUpdateUIState();
}

void VoredEventMainScreenView::OnDisable() {
  EnableMenuHud(true);
  if (VoredService* service = Service())
    service->manager().stateChanged.Remove(
        engine::Delegate<VoredGamePlayState>::Bind(this, &VoredEventMainScreenView::OnStateChanged));
}

void VoredEventMainScreenView::OnStateChanged(VoredGamePlayState) { CheckAndUpdateUIState(); }

// Can be re-entered. If the saved step is the new order, switching its panel on accepts the order,
// the step change calls this again from inside SetActive, and the inner call hides that panel and
// shows the preparation one. Nothing may follow the final SetActive, as it would run with an
// outdated panel.
void VoredEventMainScreenView::CheckAndUpdateUIState() {
  const State current = VoredProgress::Progress().currentState;
  const auto found = std::find_if(
      voredEventGameplayStates.begin(), voredEventGameplayStates.end(),
      [current](const auto& panel) { return panel.get() != nullptr && panel.get()->voredGamePlayState == current; });
  if (found == voredEventGameplayStates.end()) return;
  VoredEventGameplayState* panel = found->get();
  // Leaving early keeps an outcome that is already playing from being restarted, and leaves its
  // back-key block in place.
  if (panel->gameObject()->activeSelf()) return;
  // Has to come before the new panel is shown: the await panel may set the block again while it is
  // being enabled, and a later reset would undo that.
  MenuSystem::isBackDisabled = false;
  for (const auto& other : voredEventGameplayStates) SetActive(other, false);
  // Showing the panel may move the order on, which calls back here first.
  panel->gameObject()->SetActive(true);
}

void VoredEventMainScreenView::OnPressedInfoBtn() {
  if (MenuSystem::isBackDisabled) {
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  Play(SoundState::SFX_BUTTON_TAP);
  VoredEventUiManager::Instance().ShowPopup(K::infoScreen, nullptr);
}

// Replaces the close callback present at this moment with the announcement's own. It captures
// nothing, so running it does not depend on the screen that has just been hidden.
void VoredEventAnnouncementView::OnEnable() {
  VoredEventUIView::OnEnable();
  // Whoever opened it, it leads on the same way.
  onClosePopUp = [] { CheckAndTriggerNextPopup(); };
  EnableMenuHud(false);
  if (VoredService* service = Service()) {
    VoredManager& manager = service->manager();
    manager.dayTimer.Add(engine::Delegate<int64_t>::Bind(this, &VoredEventAnnouncementView::OnUpdateTimer));
    OnUpdateTimer(manager.GetDayTimeLeft());
    manager.SetAnnouncementPopupShown();
  }
}

void VoredEventAnnouncementView::OnDisable() {
  EnableMenuHud(true);
  if (VoredService* service = Service())
    service->manager().dayTimer.Remove(
        engine::Delegate<int64_t>::Bind(this, &VoredEventAnnouncementView::OnUpdateTimer));
}

void VoredEventAnnouncementView::OnPressedGoBtn() {
  PlayTap();
  OnBack();
}

void VoredEventAnnouncementView::OnUpdateTimer(int64_t secondsLeft) {
  SetText(timerTxt, Utility::ToTimeFormatTwoDigit(Span(secondsLeft)));
}

// Reads the saved flag when the announcement closes. The first time, the main screen is passed as
// the info screen's close callback, so it opens only after the player leaves the info screen.
void VoredEventAnnouncementView::CheckAndTriggerNextPopup() {
  VoredEventUiManager& screens = VoredEventUiManager::Instance();
  if (VoredProgress::Progress().isInfoPopupShown)
    screens.ShowPopup(K::mainScreen, nullptr);
  else
    screens.ShowPopup(K::infoScreen, [] { VoredEventUiManager::Instance().ShowPopup(K::mainScreen, nullptr); });
}

void VoredEventInfoScreenView::OnEnable() {
  VoredEventUIView::OnEnable();
  CheckAndSetInfoScreen();
}

// Marks the info screen as seen when it opens, not when it closes, so leaving the game while it is
// up still counts. Later openings return early and write nothing.
void VoredEventInfoScreenView::CheckAndSetInfoScreen() {
  VoredEventProgressionData progress = VoredProgress::Progress();
  if (progress.isInfoPopupShown) return;
  progress.isInfoPopupShown = true;
  VoredProgress::SetProgress(progress);
}

}  // namespace events::vored::ui
