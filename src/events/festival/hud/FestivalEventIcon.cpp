/*
 * Reads the game's facts into a FestivalIconFacts, lets FestivalIconRules decide, and switches the
 * icon and timer objects only when the answer differs from what they show. The handler keeps the
 * last facts to spot changes, while EventIcon reads fresh ones for its timer and its tap. The HUD
 * switch and the balance bar work apart from both. Where a class subscribes to an event, OnEnable
 * adds the delegate and OnDisable removes it.
 */
#include "events/festival/hud/FestivalEventIcon.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "events/festival/ui/RvfUiManager.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::festival {

namespace {

// The countdown shows minutes at the finest, so a second is the most it can lag.
constexpr float kTimerPeriod = 1.0f;

contracts::Festival& Manager() { return contracts::Get<contracts::Festival>(); }
Corvane::Tarvello::RuvaneFestival::Ui::RvfUiManager& Views() {
  return Corvane::Tarvello::RuvaneFestival::Ui::RvfDependencies::RvfUiManager();
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// With no screen host this is NullStateID, which passes the icon's screen test only if
// allowedStates lists it.
StateID CurrentScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->CurrentStateID() : StateID::NullStateID;
}

// The facts that may change from one frame to the next, unannounced, and
// cost nothing to read.
void ReadQuickFacts(FestivalIconFacts& facts) {
  facts.online = MenuSystem::CheckInternetConnection();
  facts.serverTime = contracts::Get<contracts::Session>().isServerTimeFetched();
  facts.state = Manager().eventState();
}

// The two that read the remote record.
void ReadRecordFacts(FestivalIconFacts& facts) {
  facts.enabled = Manager().IsRVFEnabled();
  facts.unlocked = Manager().IsUnlocked();
}

// Leaves out screen, enabled and unlocked: the handler's Update compares a copy of facts_, where
// those three cannot differ.
bool SameQuickFacts(const FestivalIconFacts& a, const FestivalIconFacts& b) {
  return a.online == b.online && a.serverTime == b.serverTime && a.state == b.state;
}

}  // namespace

FestivalIconFacts ReadIconFacts() {
  FestivalIconFacts facts;
  facts.screen = CurrentScreen();
  ReadQuickFacts(facts);
  ReadRecordFacts(facts);
  return facts;
}

// --- The icon ---

void EventIcon::OnEnable() {
  // A newly shown icon writes its timer now; otherwise the old text could stay for up to a second.
  sinceTick_ = 0;
  Tick();
}

void EventIcon::Update() {
  // Unscaled time keeps the countdown going while the game's time scale is zero. The sum restarts
  // at zero, so a tick at 1.02 s drops 0.02 s, but the text cannot drift: each tick asks for the
  // remaining time anew.
  sinceTick_ += engine::Time::unscaledDeltaTime();
  if (sinceTick_ < kTimerPeriod) return;
  sinceTick_ = 0;
  Tick();
}

void EventIcon::Tick() { EventTimerRunning(engine::TimeSpan::FromMilliseconds(double(Manager().EventRemainingMs()))); }

void EventIcon::EventTimerRunning(engine::TimeSpan left) {
  if (engine::ui::Text* timer = txtTimer.get()) {
    std::string text = FestivalIconRules::TimerText(Manager().eventState(), left);
    if (timer->text() != text) timer->set_text(std::move(text));
  }
  SetTimerObject();
}

void EventIcon::SetTimerObject() {
  engine::GameObject* timer = timerObj.get();
  if (!timer) return;
  const bool shown = FestivalIconRules::TimerShown(ReadIconFacts());
  if (timer->activeSelf() != shown) timer->SetActive(shown);
}

void EventIcon::OnEventIconTap() {
  const FestivalIconTap tap = FestivalIconRules::Tap(ReadIconFacts());
  // Leaves before the sound; the other outcomes, Nothing included, all play it.
  if (tap == FestivalIconTap::Ignored) return;
  PlayTap();
  switch (tap) {
    case FestivalIconTap::NoInternet:
      // The timings are checked before the popup opens, and SetTimerObject reads the facts
      // afterwards, so a state changed by the check reaches the timer object without waiting for
      // the next tick.
      Manager().CheckEventTimings();
      Views().OpenNoInternetPopup(nullptr);
      SetTimerObject();
      return;
    case FestivalIconTap::Announcement:
      Views().OpenAnnouncementScreenPopup();
      return;
    case FestivalIconTap::MainScreen:
      Manager().OpenMainScreen();
      return;
    case FestivalIconTap::NotUnlocked:
      engine::Log::Info("RVF:: Event is not unlocked!");
      return;
    default:
      return;
  }
}

// --- Its handler ---

void RvfEventIconHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &RvfEventIconHandler::OnStateChanged));
  sinceSlowRead_ = 0;
  screen_ = CurrentScreen();
  CheckForStateAndEnableIcon();
}

void RvfEventIconHandler::OnDisable() {
  // Binds the same object and method as OnEnable, so that it names the same subscription.
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &RvfEventIconHandler::OnStateChanged));
}

void RvfEventIconHandler::OnStateChanged(StateID stateId) {
  screen_ = stateId;
  CheckForStateAndEnableIcon();
}

void RvfEventIconHandler::CheckForStateAndEnableIcon() {
  facts_ = ReadIconFacts();
  // The announced screen replaces the polled one, so the decision follows the announcement
  // whatever the host answers at that moment.
  facts_.screen = screen_;
  SetIconObject();
}

void RvfEventIconHandler::Update() {
  sinceSlowRead_ += engine::Time::unscaledDeltaTime();
  if (sinceSlowRead_ >= kTimerPeriod) {
    sinceSlowRead_ = 0;
    CheckForStateAndEnableIcon();
    return;
  }
  // Starting from a copy carries over screen, enabled and unlocked, so the frames between full
  // reads leave the remote record alone.
  FestivalIconFacts now = facts_;
  ReadQuickFacts(now);
  if (SameQuickFacts(now, facts_)) return;
  facts_ = now;
  SetIconObject();
}

void RvfEventIconHandler::SetIconObject() {
  EventIcon* icon = rvfIcon.get();
  if (!icon) return;
  const bool shown = FestivalIconRules::IconShown(facts_, allowedStates, aciveStates);
  if (icon->gameObject()->activeSelf() != shown) icon->gameObject()->SetActive(shown);
}

// --- The HUD switch ---

void EventHUDController::OnEnable() {
  if (engine::Event<bool>* hook = Manager().triggerHUD())
    hook->Add(engine::Delegate<bool>::Bind(this, &EventHUDController::EnableOrDisableHUD));
}

void EventHUDController::OnDisable() {
  if (engine::Event<bool>* hook = Manager().triggerHUD())
    hook->Remove(engine::Delegate<bool>::Bind(this, &EventHUDController::EnableOrDisableHUD));
}

void EventHUDController::EnableOrDisableHUD(bool isActive) {
  engine::GameObject* bar = hudBar.get();
  if (!bar) {
    engine::Transform* t = transform();
    // Each childCount is tested before its GetChild; if a level is absent, bar stays null and the
    // call does nothing. The object found is not stored in hudBar, so it is looked up again next
    // time.
    if (t->childCount() > 0 && t->GetChild(0)->childCount() > 0) bar = t->GetChild(0)->GetChild(0)->gameObject();
  }
  if (bar) bar->SetActive(isActive);
}

// --- The balance bar ---

void FestivalBalanceBar::OnEnable() {
  GameManagerWallet::Changed().Add(
      engine::Delegate<contracts::Currency>::Bind(this, &FestivalBalanceBar::OnBalanceChanged));
  // Changes made while the bar was disabled were not heard, so the labels catch up here.
  Write();
}

void FestivalBalanceBar::OnDisable() {
  GameManagerWallet::Changed().Remove(
      engine::Delegate<contracts::Currency>::Bind(this, &FestivalBalanceBar::OnBalanceChanged));
}

void FestivalBalanceBar::OnBalanceChanged(contracts::Currency currency) {
  // Boosters have no label here. Any other currency leads to Write, which leaves labels with
  // unchanged text alone.
  if (currency != contracts::Currency::Boosters) Write();
}

void FestivalBalanceBar::Write() {
  const auto set = [](const engine::Ref<engine::ui::Text>& label, int value) {
    const std::string text = std::to_string(value);
    if (label && label->text() != text) label->set_text(text);
  };
  set(txtCoins, GameManagerWallet::TC());
  set(txtGems, GameManagerWallet::TG());
}

}  // namespace events::festival
