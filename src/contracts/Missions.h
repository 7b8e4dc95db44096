#pragma once
// The street missions (MissionSystemManager, which checks them, and
// NewMissionManager, which holds each street's list).
//
// Without them no mission is loaded, checked or counted, nothing is granted
// and the progress is 0.

#include <optional>

#include "contracts/RewardsGrant.h"

namespace contracts {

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
};

}  // namespace contracts
