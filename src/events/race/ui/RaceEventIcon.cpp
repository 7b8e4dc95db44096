#include "events/race/ui/RaceEventIcon.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/text/TimeSpan.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/streak/ui/StreakEventUi.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/tutorial/OnBoarding.h"

namespace events::race::ui {

namespace {

using K = contracts::RaceEventPopup;

RaceService* Service() { return dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>()); }

bool Running() {
  RaceManager* race = Manager();
  return race && race->currentState() == RaceEventState::Running;
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

}  // namespace

// --- The icon ---

void RaceEventIcon::OnEnable() {
  if (RaceManager* race = Manager()) {
    race->eventActiveTimer.Add(engine::Delegate<int64_t>::Bind(this, &RaceEventIcon::OnEventTimerUpdate));
    race->updateIconIndicator.Add(engine::Delegate<>::Bind(this, &RaceEventIcon::ChckandEnableIndicators));
    OnEventTimerUpdate(race->GetRemainingSeconds());
  }
  if (auto* bubble = tooltip.get()) bubble->gameObject()->SetActive(false);
  ChckandEnableIndicators();
}

void RaceEventIcon::OnDisable() {
  if (RaceManager* race = Manager()) {
    race->eventActiveTimer.Remove(engine::Delegate<int64_t>::Bind(this, &RaceEventIcon::OnEventTimerUpdate));
    race->updateIconIndicator.Remove(engine::Delegate<>::Bind(this, &RaceEventIcon::ChckandEnableIndicators));
  }
  if (auto* bubble = tooltip.get()) bubble->gameObject()->SetActive(false);
}

void RaceEventIcon::OnEventTimerUpdate(int64_t secondsLeft) {
  if (engine::ui::Text* text = txtTimer.get())
    text->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void RaceEventIcon::ChckandEnableIndicators() {
  engine::GameObject* up = promoteIndicatorIcon.get();
  engine::GameObject* down = demoteIndicatorIcon.get();
  RaceManager* race = Manager();
  if (!up || !down || !race || !race->GetCurrentRoundData()) return;
  up->SetActive(false);
  down->SetActive(false);
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round || round->participantData.empty()) return;
  const RaceEventParticipantData& player = round->participantData.front();
  // The track copies the place into prevPosition when it shows the lane, so
  // an arrow stays only until the player has seen the change.
  if (player.curPosition < player.prevPosition) up->SetActive(true);
  if (player.curPosition > player.prevPosition) down->SetActive(true);
}

void RaceEventIcon::SetToolTip(const char* key) {
  auto* bubble = tooltip.get();
  if (!bubble) return;
  bubble->gameObject()->SetActive(true);
  bubble->SetTooltipText(key);
}

void RaceEventIcon::OpenMainScreen() {
  RaceManager* race = Manager();
  if (!race) return;
  const auto status = race->SettleCurrentRound();
  if (!status) return;
  K screen = K::mainScreen;
  if (*status == RaceEventRoundStatus::NotStarted) screen = K::announcementScreen;
  if (*status == RaceEventRoundStatus::Failed) screen = K::lostScreen;
  RaceEventUIManager::Instance().ShowPopup(screen, nullptr);
}

void RaceEventIcon::OnTapIcon() {
  PlayTap();
  if (!MenuSystem::CheckInternetConnection()) {
    SetToolTip(kRaceTooltipNoInternet);
    return;
  }
  RaceService* service = Service();
  if (!service) return;
  if (!service->isTapOnFTUECompleted()) {
    if (OnBoarding* tutorial = OnBoarding::instance())
      tutorial->TappedOnRaceEventForOnBoarding();
    else
      service->set_isTapOnFTUECompleted(true);
  }
  if (!service->IsBundleLoaded()) {
    RaceEventUIManager::Instance().ShowPopup(K::downloadPopup, [] {
      if (Running()) OpenMainScreen();
    });
    service->bundle().LoadEventBundle(false);
    return;
  }
  if (Running()) OpenMainScreen();
}

// --- The handler ---

RaceEventIconHandler* RaceEventIconHandler::Instance() { return engine::FindObjectOfType<RaceEventIconHandler>(true); }

bool RaceEventIconHandler::IsActive() {
  RaceManager* race = Manager();
  if (!race) return false;
  const RaceEventFirebaseData config = race->world().config();
  return config.enableFeature && race->world().playerLevel() >= config.unlockAtXp;
}

void RaceEventIconHandler::OnEnable() {
  if (!raceEventIcon.get() && raceEventIconObj.get())
    raceEventIcon = raceEventIconObj.get()->GetComponent<RaceEventIcon>();
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &RaceEventIconHandler::OnStateChanged));
  if (RaceManager* race = Manager())
    race->eventEnded.Add(engine::Delegate<>::Bind(this, &RaceEventIconHandler::OnEventEnded));
  if (networkCheckCoroutine_) StopCoroutine(networkCheckCoroutine_);
  networkCheckCoroutine_ = StartCoroutine(CheckEverySecond());
}

void RaceEventIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &RaceEventIconHandler::OnStateChanged));
  if (RaceManager* race = Manager())
    race->eventEnded.Remove(engine::Delegate<>::Bind(this, &RaceEventIconHandler::OnEventEnded));
  if (networkCheckCoroutine_) StopCoroutine(networkCheckCoroutine_);
  networkCheckCoroutine_ = {};
}

engine::Routine RaceEventIconHandler::CheckEverySecond() {
  for (;;) {
    co_yield engine::WaitForSeconds(1.0f);
    CheckAndHandleIcon();
  }
}

void RaceEventIconHandler::Hide() {
  if (engine::GameObject* icon = raceEventIconObj.get(); icon && icon->activeSelf()) icon->SetActive(false);
}

void RaceEventIconHandler::CheckAndHandleIcon() {
  if (!IsActive()) {
    Hide();
    return;
  }
  if (!MenuSystem::CheckInternetConnection()) {
    checkAfterConnection = true;
  } else if (checkAfterConnection) {
    checkAfterConnection = false;
    if (RaceManager* race = Manager()) race->StartProcess();
  }
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

void RaceEventIconHandler::OnStateChanged(StateID currentStateId) {
  RaceManager* race = Manager();
  if (!race || !race->IsEventActive() || !race->world().config().enableFeature) {
    Hide();
    return;
  }
  CoroutineScheduler::RunInNextFrame([self = engine::Ref<RaceEventIconHandler>(this), currentStateId] {
    if (RaceEventIconHandler* handler = self.get()) handler->ApplyIconState(currentStateId);
  });
}

void RaceEventIconHandler::ApplyIconState(StateID currentStateId) {
  engine::GameObject* icon = raceEventIconObj.get();
  RaceManager* race = Manager();
  if (!icon || !race) return;
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), currentStateId) != allowedStates.end();
  const RaceEventProgress progress = RaceManager::Progress();
  const bool hasRound = race->GetCurrentRoundData().has_value() && progress.GetCurrentRound() != nullptr;
  // On a level map only when a play button, not a street tap, led there.
  const bool reachedByPlay = currentStateId != StateID::LevelSelectionState || CitySelectionState::isPlayButtonClicked;
  const bool shown = MenuSystem::CheckInternetConnection() && allowed && Running() && hasRound && reachedByPlay;
  if (icon->activeSelf() != shown) icon->SetActive(shown);
  if (RaceEventIcon* view = raceEventIcon.get(); view && shown) view->ChckandEnableIndicators();
}

void RaceEventIconHandler::OnEventEnded() { Hide(); }

void RaceEventIconHandler::RefreshIconState() {
  if (MenuSystem* host = MenuSystem::instance()) OnStateChanged(host->currentStateID);
}

}  // namespace events::race::ui
