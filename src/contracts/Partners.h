#pragma once
// The partner reward platforms: the partner API manager's server calls
// (APIManager.Instance) that credit a partner challenge, the partner wallet's
// main handler (IMainHandler), and the HUD icons of the partner wallet and the
// web shop as the tutorial lifts them. Without them no partner call is made,
// nothing is recorded and no icon is on the screen.

#include <functional>
#include <optional>
#include <string>

#include "contracts/Defaults.h"

namespace contracts {

// The HUD icons that lift themselves above the dark tutorial screen for their
// steps.
enum class OnBoardingHudIcon { ridoveHud = 0, xsollaHud = 1, xsollaPack = 2 };

// How the partner wallet answered a reward claim for an event id.
struct PartnerRewardAnswer {
  enum class Outcome {
    // The wallet's live-ops data is inactive, or its unlock level not passed:
    // nothing was asked of the partner's back end.
    Unavailable,
    // No reward token is mapped to the event id: nothing was asked.
    NoToken,
    // The partner's back end granted the reward (rewardAmount of D-Ized).
    Granted,
    // The partner's back end refused or failed; message is its text.
    Failed,
  };
  Outcome outcome = Outcome::Unavailable;
  int rewardAmount = 0;
  std::string message;
};

class Partners {
 public:
  virtual ~Partners() = default;

  // Reports the partner challenge of the level just won.
  virtual void PerformChallenge() { TARVELLO_DEFAULT_ANSWER(); }

  // Claims the partner reward of eventId ("DailyReward#3") through the
  // partner's back end (its CreateRewardEvent for the event's token); answer
  // is called once, at once or when the back end replies. Only a Granted
  // answer means the partner credited anything. Without the partner wallet
  // nothing is claimed: Unavailable at once.
  virtual void ClaimRewardEvent(const std::string& /*eventId*/, std::function<void(PartnerRewardAnswer)> answer) {
    TARVELLO_DEFAULT_ANSWER();
    if (answer) answer(PartnerRewardAnswer{});
  }

  // IMainHandler.IsKillSwitchEnabled: the partner side is switched off, so
  // its currency is neither shown nor claimed anywhere in the game. Without
  // the partner wallet it is off: true.
  virtual bool IsKillSwitchEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // RidoveDependencies.Initialize: registers the partner wallet's services.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // RidoveDependencies.LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The partner wallet's main handler ----------------------------------------------
  virtual void set_isIntroDone(bool done) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveData(bool now) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The HUD icons under the tutorial (AddCanvasObjToHudIcon, RemoveCanvasObjToHudIcon) ---
  // False when the icon is not on the screen.
  virtual bool AddCanvasObjToHudIcon(OnBoardingHudIcon icon) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void RemoveCanvasObjToHudIcon(OnBoardingHudIcon icon) { TARVELLO_DEFAULT_ANSWER(); }

  // RidoveUIManager.OnBack: the partner wallet took the back key.
  virtual bool WalletOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The cloud copy's records of the partner modules ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // the partner wallet's ProgressionManager.ProgressionData.
  virtual std::optional<std::string> RidoVEProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RidoVEProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The campaign progression's record is the campaigns' own (contracts/Campaigns.h).
};

}  // namespace contracts
