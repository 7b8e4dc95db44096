#pragma once
// The reward model every offer, pack and event prize grants through: a reward
// id names one reward or a group of them in the reward tables (RewardDependency
// with RewardDataHandler and RewardsGroupDataHandler); GetRewardData reads an
// id's rewards and GiveRewards pays them into the wallet and the booster
// counters. The session service registers and loads the tables while it
// wakes (with the player-level rewards of XpRewardDataHandler). Without the
// tables nothing is registered or loaded, an id has no rewards and nothing is
// paid.

#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "engine/core/Math.h"

namespace contracts {

// The kinds of reward (RewardDataType); the numbers are the tables'.
enum class RewardDataType {
  Coins = 0,
  Gems = 1,
  NoBurn = 2,
  JukeBox = 3,
  KCash = 4,
  CoinMultiplier = 5,
  XPMultiplier = 6,
  NoAds = 7,
};

// One reward of a reward id (RewardsData).
struct RewardsData {
  RewardDataType rewardType = RewardDataType::Coins;
  int rewardValue = 0;
  std::string rewardID;
  // What the analytics report of the reward (its source and its item name).
  std::string analyticsSource;
  std::string analyticsItem;
};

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

  // --- The model ---
  // RewardsUtility.GetRewardData: none for an empty id; one reward when the id
  // names a single reward; else the rewards of the reward group of that id;
  // else none.
  virtual std::vector<RewardsData> GetRewardData(const std::string& /*rewardId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // RewardsExtention.GiveRewards: pays each reward in list order (coins and
  // gems times the multiplier, boosters to their counters); coins fly from
  // flyFrom unless it is the zero point; the HUD's currency display follows
  // each payment, or is held from before the first when dontUpdateHud (a
  // false one lets go of a hold), and, when trackAnalytics, the rewards are
  // reported.
  virtual void GiveRewards(const std::vector<RewardsData>& /*rewards*/, bool /*dontUpdateHud*/,
                           engine::Vector3 /*flyFrom*/, bool /*trackAnalytics*/, int /*multiplierValue*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
};

}  // namespace contracts
