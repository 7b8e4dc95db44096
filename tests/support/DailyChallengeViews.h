#pragma once
// A recorder that stands for the partner daily challenge's views while a
// separate manager recorder answers the manager's own questions: the views
// pass those questions on, as the game's views ask their manager.

#include <string>

#include "contracts/DailyChallenge.h"

namespace testing_support {

struct DailyChallengeViews : contracts::DailyChallenge {
  contracts::DailyChallenge* manager = nullptr;
  bool IsUnlockConditionMet() override { return manager && manager->IsUnlockConditionMet(); }
  bool IsBonusKcashWithdrawn() override { return manager && manager->IsBonusKcashWithdrawn(); }
  bool isRetryExhausted() override { return manager && manager->isRetryExhausted(); }
  void set_isRetryExhausted(bool value) override {
    if (manager) manager->set_isRetryExhausted(value);
  }
  void SaveData(bool synToCloud) override {
    if (manager) manager->SaveData(synToCloud);
  }
  std::string levelWinStatus() override { return manager ? manager->levelWinStatus() : std::string(); }
};

}  // namespace testing_support
