#pragma once
// The race's records: the remote record ("TRV_RaceEvent", cached under
// "RaceEventFirebaseData"), the simulated racers' score file
// ("RaceEvent/ConfigData/BotScoreData", fetched at the record's
// botLogicVersion), the racers' names and truck pictures, and the player's
// saved progress. A record missing members keeps their defaults.
//
// The race's data is checked as a whole when it is read (RaceDataProblem):
// a name list or truck list too short for a round, a bot step of 0 or less,
// a round of the bot file with fewer than four racers, a fuel target of 0 or
// less, a bot-file version that is not "V_" and a dotted number, or, once
// the first event has passed, no weekday with a race. The race is then off
// and the reason logged, rather than drawing forever or dividing by zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::race {

// The player and four simulated racers.
inline constexpr int kNumberOfParticipants = 5;
inline constexpr int kOpponents = kNumberOfParticipants - 1;
inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kDay = 24 * 60 * kMinute;
inline constexpr std::string_view kBotDataFileName = "RaceEvent/ConfigData/BotScoreData";
inline constexpr std::string_view kBotNamesFileName = "RaceEvent/ConfigData/RaceEventBotNames";
inline constexpr std::string_view kTruckIconsFileName = "RaceEvent/ConfigData/RaceEventTruckIconSO";
// The source written into granted race rewards.
inline constexpr std::string_view kRaceEventName = "Race";

// --- The remote record ---

struct RaceEventRoundData {
  TRV_JSON_FIELDS(RaceEventRoundData, roundId, roundNameKey, roundReward, requiredFuel)
  int32_t roundId = 0;
  std::string roundNameKey;
  // Reward ids by finishing place, first place first.
  std::vector<std::string> roundReward;
  int32_t requiredFuel = 0;
  bool operator==(const RaceEventRoundData&) const = default;
};

struct RaceEventData {
  TRV_JSON_FIELDS(RaceEventData, eventActiveDay, eventDuration, raceEventRounds)
  // 0 Sunday ... 6 Saturday.
  int32_t eventActiveDay = 2;
  // Minutes.
  int32_t eventDuration = 72;
  std::vector<RaceEventRoundData> raceEventRounds;
  bool operator==(const RaceEventData&) const = default;
};

struct RaceEventFirebaseData {
  TRV_JSON_FIELDS(RaceEventFirebaseData, enableFeature, unlockAtXp, bundleVersion, botLogicVersion,
                  botScoreUpdateIntervalInMins, botIntervalZeroWaitTime, raceEventData, eventEarlyUnlocked)
  bool enableFeature = false;
  // Compared with the player's level, not with experience points.
  int32_t unlockAtXp = 6;
  std::string bundleVersion = "V_1.0";
  std::string botLogicVersion = "V_1.0";
  int32_t botScoreUpdateIntervalInMins = 5;
  int32_t botIntervalZeroWaitTime = 2;
  std::vector<RaceEventData> raceEventData;
  RaceEventData eventEarlyUnlocked;

  // The early event for every weekday until the first event has passed; then
  // the first entry of that weekday, or none.
  const RaceEventData* GetEventData(int dayOfWeek, bool isEarlyEventPassed) const;
};

// --- The simulated racers' score file ---

struct EventDurationData {
  TRV_JSON_FIELDS(EventDurationData, hour, mins)
  int32_t hour = 0;
  int32_t mins = 0;
};

struct RaceEventBotScoreInterval {
  TRV_JSON_FIELDS(RaceEventBotScoreInterval, startTime, endTime)
  EventDurationData startTime;
  EventDurationData endTime;
};

struct RaceEventBotScoreParticipantData {
  TRV_JSON_FIELDS(RaceEventBotScoreParticipantData, raceEventBotScoreIntervals, maxActiveScoreVal, minActiveScoreVal,
                  maxPassiveScoreVal, minPassiveScoreVal)
  std::vector<RaceEventBotScoreInterval> raceEventBotScoreIntervals;
  // The answer percentage, the upper bound excluded.
  int32_t maxActiveScoreVal = 0;
  int32_t minActiveScoreVal = 0;
  // A random score, the upper bound excluded.
  int32_t maxPassiveScoreVal = 0;
  int32_t minPassiveScoreVal = 0;
};

struct RaceEventBotScoreRoundData {
  TRV_JSON_FIELDS(RaceEventBotScoreRoundData, participantData)
  // Entry k - 1 drives the racer numbered k.
  std::vector<RaceEventBotScoreParticipantData> participantData;
};

struct RaceEventBotScoreData {
  TRV_JSON_FIELDS(RaceEventBotScoreData, eventBotScores)
  // Entry i drives round index i; a round outside the list uses entry 0.
  std::vector<RaceEventBotScoreRoundData> eventBotScores;
};

// The truck pictures; a truck id is an index into the list.
struct RaceEventTruckIconData {
  TRV_JSON_FIELDS(RaceEventTruckIconData, truckIcons)
  std::vector<std::string> truckIcons;
};

// --- The player's progress ---

enum class RaceEventRoundStatus : int32_t { NotStarted = 0, Started = 1, Completed = 2, Failed = 3 };

struct RaceEventBotScoreIntervalData {
  TRV_JSON_FIELDS(RaceEventBotScoreIntervalData, intervalId, scoreToDistribute, totalScoreToDistribute,
                  lastScoreUpdatedTime)
  int32_t intervalId = 0;
  // What is left of today's budget, and the whole budget.
  int32_t scoreToDistribute = 0;
  int32_t totalScoreToDistribute = 0;
  int64_t lastScoreUpdatedTime = 0;
  bool operator==(const RaceEventBotScoreIntervalData&) const = default;
};

struct RaceEventBotScoreProgress {
  TRV_JSON_FIELDS(RaceEventBotScoreProgress, totalScoresDistributed, raceEventBotScoreIntervalData)
  // How much of the player's fuel this racer has answered in the round.
  int32_t totalScoresDistributed = 0;
  std::vector<RaceEventBotScoreIntervalData> raceEventBotScoreIntervalData;
  // The record of that interval, appended empty when there is none.
  RaceEventBotScoreIntervalData& GetIntervalData(int idx);
  bool operator==(const RaceEventBotScoreProgress&) const = default;
};

struct RaceEventParticipantData {
  TRV_JSON_FIELDS(RaceEventParticipantData, userName, score, prevScore, curPosition, prevPosition, truckId, uniqueId,
                  lastUpdatedScore, raceEventBotScoreProgress)
  std::string userName;
  int32_t score = 0;
  int32_t prevScore = 0;
  // 0-based places.
  int32_t curPosition = 0;
  int32_t prevPosition = 0;
  int32_t truckId = 0;
  // 0 for the player, 1 to 4 for the simulated racers.
  int32_t uniqueId = 0;
  // Seconds of the last change; the earlier takes the better place.
  int64_t lastUpdatedScore = 0;
  RaceEventBotScoreProgress raceEventBotScoreProgress;
  bool operator==(const RaceEventParticipantData&) const = default;
};

struct RaceEventRoundProgress {
  TRV_JSON_FIELDS(RaceEventRoundProgress, roundId, isIntroShown, isRewardClaimed, roundStatus,
                  forceUpdatePassiveBotScore, participantData)
  int32_t roundId = 0;
  bool isIntroShown = false;
  bool isRewardClaimed = false;
  RaceEventRoundStatus roundStatus = RaceEventRoundStatus::NotStarted;
  // The racers still owe their opening score.
  bool forceUpdatePassiveBotScore = false;
  // Entry 0 is always the player.
  std::vector<RaceEventParticipantData> participantData;
  bool operator==(const RaceEventRoundProgress&) const = default;
};

struct RaceEventProgress {
  TRV_JSON_FIELDS(RaceEventProgress, eventId, eventStartTime, roundStartTime, eventEndTime, currentRoundIndex,
                  isInfoShown, playerTruckId, isEndPopUpShown, isEventEndedEarly, isEarlyEventPassed,
                  isTapOnFTUECompleted, lastSeenMainScreen, raceEventRoundProgress)
  int32_t eventId = 0;
  // Whole seconds since 1970 UTC.
  int64_t eventStartTime = 0;
  int64_t roundStartTime = 0;
  int64_t eventEndTime = 0;
  int32_t currentRoundIndex = 0;
  bool isInfoShown = false;
  int32_t playerTruckId = 0;
  bool isEndPopUpShown = false;
  bool isEventEndedEarly = false;
  bool isEarlyEventPassed = false;
  bool isTapOnFTUECompleted = false;
  int64_t lastSeenMainScreen = 0;
  std::vector<RaceEventRoundProgress> raceEventRoundProgress;

  RaceEventRoundProgress* GetCurrentRound();
  const RaceEventRoundProgress* GetCurrentRound() const;
  // Brings a restored or damaged record into range; true when it changed.
  bool Normalise();
  bool operator==(const RaceEventProgress&) const = default;
};

// The weekday (0 Sunday) of an instant in whole seconds since 1970 UTC.
int WeekdayOf(int64_t unixSeconds);
// Midnight (UTC) of that instant's day.
int64_t MidnightOf(int64_t unixSeconds);

// --- The remote record's handler ---

class RaceEventFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<RaceEventFirebaseData,
                                                                       ::RaceEventFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "RaceEventFirebaseData";
  RaceEventFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  std::string FirebaseRaceEventData() const { return firebaseData(); }
  void SetRaceEventData() { ApplyData(); }
  const RaceEventFirebaseData& raceEventFirebaseData() const { return record(); }

  // The live-ops pass's download step: the bot score file at the record's
  // botLogicVersion.
  void DownloadData() override;

  // The registry's handler while it is the race's; the default record otherwise.
  static RaceEventFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

// --- The race's other data ---

// The name list as the file holds it: split at every line break, empty
// entries kept; a missing text gives one empty name.
std::vector<std::string> SplitNames(std::string_view text);
// `max` names: the player's first, then distinct names of the list that
// differ from it, drawn uniformly from the engine's random source; none (and
// an error logged) when the list cannot supply them.
std::optional<std::vector<std::string>> GetRandomUniquenames(const std::vector<std::string>& names, int max,
                                                             const std::string& playerName);
// `max` truck ids: the player's first, then distinct others at random; none
// when there are too few pictures.
std::optional<std::vector<int>> GetRandomUniqueTruckIds(int truckCount, int max, int playerTruckId);

// Why the race cannot run on this data, or none.
std::optional<std::string> RaceDataProblem(const RaceEventFirebaseData& config,
                                           const std::optional<RaceEventBotScoreData>& botData,
                                           const std::vector<std::string>& names, int truckCount,
                                           bool isEarlyEventPassed);

// The files the race reads once at start-up (the downloaded copy in the
// persistent folder first, else the packaged one).
struct RaceData {
  std::optional<RaceEventBotScoreData> botScoreData;
  std::vector<std::string> botNames{std::string()};
  RaceEventTruckIconData truckIcons;

  void LoadData();
  static std::optional<RaceEventBotScoreData> ReadBotScoreData(const std::string& text);
};

}  // namespace events::race
