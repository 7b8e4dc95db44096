/*
 * Looks up and changes the reward entries of an event, and moves the whole record from one running
 * event to the next. Milestones and special rewards share one entry type, so both lists go through
 * the same helpers, which search by id from the front. The milestone, level and status calls on
 * the whole record first find the running event through eventId and do nothing when there is none;
 * the sticker claims are given their event's id instead. Pointers and references into events last
 * only until that list grows or is sorted.
 */
#include "events/merge/flow/MergeEventProgression.h"

#include <algorithm>

namespace Corvane::Modules::MergeEvent::Progression::Modals {

namespace {

RewardProgression* Find(std::vector<RewardProgression>& list, int id) {
  for (RewardProgression& r : list)
    if (r.id == id) return &r;
  return nullptr;
}
const RewardProgression* Find(const std::vector<RewardProgression>& list, int id) {
  for (const RewardProgression& r : list)
    if (r.id == id) return &r;
  return nullptr;
}
// An id already in the list is refused and keeps its status, so adding an entry again can't lock a
// reward the player has unlocked or claimed.
bool AddLocked(std::vector<RewardProgression>& list, int id) {
  if (Find(list, id)) return false;
  list.push_back({id, RewardStatus::Locked});
  return true;
}
int NotClaimed(const std::vector<RewardProgression>& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [](const RewardProgression& r) { return r.status != RewardStatus::Claimed; }));
}
std::vector<int> IdsFor(const std::vector<RewardProgression>& list, RewardStatus s) {
  std::vector<int> ids;
  for (const RewardProgression& r : list)
    if (r.status == s) ids.push_back(r.id);
  return ids;
}
// Gives copies: changing the status of a returned entry doesn't reach the record.
std::vector<RewardProgression> Pending(const std::vector<RewardProgression>& list) {
  std::vector<RewardProgression> pending;
  for (const RewardProgression& r : list)
    if (r.status == RewardStatus::Unclaimed) pending.push_back(r);
  return pending;
}

}  // namespace

bool MergeEvent::AddMilestone(int rewardId) { return AddLocked(milestones, rewardId); }
bool MergeEvent::AddSpecialReward(int rewardId) { return AddLocked(specialRewards, rewardId); }

// A milestone not in the list is added with the given status, where CollectSpecialReward ignores
// an unknown sticker. The old status isn't compared with the new one, so the caller decides
// whether the change makes sense.
void MergeEvent::UpdateMilestone(int rewardId, RewardStatus s) {
  if (RewardProgression* r = Find(milestones, rewardId))
    r->status = s;
  else
    milestones.push_back({rewardId, s});
}

// Locked is also the answer for an id that isn't in the list.
RewardStatus MergeEvent::GetMilestoneStatus(int rewardId) const {
  const RewardProgression* r = Find(milestones, rewardId);
  return r ? r->status : RewardStatus::Locked;
}
RewardStatus MergeEvent::GetStickerStatus(int rewardId) const {
  const RewardProgression* r = Find(specialRewards, rewardId);
  return r ? r->status : RewardStatus::Locked;
}

void MergeEvent::CollectSpecialReward(int rewardId, RewardStatus s) {
  RewardProgression* sticker = Find(specialRewards, rewardId);
  // An unknown sticker ends the call here, so a milestone with the same id stays as it was.
  if (!sticker) return;
  sticker->status = s;
  if (RewardProgression* milestone = Find(milestones, rewardId)) milestone->status = RewardStatus::Claimed;
}

bool MergeEvent::IsStickerInfoAvailable(int rewardId) const { return Find(specialRewards, rewardId) != nullptr; }
bool MergeEvent::IsStickerAvailableToBuyOrCollect(int rewardId) const {
  const RewardProgression* r = Find(specialRewards, rewardId);
  return r && r->status == RewardStatus::Unclaimed;
}
int MergeEvent::GetUnClaimedMilestoneCount() const { return NotClaimed(milestones); }
int MergeEvent::GetUnClaimedStickerCount() const { return NotClaimed(specialRewards); }
std::vector<int> MergeEvent::GetMilestoneIdsForStatus(RewardStatus s) const { return IdsFor(milestones, s); }
std::vector<int> MergeEvent::GetStickerIdsForStatus(RewardStatus s) const { return IdsFor(specialRewards, s); }
std::vector<MilestoneProgression> MergeEvent::GetPendingMilestones() const { return Pending(milestones); }
std::vector<SpecialRewardProgression> MergeEvent::GetPendingSpecialRewards() const { return Pending(specialRewards); }
// With several stickers Unclaimed, the first in list order is given, as a copy.
std::optional<SpecialRewardProgression> MergeEvent::GetSpecialRewardForBuyOrReward() const {
  for (const RewardProgression& r : specialRewards)
    if (r.status == RewardStatus::Unclaimed) return r;
  return std::nullopt;
}
std::vector<int> MergeEvent::GetStickerIds() const {
  std::vector<int> ids;
  for (const RewardProgression& r : specialRewards) ids.push_back(r.id);
  return ids;
}

// ---------------------------------------------------------------- the whole record

std::optional<MergeEventProgression> MergeEventProgression::FromJson(std::string_view json) {
  return engine::FromJson<MergeEventProgression>(json);
}

MergeEvent* MergeEventProgression::GetCurrentEventProgression() {
  if (eventId == 0) {
    current_.reset();
    return nullptr;
  }
  // The kept index is trusted only while it is in range and its record still carries eventId,
  // because both events and eventId are public and can change without current_. An index also
  // outlives a reallocation of events, which a kept pointer would not.
  if (current_ && *current_ < events.size() && events[*current_].id == eventId) return &events[*current_];
  current_.reset();
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].id == eventId) {
      current_ = i;
      return &events[i];
    }
  return nullptr;
}

// Searches every record, so an event that has already ended is found too.
MergeEvent* MergeEventProgression::GetEventById(uint8_t id) {
  for (MergeEvent& e : events)
    if (e.id == id) return &e;
  return nullptr;
}

MergeEvent& MergeEventProgression::AddNewEvent(uint8_t newEventId, const std::vector<int>& milestoneIds,
                                               const std::vector<int>& specialRewardIds) {
  // Done before the new record goes in: the lookup still depends on the old eventId, and push_back
  // may move the records and leave this pointer dangling.
  if (MergeEvent* running = GetCurrentEventProgression()) running->status = EventStatus::ForceClosed;
  MergeEvent added(newEventId, EventStatus::Running);
  for (int id : milestoneIds) added.AddMilestone(id);
  for (int id : specialRewardIds) added.AddSpecialReward(id);
  events.push_back(std::move(added));
  current_ = events.size() - 1;
  eventId = newEventId;
  playedEvents.push_back(newEventId);
  return events.back();
}

void MergeEventProgression::EndCurrentEvent(EventStatus s) {
  // The status is written before the reset, since with eventId at 0 the record could no longer be
  // found as the running one. The record itself stays in events.
  if (MergeEvent* running = GetCurrentEventProgression()) running->status = s;
  ResetEventInfo();
}

void MergeEventProgression::UpdateEventStatus(EventStatus s) {
  if (MergeEvent* running = GetCurrentEventProgression()) running->status = s;
}

void MergeEventProgression::ResetEventInfo() {
  current_.reset();
  eventId = 0;
}

MergeEvent* MergeEventProgression::GetLastPlayedEvents() {
  if (events.empty()) return nullptr;
  // Equal start times keep their list order, so the later entry wins a tie: starts of 300, 100 and
  // 300 become 100, 300 and 300, and the last is the entry that was third. Pointers taken earlier
  // may now show a different event.
  std::stable_sort(events.begin(), events.end(),
                   [](const MergeEvent& a, const MergeEvent& b) { return a.eventStartedOn < b.eventStartedOn; });
  current_.reset();  // the list moved; found again from eventId
  return &events.back();
}

void MergeEventProgression::UnlockMilestone(int rewardId) {
  if (MergeEvent* running = GetCurrentEventProgression()) running->UnlockMilestone(rewardId);
}
void MergeEventProgression::CollectMilestone(int rewardId) {
  if (MergeEvent* running = GetCurrentEventProgression()) running->CollectMilestone(rewardId);
}
void MergeEventProgression::CollectSticker(int rewardId) {
  if (MergeEvent* running = GetCurrentEventProgression())
    running->CollectSpecialReward(rewardId, RewardStatus::Claimed);
}

// Works on the named event whether or not it is the running one. Only an Unclaimed sticker passes,
// and success makes it Claimed, so a second claim of the same sticker gets the refusal text and
// changes nothing.
std::pair<bool, std::string> MergeEventProgression::ClaimSticker(uint8_t forEvent, int stickerId, const char* refusal) {
  MergeEvent* e = GetEventById(forEvent);
  if (!e) return {false, "Event Not Found"};
  if (!e->IsStickerAvailableToBuyOrCollect(stickerId)) return {false, refusal};
  e->CollectSpecialReward(stickerId, RewardStatus::Claimed);
  return {true, "Updated Successfully"};
}
std::pair<bool, std::string> MergeEventProgression::PurchaseSticker(uint8_t forEvent, int stickerId) {
  return ClaimSticker(forEvent, stickerId, "Sticker can't be Purchased");
}
std::pair<bool, std::string> MergeEventProgression::RewardSticker(uint8_t forEvent, int stickerId) {
  return ClaimSticker(forEvent, stickerId, "Sticker can't be Rewarded.");
}

void MergeEventProgression::UpdateLevel() {
  if (MergeEvent* running = GetCurrentEventProgression()) running->UpdateLevelFinished();
}
// Sets the next level outright, higher or lower than before, while the overload without a number
// moves one level on. Both put the attempt count back to 0.
void MergeEventProgression::UpdateLevel(int levelNo) {
  if (MergeEvent* running = GetCurrentEventProgression()) running->UpdateLevelFinished(levelNo);
}

}  // namespace Corvane::Modules::MergeEvent::Progression::Modals
