/*
 * Feeds the developer page from two sources: the running manager for the event's state and the
 * times left, and the saved record for the day's start and the order step. Nothing is cached
 * between reads, and the buttons act on the same manager, contract and record that the game itself
 * uses.
 */
#include "events/vored/devtools/VoredDebug.h"

#include "contracts/Contract.h"
#include "contracts/events/VoredEvent.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/system/Application.h"
#include "engine/text/TimeSpan.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"

namespace events::vored {

namespace {

// Null when a class other than VoredService serves the contract, so the callers below test the
// result before using it.
VoredManager* Manager() {
  auto* service = dynamic_cast<VoredService*>(&contracts::Get<contracts::VoredEvent>());
  return service ? &service->manager() : nullptr;
}

engine::TimeSpan Seconds(int64_t seconds) { return engine::TimeSpan::FromSeconds(static_cast<double>(seconds)); }

void Quit() {
  if (engine::Engine* e = engine::Engine::TryCurrent()) e->RequestQuit();
}

}  // namespace

std::string VoredStateName(std::optional<VoredEventState> state) {
  if (!state) return "not evaluated";
  switch (*state) {
    case VoredEventState::LockedState:
      return "LockedState";
    case VoredEventState::OfflineState:
      return "OfflineState";
    case VoredEventState::EventRunningState:
      return "EventRunningState";
    case VoredEventState::EventResetState:
      return "EventResetState";
  }
  // Reached for a number outside the enum. The switch has no default label, so a compiler with
  // switch warnings on can point out a state added without a name.
  return "LockedState";
}

std::string VoredStepName(VoredGamePlayState step) {
  switch (step) {
    case VoredGamePlayState::AwaitNextOrderState:
      return "AwaitNextOrderState";
    case VoredGamePlayState::OrderReceivedState:
      return "OrderReceivedState";
    case VoredGamePlayState::PreparationState:
      return "PreparationState";
    case VoredGamePlayState::OrderReadyState:
      return "OrderReadyState";
    case VoredGamePlayState::DeliveryFailedState:
      return "DeliveryFailedState";
    case VoredGamePlayState::DeliverySuccessState:
      return "DeliverySuccessState";
    case VoredGamePlayState::EventCompletedSate:
      return "EventCompletedSate";
    case VoredGamePlayState::EventPausedSate:
      return "EventPausedSate";
  }
  return "AwaitNextOrderState";
}

kit::EventDevPage::Clock VoredEventDebug::ReadClock() const {
  const VoredManager* manager = Manager();
  Clock clock;
  clock.state = manager ? VoredStateName(manager->currentState()) : "no delivery event";
  // Before the first evaluation there is no state, and the time left stays empty.
  if (manager && manager->currentState())
    clock.timeLeft = Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(Seconds(manager->GetDayTimeLeft()));
  clock.startTime = VoredProgress::Progress().currentActiveDay;
  return clock;
}

void VoredEventDebug::RefreshMore() {
  const VoredManager* manager = Manager();
  const bool evaluated = manager && manager->currentState();
  SetText(orderStep, evaluated ? VoredStepName(VoredProgress::Progress().currentState) : "");
  SetText(stateTimer, evaluated && manager->IsStateTimerRunning()
                          ? Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(Seconds(manager->GetStateTimeLeft()))
                          : "");
}

void VoredEventDebug::ShowEventPopup() {
  // The drop-down's value is cast straight to the popup kind, so its options must stand in the
  // order of the enum's numbers; without a drop-down, kind 0 is asked for.
  const int kind = voredEventPopup ? voredEventPopup->value() : 0;
  contracts::Get<contracts::VoredEvent>().ShowPopup(static_cast<contracts::VoredEventPopup>(kind), nullptr);
}

void VoredEventDebug::SetOrderReceivedState() {
  if (VoredManager* manager = Manager()) {
    // Moves on only from the wait itself; any other step stays as it is.
    manager->CheckAndMoveToNextGameplayState(VoredGamePlayState::AwaitNextOrderState);
    Refresh();
  }
}

void VoredEventDebug::ResetEventData() {
  // A fresh record is written rather than the key deleted, because SetProgress also asks for the
  // upload and so replaces the day in the cloud copy. The quit comes after the save and ends the
  // run that was evaluated on the old day.
  VoredProgress::SetProgress(VoredEventProgressionData{});
  Quit();
}

void VoredEventDebug::StopGamePlay() { Quit(); }

void VoredEventDebug::GetFirebaseJson() {
  const VoredManager* manager = Manager();
  // The manager's config comes first, being the one the running event reads; the handler's record
  // serves when there is no manager.
  engine::GUIUtility::set_systemCopyBuffer(
      engine::ToJson(manager ? manager->world().config() : VoredEventFirebaseDataHandler::Current()));
}

}  // namespace events::vored
