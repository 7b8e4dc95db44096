#include "services/partners/daily_challenge/ChallengeUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "engine/core/Log.h"

namespace partners::daily_challenge {
namespace {

engine::Ref<DailyChallengeUIManager>& Current() {
  static engine::Ref<DailyChallengeUIManager> current;
  return current;
}

DailyChallengeService* Service() {
  return dynamic_cast<DailyChallengeService*>(&contracts::Get<contracts::DailyChallenge>());
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (engine::IsAlive(text)) text->set_text(value);
}

// The text of `key` with its "X" given the number.
std::string Filled(std::string_view key, int number) {
  std::string text = Localization::Get(key);
  const std::size_t at = text.find('X');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

}  // namespace

// --- The screen ---

void DailyChallengeUIView::OnEnable() {
  SetUI();
  // Nothing is pressed while the stake is being settled.
  if (kind == Screen::Connecting) MenuSystem::isBackDisabled = true;
}

void DailyChallengeUIView::OnDisable() {
  if (kind == Screen::Connecting) MenuSystem::isBackDisabled = false;
}

void DailyChallengeUIView::SetUI() {
  DailyChallengeService* service = Service();
  if (!service) return;
  const auto& progression = service->Progression();
  // The partner's pay as its reply gave it; the announcement shows the record's.
  if (kind == Screen::Reward) SetText(rewardText.get(), std::to_string(rewardEarned_) + " D-Ized");
  if (kind == Screen::Announcement) {
    SetText(rewardText.get(), service->Record().rewardKcashAmount + " D-Ized");
    SetText(attemptsText.get(), Filled("dailyChallengeAttemptsLeft", progression.dailyDetails.currentDayAttemptsCount));
    SetText(earningsText.get(), Filled("dailyChallengeMonthEarnings", progression.currentMonthEarning));
  }
}

void DailyChallengeUIView::ShowPopup(int rewardEarned, std::function<void()> onDone) {
  rewardEarned_ = rewardEarned;
  onClosePopUp_ = std::move(onDone);
  gameObject()->SetActive(true);
  SetUI();
}

void DailyChallengeUIView::DisablePopup() {
  if (DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance()) manager->RemovePopupFromShown(this);
  gameObject()->SetActive(false);
  if (std::function<void()> done = std::exchange(onClosePopUp_, nullptr)) done();
}

bool DailyChallengeUIView::OnBack() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  DisablePopup();
  DailyChallengeService* service = Service();
  if (!service) return true;
  switch (kind) {
    case Screen::Confirmation:
      service->HandleCloseButton();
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
    case Screen::Announcement:
    case Screen::Connecting:
      break;
  }
  return true;
}

void DailyChallengeUIView::OnGoBackTapped() {
  if (!gameObject()->activeInHierarchy() || MenuSystem::isBackDisabled) return;
  DisablePopup();
  if (DailyChallengeService* service = Service()) service->OnGoBackButtonClicked();
}

// --- The registry ---

DailyChallengeUIManager* DailyChallengeUIManager::Instance() { return Current().get(); }

void DailyChallengeUIManager::Awake() { Current() = engine::Ref<DailyChallengeUIManager>(this); }

void DailyChallengeUIManager::OnDestroy() {
  if (Current().get() == this) Current() = nullptr;
}

void DailyChallengeUIManager::LoadPopup(Screen kind) {
  if (GetPopUp(kind)) return;
  DailyChallengeUIView* view = buildPopup ? buildPopup(kind) : nullptr;
  if (!view) {
    engine::Log::Error("Error : Daily Challenge is not assigned properly for " +
                       std::to_string(static_cast<int>(kind)));
    return;
  }
  view->kind = kind;
  view->gameObject()->SetActive(false);
  dictDailyChallengeEventPopup_[kind] = engine::Ref<DailyChallengeUIView>(view);
}

DailyChallengeUIView* DailyChallengeUIManager::GetPopUp(Screen kind) const {
  auto it = dictDailyChallengeEventPopup_.find(kind);
  return it == dictDailyChallengeEventPopup_.end() || !engine::IsAlive(it->second) ? nullptr : it->second.get();
}

bool DailyChallengeUIManager::ShowPopup(Screen kind, int rewardEarned, std::function<void()> onDone) {
  LoadPopup(kind);
  DailyChallengeUIView* view = GetPopUp(kind);
  if (!view) return false;
  if (view->gameObject()->activeSelf()) return true;
  view->ShowPopup(rewardEarned, std::move(onDone));
  shownPopups_.emplace_back(view);
  return true;
}

void DailyChallengeUIManager::ClosePopup(Screen kind) {
  DailyChallengeUIView* view = GetPopUp(kind);
  if (view && view->gameObject()->activeSelf()) view->DisablePopup();
}

void DailyChallengeUIManager::RemovePopupFromShown(DailyChallengeUIView* view) {
  std::erase_if(shownPopups_, [view](const engine::Ref<DailyChallengeUIView>& r) { return !r || r.get() == view; });
}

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
  return !shownPopups_.empty() && shownPopups_.back()->OnBack();
}

engine::GameObject* DailyChallengeUIManager::dailyChallengeAutoPopupObj() const {
  return autoPopupObj_ ? autoPopupObj_->gameObject() : nullptr;
}

// --- The port ---

bool SceneScreens::Show(Screen screen, int rewardEarned, std::function<void()> onDone) {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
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

engine::GameObject* SceneScreens::AutoPopupObject() {
  DailyChallengeUIManager* manager = DailyChallengeUIManager::Instance();
  if (!manager) return nullptr;
  manager->PreLoadAutoPopups();
  return manager->dailyChallengeAutoPopupObj();
}

}  // namespace partners::daily_challenge
