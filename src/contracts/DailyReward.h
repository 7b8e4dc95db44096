#pragma once
// The city map's daily login reward (DailyRewardSystem).
//
// Without it no reward was just received, there is no popup, and there is
// no saved first launch date.

#include <optional>
#include <string>

#include "contracts/Defaults.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"

namespace contracts {

class DailyReward {
 public:
  virtual ~DailyReward() = default;

  virtual bool rewardRecieved() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void UpdateDailyRewardRecieved() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowDailyRewardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DisablePopup() { TARVELLO_DEFAULT_ANSWER(); }
  // Null when the system has none.
  virtual engine::GameObject* dailyRewardPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The saved first launch date; nothing without the daily reward (the
  // launch steps that count from it are skipped).
  virtual std::optional<engine::DateTime> firstLaunchDate() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_firstLaunchDate(engine::DateTime date) { TARVELLO_DEFAULT_ANSWER(); }
  // The saved text of "LastTimeUserArrived" (the last check that counted a
  // new day); nothing when none is saved or without the daily reward.
  virtual std::optional<std::string> LastTimeUserArrived() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // DailyRewardsDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // DailyRewardSystem.StartCustom: today's reward check.
  virtual void StartCustom() { TARVELLO_DEFAULT_ANSWER(); }
  // The player's day of the reward cycle (userCurrentDayInGame).
  virtual int userCurrentDayInGame() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void ShowOfferPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // ClaimAmount: today's reward, as the popup's claim button takes it.
  virtual void ClaimAmount() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
