#include "events/streak/devtools/StreakDebug.h"

#include <charconv>

#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "core/net/LLServerDateTime.h"
#include "core/storage/Utility.h"
#include "engine/text/DateTime.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"

namespace events::streak {

namespace {

std::optional<int> Decimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

StreakManager* Manager() {
  auto* service = dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>());
  return service ? &service->manager() : nullptr;
}

const char* StateName(contracts::StreakEventState state) {
  switch (state) {
    case contracts::StreakEventState::Locked:
      return "Locked";
    case contracts::StreakEventState::Running:
      return "Running";
    case contracts::StreakEventState::CoolDown:
      return "CoolDown";
    case contracts::StreakEventState::Reset:
      return "Reset";
  }
  return "Locked";
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text && text->text() != value) text->set_text(std::move(value));
}

}  // namespace

StreakEventProgressData ApplyDebugEdits(StreakEventProgressData progress, const std::string& milestoneNum,
                                        const std::string& prevMilestoneNum, int streakStatus) {
  if (const std::optional<int> n = Decimal(milestoneNum)) progress.milestoneNum = *n;
  if (const std::optional<int> n = Decimal(prevMilestoneNum)) progress.prevMilestoneNum = *n;
  if (streakStatus >= 0 && streakStatus <= static_cast<int>(contracts::StreakStatus::Restore))
    progress.streakStatus = static_cast<contracts::StreakStatus>(streakStatus);
  progress.Normalise();
  return progress;
}

void StreakDebugHandler::OnEnable() {
  InitStreakData();
  shownAt_ = -1;
  Refresh();
}

void StreakDebugHandler::Update() {
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  if (now == shownAt_) return;
  shownAt_ = now;
  Refresh();
}

void StreakDebugHandler::Refresh() {
  const StreakManager* manager = Manager();
  SetText(eventState, manager ? StateName(manager->currentState()) : "no streak");
  const bool running = manager && manager->currentState() == contracts::StreakEventState::Running;
  SetText(eventTimer, running ? Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
                                    engine::TimeSpan::FromSeconds(static_cast<double>(manager->GetRemainingSeconds())))
                              : std::string());
  SetText(serverTimer, LLUtilities::ServerDateTime::Now().ToString());
  const StreakEventProgressData progress = StreakProgress::Progress();
  SetText(eventStartTime,
          progress.eventStartTime ? engine::DateTime::FromUnixTimeSeconds(progress.eventStartTime).ToString() : "");
}

void StreakDebugHandler::InitStreakData() {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (milestoneNum) milestoneNum->set_text(std::to_string(progress.milestoneNum));
  if (prevMilestoneNum) prevMilestoneNum->set_text(std::to_string(progress.prevMilestoneNum));
  if (streakStatus) streakStatus->SetValueWithoutNotify(static_cast<int>(progress.streakStatus));
}

void StreakDebugHandler::Apply() {
  StreakProgress::SetProgress(ApplyDebugEdits(StreakProgress::Progress(), milestoneNum ? milestoneNum->text() : "",
                                              prevMilestoneNum ? prevMilestoneNum->text() : "",
                                              streakStatus ? streakStatus->value() : -1));
  InitStreakData();
}

void StreakDebugHandler::ResetData() {
  StreakProgress::SetProgress(StreakEventProgressData{});
  InitStreakData();
}

void StreakDebugHandler::ResetOnBoarding() {
  StreakEventProgressData progress = StreakProgress::Progress();
  progress.isTopOnFTUECompleted = false;
  StreakProgress::SetProgress(progress);
}

void StreakDebugHandler::ResetAutoPopUpData() {
  contracts::Get<contracts::PopUps>().set_IsStreakEventPopupEnableForUser(true);
}

void StreakDebugHandler::ToggleLoadResource() {
  if (StreakManager* manager = Manager()) manager->canLoadFromResource = !manager->canLoadFromResource;
}

}  // namespace events::streak
