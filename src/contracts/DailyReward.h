#pragma once
// The city map's daily login reward (DailyRewardSystem).
//
// Without it no reward was just received, there is no popup, and there is
// no saved first launch date.

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"

namespace contracts {

class DailyReward {
 public:
  virtual ~DailyReward() = default;

  virtual bool rewardRecieved() { return false; }
  virtual void UpdateDailyRewardRecieved() {}
  virtual void ShowDailyRewardPopup() {}
  virtual void DisablePopup() {}
  // Null when the system has none.
  virtual engine::GameObject* dailyRewardPopUp() { return nullptr; }
  // The saved first launch date; nothing without the daily reward (the
  // launch steps that count from it are skipped).
  virtual std::optional<engine::DateTime> firstLaunchDate() { return std::nullopt; }
  virtual void set_firstLaunchDate(engine::DateTime date) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // DailyRewardsDependency.Initialize.
  virtual void InitializeDependencies() {}

  // --- Asked by the city map on each entry and by its back key ---
  // DailyRewardSystem.StartCustom: today's reward check.
  virtual void StartCustom() {}
  // The player's day of the reward cycle (userCurrentDayInGame).
  virtual int userCurrentDayInGame() { return 0; }
  virtual void ShowOfferPopup() {}
  // ClaimAmount: today's reward, as the popup's claim button takes it.
  virtual void ClaimAmount() {}
};

}  // namespace contracts
