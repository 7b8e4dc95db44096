#pragma once
// The partner reward programme's final reward (TropheeRewardHandler): the
// programme's client hands the placement's finalRewardId when the player
// earned it; the notification reads "You earned: 100 Coins, 5 Gems" and the
// rewards are paid at once, tagged with the programme's source and the
// placement. Each placement's final reward is paid once for the player: it
// is listed as granted and saved before the payment, so a kill between the
// two never pays it again (the grant listed is the one at risk, never a
// second payment). Closing the notification is the view's; it hides once.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"

namespace Corvane::Tarvello::Trophee {

class TropheeRewardHandler {
 public:
  static constexpr const char* REWARD_TEMPLATE = "You earned: {0}";

  // True when the reward was shown and paid now; false for an empty or
  // unknown id, or a reward this player was paid before.
  bool OnSetTropheeReward(const std::string& finalRewardId, const std::string& placement);
  // True the first time after a reward was shown.
  bool OnClose();
  bool IsPopupActive() const { return shown_; }

  // "{value} {type}" per reward, joined by ", ".
  static std::string FormatRewards(const std::vector<contracts::RewardsData>& rewardData);
  static bool WasGranted(const std::string& finalRewardId, const std::string& placement);

  std::string rewardInfo;
  // The rewards of the notice shown last.
  std::vector<contracts::RewardsData> shownRewards;
  std::optional<std::string> rewardId;
  bool isRewardClaimed = false;

 private:
  bool shown_ = false;
};

}  // namespace Corvane::Tarvello::Trophee
