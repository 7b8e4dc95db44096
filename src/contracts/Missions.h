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

#include "contracts/Defaults.h"
#include "contracts/RewardsGrant.h"
#include "engine/core/Math.h"

namespace contracts {

// The mission slot a street's list leaves out: its missions tab has no row
// for it and its progress does not count it; -1 for none.
inline int RowlessMission(int street) {
  struct Rowless {
    int street;
    int slot;
  };
  constexpr Rowless kRowless[] = {{5, 7}, {19, 2}};
  for (const Rowless& r : kRowless)
    if (r.street == street) return r.slot;
  return -1;
}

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
  virtual std::optional<RewardsGrant> mission(int cityId, int missionId) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // Missions of a street; nothing when the list has no entry for it.
  virtual std::optional<int> missionCount(int street) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void LoadMission(int street) { TARVELLO_DEFAULT_ANSWER(); }
  virtual float missionCompletedProgress() {
    TARVELLO_DEFAULT_ANSWER();
    return 0.0f;
  }
  virtual void set_MissionSystemManagerIsMissionLoaded(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_NewMissionManagerIsMissionLoaded(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetMissions() { TARVELLO_DEFAULT_ANSWER(); }

  // Mission counting: set from level start until the result has counted it.
  virtual bool missionRelatedToLevelsInPerInGameSession() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_missionRelatedToLevelsInPerInGameSession(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  virtual void CheckMissions() { TARVELLO_DEFAULT_ANSWER(); }
  // mission: the mission's index (Mission11 is 10).
  virtual void CheckMissionForEmptyEggPan(int mission) { TARVELLO_DEFAULT_ANSWER(); }
  // The pizza street's mission of an upgrade worth at least
  // Global::upgradeCostForMission coins.
  virtual void CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int mission) { TARVELLO_DEFAULT_ANSWER(); }
  // The sandwich street's grill mission at level end.
  virtual void CheckMissionForEmptyGrill() { TARVELLO_DEFAULT_ANSWER(); }
  // The sandwich street's coin-pack mission: the seconds within which four
  // counter coins picked in a row clear it.
  virtual float TargetTimeForMissionCoinPack() {
    TARVELLO_DEFAULT_ANSWER();
    return 1.0f;
  }
  virtual void CheckMissionForSadCustomer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckMissionForSadCustomerForCity5() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckMissionForSadCustomerForCity7() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckMissionForSadCustomerForCity8() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckMissionForServeAllCustomerForCity8() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckMissionForCustomerForAlpine() { TARVELLO_DEFAULT_ANSWER(); }
  // The pasta street's coffee missions 12 and 13, judged on the coffee served
  // within three and five seconds; false when nobody judged the window (it
  // then closes unjudged).
  virtual bool ChecknoOfCoffeeServedIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfCoffeeServedIn5Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The timed checks of the other streets' kitchens, by the names they
  // schedule; each judges its window counter of Global as the coffee checks
  // do, and answers false without the missions.
  virtual bool CheckNoOfPizzaServedIn10Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfLemonIcedTeaServedIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfChickenWingsServedIn8Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfPizzaServedIn5Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfQuesadillaServedIn4Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfSmoothiesServedIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfQuesadillaServedIn10Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfChimichangaServedIn6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve2CakesIn5Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve2GlassesOfHotChocolateIn5seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4cakesin8seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4ClientsIn3SecondsInSandwich() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfGreenTeaServedIn8Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfTofuServedIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfPuddingServedIn2Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBBQRootBeersServe3In6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBBQCornDogsServe3In6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBBQMac_N_CheeseServe3In6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastCustomerServeIn1Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastServe2EggIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastServe2PancakeIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastServe2JuiceIn2Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastServe4SausageIn6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve3WafflesIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve3RedVelvetHotChocolateIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Make3WafflesIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve3BubbleTeasOfAnyFlavourIn5Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfStarSteakServedIn4Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfNeutronZingServedIn7Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfStarSteakServedIn10Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOfAstroBurritoServedIn6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CheckNoOframenGyozaServe3In6Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve3dishesWithGlucamolein5secondsinTaco() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ChecknoOfMangoLassiServedIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4SandwichIn3Seconds() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4CustomerIn8SecondsTapas() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Server4CroquetteWithBechamelSauceIn5Secs() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4CustomerIn8SecondsRamenStreet() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4ClientsIn7SecondsInAlpine() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve4CustomerIn7SecondsTaco() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Server2CustomerIn2SecsBrazil() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve2CustomerIn2SecsPopcorn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ServeAny4OrdersIn5SecondsInPopcorn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool Serve3SmoothiesIn15Sec() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // One-event completions.
  virtual void Serve3PotSIn5Seconds() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void Serve3CodIn5Seconds() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void Serve3PorkIn5Seconds() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ServeAllYourFlavoursOfIceCreamIn10Seconds(int no) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void BobaWithoutTakingFinger() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckFreeCoinsEarnedFromStore() { TARVELLO_DEFAULT_ANSWER(); }
  // The donut kitchen's own check of one mission at the end of its window.
  virtual void CheckForMission(int missionId, int cityId) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The missions screen --------------------------------------------------
  // Every mission of a street in slot order, with its progress and claim
  // state; empty without the missions or for a street without a list.
  virtual std::vector<MissionEntry> missionList(int street) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // Claims the reward of slot missionSetID of the current street: its coins
  // and experience fly from the two points and are credited on arrival.
  // Whether the claim was taken (false: refused, nothing changes but the
  // screens' refresh).
  virtual bool ClaimMissionReward(int missionSetID, engine::Vector3 coinStartPos, engine::Vector3 xpStartPos) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The missions screen's points: where claimed rewards land (the HUD's coin
  // and experience counters) and each row's fly-from points, the first of
  // which the missions lesson flies from.
  virtual void SetMissionRewardPoints(engine::Vector3 coinTarget, engine::Vector3 xpTarget,
                                      std::vector<std::pair<engine::Vector3, engine::Vector3>> rowStarts) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The flight of a claimed mission's coins (isXP false) or experience
  // arrived and was credited; the claim is saved once both have.
  virtual void MissionRewardArrived(int missionId, bool isXP) { TARVELLO_DEFAULT_ANSWER(); }
  // Set by a claim; the achievements screen clears it when the player
  // leaves for its achievements tab.
  virtual bool claimMissionRewardClicked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_claimMissionRewardClicked(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The cloud save's side: one mission's saved keys written, and the current
  // street's completed and claimed flags read again after the player kept
  // the device's data.
  virtual void SaveMissions(int cityID, int missionId) { TARVELLO_DEFAULT_ANSWER(); }
  // A cloud copy's flags for one mission (not stored: SaveMissions stores
  // it); a mission now complete or claimed has its progress at its target.
  virtual void SetMissionFromCloud(int cityID, int missionId, bool isUnlocked, bool isClaimed) {
    TARVELLO_DEFAULT_ANSWER();
  }
  virtual void SetDataForMissionsOnSelectingDeviceData() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
