#pragma once
// The golden fridge's reward screen: the fridge is marked collected and
// saved before its rewards are handed out, so a game killed in between
// pays the fridge once; a fridge already collected pays nothing again,
// however often the screen is opened. And which of a card's effects plays
// when the rewards are collected: only coins and gems have one.

#include <functional>
#include <vector>

#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalRewardScreenModel {
 public:
  FestivalRewardScreenModel() = delete;

  using HandOut = std::function<void(const std::vector<RewardData>&)>;
  // True when the fridge was owed and `rewards` went to `handOut` (an empty
  // list still marks the fridge collected).
  static bool HandOutFridge(const std::vector<RewardData>& rewards, const HandOut& handOut);
  static bool PlaysEffect(contracts::RewardDataType type) {
    return type == contracts::RewardDataType::Coins || type == contracts::RewardDataType::Gems;
  }
};

}  // namespace events::festival
