/*
 * Shows and rewrites the streak's saved progress record from the fields of a developer page. Edits
 * take a copy of the record from StreakProgress, change it and store it whole through SetProgress,
 * while a full reset stores a fresh one. The running manager is needed just for the clock and the
 * resource switch, and the ladder's replays go out through StreakLadderDevHooks.
 */
#include "events/streak/devtools/StreakDebug.h"

#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "core/storage/Utility.h"
#include "engine/text/TimeSpan.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/devtools/StreakLadderDevHooks.h"

namespace events::streak {

namespace {

// Null when the object serving the contract is not a StreakService, so callers test the result
// before using it.
StreakManager* Manager() {
  auto* service = dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>());
  return service ? &service->manager() : nullptr;
}

}  // namespace

// Works on its own copy, so nothing is saved until the caller stores the result. With "12", "" and
// 1 on a record at steps 5 and 4, the steps become 12 and 4 and the status Won, before Normalise
// runs.
StreakEventProgressData ApplyDebugEdits(StreakEventProgressData progress, const std::string& milestoneNum,
                                        const std::string& prevMilestoneNum, int streakStatus) {
  if (const std::optional<int> n = kit::Decimal(milestoneNum)) progress.milestoneNum = *n;
  if (const std::optional<int> n = kit::Decimal(prevMilestoneNum)) progress.prevMilestoneNum = *n;
  // The range is checked before the cast, so the -1 that Apply passes when there is no drop-down
  // keeps the saved status.
  if (streakStatus >= 0 && streakStatus <= static_cast<int>(contracts::StreakStatus::Restore))
    progress.streakStatus = static_cast<contracts::StreakStatus>(streakStatus);
  // Comes last so that it sees the three edits together.
  progress.Normalise();
  return progress;
}

void StreakDebugHandler::OnOpened() { InitStreakData(); }

kit::EventDevPage::Clock StreakDebugHandler::ReadClock() const {
  const StreakManager* manager = Manager();
  Clock clock;
  clock.state = manager ? kit::PhaseName(static_cast<int>(manager->currentState())) : "no streak";
  if (manager && manager->currentState() == contracts::StreakEventState::Running)
    clock.timeLeft = Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(manager->GetRemainingSeconds())));
  clock.startTime = StreakProgress::Progress().eventStartTime;
  return clock;
}

void StreakDebugHandler::InitStreakData() {
  const StreakEventProgressData progress = StreakProgress::Progress();
  if (milestoneNum) milestoneNum->set_text(std::to_string(progress.milestoneNum));
  if (prevMilestoneNum) prevMilestoneNum->set_text(std::to_string(progress.prevMilestoneNum));
  // Filling the page must not fire the drop-down's change listeners.
  if (streakStatus) streakStatus->SetValueWithoutNotify(static_cast<int>(progress.streakStatus));
}

void StreakDebugHandler::Apply() {
  StreakProgress::SetProgress(ApplyDebugEdits(StreakProgress::Progress(), milestoneNum ? milestoneNum->text() : "",
                                              prevMilestoneNum ? prevMilestoneNum->text() : "",
                                              streakStatus ? streakStatus->value() : -1));
  // Reads the record back, so the fields show what was saved after Normalise and not the typed
  // text.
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

namespace {

// The steps field as a step number; 0 when it holds none.
int TypedStep(const engine::Ref<engine::ui::InputField>& field) {
  // The win and loss replays refuse this 0, as they need a step of at least 1.
  return field ? kit::Decimal(field->text()).value_or(0) : 0;
}

}  // namespace

void StreakDebugHandler::GoToMilestone() { ui::StreakLadderDevHooks::btnGoToMilestone(TypedStep(milestoneNum)); }
void StreakDebugHandler::TriggerWinAnimation() {
  ui::StreakLadderDevHooks::btnTriggerWinAnimation(TypedStep(milestoneNum));
}
void StreakDebugHandler::TriggerLostAnimation() {
  ui::StreakLadderDevHooks::btnTriggerLostAnimation(TypedStep(milestoneNum));
}

}  // namespace events::streak
