#pragma once
// The reward model every offer, pack and event prize grants through: a reward
// id names one reward or a group of them in the reward tables (RewardDependency
// with RewardDataHandler and RewardsGroupDataHandler); GetRewardData reads an
// id's rewards and GiveRewards pays them into the wallet and the booster
// counters. The session service registers and loads the tables while it
// wakes (with the player-level rewards of XpRewardDataHandler). Without the
// tables nothing is registered or loaded, an id has no rewards and nothing is
// paid.

#include <optional>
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

// The picture a reward screen shows for a reward or a group (RewardIconData):
// the kind picks a sprite list of the screen's sprite data, the index the
// sprite in it. The numbers are the tables'.
enum class RewardIconType {
  Coins = 0,
  Gems = 1,
  NoBurn = 2,
  JukeBox = 3,
  CoinsNGems = 4,
  KCash = 5,
};

struct RewardIconData {
  RewardIconType rewardIcon = RewardIconType::Coins;
  int rewardIconIndex = 0;
  bool operator==(const RewardIconData&) const = default;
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
  // names a single reward; else the rewards of the reward group of that id,
  // each member resolved the same way (a member may be a further group) and
  // appended in member order; else none.
  virtual std::vector<RewardsData> GetRewardData(const std::string& /*rewardId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // CommonRewardData.GetRewardIconData, else the group's rewardIconData: the
  // icon of a single reward or of a group; none when the id names neither.
  virtual std::optional<RewardIconData> GetRewardIconData(const std::string& /*rewardId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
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
