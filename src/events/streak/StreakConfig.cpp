/*
 * Answers which event a player gets and what lies on its ladder, turns instants into weekdays and
 * repairs the progress record. The event is picked first, by weekday and by how many events the
 * player has had; the step lookups then search that event's ladder. Lookups return pointers into
 * the record itself, with null for no match, so the record must outlive them. Current hands out a
 * copy, which a caller has to keep in a variable while it uses such a pointer.
 */
#include "events/streak/StreakConfig.h"

#include <algorithm>

#include "core/registry/DependencyResolver.h"

namespace events::streak {

int StreakEventData::TotalMilestone() const {
  return streakEventMilestone.empty() ? 0 : streakEventMilestone.back().mileStoneNum;
}

const StreakEventMilestoneData* StreakEventData::GetFinalMilestoneData() const {
  return streakEventMilestone.empty() ? nullptr : GetMileStoneData(TotalMilestone());
}

const StreakEventMilestoneData* StreakEventData::GetMileStoneData(int milestoneNum) const {
  for (const StreakEventMilestoneData& m : streakEventMilestone)
    if (m.mileStoneNum == milestoneNum) return &m;
  return nullptr;
}

const StreakEventMilestoneData* StreakEventData::GetNextMileStoneData(int milestoneNum) const {
  // The first match is the nearest step only because the ladder ascends: with 3, 5 and 10, step 5
  // gives 10 and step 10 gives null.
  for (const StreakEventMilestoneData& m : streakEventMilestone)
    if (m.mileStoneNum > milestoneNum) return &m;
  return nullptr;
}

std::vector<int> StreakEventData::GetMileStoneNum() const {
  std::vector<int> numbers;
  numbers.reserve(streakEventMilestone.size());
  for (const StreakEventMilestoneData& m : streakEventMilestone) numbers.push_back(m.mileStoneNum);
  return numbers;
}

int StreakEventData::GetRewardedMilestoneIndex(int milestoneNum) const {
  const std::vector<int> numbers = GetMileStoneNum();
  const auto it = std::find(numbers.begin(), numbers.end(), milestoneNum);
  // With steps 3, 5 and 10, step 5 gives 1 and step 4 gives -1.
  return it == numbers.end() ? -1 : static_cast<int>(it - numbers.begin());
}

const StreakEventData* StreakEventFirebaseData::GetEventData(int dayOfWeek, int eventId) const {
  if (eventId < 2) return &eventEarlyUnlocked;
  for (const StreakEventData& e : eventData)
    if (e.eventActiveDay == dayOfWeek) return &e;
  return nullptr;
}

std::optional<std::vector<int>> StreakEventFirebaseData::GetMilestoneIndex(int dayOfWeek, int eventId) const {
  const StreakEventData* event = GetEventData(dayOfWeek, eventId);
  // No event is nullopt, while an event with an empty ladder gives an empty list.
  if (!event) return std::nullopt;
  return event->GetMileStoneNum();
}

const StreakEventMilestoneData* StreakEventFirebaseData::GetCurrentRewardedMileStone(int dayOfWeek, int eventId,
                                                                                     int currentMilestone) const {
  if (currentMilestone <= 0) return nullptr;
  const StreakEventData* event = GetEventData(dayOfWeek, eventId);
  return event ? event->GetMileStoneData(currentMilestone) : nullptr;
}

const StreakEventMilestoneData* StreakEventFirebaseData::GetNextRewardedMileStone(int dayOfWeek, int eventId,
                                                                                  int currentMilestone) const {
  if (currentMilestone <= 0) return nullptr;
  const StreakEventData* event = GetEventData(dayOfWeek, eventId);
  return event ? event->GetNextMileStoneData(currentMilestone) : nullptr;
}

int WeekdayOf(int64_t unixSeconds) {
  constexpr int64_t kDay = 86'400;
  // Division rounds toward zero, so an instant before 1970 is moved back to the day it lies in: -1
  // gives day 0, then -1, and (-1 + 4) % 7 = 3, a Wednesday.
  int64_t days = unixSeconds / kDay;
  if (unixSeconds % kDay < 0) --days;
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

void StreakEventProgressData::ResetEventRelatedParameters() {
  // A reward still owed is dropped here too, so CreateNewEvent takes it out before the call and
  // puts it back after.
  unclaimedReward.reset();
  isEventEndedEarly = false;
  adWatchedCount = 0;
  isMainScreenSeenOnce = false;
  milestoneNum = 0;
  prevMilestoneNum = 0;
  streakStatus = contracts::StreakStatus::None;
  shouldShowFirstMileStonePopup = false;
  hasShownFirstMileStonePopup = false;
}

bool StreakEventProgressData::Normalise() {
  const StreakEventProgressData before = *this;
  eventId = std::max(0, eventId);
  eventStartTime = std::max<int64_t>(0, eventStartTime);
  milestoneNum = std::max(0, milestoneNum);
  prevMilestoneNum = std::max(0, prevMilestoneNum);
  adWatchedCount = std::max(0, adWatchedCount);
  // Compared as a number, since a saved value may name no status at all; the test relies on
  // Restore being the highest one.
  const int status = static_cast<int>(streakStatus);
  if (status < 0 || status > static_cast<int>(contracts::StreakStatus::Restore))
    streakStatus = contracts::StreakStatus::None;
  return !(before == *this);
}

StreakEventFirebaseData StreakEventFirebaseDataHandler::Current() {
  const auto handler = std::dynamic_pointer_cast<StreakEventFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StreakEventFirebaseDataHandler>());
  return handler ? handler->streakEventFirebaseData() : StreakEventFirebaseData{};
}

void StreakEventFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::StreakEventFirebaseDataHandler, StreakEventFirebaseDataHandler>();
}

}  // namespace events::streak
