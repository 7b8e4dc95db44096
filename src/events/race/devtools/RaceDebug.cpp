#include "events/race/devtools/RaceDebug.h"

#include <algorithm>
#include <charconv>

#include "contracts/Contract.h"
#include "core/net/LLServerDateTime.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"

namespace events::race {

namespace {

std::optional<int> Decimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

RaceManager* Manager() {
  auto* service = dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>());
  return service ? &service->manager() : nullptr;
}

const char* StateName(RaceEventState state) {
  switch (state) {
    case RaceEventState::Locked:
      return "Locked";
    case RaceEventState::Running:
      return "Running";
    case RaceEventState::CoolDown:
      return "CoolDown";
    case RaceEventState::Reset:
      return "Reset";
  }
  return "Locked";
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
  return "NotStarted";
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text && text->text() != value) text->set_text(std::move(value));
}

}  // namespace

RaceEventProgress ApplyDebugScore(RaceEventProgress progress, int participant, const std::string& score,
                                  int requiredFuel, int64_t now) {
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  const std::optional<int> value = Decimal(score);
  if (!round || !value || participant < 0 || participant >= static_cast<int>(round->participantData.size()))
    return progress;
  RaceEventParticipantData& racer = round->participantData[static_cast<size_t>(participant)];
  racer.score = std::clamp(*value, 0, std::max(0, requiredFuel));
  racer.lastUpdatedScore = now;
  return progress;
}

void RaceEventDebugHandler::OnEnable() {
  shownAt_ = -1;
  Refresh();
}

void RaceEventDebugHandler::Update() {
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  if (now == shownAt_) return;
  shownAt_ = now;
  Refresh();
}

void RaceEventDebugHandler::Refresh() {
  const RaceManager* manager = Manager();
  SetText(eventState, manager ? StateName(manager->currentState()) : "no race");
  const bool running = manager && manager->currentState() == RaceEventState::Running;
  SetText(eventTimer, running ? Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(
                                    engine::TimeSpan::FromSeconds(static_cast<double>(manager->GetRemainingSeconds())))
                              : std::string());
  SetText(serverTimer, LLUtilities::ServerDateTime::Now().ToString());
  const RaceEventProgress progress = RaceManager::Progress();
  SetText(eventStartTime,
          progress.eventStartTime ? engine::DateTime::FromUnixTimeSeconds(progress.eventStartTime).ToString() : "");
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  SetText(roundState, round ? RoundStatusName(round->roundStatus) : "");
}

void RaceEventDebugHandler::Apply() {
  const RaceManager* manager = Manager();
  if (!manager) return;
  const std::optional<RaceEventRoundData> round = manager->GetCurrentRoundData();
  if (!round) return;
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
