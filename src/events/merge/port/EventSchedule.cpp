/*
 * Picks the merge event to run, works out when it ends and chooses the screen that closes it, from
 * the live ops records and the player's progression. GetActiveEventId only reports what should
 * change; the progression is changed by the methods that add, expire, complete or force-close an
 * event. Those write into the shared progression in place and then ask for a save, with the cloud
 * copy for closings and the starting energy, without it for a start or a new end time. Clock times
 * are in seconds and durations in minutes, hence the factors of 60.
 */
#include "events/merge/port/EventSchedule.h"

#include <algorithm>

namespace Corvane::Modules::MergeEvent {

using Progression::Modals::MergeEvent;
using Progression::Modals::RewardStatus;

// The records are held by reference, so they must outlive the schedule. `save` may be empty, since
// it is tested before use; `now` is called untested and must be set.
EventSchedule::EventSchedule(Records records, std::function<int64_t()> now, std::function<void(bool)> save)
    : r_(records), now_(std::move(now)), save_(std::move(save)) {}

const EventMeta* EventSchedule::MetaOf(uint8_t id) const {
  for (const EventMeta& m : r_.events)
    if (m.id == id) return &m;
  return nullptr;
}

const EventMeta* EventSchedule::CurrentMeta() {
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  return current ? MetaOf(current->id) : nullptr;
}

// An id qualifies when it has a meta record, is active in live ops, was not played and is not
// barred from new triggers. The result follows the order of the meta records, so the caller sorts
// it.
std::vector<uint8_t> EventSchedule::GetPossibleNewEvents() const {
  const std::vector<uint8_t> active = r_.core.GetActiveEventStatusID();
  const auto has = [](const std::vector<uint8_t>& list, uint8_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  std::vector<uint8_t> candidates;
  for (const EventMeta& m : r_.events)
    if (!has(r_.progression.playedEvents, m.id) && has(active, m.id) && !has(r_.core.disableEventsForNewTrigger, m.id))
      candidates.push_back(m.id);
  return candidates;
}

bool EventSchedule::IsCoolDownDoneBasedOnLastEvent(int64_t minutes) {
  const MergeEvent* last = r_.progression.GetLastPlayedEvents();
  if (!last) return true;
  // The boundary counts as done: with an end at 1000 and 10 minutes, the answer is false at 1599
  // and true at 1600.
  return last->eventEndsOn + minutes * 60 <= now_();
}

ActiveEvent EventSchedule::GetActiveEventId() {
  if (!r_.core.isActive) return {};
  // A running event is settled before new ones are looked at, so its cool-down and priority play
  // no part. Its end time is not tested here; CheckCurrentEventExpiry does that.
  if (const MergeEvent* current = r_.progression.GetCurrentEventProgression(); current && current->id > 0) {
    if (r_.core.GetEventStatusByID(current->id)) return {current->id, false, nullptr};
    return {0, true, nullptr};
  }
  std::vector<uint8_t> candidates = GetPossibleNewEvents();
  if (candidates.empty()) return {};
  std::sort(candidates.begin(), candidates.end());
  // Relies on the sort above: from ids 3, 5 and 8, OldEventFirst takes 3 and the other order takes
  // 8.
  const uint8_t next = r_.core.eventPriority == EventSequence::OldEventFirst ? candidates.front() : candidates.back();
  const bool anyPlayed = r_.progression.GetLastPlayedEvents() != nullptr;
  if (!anyPlayed || IsCoolDownDoneBasedOnLastEvent(r_.core.eventCoolDown)) return {next, true, MetaOf(next)};
  return {};
}

void EventSchedule::AddNewEventInGameProgression(const EventMeta& meta) {
  std::vector<int> milestones, stickers;
  for (const MilestoneReward& m : meta.rewards.milestones) milestones.push_back(m.id);
  for (const SpecialReward& s : meta.rewards.special) stickers.push_back(s.id);
  MergeEvent& added = r_.progression.AddNewEvent(meta.id, milestones, stickers);
  added.eventStartedOn = now_();
  // The tutorial counters belong to the whole progression, not to one event, so they are reset
  // here for the new event to start its tutorial from the beginning.
  r_.progression.completedFtueId = 0;
  r_.progression.completedGPFtueStepId = 0;
  r_.progression.playedTriggerFtues.clear();
  if (save_) save_(false);
}

void EventSchedule::PrepareForEventEndTime() {
  MergeEvent* current = r_.progression.GetCurrentEventProgression();
  const EventMeta* meta = CurrentMeta();
  if (!current || !meta) return;
  // An extension counts from when it was bought, not from the old end. Started at 1000 for 60
  // minutes, the event ends at 4600; extended at 5000 by 30 minutes, it ends at 6800.
  current->eventEndsOn = current->eventExtendedOn > 0 ? current->eventExtendedOn + current->eventExtensionMinutes * 60
                                                      : current->eventStartedOn + meta->duration * 60;
  if (save_) save_(false);
}

bool EventSchedule::CheckCurrentEventExpiry() {
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  if (!current) return false;
  // Refreshes eventEndsOn in the same record that `current` points to, so the comparison below
  // sees the new end. When the event has no meta record, the stored end is compared instead.
  PrepareForEventEndTime();
  return current->eventEndsOn <= now_();
}

bool EventSchedule::IsLevelsPendingToPlay() {
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  const EventMeta* meta = CurrentMeta();
  if (!current || !meta) return false;
  // nextLevel counts from 1 here: with 10 levels, 10 is still to play and 11 means all are done.
  return static_cast<int64_t>(meta->levels.levels.size()) >= current->nextLevel;
}

int EventSchedule::GetRewardCountForStatus(RewardStatus status) {
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  if (!current) return 0;
  return static_cast<int>(current->GetMilestoneIdsForStatus(status).size() +
                          current->GetStickerIdsForStatus(status).size());
}

// Complete means that no reward is left unclaimed or locked, or that the levels have run out. With
// no current event both counts are 0 and the answer is true.
bool EventSchedule::IsEligibleForEventCompletePopup() {
  if (GetRewardCountForStatus(RewardStatus::Unclaimed) > 0 || GetRewardCountForStatus(RewardStatus::Locked) > 0)
    return !IsLevelsPendingToPlay();
  return true;
}

bool EventSchedule::IsEligibleForExtensionDeal() {
  if (!r_.extension.isActive) return false;
  const bool inWindow =
      r_.extension.thresholdForTrigger < 0 || !IsCoolDownDoneBasedOnLastEvent(r_.extension.thresholdForTrigger);
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  return inWindow && current && !current->isEventExtensionShowed && IsLevelsPendingToPlay();
}

// The order matters: unclaimed rewards come first, so past that test only locked rewards can keep
// the event from counting as complete.
EndScreen EventSchedule::EndFlowScreen() {
  if (GetRewardCountForStatus(RewardStatus::Unclaimed) >= 1) return EndScreen::PendingRewards;
  if (IsEligibleForEventCompletePopup()) return EndScreen::EventComplete;
  if (IsEligibleForExtensionDeal()) return EndScreen::EventExtension;
  return EndScreen::EventExpire;
}

std::vector<GenericRewardData> EventSchedule::GetUnclaimRewardInfo() {
  std::vector<GenericRewardData> pending;
  const MergeEvent* current = r_.progression.GetCurrentEventProgression();
  const EventMeta* meta = CurrentMeta();
  if (!current || !meta) return pending;
  const auto unclaimed = [](const std::vector<Progression::Modals::RewardProgression>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& r) { return r.id == id; });
  };
  const auto milestones = current->GetPendingMilestones();
  // A reward is listed when it is pending in the progression and its token price is reached; 50
  // tokens are enough for a price of 50.
  for (const MilestoneReward& m : meta->rewards.milestones)
    if (m.tokenRequired <= current->token && unclaimed(milestones, m.id)) pending.push_back(m);
  const auto stickers = current->GetPendingSpecialRewards();
  for (const SpecialReward& s : meta->rewards.special)
    if (s.tokenRequired <= current->token && unclaimed(stickers, s.id)) pending.push_back(s);
  return pending;
}

void EventSchedule::ExpireCurrentEvent() {
  r_.progression.ExpireCurrentEvent();
  if (save_) save_(true);
}

void EventSchedule::CompleteCurrentEvent() {
  // The end is stamped before the event is completed, while it can still be reached as the current
  // one. The cool-down is then counted from this moment and not from the planned end.
  if (MergeEvent* current = r_.progression.GetCurrentEventProgression()) current->eventEndsOn = now_();
  r_.progression.CompleteCurrentEvent();
  if (save_) save_(true);
}

void EventSchedule::ForceClosedEvent() {
  MergeEvent* current = r_.progression.GetCurrentEventProgression();
  if (!current) return;
  current->eventEndsOn = now_();
  r_.progression.ForceCloseCurrentEvent();
  if (save_) save_(true);
}

void EventSchedule::GiveOneTimePerEventData() {
  MergeEvent* current = r_.progression.GetCurrentEventProgression();
  if (!current || current->isDefaultValueGiven) return;
  if (r_.energy.isActive) {
    current->energy.balance = r_.energy.defaultCount;
    current->energy.lastRegenerateTime = now_();
  }
  // Set even when energy is switched off, so switching it on later in the same event grants no
  // starting balance.
  current->isDefaultValueGiven = true;
  if (save_) save_(true);
}

}  // namespace Corvane::Modules::MergeEvent
