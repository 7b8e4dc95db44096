/*
 * Backs the developer page that shows the race's phase, time left and round status, and lets a
 * tester overwrite a score or clear the record. Buttons read the saved progress, change a copy and
 * store it whole through RaceManager, then call Refresh to bring the page up to date. The manager
 * is looked up on each use, and the page copes with having none.
 */
#include "events/race/devtools/RaceDebug.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/TimeSpan.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"

namespace events::race {

namespace {

RaceManager* Manager() {
  auto* service = dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>());
  return service ? &service->manager() : nullptr;
}

const char* RoundStatusName(RaceEventRoundStatus status) {
  switch (status) {
    case RaceEventRoundStatus::NotStarted:
      return "NotStarted";
    case RaceEventRoundStatus::Started:
      return "Started";
    case RaceEventRoundStatus::Completed:
      return "Completed";
    case RaceEventRoundStatus::Failed:
      return "Failed";
  }
  // A value outside the four named ones, possible in an enum made from an integer, also reads as
  // NotStarted.
  return "NotStarted";
}

}  // namespace

RaceEventProgress ApplyDebugScore(RaceEventProgress progress, int participant, const std::string& score,
                                  int requiredFuel, int64_t now) {
  // The pointer leads into the by-value parameter, so the caller's record stays untouched and the
  // edited copy is what returns.
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  const std::optional<int> value = kit::Decimal(score);
  if (!round || !value || participant < 0 || participant >= static_cast<int>(round->participantData.size()))
    return progress;
  RaceEventParticipantData& racer = round->participantData[static_cast<size_t>(participant)];
  // With a target of 30, an entry of 45 is stored as 30. The inner max keeps the upper bound from
  // falling below 0, which std::clamp does not allow.
  racer.score = std::clamp(*value, 0, std::max(0, requiredFuel));
  racer.lastUpdatedScore = now;
  return progress;
}

kit::EventDevPage::Clock RaceEventDebugHandler::ReadClock() const {
  const RaceManager* manager = Manager();
  Clock clock;
  clock.state = manager ? kit::PhaseName(static_cast<int>(manager->currentState())) : "no race";
  if (manager && manager->currentState() == RaceEventState::Running)
    clock.timeLeft = Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(manager->GetRemainingSeconds())));
  // Read from the saved record rather than the manager, so it is filled in even when there is no
  // manager.
  clock.startTime = RaceManager::Progress().eventStartTime;
  return clock;
}

void RaceEventDebugHandler::RefreshMore() {
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  SetText(roundState, round ? RoundStatusName(round->roundStatus) : "");
}

void RaceEventDebugHandler::Apply() {
  const RaceManager* manager = Manager();
  if (!manager) return;
  const std::optional<RaceEventRoundData> round = manager->GetCurrentRoundData();
  if (!round) return;
  // Only the score and its stamp change here; the saved places and the round's status stay as they
  // were.
  RaceManager::SetProgress(ApplyDebugScore(RaceManager::Progress(), participant ? participant->value() : 0,
                                           score ? score->text() : "", round->requiredFuel, manager->world().now()));
  Refresh();
}

void RaceEventDebugHandler::ResetAll() {
  RaceManager::SetProgress(RaceEventProgress{});
  Refresh();
}

void RaceEventDebugHandler::CopyProgressData() { engine::Log::Error(engine::ToJson(RaceManager::Progress())); }

void RaceEventDebugHandler::ToggleLoadResource() {
  if (RaceManager* manager = Manager()) manager->canLoadFromResource = !manager->canLoadFromResource;
}

}  // namespace events::race
