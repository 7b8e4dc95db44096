#pragma once
// The reward tables (RewardDependency with RewardDataHandler and
// RewardsGroupDataHandler, and the player-level rewards of
// XpRewardDataHandler), as the session service registers and loads them
// while it wakes. Without them nothing is registered or loaded.

#include "contracts/Defaults.h"

namespace contracts {

class Rewards {
 public:
  virtual ~Rewards() = default;

  // --- While the session service wakes (in the session's fixed order) ---
  // RewardDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // RewardDataHandler.LoadData: the reward table.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
  // RewardsGroupDataHandler.LoadData: the reward-group table.
  virtual void LoadGroupData() { TARVELLO_DEFAULT_ANSWER(); }
  // XpRewardDataHandler.LoadData: the coin and gem rewards of the player levels.
  virtual void LoadXpRewardData() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
