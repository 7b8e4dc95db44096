#pragma once
// The streak's remote record ("TRV_StreakEvent", cached under
// "StreakEventFirebaseData") with its ladder lookups, and the player's
// progress record. A record missing members keeps their defaults; a text that
// gives no record leaves the default record, which keeps the streak switched
// off.
//
// A ladder lists only its rewarded steps, in ascending order; its last entry
// is the ladder's end. A player's first two events run on the early ladder
// whatever the weekday; from the third on only the weekdays the record names
// have an event.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/events/StreakEvent.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::streak {

// One rewarded step of a ladder.
struct StreakEventMilestoneData {
  TRV_JSON_FIELDS(StreakEventMilestoneData, mileStoneNum, rewardId)
  int32_t mileStoneNum = 0;
  std::string rewardId;
  bool operator==(const StreakEventMilestoneData&) const = default;
};

// One event: the weekday it starts on, how long it runs, its ladder.
struct StreakEventData {
  TRV_JSON_FIELDS(StreakEventData, eventActiveDay, eventDuration, streakEventMilestone)
  // 0 Sunday ... 6 Saturday.
  int32_t eventActiveDay = 2;
  // Minutes.
  int32_t eventDuration = 72;
  std::vector<StreakEventMilestoneData> streakEventMilestone;

  // The step number of the ladder's end; 0 for an empty ladder.
  int TotalMilestone() const;
  const StreakEventMilestoneData* GetFinalMilestoneData() const;
  const StreakEventMilestoneData* GetMileStoneData(int milestoneNum) const;
  // The first rewarded step above milestoneNum.
  const StreakEventMilestoneData* GetNextMileStoneData(int milestoneNum) const;
  std::vector<int> GetMileStoneNum() const;
  // The position of that step among the rewarded ones, or -1.
  int GetRewardedMilestoneIndex(int milestoneNum) const;
};

struct StreakEventFirebaseData {
  TRV_JSON_FIELDS(StreakEventFirebaseData, enableFeature, titleKey, unlockAtXp, watchAdLimit, bundleVersion,
                  eventEarlyUnlocked, eventData)
  bool enableFeature = false;
  std::string titleKey;
  // The player level from which the streak is open.
  int32_t unlockAtXp = 5;
  // Restores by ad per event; 0 or less is no limit.
  int32_t watchAdLimit = 0;
  std::string bundleVersion = "V_1.0";
  StreakEventData eventEarlyUnlocked;
  std::vector<StreakEventData> eventData;

  // The event of that weekday for a player who has had eventId events: the
  // early one for the first two, else the first entry of the weekday.
  const StreakEventData* GetEventData(int dayOfWeek, int eventId) const;
  std::optional<std::vector<int>> GetMilestoneIndex(int dayOfWeek, int eventId) const;
  // The rewarded step numbered currentMilestone, or the first above it; none
  // for a step of 0 or less.
  const StreakEventMilestoneData* GetCurrentRewardedMileStone(int dayOfWeek, int eventId, int currentMilestone) const;
  const StreakEventMilestoneData* GetNextRewardedMileStone(int dayOfWeek, int eventId, int currentMilestone) const;
};

// The weekday (0 Sunday) of an instant in whole seconds since 1970 UTC.
int WeekdayOf(int64_t unixSeconds);

// The player's progress in the streak, saved as JSON by field name.
struct StreakEventProgressData {
  TRV_JSON_FIELDS(StreakEventProgressData, eventId, eventStartTime, isEventEndedEarly, milestoneNum, prevMilestoneNum,
                  streakStatus, shouldShowFirstMileStonePopup, hasShownFirstMileStonePopup, adWatchedCount,
                  isTopOnFTUECompleted, isStreakEventInfoShown, isMainScreenSeenOnce, unclaimedReward)
  // Events created for this player.
  int32_t eventId = 0;
  // Whole seconds since 1970 UTC; 0 before the first event.
  int64_t eventStartTime = 0;
  bool isEventEndedEarly = false;
  // Consecutive first-time wins: the player's step.
  int32_t milestoneNum = 0;
  // The step last shown, or the one held before a loss.
  int32_t prevMilestoneNum = 0;
  contracts::StreakStatus streakStatus = contracts::StreakStatus::None;
  bool shouldShowFirstMileStonePopup = false;
  bool hasShownFirstMileStonePopup = false;
  int32_t adWatchedCount = 0;
  bool isTopOnFTUECompleted = false;
  bool isStreakEventInfoShown = false;
  bool isMainScreenSeenOnce = false;
  std::optional<StreakEventMilestoneData> unclaimedReward;

  int MileStoneIndex() const { return milestoneNum - 1; }
  // Clears what belongs to one event; the event's number and start, the
  // introduction and the info screen stay.
  void ResetEventRelatedParameters();
  // Brings a restored or damaged record into range; true when it changed.
  bool Normalise();
  bool operator==(const StreakEventProgressData&) const = default;
};

class StreakEventFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<StreakEventFirebaseData,
                                                                       ::StreakEventFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "StreakEventFirebaseData";
  StreakEventFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  std::string FirebaseStreakEventData() const { return firebaseData(); }
  void SetStreakEventData() { ApplyData(); }
  const StreakEventFirebaseData& streakEventFirebaseData() const { return record(); }

  // The registry's handler while it is the streak's; the default record otherwise.
  static StreakEventFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

}  // namespace events::streak
