/*
 * Draws the race's countdown and place arrows on the HUD icon, turns a tap into the popup that
 * fits the round, and decides whether the icon shows. While enabled, the icon listens to the
 * manager's timer and indicator events. A tap passes the connection, tutorial and bundle checks
 * before the round is settled and its status picks the screen. The handler answers from the remote
 * config, the manager's phase and the saved progress, looking the manager up on each call.
 */
#include "events/race/ui/RaceEventIcon.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "core/storage/Utility.h"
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
    // Fills the countdown at once instead of leaving old text until the timer's next event.
    OnEventTimerUpdate(race->GetRemainingSeconds());
  }
  if (auto* bubble = tooltip.get()) bubble->gameObject()->SetActive(false);
  ChckandEnableIndicators();
  // The tutorial points at the icon the first time it can.
  if (RaceManager* race = Manager()) race->CheckForOnBoardings();
}

void RaceEventIcon::OnDisable() {
  if (RaceManager* race = Manager()) {
    // Removal binds the same object and method as OnEnable did; the two lists must stay in step,
    // or a disabled icon would go on being called.
    race->eventActiveTimer.Remove(engine::Delegate<int64_t>::Bind(this, &RaceEventIcon::OnEventTimerUpdate));
    race->updateIconIndicator.Remove(engine::Delegate<>::Bind(this, &RaceEventIcon::ChckandEnableIndicators));
    race->StopOnBoardingCoroutine();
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
  // Both arrows go off before the places are compared, so a record without a round or racers
  // leaves none showing. The return above leaves them as they were.
  up->SetActive(false);
  down->SetActive(false);
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round || round->participantData.empty()) return;
  const RaceEventParticipantData& player = round->participantData.front();
  // The track copies the place into prevPosition when it shows the lane, so
  // an arrow stays only until the player has seen the change.
  if (player.curPosition < player.prevPosition) up->SetActive(true);
  // Places count from 0, so a smaller number is better: going from 1 to 3 shows this arrow, from 3
  // to 1 the other, and an unchanged place neither.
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
  // Settling comes first because it can decide a finished round, and the screen must follow the
  // resulting status. Started and Completed both keep the main screen chosen below.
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
  // With a tutorial present the tap is handed to it and the flag is not written here; without one
  // the flag is saved at once, so later taps skip this branch.
  if (!service->isTapOnFTUECompleted()) {
    if (OnBoarding* tutorial = OnBoarding::instance())
      tutorial->TappedOnRaceEventForOnBoarding();
    else
      service->set_isTapOnFTUECompleted(true);
  }
  if (!service->IsBundleLoaded()) {
    // The phase is checked again inside the callback, because the event can end while the download
    // popup is open.
    RaceEventUIManager::Instance().ShowPopup(K::downloadPopup, [] {
      if (Running()) OpenMainScreen();
    });
    service->bundle().LoadEventBundle(false);
    return;
  }
  // In any other phase the tap opens no screen.
  if (Running()) OpenMainScreen();
}

// --- The handler ---

RaceEventIconHandler* RaceEventIconHandler::Instance() { return engine::FindObjectOfType<RaceEventIconHandler>(true); }

// Tests only the feature switch and the level, not the phase. The unlock level itself counts: with
// unlockAtXp at 12, level 12 passes and 11 does not.
bool RaceEventIconHandler::IsActive() {
  RaceManager* race = Manager();
  if (!race) return false;
  const RaceEventFirebaseData config = race->world().config();
  return config.enableFeature && race->world().playerLevel() >= config.unlockAtXp;
}

void RaceEventIconHandler::FindIconView() {
  // A view that is already set is kept; the component lookup runs only while it is missing.
  if (!raceEventIcon.get() && raceEventIconObj.get())
    raceEventIcon = raceEventIconObj.get()->GetComponent<RaceEventIcon>();
}

engine::Event<>* RaceEventIconHandler::EndedEvent() const {
  RaceManager* race = Manager();
  return race ? &race->eventEnded : nullptr;
}

// A failed check also hides the icon, so this is more than a query.
bool RaceEventIconHandler::ChecksNow() {
  if (IsActive()) return true;
  Hide();
  return false;
}

void RaceEventIconHandler::WalkPhasesAgain() {
  if (RaceManager* race = Manager()) race->StartProcess();
}

bool RaceEventIconHandler::MayShow() const {
  RaceManager* race = Manager();
  return race && race->IsEventActive() && race->world().config().enableFeature;
}

// None means there was no manager to ask, which differs from false, a decision against showing.
std::optional<bool> RaceEventIconHandler::EventShows(StateID currentStateId) const {
  RaceManager* race = Manager();
  if (!race) return std::nullopt;
  const RaceEventProgress progress = RaceManager::Progress();
  // The config must describe the current round and the saved record must hold it; either can be
  // missing without the other.
  const bool hasRound = race->GetCurrentRoundData().has_value() && progress.GetCurrentRound() != nullptr;
  // Only the level selection state depends on the play button flag; every other state passes.
  const bool reachedByPlay = currentStateId != StateID::LevelSelectionState || CitySelectionState::isPlayButtonClicked;
  return Running() && hasRound && reachedByPlay;
}

// An icon that is already enabled gets no new OnEnable, so its arrows are compared again here.
void RaceEventIconHandler::Decided(bool shown) {
  if (RaceEventIcon* view = raceEventIcon.get(); view && shown) view->ChckandEnableIndicators();
}

}  // namespace events::race::ui
