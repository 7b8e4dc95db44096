/*
 * Pays a programme's final reward once per placement and keeps the text and reward list that its
 * notice shows. OnSetTropheeReward looks the reward up, checks the saved list of grants, records
 * the new grant and then pays it; OnClose ends the notice. WasGranted reads the same list, so
 * badge and payment agree.
 */
#include "services/campaigns/TropheeReward.h"

#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Format.h"
#include "services/campaigns/CampaignHandlers.h"
#include "services/campaigns/CampaignRecords.h"

namespace Corvane::Tarvello::Trophee {
namespace {

// Reward "r1" at "LevelSelection" gives "LevelSelection|r1", so the same reward can be paid once
// at each placement.
std::string GrantKey(const std::string& finalRewardId, const std::string& placement) {
  return placement + "|" + finalRewardId;
}

std::vector<std::string> Granted() {
  const std::string text = campaigns::kTropheeRewardsGranted.GetString();
  if (text.empty()) return {};
  std::optional<std::vector<std::string>> read = engine::FromJson<std::vector<std::string>>(text);
  if (!read) {
    // Unreadable: nothing more is paid until the list reads again, so a
    // damaged list never pays a reward twice.
    engine::Log::Error("[Trophee] The list of paid programme rewards does not read; no programme reward is paid");
    // The "*" entry makes WasGranted true for any key. OnSetTropheeReward then stops before its
    // save, so the marker never overwrites the damaged text.
    return {"*"};
  }
  return *read;
}

}  // namespace

std::string TropheeRewardHandler::FormatRewards(const std::vector<contracts::RewardsData>& rewardData) {
  std::string text;
  for (const contracts::RewardsData& reward : rewardData) {
    if (!text.empty()) text += ", ";
    text += std::to_string(reward.rewardValue) + " " + contracts::RewardDataTypeName(reward.rewardType);
  }
  return text;
}

bool TropheeRewardHandler::WasGranted(const std::string& finalRewardId, const std::string& placement) {
  const std::vector<std::string> granted = Granted();
  const std::string key = GrantKey(finalRewardId, placement);
  for (const std::string& entry : granted)
    if (entry == key || entry == "*") return true;
  return false;
}

bool TropheeRewardHandler::OnSetTropheeReward(const std::string& finalRewardId, const std::string& placement) {
  if (finalRewardId.empty()) return false;
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  // The catalogue hands out copies, so the tags below stay with this grant.
  std::vector<contracts::RewardsData> list = rewards.GetRewardData(finalRewardId);
  if (list.empty()) {
    engine::Log::Warning("[Trophee] The reward tables hold no reward \"" + finalRewardId + "\"; nothing is granted");
    return false;
  }
  if (WasGranted(finalRewardId, placement)) {
    engine::Log::Info("[Trophee] The reward \"" + finalRewardId + "\" of " + placement + " was paid before");
    return false;
  }
  rewardId = finalRewardId;
  shown_ = true;
  isRewardClaimed = false;
  rewardInfo = engine::Format(REWARD_TEMPLATE, FormatRewards(list));
  // Copied before the tags are added, so the notice's list carries no tracking values from this
  // grant.
  shownRewards = list;
  for (contracts::RewardsData& reward : list) {
    reward.trackingValue = std::string(TROPHEE);
    reward.trackingValueAttri2 = placement;
  }
  // Recorded before the payment, so a run that ends in between can lose the reward but not pay it
  // twice.
  std::vector<std::string> granted = Granted();
  granted.push_back(GrantKey(finalRewardId, placement));
  campaigns::kTropheeRewardsGranted.SetString(engine::ToJson(granted));
  rewards.GiveRewards(list, /*dontUpdateHud=*/true, engine::Vector3{}, /*trackAnalytics=*/true, 1);
  return true;
}

bool TropheeRewardHandler::OnClose() {
  // A second close does nothing and returns false, until the next grant clears the flag.
  if (isRewardClaimed) return false;
  isRewardClaimed = true;
  contracts::Get<contracts::Sound>().PlayButtonTap();
  shown_ = false;
  rewardId.reset();
  return true;
}

}  // namespace Corvane::Tarvello::Trophee
