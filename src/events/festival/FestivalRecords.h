#pragma once
// The festival's saved records and its reward table, as JSON by field name
// under the festival's keys (FestivalKeys.h). A member missing from a saved
// text keeps what a new record holds. Phases are indexed 0 to 3, levels
// within a phase 0 to 14 (the player sees the level as index + 1).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/json/JsonRecord.h"

namespace events::festival {

inline constexpr int kEventTotalPhases = 4;
inline constexpr int kEventTotalLevel = 15;
inline constexpr int kEventMaxLifeEnergy = 5;

// The running event's record ("RuvaneFestivalEventData"): startTime in
// milliseconds on the server clock, 0 while no event was ever started.
// endTime and currentPhase are kept as stored; the running phase is worked
// out from the clock.
struct RuvaneFestivalData {
  TRV_JSON_FIELDS(RuvaneFestivalData, startTime, endTime, currentPhase)
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t currentPhase = 0;
};

struct RvfLevelData {
  TRV_JSON_FIELDS(RvfLevelData, levelNo, isBlueRewardCollected, isGoldenRewardCollected, isLevelCompleted)
  RvfLevelData() = default;
  explicit RvfLevelData(int level) : levelNo(level) {}
  int32_t levelNo = 0;
  bool isBlueRewardCollected = false;
  bool isGoldenRewardCollected = false;
  bool isLevelCompleted = false;
};

struct RvfPhaseData {
  TRV_JSON_FIELDS(RvfPhaseData, allLevelData, lastCompletedLevelNo, isPhaseCompletedShown)
  RvfPhaseData();
  std::vector<RvfLevelData> allLevelData;
  int32_t lastCompletedLevelNo = 0;
  bool isPhaseCompletedShown = false;

  int CompletedLevels() const;
  bool IsPhaseCompleted() const;
  bool hasUnclaimedBlueRewards() const;
  std::optional<RvfLevelData> GetUnclaimedBlueRewardLevel() const;
  // Pass rewards of completed levels; whether the pass was bought is the caller's.
  bool hasUnclaimedGoldenRewards() const;
  bool hasMoreThanOneUnclaimedGoldenRewards() const;
};

// The player's progress in the current event ("RuvaneFestivalGameData").
struct RvfGameData {
  TRV_JSON_FIELDS(RvfGameData, isGoldenKeyPurchased, isGoldenFridgeRewardCollected, goldenFridgeStartDate, allPhaseData,
                  isEvenEndedShown, isUserParticipated)
  RvfGameData();
  bool isGoldenKeyPurchased = false;
  bool isGoldenFridgeRewardCollected = false;
  std::string goldenFridgeStartDate;
  std::vector<RvfPhaseData> allPhaseData;
  bool isEvenEndedShown = false;
  bool isUserParticipated = false;

  // Each query takes any index: one outside 0 to 3 (or 0 to 14) is a phase
  // or level with nothing done, never a read past the lists.
  int GetCompletedLevels(int phaseId) const;
  int GetAllPhaseCompletedLevels() const;
  double GetFridgeFillPercentage() const;
  std::string GetCompletedProgress(int phaseId) const;
  bool IsPhaseCompleted(int phaseId) const;
  bool IsAllPhaseCompleted() const;
  bool CompletedAtleastOneLevel() const;
  bool IsPhaseCompletedShown(int phaseId) const;
  std::optional<RvfLevelData> GetActiveLevel(int phaseNo) const;
  const RvfLevelData* GetLevelData(int phaseNo, int levelNo) const;
  RvfLevelData* GetLevelData(int phaseNo, int levelNo);
  int GetTruckLastLevel(int phaseNo) const;
  void SetTruckLastLevel(int phaseNo, int levelNo);
  bool hasUnclaimedBlueRewards(int phaseNo) const;
  bool hasUnclaimedBlueRewards() const;
  std::optional<RvfLevelData> GetUnclaimedBlueRewardLevel(int phaseNo) const;
  bool hasUnclaimedGoldenRewards(int phaseNo) const;
  bool hasUnclaimedGoldenRewards() const;
  bool hasMoreThanOneUnclaimedGoldenRewards(int phaseNo) const;

  // Four phases of fifteen levels numbered in order, the truck's place on
  // each map within its levels: what a damaged or foreign copy is brought
  // back to. True when something had to change.
  bool Normalise();

 private:
  const RvfPhaseData* Phase(int phaseId) const;
};

// The player's one-time flags ("RvfNewUserData").
struct RvfUserData {
  TRV_JSON_FIELDS(RvfUserData, NoBurnDistributed, JukeBoxDistributed, CompletedRVFEventOnboarding,
                  CompletedRVFLevelFailedOnboarding, CompletedRVFImpatientCustomerOnboarding,
                  CompletedRVFIndecisiveCusomerOnboarding, CompletedKitchenOnboarding, phaseStartTracked,
                  eventEndTracked, phaseCompletedTracker)
  bool NoBurnDistributed = false;
  bool JukeBoxDistributed = false;
  bool CompletedRVFEventOnboarding = false;
  bool CompletedRVFLevelFailedOnboarding = false;
  bool CompletedRVFImpatientCustomerOnboarding = false;
  bool CompletedRVFIndecisiveCusomerOnboarding = false;
  int32_t CompletedKitchenOnboarding = 0;
  int32_t phaseStartTracked = -1;
  bool eventEndTracked = false;
  std::vector<bool> phaseCompletedTracker = std::vector<bool>(kEventTotalPhases, false);

  // One tracker per phase and a tracked phase of -1 to 3. True when changed.
  bool Normalise();
};

// The names of the festival events already started, oldest first ("RvfEventPlayed").
struct RvfEventPlayed {
  TRV_JSON_FIELDS(RvfEventPlayed, eventPlayed)
  std::vector<std::string> eventPlayed;
  bool isEventPlayedBefore(const std::string& name) const;
};

// The lives ("RuvaneFestivalLifeEnergyData"): startTime of the running
// recharge in milliseconds, 0 while none runs.
struct LifeEnergyData {
  enum class LifeEnergyPhase { Max = 0, Recharging = 1 };
  TRV_JSON_FIELDS(LifeEnergyData, startTime, endTime, lifeEnergy, currentPhase)
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t lifeEnergy = kEventMaxLifeEnergy;
  LifeEnergyPhase currentPhase = LifeEnergyPhase::Max;

  // Lives 0 to 5 and a known phase. True when changed.
  bool Normalise();
};

// --- The reward table ("RvfRewardData") ---

enum class RewardSource { blueReward = 0, goldenReward = 1 };

struct RewardData {
  TRV_JSON_FIELDS(RewardData, rewardType, rewardSource, value)
  contracts::RewardDataType rewardType = contracts::RewardDataType::Coins;
  RewardSource rewardSource = RewardSource::blueReward;
  int32_t value = 0;
};

struct RvfRewardData {
  TRV_JSON_FIELDS(RvfRewardData, blueReward, goldenReward)
  std::vector<RewardData> blueReward;
  std::vector<RewardData> goldenReward;
};

struct RvfLevelReward {
  TRV_JSON_FIELDS(RvfLevelReward, levelRewards)
  std::vector<RvfRewardData> levelRewards;
};

struct RvfSkuContent {
  TRV_JSON_FIELDS(RvfSkuContent, skuName, values)
  std::string skuName;
  std::vector<RewardData> values;
};

struct RvfSkuData {
  TRV_JSON_FIELDS(RvfSkuData, skuContents)
  std::vector<RvfSkuContent> skuContents;
  const RvfSkuContent* GetSKUContent(const std::string& sku) const;
};

struct RvfPhaseRewardData {
  TRV_JSON_FIELDS(RvfPhaseRewardData, phaseRewards, goldenFridgeRewards, onBoardingRewards, skuData)
  std::vector<RvfLevelReward> phaseRewards;
  std::vector<RewardData> goldenFridgeRewards;
  RvfRewardData onBoardingRewards;
  RvfSkuData skuData;

  // The level's rewards; none for a phase or level the table does not hold
  // (a short or damaged table closes that level's rewards, it never reads
  // past its lists).
  const RvfRewardData* GetRewardData(int phaseNo, int levelNo) const;
  // The free onboarding rewards, then the pass's when the pass is held.
  std::vector<RewardData> GetOnboardingRewardData(bool goldenKeyPurchased) const;
};

}  // namespace events::festival
