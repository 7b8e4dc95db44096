#pragma once
// The golden fridge's reward screen: which of a card's effects plays when
// the rewards are collected (only coins and gems have one). The fridge
// itself is claimed by the festival (FestivalClaims::ClaimGoldenFridge).

#include "contracts/events/Festival.h"

namespace events::festival {

class FestivalRewardScreenModel {
 public:
  FestivalRewardScreenModel() = delete;

  static bool PlaysEffect(contracts::RewardDataType type) {
    return type == contracts::RewardDataType::Coins || type == contracts::RewardDataType::Gems;
  }
};

}  // namespace events::festival
