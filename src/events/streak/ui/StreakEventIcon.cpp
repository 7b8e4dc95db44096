/*
 * Drives the streak's menu button: what it displays, what a tap does and when it may be seen. The
 * icon listens to the streak manager's events between OnEnable and OnDisable and reads the streak
 * from the stored progress, so it keeps no count of its own. The handler answers the shared icon
 * handler's questions from the service, and after each decision has the icon refresh itself. Both
 * look the service up anew on every call and carry on without one.
 */
#include "events/streak/ui/StreakEventIcon.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "core/storage/Utility.h"
#include "engine/text/TimeSpan.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakUiParts.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;

bool Running() {
  return contracts::Get<contracts::StreakEvent>().currentState() == contracts::StreakEventState::Running;
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace

// --- The icon ---

void StreakEventIcon::OnEnable() {
  if (StreakService* service = ServingStreak()) {
    StreakManager& manager = service->manager();
    manager.eventTimer.Add(engine::Delegate<int64_t>::Bind(this, &StreakEventIcon::OnEventTimerUpdate));
    manager.checkStreakStatus.Add(engine::Delegate<>::Bind(this, &StreakEventIcon::UpdateStreakMileStoneNumber));
    manager.updateMileStoneNum.Add(engine::Delegate<>::Bind(this, &StreakEventIcon::UpdateStreakMileStoneNumber));
    // Fills the timer at once, so the text does not wait for the next timer event.
    OnEventTimerUpdate(manager.GetRemainingSeconds());
  }
  if (StreakEventTooltip* tooltip = streakEventTooltip.get()) tooltip->gameObject()->SetActive(false);
  UpdateStreakMileStoneNumber();
  // The tutorial points at the icon the first time it can.
  if (StreakService* service = ServingStreak()) service->manager().CheckForOnBoardings();
  CheckAndEnableEventIcon();
}

void StreakEventIcon::OnDisable() {
  if (StreakService* service = ServingStreak()) {
    StreakManager& manager = service->manager();
    // A freshly bound delegate removes the earlier one because it names the same object and
    // method. Each Add in OnEnable needs its Remove here, or the manager would go on calling a
    // disabled icon.
    manager.eventTimer.Remove(engine::Delegate<int64_t>::Bind(this, &StreakEventIcon::OnEventTimerUpdate));
    manager.checkStreakStatus.Remove(engine::Delegate<>::Bind(this, &StreakEventIcon::UpdateStreakMileStoneNumber));
    manager.updateMileStoneNum.Remove(engine::Delegate<>::Bind(this, &StreakEventIcon::UpdateStreakMileStoneNumber));
    manager.StopOnBoardingCoroutine();
  }
  if (StreakEventTooltip* tooltip = streakEventTooltip.get()) tooltip->gameObject()->SetActive(false);
}

void StreakEventIcon::CheckAndEnableEventIcon() {
  const bool online = MenuSystem::CheckInternetConnection();
  for (const auto& go : eventActiveState)
    if (engine::GameObject* o = go.get()) o->SetActive(online);
  for (const auto& go : eventDisabledState)
    if (engine::GameObject* o = go.get()) o->SetActive(!online);
}

// Seconds below zero are shown as zero, so a late tick after the end never prints a negative time.
void StreakEventIcon::OnEventTimerUpdate(int64_t secondsLeft) {
  if (engine::ui::Text* text = txtTimer.get())
    text->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void StreakEventIcon::UpdateStreakMileStoneNumber() {
  engine::ui::Text* text = txtMilestoneNum.get();
  if (!text) return;
  // The stored streak already counts a win whose trail is still in the air. With 3 stored and the
  // trail pending the icon reads 2, and it reads 3 at the next update after the trail; the floor
  // keeps 0 from becoming -1.
  int shown = StreakProgress::Progress().milestoneNum;
  // The win trail still flying brings the last win.
  if (StreakService* service = ServingStreak(); service && service->manager().waitTillTrailPlayed) --shown;
  text->set_text(std::to_string(std::max(shown, 0)));
}

void StreakEventIcon::SetToolTip(const char* key) {
  StreakEventTooltip* tooltip = streakEventTooltip.get();
  if (!tooltip) return;
  tooltip->gameObject()->SetActive(true);
  tooltip->SetTooltipText(key);
}

void StreakEventIcon::OpenMainScreen() {
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  if (!streak.IsBundleLoaded()) return;
  StreakEventUiManager::Instance().ShowPopup(K::mainScreen, nullptr);
  // The flag is saved before the info popup opens, so later openings stop at the return above and
  // show the main screen alone.
  StreakEventProgressData progress = StreakProgress::Progress();
  if (progress.isStreakEventInfoShown) return;
  progress.isStreakEventInfoShown = true;
  StreakProgress::SetProgress(progress);
  StreakEventUiManager::Instance().ShowPopup(K::infoScreen, nullptr);
}

void StreakEventIcon::OnTapIcon() {
  PlayTap();
  if (!MenuSystem::CheckInternetConnection()) {
    SetToolTip(kTooltipNoInternet);
    return;
  }
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  // Read once, before the tutorial is told of the tap, because that call or the setter may change
  // the answer. The branch for an empty ladder below still needs to know how things stood at the
  // tap.
  const bool tutorialDone = streak.isTopOnFTUECompleted();
  if (!tutorialDone) {
    if (OnBoarding* tutorial = OnBoarding::instance())
      tutorial->TappedOnStreakEventForOnBoarding();
    else
      streak.set_isTopOnFTUECompleted(true);
  }
  // The two reasons exclude each other: with all cities unlocked the player has finished
  // everything, otherwise only what is unlocked so far. If neither holds, the pointer stays null
  // and the tap goes on.
  const bool allUnlocked = StreakManager::HasUnlockedAllCities();
  const char* nothingToPlay = nullptr;
  if (allUnlocked && StreakManager::HasCompletedAllCities()) nothingToPlay = kTooltipAllCompleted;
  if (!allUnlocked && StreakManager::HasCompletedAllUnlockedCities()) nothingToPlay = kTooltipStreetsToUnlock;
  if (nothingToPlay) {
    SetToolTip(nothingToPlay);
    if (!tutorialDone) contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
    return;
  }
  if (!streak.IsBundleLoaded()) {
    // The popup goes up before loading starts. Its callback asks again whether the event runs,
    // since the event can end during the download.
    StreakEventUiManager::Instance().ShowPopup(K::DownloadPopup, [] {
      if (Running()) OpenMainScreen();
    });
    streak.LoadStreakEventBundle(false);
    return;
  }
  if (Running()) OpenMainScreen();
}

// --- The handler ---

StreakEventIconHandler* StreakEventIconHandler::Instance() {
  return engine::FindObjectOfType<StreakEventIconHandler>(true);
}

void StreakEventIconHandler::FindIconView() {
  // A view that is already set is kept; the lookup fills only an empty reference.
  if (!streakEventIcon.get() && streakIcon.get()) streakEventIcon = streakIcon.get()->GetComponent<StreakEventIcon>();
}

engine::Event<>* StreakEventIconHandler::EndedEvent() const {
  StreakService* service = ServingStreak();
  return service ? &service->manager().eventEnded : nullptr;
}

bool StreakEventIconHandler::ChecksNow() {
  StreakService* service = ServingStreak();
  return service && service->manager().IsEventActive();
}

void StreakEventIconHandler::WalkPhasesAgain() {
  if (StreakService* service = ServingStreak()) service->StartProcess();
}

bool StreakEventIconHandler::MayShow() const {
  StreakService* service = ServingStreak();
  return service && service->manager().IsEventEnabled();
}

std::optional<bool> StreakEventIconHandler::EventShows(StateID currentStateId) const {
  // The city's last level matters on the level selection screen alone; on any other screen
  // streetLeft is true and the running state decides.
  const bool streetLeft =
      currentStateId != StateID::LevelSelectionState || !StreakManager::HasLastLevelCompletedInCity(Global::cityID);
  return Running() && streetLeft;
}

void StreakEventIconHandler::Decided(bool /*shown*/) {
  if (StreakEventIcon* view = streakEventIcon.get()) view->InitIcon();
}

}  // namespace events::streak::ui
