#pragma once
// The level map's live side: what its later features add to the map (the
// interstitials and onboarding prompts, the daily-challenge and party-bus
// hooks, the popup checks, the countdowns and their rows of the back key).
// Without it nothing happens, checks answer false and no row takes the back
// key.

namespace contracts {

// Where in the back key's order the later features are asked (the first one
// that takes the key ends the handling).
enum class LevelMapBackStage {
  // Before the curtain check: rolling offers, profile, partner wallet and
  // daily challenge, Discord, experience info, generic popups, level replay,
  // reward tower.
  BeforeCurtainCheck = 0,
  // After it: streak, race and delivery events, account login, rate-us,
  // merge event, upgrade delivery, leagues, the early unlock, the capped-TV
  // popup, the carnival-over popup, friend referral, the location discount,
  // piggy bank, mini store, no-ads, star collecting, the carnival and
  // seasonal rewards, starter pack, holiday offers.
  Popups = 1,
  // With nothing else open: the unclaimed-quest popup and the quests panel.
  Quests = 2,
};

class LevelMapLive {
 public:
  virtual ~LevelMapLive() = default;

  // Interstitials and onboarding prompts.
  virtual bool CanShowInterstitial() { return false; }
  virtual void TryShowInterstitalAds() {}
  virtual void CheckForOnBoarding() {}
  // The first-level prompts and the quest introduction decided on entering.
  virtual void OnEnterOnBoardingDecisions() {}
  virtual void ShowQuestUIOnRefresh() {}

  // Daily challenge and party bus.
  virtual void CheckForDailyChallengeRunning() {}
  virtual void CheckForConverterTimerEnd() {}
  virtual void SetDailyChallengeUI(bool /*isEligible*/) {}

  // Popup checks on entering.
  virtual void ChekForLevelReplayabilityPopups() {}
  virtual void CheckForStreakEventPopup() {}
  virtual void CheckForRollingOfferEventRunning() {}
  virtual void HandleRateUsPopUpByLevelFrequency() {}

  // Countdowns: the location discount of a street, and the carnival
  // countdown of the current street when a street's challenge timer is
  // stored and the countdown is not running yet.
  virtual void ShowLocationDiscountPopUp(int /*street*/) {}
  virtual void StartChallengeCountdowns() {}

  // The quests button during the achievement tutorial step (opens the
  // achievements tab and points at the first claim button).
  virtual void OnAchievementTutorialButton() {}

  // Their rows of the back key; true when one took the key.
  virtual bool OnBack(LevelMapBackStage /*stage*/) { return false; }
};

}  // namespace contracts
