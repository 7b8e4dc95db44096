#pragma once
// All the player achieved in merge events: one MergeEvent record per event
// ever started, the running event's id (0: none) and the running event's
// tutorial counters. Written with enumerations as numbers; read over a record
// of defaults, so older texts without the newer keys keep those defaults.
// CurrentEvent is never written: it is found again from eventId.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "events/merge/energy/EnergyData.h"

namespace Corvane::Modules::MergeEvent::Progression::Modals {

enum class EventStatus { None = 0, Running = 1, Completed = 2, Expired = 3, ForceClosed = 4 };
enum class RewardStatus { Locked = 0, Unclaimed = 1, Claimed = 2 };

struct RewardProgression {
  TRV_JSON_FIELDS(RewardProgression, id, status)
  int id = 0;
  RewardStatus status = RewardStatus::Locked;
  int Id() const { return id; }
  RewardStatus Status() const { return status; }
  void UpdateStatus(RewardStatus s) { status = s; }
};
using MilestoneProgression = RewardProgression;
using SpecialRewardProgression = RewardProgression;

struct MergeEvent {
  TRV_JSON_FIELDS(MergeEvent, id, token, nextLevel, levelAttemptCount, isIntroShowed, isInfoScreenDisplayed, status,
                  eventStartedOn, eventEndsOn, eventExtendedOn, eventExtensionMinutes, isEventExtensionShowed,
                  isDefaultValueGiven, energy, milestones, specialRewards, isNewItemAdded)
  uint8_t id = 0;
  int64_t token = 0;
  int nextLevel = 1;
  int levelAttemptCount = 0;
  bool isIntroShowed = false;
  bool isInfoScreenDisplayed = false;
  EventStatus status = EventStatus::None;
  int64_t eventStartedOn = 0;
  int64_t eventEndsOn = 0;
  int64_t eventExtendedOn = 0;
  int64_t eventExtensionMinutes = 0;
  bool isEventExtensionShowed = false;
  bool isDefaultValueGiven = false;
  EnergySystem::Modals::EnergyData energy;
  std::vector<MilestoneProgression> milestones;
  std::vector<SpecialRewardProgression> specialRewards;
  bool isNewItemAdded = false;

  MergeEvent() = default;
  MergeEvent(uint8_t eventId, EventStatus eventStatus) : id(eventId), status(eventStatus) {}

  uint8_t Id() const { return id; }
  int LevelNo() const { return nextLevel; }
  EventStatus Status() const { return status; }
  int64_t Tokens() const { return token; }
  int LevelAttemptCount() const { return levelAttemptCount; }

  void CollectToken(int64_t count) { token += count; }
  void IncreaseLevelAttemptCount() { ++levelAttemptCount; }
  void UpdateLevelFinished() {
    ++nextLevel;
    levelAttemptCount = 0;
  }
  void UpdateLevelFinished(int levelNo) {
    nextLevel = levelNo;
    levelAttemptCount = 0;
  }
  void ResetLevelAttemptCount() { levelAttemptCount = 0; }
  void UpdateStatus(EventStatus s) { status = s; }

  bool AddMilestone(int rewardId);
  bool AddSpecialReward(int rewardId);
  void UpdateMilestone(int rewardId, RewardStatus s);
  void UnlockMilestone(int rewardId) { UpdateMilestone(rewardId, RewardStatus::Unclaimed); }
  void CollectMilestone(int rewardId) { UpdateMilestone(rewardId, RewardStatus::Claimed); }
  RewardStatus GetMilestoneStatus(int rewardId) const;
  RewardStatus GetStickerStatus(int rewardId) const;
  // The sticker takes `s`; a milestone of the same id becomes Claimed.
  void CollectSpecialReward(int rewardId, RewardStatus s);
  bool IsStickerInfoAvailable(int rewardId) const;
  bool IsStickerAvailableToBuyOrCollect(int rewardId) const;
  // Entries not Claimed (Locked ones too).
  int GetUnClaimedMilestoneCount() const;
  int GetUnClaimedStickerCount() const;
  std::vector<int> GetMilestoneIdsForStatus(RewardStatus s) const;
  std::vector<int> GetStickerIdsForStatus(RewardStatus s) const;
  std::vector<MilestoneProgression> GetPendingMilestones() const;
  std::vector<SpecialRewardProgression> GetPendingSpecialRewards() const;
  std::optional<SpecialRewardProgression> GetSpecialRewardForBuyOrReward() const;
  std::vector<int> GetStickerIds() const;
};

class MergeEventProgression {
 public:
  TRV_JSON_FIELDS(MergeEventProgression, eventId, playedEvents, playedTriggerFtues, events, completedFtueId,
                  completedGPFtueStepId, isFtueRunning, levelLostCount, customerLostCount)
  uint8_t eventId = 0;
  std::vector<uint8_t> playedEvents;
  std::vector<std::string> playedTriggerFtues;
  std::vector<MergeEvent> events;
  uint8_t completedFtueId = 0;
  uint8_t completedGPFtueStepId = 0;
  bool isFtueRunning = false;
  int levelLostCount = 0;
  int customerLostCount = 0;

  // None for a text that gives no record.
  static std::optional<MergeEventProgression> FromJson(std::string_view json);
  std::string ToString() const { return engine::ToJson(*this); }

  // The running event's record, found again from eventId (null when none).
  MergeEvent* GetCurrentEventProgression();
  MergeEvent* GetEventById(uint8_t id);
  // Starts an event: a current one is force-closed first; repeated reward ids count once.
  MergeEvent& AddNewEvent(uint8_t newEventId, const std::vector<int>& milestoneIds,
                          const std::vector<int>& specialRewardIds);
  void CompleteCurrentEvent() { EndCurrentEvent(EventStatus::Completed); }
  void ExpireCurrentEvent() { EndCurrentEvent(EventStatus::Expired); }
  void ForceCloseCurrentEvent() { EndCurrentEvent(EventStatus::ForceClosed); }
  void UpdateEventStatus(EventStatus s);
  void ResetEventInfo();
  // Sorts the events by start (in place) and gives the latest started.
  MergeEvent* GetLastPlayedEvents();
  void UnlockMilestone(int rewardId);
  void CollectMilestone(int rewardId);
  void CollectSticker(int rewardId);
  std::pair<bool, std::string> PurchaseSticker(uint8_t forEvent, int stickerId);
  std::pair<bool, std::string> RewardSticker(uint8_t forEvent, int stickerId);
  void UpdateLevel();
  void UpdateLevel(int levelNo);
  void TriggerFtuePlayed(std::string triggerFtueId) { playedTriggerFtues.push_back(std::move(triggerFtueId)); }

 private:
  void EndCurrentEvent(EventStatus s);
  std::pair<bool, std::string> ClaimSticker(uint8_t forEvent, int stickerId, const char* refusal);

  // Index into events of the running record; never written.
  std::optional<size_t> current_;
};

}  // namespace Corvane::Modules::MergeEvent::Progression::Modals
