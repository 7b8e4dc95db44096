/*
 * Shows the challenge's popups, its level-map dialogue and its HUD icon, and passes the player's
 * taps on to the challenge service. SceneScreens forwards the service's requests to the scene's
 * registry, which builds a popup per kind on first use, keeps it hidden and reuses it. A closing
 * popup first leaves the registry's shown list and hides, then runs its callback, and a close
 * through back also tells the service what comes next. The widgets keep no challenge state of
 * their own: they repaint from the service's progression on its timer events and signals,
 * subscribed while enabled.
 */
#include "services/partners/daily_challenge/ChallengeUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "progression/levelmap/LevelSelection.h"
#include "services/partners/daily_challenge/ChallengeSignals.h"
#include "state/global/Global.h"

namespace partners::daily_challenge {
namespace {

engine::Ref<DailyChallengeUIManager>& Current() {
  static engine::Ref<DailyChallengeUIManager> current;
  return current;
}

// Null when the registered contract is some other implementation, so callers test the result.
// SetAnnouncementUI does not, as SetUI has tested it first.
DailyChallengeService* Service() {
  return dynamic_cast<DailyChallengeService*>(&contracts::Get<contracts::DailyChallenge>());
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (engine::IsAlive(text)) text->set_text(value);
}

// The text of `key` with its "X" given the number.
std::string Filled(std::string_view key, int number) {
  std::string text = Localization::Get(key);
  // Replaces just the first capital X: "X left" with 5 becomes "5 left". A text without one is
  // returned unchanged.
  const std::size_t at = text.find('X');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

// A number held as text ("100", "12.5"); 0 when it holds none.
double ReadAmount(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start when it read no number. Text after a number is ignored, so
  // "12.5 a" gives 12.5, while infinities and NaN count as 0.
  return end == text.c_str() || !std::isfinite(value) ? 0.0 : value;
}

// A whole amount as a whole number, else with at most two decimals.
std::string AmountText(double amount) {
  if (std::abs(amount - std::round(amount)) < 1e-9) return std::to_string(static_cast<long long>(std::round(amount)));
  // to_string writes six decimals, so 37.5 comes out as "37.500000" and loses its zeros below.
  std::string text = std::to_string(std::round(amount * 100.0) / 100.0);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // Rounding can produce a whole number here: 12.999 becomes "13.000000", then "13.", and loses
  // the point as well.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

Vessik::Core::SignalSystem::SignalManager& ScreensHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

const char* NameOf(Screen kind) {
  switch (kind) {
    case Screen::Announcement:
      return "AnnouncementScreen";
    case Screen::Confirmation:
      return "ConfirmationScreen";
    case Screen::Connecting:
      return "ConnectingScreen";
    case Screen::ConnectionFailed:
      return "ConnectionFailedScreen";
    case Screen::Lost:
      return "LostScreen";
    case Screen::Retry:
      return "RetryScreen";
    case Screen::Reward:
      return "RewardScreen";
  }
  return "unknown";
}

// The view table, read once per run; a kind listed twice keeps its first.
const std::map<Screen, std::string>& ViewTable() {
  static const std::map<Screen, std::string> table = [] {
    std::map<Screen, std::string> read;
    const std::optional<std::string> text = engine::Resources::LoadText(kDailyChallengeSOPath);
    engine::JsonNode root;
    // A table that does not read stays empty for the rest of the run, since the static is filled
    // once; LoadPopup then logs an error for each kind asked for.
    if (!text || !engine::JsonNode::TryParse(*text, root) || !root["dailyChallengePrefabTypes"].IsArray()) {
      engine::Log::Error(std::string("[Daily Challenge] The view table ") + std::string(kDailyChallengeSOPath) +
                         " does not read");
      return read;
    }
    for (const engine::JsonNode& entry : root["dailyChallengePrefabTypes"].items()) {
      const int kind = entry["popup"].AsInt();
      const std::string name = entry["prefabObj"].Value();
      // Skips unnamed entries and numbers outside the enum before the cast. Reward serves as the
      // highest kind, so a kind added after it needs this bound moved.
      if (kind < 0 || kind > static_cast<int>(Screen::Reward) || name.empty()) continue;
      read.emplace(static_cast<Screen>(kind), name);
    }
    return read;
  }();
  return table;
}

}  // namespace

std::string TemplateNameOf(Screen kind) {
  const auto& table = ViewTable();
  const auto found = table.find(kind);
  return found == table.end() ? std::string() : found->second;
}

// --- The screen ---

void DailyChallengeUIView::OnEnable() {
  SetUI();
  // Nothing is pressed while the stake is being settled.
  if (kind == Screen::Connecting) MenuSystem::isBackDisabled = true;
  // The other kinds show content that does not change while they are open, so the announcement
  // alone follows the clocks and signals. OnDisable makes the same test, which keeps the
  // subscriptions paired as long as kind stays the same in between.
  if (kind != Screen::Announcement) return;
  if (DailyChallengeService* service = Service()) {
    service->MonthlyEventActiveTimer().Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeUIView::OnMonthlyTimerActive));
    service->DailyEventActiveTimer().Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeUIView::OnDailyActiveTimer));
  }
  ScreensHub().SubscribeSignal<Corvane::DailyChallenge::Signals::OnCurrentMonthEarningCallbackReceivedSignal>(
      this, &DailyChallengeUIView::SetUI);
  ScreensHub().SubscribeSignal<Corvane::DailyChallenge::Signals::OnMonthlyTimerEndedSignal>(
      this, &DailyChallengeUIView::SetUI);
}

void DailyChallengeUIView::OnDisable() {
  // Gives back what OnEnable took. While the flag is set, the buttons and OnBack of these screens
  // refuse to act.
  if (kind == Screen::Connecting) MenuSystem::isBackDisabled = false;
  if (kind != Screen::Announcement) return;
  if (DailyChallengeService* service = Service()) {
    // The delegates are bound afresh from the same object and method as in OnEnable, which is how
    // the earlier entries are identified.
    service->MonthlyEventActiveTimer().Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeUIView::OnMonthlyTimerActive));
    service->DailyEventActiveTimer().Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeUIView::OnDailyActiveTimer));
  }
  ScreensHub().UnsubscribeSignal<Corvane::DailyChallenge::Signals::OnCurrentMonthEarningCallbackReceivedSignal>(
      this, &DailyChallengeUIView::SetUI);
  ScreensHub().UnsubscribeSignal<Corvane::DailyChallenge::Signals::OnMonthlyTimerEndedSignal>(
      this, &DailyChallengeUIView::SetUI);
}

void DailyChallengeUIView::OnMonthlyTimerActive(engine::TimeSpan left) {
  SetText(monthlyTimerText.get(), Localization::Get("endsIn") + " " + CountdownText(left));
}

void DailyChallengeUIView::OnDailyActiveTimer(engine::TimeSpan left) {
  SetText(dailyTimerText.get(), Localization::Get("endsIn") + " " + CountdownText(left));
}

void DailyChallengeUIView::OnPlayButtonClicked() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  // Moves the map to the street's next level before the popup closes. A street outside the list
  // leaves the scroll position as it is.
  const int street = Global::cityID;
  if (street >= 0 && street < static_cast<int>(Global::nextLevelNo.size()))
    LevelSelection::SetScrollPosition(Global::nextLevelNo[street]);
  OnBack();
}

void DailyChallengeUIView::OnCloseTapped() {
  // OnBack holds the guards, so the sound comes after it and a refused tap stays silent.
  if (!OnBack()) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void DailyChallengeUIView::OnOkayButtonClicked() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  OnBack();
}

// Also the handler of the earnings and month-end signals, so it must be repeatable at any time
// while the screen is open.
void DailyChallengeUIView::SetUI() {
  DailyChallengeService* service = Service();
  if (!service) return;
  // The partner's pay as its reply gave it.
  if (kind == Screen::Reward) SetText(rewardText.get(), std::to_string(rewardEarned_) + " D-Ized");
  if (kind == Screen::Announcement) SetAnnouncementUI();
}

void DailyChallengeUIView::SetAnnouncementUI() {
  DailyChallengeService* service = Service();
  const auto& progression = service->Progression();
  const auto& day = progression.dailyDetails;

  // The offer: the day's pay (the stake's reward for each of the day's wins)
  // and the month's cap.
  const double perWin = ReadAmount(service->Record().rewardKcashAmount);
  // The localised text holds a backslash followed by an n as two characters; they become a real
  // line break here.
  std::string info = ReplaceAll(Localization::Get("dailyChallengeAnnouncementInfo"), "\\n", "\n");
  // With a reward of "100" and a daily limit of 3 wins, {0} becomes "300"; a monthly cap of 4500
  // fills {1}.
  info = ReplaceAll(std::move(info), "{0}", AmountText(perWin * progression.dailyWinningLimit));
  info = ReplaceAll(std::move(info), "{1}", std::to_string(progression.monthlyCapAmount));
  SetText(infomessageText.get(), info);

  // The month's earnings against its cap.
  SetText(progressText.get(),
          std::to_string(progression.currentMonthEarning) + " / " + std::to_string(progression.monthlyCapAmount));
  // A cap of 0 or less would break the division, so 1 stands in for the bar. Earnings of 1125
  // against 4500 fill it to 0.25.
  const int cap = progression.monthlyCapAmount > 0 ? progression.monthlyCapAmount : 1;
  if (milestoneFillAmount)
    milestoneFillAmount->set_fillAmount(
        std::clamp(static_cast<float>(progression.currentMonthEarning) / static_cast<float>(cap), 0.0f, 1.0f));
  // Paints both countdowns now instead of leaving them stale until the next timer event.
  OnMonthlyTimerActive(service->MonthlyTimeLeft());
  OnDailyActiveTimer(service->DailyTimeLeft());

  // Why there is no play today, the month's cap first; each opening decides
  // afresh, so a screen that said so yesterday offers play again today.
  enum class Over { No, Month, Day, Attempts };
  Over over = Over::No;
  // The first match wins, so one message shows at a time: a player at 4500 of 4500 with all 3 wins
  // sees the month's. A cap of 0 counts as reached from the start, and likewise a daily limit of 0
  // wins.
  if (progression.currentMonthEarning >= progression.monthlyCapAmount)
    over = Over::Month;
  else if (day.currentDayWinningCount >= progression.dailyWinningLimit)
    over = Over::Day;
  else if (day.currentDayAttemptsCount <= 0)
    over = Over::Attempts;
  engine::SetShown(monthlyRewardsClaimedTxt.get(), over == Over::Month);
  engine::SetShown(dailyRewardsClaimedTxt.get(), over == Over::Day);
  engine::SetShown(outOfAttemptsTxt.get(), over == Over::Attempts);
  // The day's time left once the day's play is over.
  if (dailyTimerText) engine::SetShown(dailyTimerText->gameObject(), over == Over::Day || over == Over::Attempts);

  // One button: okay once play is over, play while the street has a level
  // never won, else play's stand-in that cannot be pressed.
  const bool canPlay = service->HasLockedLevels();
  if (playButton) {
    engine::SetShown(playButton->gameObject(), over == Over::No && canPlay);
    playButton->set_interactable(canPlay);
  }
  engine::SetShown(disabledPlayButton.get(), over == Over::No && !canPlay);
  if (okayButton) engine::SetShown(okayButton->gameObject(), over != Over::No);
}

// Reward and callback are stored before activation because OnEnable already paints from them. The
// closing SetUI paints again for the case where activation did not trigger OnEnable.
void DailyChallengeUIView::ShowPopup(int rewardEarned, std::function<void()> onDone) {
  rewardEarned_ = rewardEarned;
  onClosePopUp_ = std::move(onDone);
  gameObject()->SetActive(true);
  SetUI();
}

void DailyChallengeUIView::DisablePopup() {
  if (DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance()) manager->RemovePopupFromShown(this);
  gameObject()->SetActive(false);
  // The callback is taken out of the member before it runs, so it runs once, and a callback that
  // opens this same screen again can store a new one without losing it. The screen is already
  // hidden by then; otherwise the registry's ShowPopup would treat it as still open and do
  // nothing.
  if (std::function<void()> done = std::exchange(onClosePopUp_, nullptr)) done();
}

// Answers whether the press was used. The popup closes before the service is told, so a follow-up
// screen opens with this one out of the shown list. DisablePopup's callback therefore runs ahead
// of the service's handler.
bool DailyChallengeUIView::OnBack() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  DisablePopup();
  DailyChallengeService* service = Service();
  // The popup did close, so the press counts as used even without a service.
  if (!service) return true;
  switch (kind) {
    case Screen::Confirmation:
      // Leaving the question is not a yes: the stake stays.
      service->OnGoBackButtonClicked();
      break;
    case Screen::Retry:
      service->HandleRetryFlow();
      break;
    case Screen::ConnectionFailed:
      service->HandleConnectionFailedContinue();
      break;
    case Screen::Lost:
      service->HandleLostContinue();
      break;
    case Screen::Reward:
      service->HandleRewardContinue();
      break;
    // These have no next step. Connecting is not normally reached here, as it disables back while
    // it is enabled.
    case Screen::Announcement:
    case Screen::Connecting:
      break;
  }
  return true;
}

// Tells the service of a go-back whatever the kind, bypassing OnBack's choice by kind; calling
// OnBack as well would notify the service twice.
void DailyChallengeUIView::OnGoBackTapped() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return;
  DisablePopup();
  if (DailyChallengeService* service = Service()) service->OnGoBackButtonClicked();
}

// Closes like back does but reports a quit, so the service's HandleCloseButton decides what
// follows instead of the kind's own handler.
void DailyChallengeUIView::OnQuitTapped() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  DisablePopup();
  if (DailyChallengeService* service = Service()) service->HandleCloseButton();
}

// --- The registry ---

DailyChallengeUIManager* DailyChallengeUIManager::Instance() { return Current().get(); }

// The latest registry to wake becomes the current one.
void DailyChallengeUIManager::Awake() { Current() = engine::Ref<DailyChallengeUIManager>(this); }

void DailyChallengeUIManager::OnDestroy() {
  // Clears the reference just for the current registry, so an older one destroyed late does not
  // remove its successor.
  if (Current().get() == this) Current() = nullptr;
}

void DailyChallengeUIManager::LoadPopup(Screen kind) {
  // Makes repeated calls harmless. GetPopUp answers null for a destroyed view, so such a kind is
  // built again and its entry replaced.
  if (GetPopUp(kind)) return;
  const std::string name = TemplateNameOf(kind);
  if (name.empty()) {
    engine::Log::Error("Error : Daily Challenge is not assigned properly for " + std::string(NameOf(kind)));
    return;
  }
  engine::GameObject* made = engine::Instantiate(name, transform());
  DailyChallengeUIView* view = made ? made->GetComponent<DailyChallengeUIView>() : nullptr;
  if (!view) {
    // An instance without the view component is destroyed at once; it would otherwise stay under
    // the registry with nothing to manage it.
    if (made) engine::Destroy(made);
    engine::Log::Error("Error : Daily Challenge popup is not assigned properly for " + std::string(NameOf(kind)));
    return;
  }
  made->set_name(name);
  // Must be set before the popup is first shown, since OnEnable, SetUI and OnBack all choose by
  // kind.
  view->kind = kind;
  view->gameObject()->SetActive(false);
  dictDailyChallengeEventPopup_[kind] = engine::Ref<DailyChallengeUIView>(view);
}

DailyChallengeUIView* DailyChallengeUIManager::GetPopUp(Screen kind) const {
  auto it = dictDailyChallengeEventPopup_.find(kind);
  return it == dictDailyChallengeEventPopup_.end() || !engine::IsAlive(it->second) ? nullptr : it->second.get();
}

// True means the screen is up, false that no view could be made. When false is returned, onDone is
// not called.
bool DailyChallengeUIManager::ShowPopup(Screen kind, int rewardEarned, std::function<void()> onDone) {
  LoadPopup(kind);
  DailyChallengeUIView* view = GetPopUp(kind);
  if (!view) return false;
  // A screen already open keeps its first reward and callback; the new ones are dropped.
  if (view->gameObject()->activeSelf()) return true;
  view->ShowPopup(rewardEarned, std::move(onDone));
  // Appended last, so the newest popup is the one OnBack asks first.
  shownPopups_.emplace_back(view);
  return true;
}

void DailyChallengeUIManager::ClosePopup(Screen kind) {
  DailyChallengeUIView* view = GetPopUp(kind);
  // Goes straight to DisablePopup: the popup's callback runs, but the service's handler for its
  // kind does not, unlike a close through OnBack.
  if (view && view->gameObject()->activeSelf()) view->DisablePopup();
}

void DailyChallengeUIManager::RemovePopupFromShown(DailyChallengeUIView* view) {
  // Also drops entries whose view no longer exists.
  std::erase_if(shownPopups_, [view](const engine::Ref<DailyChallengeUIView>& r) { return !r || r.get() == view; });
}

// Builds the listed popups hidden, without showing them. With several kinds listed, the last that
// loads becomes the auto popup object.
void DailyChallengeUIManager::PreLoadAutoPopups() {
  for (Screen kind : autoPopups) {
    LoadPopup(kind);
    if (DailyChallengeUIView* view = GetPopUp(kind)) autoPopupObj_ = engine::Ref<DailyChallengeUIView>(view);
  }
}

bool DailyChallengeUIManager::IsAnyPopupActive() const {
  return std::any_of(shownPopups_.begin(), shownPopups_.end(), [](const auto& r) { return static_cast<bool>(r); });
}

bool DailyChallengeUIManager::OnBack() {
  while (!shownPopups_.empty() && !shownPopups_.back()) shownPopups_.pop_back();
  // Asks just the topmost live popup. If it refuses, as Connecting does, the answer is false and
  // the popups beneath it are not tried.
  return !shownPopups_.empty() && shownPopups_.back()->OnBack();
}

engine::GameObject* DailyChallengeUIManager::dailyChallengeAutoPopupObj() const {
  return autoPopupObj_ ? autoPopupObj_->gameObject() : nullptr;
}

// --- The level map's dialogue ---

void DailyChallengeLevelDialogueUIView::OnEnable() {
  if (DailyChallengeService* service = Service())
    service->DailyEventActiveTimer().Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeLevelDialogueUIView::OnDailyActiveTimer));
  // The day's end repaints the dialogue from the progression as it stands at that moment.
  ScreensHub().SubscribeSignal<Corvane::DailyChallenge::Signals::OnDailyTimerEndedSignal>(
      this, &DailyChallengeLevelDialogueUIView::SetUI);
  SetUI();
}

void DailyChallengeLevelDialogueUIView::OnDisable() {
  if (DailyChallengeService* service = Service())
    service->DailyEventActiveTimer().Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeLevelDialogueUIView::OnDailyActiveTimer));
  ScreensHub().UnsubscribeSignal<Corvane::DailyChallenge::Signals::OnDailyTimerEndedSignal>(
      this, &DailyChallengeLevelDialogueUIView::SetUI);
}

void DailyChallengeLevelDialogueUIView::SetUI() {
  DailyChallengeService* service = Service();
  if (!service) return;
  const auto& progression = service->Progression();
  const int wins = progression.dailyDetails.currentDayWinningCount;
  for (const auto& text : milestoneTextValues) SetText(text.get(), service->Record().rewardKcashAmount);
  // Marks are counted from 0, so 2 wins tick the marks at 0 and 1 and leave the one at 2 hidden.
  for (std::size_t i = 0; i < milestoneTickSprite.size(); ++i)
    engine::SetShown(milestoneTickSprite[i].get(), static_cast<int>(i) < wins);
  // The day's wins against the partner's limit for the day.
  const int limit = progression.dailyWinningLimit > 0 ? progression.dailyWinningLimit : 1;
  if (milestoneFillAmount) milestoneFillAmount->set_fillAmount(static_cast<float>(wins) / static_cast<float>(limit));
  SetText(attemptsText.get(), Filled(attemptsLocaValue, progression.dailyDetails.currentDayAttemptsCount));
  OnDailyActiveTimer(service->DailyTimeLeft());
}

void DailyChallengeLevelDialogueUIView::OnDailyActiveTimer(engine::TimeSpan left) {
  SetText(timerText.get(), CountdownText(left));
}

// --- The HUD icon ---

void DailyChallengeToolTip::SetTooltipText(const std::string& key) {
  if (toolTipText) {
    const std::string text = Localization::Get(key);
    toolTipText->set_text(Localization::IsArabicSelected() ? Localization::ArabicFix(text, false) : text);
  }
  // A second tap restarts the countdown, so the tooltip stays for its full display time from the
  // latest tap.
  if (autoClose_.IsRunning()) StopCoroutine(autoClose_);
  autoClose_ = StartCoroutine(AutoCloseToolTip(engine::Ref<DailyChallengeToolTip>(this)));
}

// Works on a reference instead of a bare pointer because the tooltip may be destroyed during the
// wait; it is tested again afterwards.
engine::Routine DailyChallengeToolTip::AutoCloseToolTip(engine::Ref<DailyChallengeToolTip> self) {
  const float wait = self ? self->displayTime : 0.0f;
  co_yield engine::WaitForSeconds(wait);
  if (!self) co_return;
  // Cleared before hiding, because hiding leads to OnDisable, which would otherwise try to stop
  // the routine that is running right now.
  self->autoClose_ = {};
  self->gameObject()->SetActive(false);
}

void DailyChallengeToolTip::OnDisable() {
  if (autoClose_.IsRunning()) StopCoroutine(autoClose_);
  autoClose_ = {};
  // Turns off the tooltip's own active flag too, so one hidden along with its parent does not
  // reappear when the parent is shown again.
  gameObject()->SetActive(false);
}

void DailyChallengeIcon::OnEnable() {
  if (tapBtn) tapBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &DailyChallengeIcon::OnTapIcon));
  if (DailyChallengeService* service = Service()) {
    service->MonthlyEventActiveTimer().Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeIcon::OnMonthlyTimerActive));
    // Fills the icon's countdown at once, ahead of the first timer event.
    OnMonthlyTimerActive(service->MonthlyTimeLeft());
  }
}

void DailyChallengeIcon::OnDisable() {
  if (tapBtn) tapBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &DailyChallengeIcon::OnTapIcon));
  if (DailyChallengeService* service = Service())
    service->MonthlyEventActiveTimer().Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &DailyChallengeIcon::OnMonthlyTimerActive));
}

void DailyChallengeIcon::OnTapIcon() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  if (!MenuSystem::CheckInternetConnection()) {
    if (noInternetToolTip) {
      // Activated before the text is set, since SetTooltipText starts the countdown that OnDisable
      // would cancel.
      noInternetToolTip->gameObject()->SetActive(true);
      noInternetToolTip->SetTooltipText(locaKeyForNoInternet);
    }
    return;
  }
  DailyChallengeService* service = Service();
  // The icon may still be visible when the event has just ended; the tap then does nothing beyond
  // its sound.
  if (service && service->IsEventActive())
    service->ShowPopup(contracts::DailyChallengePopup::AnnouncementScreen, nullptr);
}

void DailyChallengeIcon::OnMonthlyTimerActive(engine::TimeSpan left) { SetText(timerTxt.get(), CountdownText(left)); }

void DailyChallengeIconHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &DailyChallengeIconHandler::OnStateChanged));
  // Every second while enabled: the wallet's session, and with it the
  // challenge, may come after the HUD.
  if (check_.IsRunning()) StopCoroutine(check_);
  check_ = StartCoroutine(ConnectivityCheck(engine::Ref<DailyChallengeIconHandler>(this)));
  CheckAndHandleIcon();
}

void DailyChallengeIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &DailyChallengeIconHandler::OnStateChanged));
  if (check_.IsRunning()) StopCoroutine(check_);
  check_ = {};
}

engine::Routine DailyChallengeIconHandler::ConnectivityCheck(engine::Ref<DailyChallengeIconHandler> self) {
  // Ends by itself once the handler is gone. The reference is tested again after each wait, as the
  // handler may be destroyed within that second.
  while (self) {
    co_yield engine::WaitForSeconds(1.0f);
    if (self) self->CheckAndHandleIcon();
  }
}

// Hides the icon while the challenge is locked or the device is offline, and remembers that a
// start is due. The first check that passes both tests then calls StartProcess once: ten failed
// seconds followed by a good one give one start, not ten.
void DailyChallengeIconHandler::CheckAndHandleIcon() {
  DailyChallengeService* service = Service();
  if (!service || !service->IsUnlockConditionMet()) {
    engine::SetShown(dailyChallengeIconObj.get(), false);
    // The wallet's session may come after the map's entry: once it does,
    // the day is opened here.
    checkAfterConnection_ = true;
    return;
  }
  if (!MenuSystem::CheckInternetConnection()) {
    engine::SetShown(dailyChallengeIconObj.get(), false);
    checkAfterConnection_ = true;
    return;
  }
  if (checkAfterConnection_) {
    // Reset before the call, so a check made from within StartProcess would not start it again.
    checkAfterConnection_ = false;
    service->StartProcess();
  }
  const MenuSystem* host = MenuSystem::instance();
  // The event reports changes alone, so the current state is passed in here. Without a menu host
  // the null state is used, which shows the icon only if allowedStates lists it.
  OnStateChanged(host ? host->currentStateID : StateID::NullStateID);
}

// Makes the final choice of visibility, for menu changes and for the check each second alike: the
// event is active, the device is online and the menu state is listed.
void DailyChallengeIconHandler::OnStateChanged(StateID id) {
  DailyChallengeService* service = Service();
  const bool active = service && service->IsEventActive() && MenuSystem::CheckInternetConnection();
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), id) != allowedStates.end();
  engine::SetShown(dailyChallengeIconObj.get(), active && allowed);
}

std::string CountdownText(engine::TimeSpan left) {
  // A time already past is shown as zero, not as a negative countdown.
  return Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(left < engine::TimeSpan::Zero ? engine::TimeSpan::Zero
                                                                                              : left);
}

void DailyChallengeUIManager::ShowLevelDialogue(engine::Transform* holder) {
  if (!holder) return;
  DailyChallengeLevelDialogueUIView* dialogue =
      holder->gameObject()->GetComponentInChildren<DailyChallengeLevelDialogueUIView>(true);
  // Built just when the holder has none. The search above includes inactive children, so a
  // dialogue that was hidden earlier is reused and not built a second time.
  if (!dialogue && buildDialogue) dialogue = buildDialogue(holder);
  if (dialogue) dialogue->gameObject()->SetActive(true);
}

void DailyChallengeUIManager::HideLevelDialogue(engine::Transform* holder) {
  if (!holder) return;
  if (auto* dialogue = holder->gameObject()->GetComponentInChildren<DailyChallengeLevelDialogueUIView>(true))
    dialogue->gameObject()->SetActive(false);
}

// --- The port ---

bool SceneScreens::Show(Screen screen, int rewardEarned, std::function<void()> onDone) {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
  // Without a registry in the scene this answers false and onDone is not run, so the caller has to
  // carry on by itself.
  return manager && manager->ShowPopup(screen, rewardEarned, std::move(onDone));
}

void SceneScreens::Close(Screen screen) {
  if (DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance()) manager->ClosePopup(screen);
}

bool SceneScreens::OnBack() {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
  return manager && manager->OnBack();
}

bool SceneScreens::IsAnyPopupActive() const {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
  return manager && manager->IsAnyPopupActive();
}

void SceneScreens::ShowLevelCallout(engine::Transform* holder) {
  if (DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance()) manager->ShowLevelDialogue(holder);
}

void SceneScreens::HideLevelCallout(engine::Transform* holder) {
  if (DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance()) manager->HideLevelDialogue(holder);
}

engine::GameObject* SceneScreens::AutoPopupObject() {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
  if (!manager) return nullptr;
  // Can be called repeatedly: popups that are already built are kept, and a destroyed one is
  // rebuilt before its object is returned.
  manager->PreLoadAutoPopups();
  return manager->dailyChallengeAutoPopupObj();
}

}  // namespace partners::daily_challenge
