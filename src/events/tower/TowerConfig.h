#pragma once
// The reward tower's remote record ("TRV_ZadudUvAruzira", cached under
// "ZadudUvAruziraFirebaseData"): the weekly schedule, the unlock level, the
// skillet and gem prices, and the run's stages with their rewards, chances
// and the grand reward. A record missing members keeps their defaults.
//
// The record is checked as a whole when it is read (TowerDataProblem): a run
// looks its stages up by index, so a record with fewer reward or chance rows
// than stages, a chance row that is not three reward chances and a burnt
// chance in 0..100, a reward id the reward tables do not know, or a schedule
// that does not fit in a week is refused with its reason logged, and the
// tower stays closed rather than reading past its rows or paying nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::tower {

// The source written into what the tower grants and takes.
inline constexpr std::string_view kTowerEventName = "ZadudUvAruzira";
// A stage's cloches: three rewards and burnt food.
inline constexpr int kClochesPerStage = 4;

struct StageReward {
  TRV_JSON_FIELDS(StageReward, stageRewards)
  std::vector<std::string> stageRewards{"rg_1", "rg_2", "rg_3"};
  bool operator==(const StageReward&) const = default;
};

struct StageProbability {
  TRV_JSON_FIELDS(StageProbability, stageProbability)
  // Whole percentages: the stage's three rewards, then burnt food.
  std::vector<int32_t> stageProbability{33, 33, 33, 33};
  bool operator==(const StageProbability&) const = default;
};

struct TierCombos {
  TRV_JSON_FIELDS(TierCombos, tierComboData)
  std::map<std::string, int32_t> tierComboData{{"bronze", 3}, {"silver", 3}, {"gold", 3}};
  bool operator==(const TierCombos&) const = default;
};

struct ZadudUvAruziraFirebaseData {
  TRV_JSON_FIELDS(ZadudUvAruziraFirebaseData, enableFeature, assetBundleVersion, unlockXP, gemSinkCostPerStage,
                  gemIncrementalVal, requiredDefaultSkillet, requiredSkilletsCapped, lastLevelsForRandomPickedCity,
                  dayOfWeek, eventStartHour, eventStartMin, announcementCooldown, eventRuntime, totalStageCount,
                  bronzeStageCount, silverStageCount, goldStageCount, tierCombos, stageRewards, stageProbabilities,
                  finalReward)
  bool enableFeature = false;
  std::string assetBundleVersion = "V_1.0";
  // Compared with the player's level, not with experience points.
  int32_t unlockXP = 10;
  int32_t gemSinkCostPerStage = 5;
  int32_t gemIncrementalVal = 3;
  int32_t requiredDefaultSkillet = 3;
  int32_t requiredSkilletsCapped = 12;
  int32_t lastLevelsForRandomPickedCity = 10;
  // 0 Sunday ... 6 Saturday, on the server clock.
  int32_t dayOfWeek = 1;
  int32_t eventStartHour = 17;
  int32_t eventStartMin = 15;
  // Hours of the announcement, then hours of the running phase.
  int32_t announcementCooldown = 24;
  int32_t eventRuntime = 24;
  int32_t totalStageCount = 15;
  int32_t bronzeStageCount = 15;
  int32_t silverStageCount = 15;
  int32_t goldStageCount = 15;
  TierCombos tierCombos;
  std::vector<StageReward> stageRewards{5, StageReward{}};
  std::vector<StageProbability> stageProbabilities{5, StageProbability{}};
  StageReward finalReward;
  bool operator==(const ZadudUvAruziraFirebaseData&) const = default;
};

// Why the tower cannot run on this record, or none. knownReward answers
// whether the reward tables resolve an id.
std::optional<std::string> TowerDataProblem(const ZadudUvAruziraFirebaseData& config,
                                            const std::function<bool(const std::string&)>& knownReward);

// The weekday (0 Sunday) of an instant in whole seconds since 1970 UTC.
int WeekdayOf(int64_t unixSeconds);

class ZadudUvAruziraFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<ZadudUvAruziraFirebaseData,
                                                                       ::ZadudUvAruziraFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "ZadudUvAruziraFirebaseData";
  ZadudUvAruziraFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  std::string FirebaseZadudUvAruziraData() const { return firebaseData(); }
  void SetZadudUvAruziraData() { ApplyData(); }
  const ZadudUvAruziraFirebaseData& zadudUvAruziraFirebaseData() const { return record(); }

  // The registry's handler while it is the tower's; the default record otherwise.
  static ZadudUvAruziraFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

}  // namespace events::tower
