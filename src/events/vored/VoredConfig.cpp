/*
 * Looks up milestones and smileys in the remote record, repairs the saved progress and finds
 * weekdays. Current() supplies the record by value, falling back to defaults when the registry
 * holds another handler.
 */
#include "events/vored/VoredConfig.h"

#include <algorithm>

#include "core/registry/DependencyResolver.h"

namespace events::vored {

const VoredEventData* VoredEventFirebaseData::GetCurrentEventData(int dayOfWeek) const {
  // The result points into this record, so a copy from Current() must be kept alive while it is
  // used.
  for (const VoredEventData& day : voredEventData)
    if (day.eventActiveDay == dayOfWeek) return &day;
  return nullptr;
}

int VoredEventFirebaseData::GetSmilyBasedOnProportion(float percentLeft) const {
  // The first match wins, so thresholds must run from high to low. With rows 50, 20 and 0, exactly
  // 50 percent fails the strict test on the first and takes the second.
  for (const VoredEventSmileyReductionData& row : voredEventSmileyReductionData)
    if (row.minThreshold < percentLeft) return row.smileyToGive;
  return 0;
}

void VoredEventProgressionData::ResetEventParameter() {
  currentStateStartTime = 0;
  currentStateEndTime = 0;
  currentActiveDay = 0;
  currentMileStoneNum = 0;
  prevMileStoneNum = 0;
  smilyReceived = 0;
  timeSpent = 0;
  orderId = 0;
  deliveryRewardToGive.clear();
  milestoneRewardToGive.clear();
  canForceAwakeState = false;
  isLastOrderFailed = false;
  orderIds.clear();
  completedMilestone.clear();
}

bool VoredEventProgressionData::Normalise() {
  bool changed = false;
  const auto atLeastZero = [&changed](auto& value) {
    if (value < 0) {
      value = 0;
      changed = true;
    }
  };
  atLeastZero(currentActiveDay);
  atLeastZero(currentStateStartTime);
  atLeastZero(currentStateEndTime);
  atLeastZero(currentMileStoneNum);
  atLeastZero(prevMileStoneNum);
  atLeastZero(smilyReceived);
  atLeastZero(timeSpent);
  atLeastZero(orderId);
  const int state = static_cast<int>(currentState);
  // A saved number can lie outside the enum: 9 becomes AwaitNextOrderState with its start time
  // unset.
  if (state < 0 || state > static_cast<int>(VoredGamePlayState::EventPausedSate)) {
    currentState = VoredGamePlayState::AwaitNextOrderState;
    currentStateStartTime = 0;
    changed = true;
  }
  if (std::erase_if(pendingRewards, [](const VoredPendingReward& r) { return r.rewardId.empty(); }) > 0) changed = true;
  return changed;
}

int VoredWeekdayOf(int64_t unixSeconds) {
  constexpr int64_t kDay = 86'400;
  int64_t days = unixSeconds / kDay;
  // Division truncates towards zero, so earlier instants need a step back: -1 gives day 0, then
  // -1, hence weekday 3, Wednesday.
  if (unixSeconds % kDay < 0) --days;
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

VoredEventFirebaseData VoredEventFirebaseDataHandler::Current() {
  const auto handler = std::dynamic_pointer_cast<VoredEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::VoredEventFirebaseDataHandler>());
  return handler ? handler->voredEventFirebaseData() : VoredEventFirebaseData{};
}

void VoredEventFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::VoredEventFirebaseDataHandler, VoredEventFirebaseDataHandler>();
}

}  // namespace events::vored
