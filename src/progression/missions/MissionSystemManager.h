#pragma once
// The front through which the game reaches the missions (contracts::Missions):
// the checks of the current street, the timed checks the kitchens schedule
// by name, the end-of-level and one-event checks, the claim and the missions
// screen's list. It owns the mission state (NewMissionManager) and reads the
// catalogue from the game data the first time anything asks.
//
// InstallForRun makes one the missions service of the engine for the run.
//
// Claims pay on arrival: the claim marks the mission claimed in memory (a
// second claim is refused) and sends the coins and experience flying; the
// claim is saved only once both have been credited, so a run cut short
// between the two leaves the mission claimable rather than the coins lost.
//
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Math.h"
#include "progression/missions/NewMissionManager.h"

namespace engine {
class Engine;
}

class MissionSystemManager : public contracts::Missions {
 public:
  // One seconds value of the sandwich kitchen's coin mission and grill
  // watcher, as the kitchen reads them (1 s, 5 s).
  float targetTimeForMissionCoinPack = 1.0f;
  float targetTimeForMissionEmptyGrill = 5.0f;

  // The scene points the rewards fly to, and each row's own fly-from points
  // for the missions tutorial (its second step flies from the first row).
  engine::Vector3 coinTargetPos{};
  engine::Vector3 xpTragetPos{};
  struct StartMissionPosition_1 {
    engine::Vector3 coin{};
    engine::Vector3 xp{};
  };
  std::vector<StartMissionPosition_1> startMissionPosition;

  NewMissionManager& core();
  void ParseMissionData(const std::string& jsonString);

  // --- contracts::Missions ---------------------------------------------------------
  std::optional<contracts::RewardsGrant> mission(int cityId, int missionId) override;
  std::optional<int> missionCount(int street) override;
  void LoadMission(int street) override;
  float missionCompletedProgress() override;
  void set_MissionSystemManagerIsMissionLoaded(bool value) override;
  void set_NewMissionManagerIsMissionLoaded(bool value) override;
  void ResetMissions() override;
  bool missionRelatedToLevelsInPerInGameSession() override { return missionRelatedToLevelsInPerInGameSession_; }
  void set_missionRelatedToLevelsInPerInGameSession(bool value) override {
    missionRelatedToLevelsInPerInGameSession_ = value;
  }

  void CheckMissions() override;
  void CheckMissionForEmptyEggPan(int mission) override;
  void CheckMissionForEmptyGrill() override;
  float TargetTimeForMissionCoinPack() override { return targetTimeForMissionCoinPack; }
  void CheckMissionForSadCustomer() override;
  void CheckMissionForSadCustomerForCity5() override;
  void CheckMissionForSadCustomerForCity7() override;
  void CheckMissionForSadCustomerForCity8() override;
  void CheckMissionForServeAllCustomerForCity8() override;
  void CheckMissionForCustomerForAlpine() override;

  bool ChecknoOfCoffeeServedIn3Seconds() override;
  bool ChecknoOfCoffeeServedIn5Seconds() override;
  bool CheckNoOfPizzaServedIn10Seconds() override;
  bool ChecknoOfLemonIcedTeaServedIn7Seconds() override;
  bool ChecknoOfChickenWingsServedIn8Seconds() override;
  bool ChecknoOfPizzaServedIn5Seconds() override;
  bool ChecknoOfQuesadillaServedIn4Seconds() override;
  bool CheckNoOfSmoothiesServedIn7Seconds() override;
  bool ChecknoOfQuesadillaServedIn10Seconds() override;
  bool CheckNoOfChimichangaServedIn6Seconds() override;
  bool Serve2CakesIn5Seconds() override;
  bool Serve2GlassesOfHotChocolateIn5seconds() override;
  bool Serve4cakesin8seconds() override;
  bool Serve4ClientsIn3SecondsInSandwich() override;
  bool CheckNoOfGreenTeaServedIn8Seconds() override;
  bool CheckNoOfTofuServedIn7Seconds() override;
  bool CheckNoOfPuddingServedIn2Seconds() override;
  bool CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds() override;
  bool CheckNoOfBBQRootBeersServe3In6Seconds() override;
  bool CheckNoOfBBQCornDogsServe3In6Seconds() override;
  bool CheckNoOfBBQMac_N_CheeseServe3In6Seconds() override;
  bool CheckNoOfBreakfastCustomerServeIn1Seconds() override;
  bool CheckNoOfBreakfastServe2EggIn3Seconds() override;
  bool CheckNoOfBreakfastServe2PancakeIn7Seconds() override;
  bool CheckNoOfBreakfastServe2JuiceIn2Seconds() override;
  bool CheckNoOfBreakfastServe4SausageIn6Seconds() override;
  bool CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() override;
  bool Serve3WafflesIn3Seconds() override;
  bool Serve3RedVelvetHotChocolateIn3Seconds() override;
  bool Make3WafflesIn7Seconds() override;
  bool Serve3BubbleTeasOfAnyFlavourIn5Seconds() override;
  bool ChecknoOfStarSteakServedIn4Seconds() override;
  bool CheckNoOfNeutronZingServedIn7Seconds() override;
  bool ChecknoOfStarSteakServedIn10Seconds() override;
  bool CheckNoOfAstroBurritoServedIn6Seconds() override;
  bool CheckNoOframenGyozaServe3In6Seconds() override;
  bool Serve3dishesWithGlucamolein5secondsinTaco() override;
  bool ChecknoOfMangoLassiServedIn3Seconds() override;
  bool Serve4SandwichIn3Seconds() override;
  bool Serve4CustomerIn8SecondsTapas() override;
  bool Server4CroquetteWithBechamelSauceIn5Secs() override;
  bool Serve4CustomerIn8SecondsRamenStreet() override;
  bool Serve4ClientsIn7SecondsInAlpine() override;
  bool Serve4CustomerIn7SecondsTaco() override;
  bool Server2CustomerIn2SecsBrazil() override;
  bool Serve2CustomerIn2SecsPopcorn() override;
  bool ServeAny4OrdersIn5SecondsInPopcorn() override;
  bool Serve3SmoothiesIn15Sec() override;

  void Serve3PotSIn5Seconds() override;
  void Serve3CodIn5Seconds() override;
  void Serve3PorkIn5Seconds() override;
  void ServeAllYourFlavoursOfIceCreamIn10Seconds(int no) override;
  void BobaWithoutTakingFinger() override;
  void CheckFreeCoinsEarnedFromStore() override;
  void CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int missionID) override;
  void CheckForMission(int missionId, int cityId) override;

  std::vector<contracts::MissionEntry> missionList(int street) override;
  bool ClaimMissionReward(int missionSetID, engine::Vector3 coinStartPos, engine::Vector3 xpStartPos) override;
  void SetMissionRewardPoints(engine::Vector3 coinTarget, engine::Vector3 xpTarget,
                              std::vector<std::pair<engine::Vector3, engine::Vector3>> rowStarts) override;
  void MissionRewardArrived(int missionId, bool isXP) override;
  bool claimMissionRewardClicked() override { return claimMissionRewardClicked_; }
  void set_claimMissionRewardClicked(bool value) override { claimMissionRewardClicked_ = value; }
  void SaveMissions(int cityID, int missionId) override;
  void SetMissionFromCloud(int cityID, int missionId, bool isUnlocked, bool isClaimed) override;
  void SetDataForMissionsOnSelectingDeviceData() override;

  // The generic timed check: completes the mission when the window's counter
  // reached its target, else clears the counter; nothing at all while the
  // demo level is played. False when the street has no such mission.
  bool CheckNumberofItemsServedInTime(int street, int mission, int& counter);

  // Installs a manager as the engine's missions service for the run.
  static std::shared_ptr<MissionSystemManager> InstallForRun(engine::Engine& engine);

 private:
  NewMissionManager core_;
  bool missionRelatedToLevelsInPerInGameSession_ = false;
  bool claimMissionRewardClicked_ = false;
  // Claims whose coins (first) and experience (second) are still flying, by
  // street and slot.
  std::map<std::pair<int, int>, std::pair<bool, bool>> flying_;

  void EnsureParsed();
  // A timed variant: the counter read and cleared through the two calls,
  // compared with `fixedBound` instead of the target when it is given.
  template <class Read, class Clear>
  bool TimedVariant(int street, int mission, Read read, Clear clear, std::optional<int> fixedBound = std::nullopt);
  void EndOfLevel(int street, int mission, const int (&table)[15], bool failed);
  void ServeCodsandPotsIn5Seconds(int street, int mission, int CurrentProgress);
  void Complete(MissionUI& m, int mission);
  void Settle(int street, int slot);
};
