#pragma once
// The street missions (MissionSystemManager, which checks them, and
// NewMissionManager, which holds each street's list).
//
// Without them no mission is loaded, checked or counted, nothing is granted
// and the progress is 0.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/RewardsGrant.h"
#include "engine/core/Math.h"

namespace contracts {

// One mission of a street as the missions screens show it.
struct MissionEntry {
  int missionId = 0;  // the slot: Mission1 is 0
  std::string title;
  std::string description;
  int currentProgress = 0;
  int targetProgress = 0;
  int coins = 0;
  int xp = 0;
  bool isUnlocked = false;  // complete, its reward may be claimed
  bool isClaimed = false;   // claimed (its reward may still be on its way)
};

class Missions {
 public:
  virtual ~Missions() = default;

  // Entry missionId of _newMissionLIst[cityId]; nothing outside the arrays.
  virtual std::optional<RewardsGrant> mission(int cityId, int missionId) { return std::nullopt; }
  // Missions of a street; nothing when the list has no entry for it.
  virtual std::optional<int> missionCount(int street) { return std::nullopt; }
  virtual void LoadMission(int street) {}
  virtual float missionCompletedProgress() { return 0.0f; }
  virtual void set_MissionSystemManagerIsMissionLoaded(bool value) {}
  virtual void set_NewMissionManagerIsMissionLoaded(bool value) {}
  virtual void ResetMissions() {}

  // Mission counting: set from level start until the result has counted it.
  virtual bool missionRelatedToLevelsInPerInGameSession() { return false; }
  virtual void set_missionRelatedToLevelsInPerInGameSession(bool value) {}

  virtual void CheckMissions() {}
  // mission: the mission's index (Mission11 is 10).
  virtual void CheckMissionForEmptyEggPan(int mission) {}
  // The pizza street's mission of an upgrade worth at least
  // Global::upgradeCostForMission coins.
  virtual void CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int mission) {}
  // The sandwich street's grill mission at level end.
  virtual void CheckMissionForEmptyGrill() {}
  // The sandwich street's coin-pack mission: the seconds within which four
  // counter coins picked in a row clear it.
  virtual float TargetTimeForMissionCoinPack() { return 1.0f; }
  virtual void CheckMissionForSadCustomer() {}
  virtual void CheckMissionForSadCustomerForCity5() {}
  virtual void CheckMissionForSadCustomerForCity7() {}
  virtual void CheckMissionForSadCustomerForCity8() {}
  virtual void CheckMissionForServeAllCustomerForCity8() {}
  virtual void CheckMissionForCustomerForAlpine() {}
  // The pasta street's coffee missions 12 and 13, judged on the coffee served
  // within three and five seconds; false when nobody judged the window (it
  // then closes unjudged).
  virtual bool ChecknoOfCoffeeServedIn3Seconds() { return false; }
  virtual bool ChecknoOfCoffeeServedIn5Seconds() { return false; }

  // The timed checks of the other streets' kitchens, by the names they
  // schedule; each judges its window counter of Global as the coffee checks
  // do, and answers false without the missions.
  virtual bool CheckNoOfPizzaServedIn10Seconds() { return false; }
  virtual bool ChecknoOfLemonIcedTeaServedIn7Seconds() { return false; }
  virtual bool ChecknoOfChickenWingsServedIn8Seconds() { return false; }
  virtual bool ChecknoOfPizzaServedIn5Seconds() { return false; }
  virtual bool ChecknoOfQuesadillaServedIn4Seconds() { return false; }
  virtual bool CheckNoOfSmoothiesServedIn7Seconds() { return false; }
  virtual bool ChecknoOfQuesadillaServedIn10Seconds() { return false; }
  virtual bool CheckNoOfChimichangaServedIn6Seconds() { return false; }
  virtual bool Serve2CakesIn5Seconds() { return false; }
  virtual bool Serve2GlassesOfHotChocolateIn5seconds() { return false; }
  virtual bool Serve4cakesin8seconds() { return false; }
  virtual bool Serve4ClientsIn3SecondsInSandwich() { return false; }
  virtual bool CheckNoOfGreenTeaServedIn8Seconds() { return false; }
  virtual bool CheckNoOfTofuServedIn7Seconds() { return false; }
  virtual bool CheckNoOfPuddingServedIn2Seconds() { return false; }
  virtual bool CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds() { return false; }
  virtual bool CheckNoOfBBQRootBeersServe3In6Seconds() { return false; }
  virtual bool CheckNoOfBBQCornDogsServe3In6Seconds() { return false; }
  virtual bool CheckNoOfBBQMac_N_CheeseServe3In6Seconds() { return false; }
  virtual bool CheckNoOfBreakfastCustomerServeIn1Seconds() { return false; }
  virtual bool CheckNoOfBreakfastServe2EggIn3Seconds() { return false; }
  virtual bool CheckNoOfBreakfastServe2PancakeIn7Seconds() { return false; }
  virtual bool CheckNoOfBreakfastServe2JuiceIn2Seconds() { return false; }
  virtual bool CheckNoOfBreakfastServe4SausageIn6Seconds() { return false; }
  virtual bool CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() { return false; }
  virtual bool Serve3WafflesIn3Seconds() { return false; }
  virtual bool Serve3RedVelvetHotChocolateIn3Seconds() { return false; }
  virtual bool Make3WafflesIn7Seconds() { return false; }
  virtual bool Serve3BubbleTeasOfAnyFlavourIn5Seconds() { return false; }
  virtual bool ChecknoOfStarSteakServedIn4Seconds() { return false; }
  virtual bool CheckNoOfNeutronZingServedIn7Seconds() { return false; }
  virtual bool ChecknoOfStarSteakServedIn10Seconds() { return false; }
  virtual bool CheckNoOfAstroBurritoServedIn6Seconds() { return false; }
  virtual bool CheckNoOframenGyozaServe3In6Seconds() { return false; }
  virtual bool Serve3dishesWithGlucamolein5secondsinTaco() { return false; }
  virtual bool ChecknoOfMangoLassiServedIn3Seconds() { return false; }
  virtual bool Serve4SandwichIn3Seconds() { return false; }
  virtual bool Serve4CustomerIn8SecondsTapas() { return false; }
  virtual bool Server4CroquetteWithBechamelSauceIn5Secs() { return false; }
  virtual bool Serve4CustomerIn8SecondsRamenStreet() { return false; }
  virtual bool Serve4ClientsIn7SecondsInAlpine() { return false; }
  virtual bool Serve4CustomerIn7SecondsTaco() { return false; }
  virtual bool Server2CustomerIn2SecsBrazil() { return false; }
  virtual bool Serve2CustomerIn2SecsPopcorn() { return false; }
  virtual bool ServeAny4OrdersIn5SecondsInPopcorn() { return false; }
  virtual bool Serve3SmoothiesIn15Sec() { return false; }

  // One-event completions.
  virtual void Serve3PotSIn5Seconds() {}
  virtual void Serve3CodIn5Seconds() {}
  virtual void Serve3PorkIn5Seconds() {}
  virtual void ServeAllYourFlavoursOfIceCreamIn10Seconds(int no) {}
  virtual void BobaWithoutTakingFinger() {}
  virtual void CheckFreeCoinsEarnedFromStore() {}
  // The donut kitchen's own check of one mission at the end of its window.
  virtual void CheckForMission(int missionId, int cityId) {}

  // --- The missions screen --------------------------------------------------
  // Every mission of a street in slot order, with its progress and claim
  // state; empty without the missions or for a street without a list.
  virtual std::vector<MissionEntry> missionList(int street) { return {}; }
  // Claims the reward of slot missionSetID of the current street: its coins
  // and experience fly from the two points and are credited on arrival.
  // Whether the claim was taken (false: refused, nothing changes but the
  // screens' refresh).
  virtual bool ClaimMissionReward(int missionSetID, engine::Vector3 coinStartPos, engine::Vector3 xpStartPos) {
    return false;
  }
  // The missions screen's points: where claimed rewards land (the HUD's coin
  // and experience counters) and each row's fly-from points, the first of
  // which the missions lesson flies from.
  virtual void SetMissionRewardPoints(engine::Vector3 coinTarget, engine::Vector3 xpTarget,
                                      std::vector<std::pair<engine::Vector3, engine::Vector3>> rowStarts) {}
  // The flight of a claimed mission's coins (isXP false) or experience
  // arrived and was credited; the claim is saved once both have.
  virtual void MissionRewardArrived(int missionId, bool isXP) {}
  // Set by a claim; the achievements screen clears it when the player
  // leaves for its achievements tab.
  virtual bool claimMissionRewardClicked() { return false; }
  virtual void set_claimMissionRewardClicked(bool value) {}
  // The cloud save's side: one mission's saved keys written, and the current
  // street's completed and claimed flags read again after the player kept
  // the device's data.
  virtual void SaveMissions(int cityID, int missionId) {}
  virtual void SetDataForMissionsOnSelectingDeviceData() {}
};

}  // namespace contracts
