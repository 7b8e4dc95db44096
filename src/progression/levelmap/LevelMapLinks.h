#pragma once
// What the level map asks of features that are built after it, or that live
// in other folders. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<LevelMapFeaturesLink>(...)) while it
// exists; the map looks the link up at the moment of the call and skips the
// call while it is absent, answering as noted on the link.
//
// Links declared elsewhere that the map also uses:
//   contracts::SeasonalEvent (the seasonal condition), MenuInGameLink::bgOverlay,
//     MenuSessionLink::IsOfferAvailable, contracts::RaceEvent::mainScreen
//     (app/menusystem/MenuSystemLinks.h)
//   CityMapFeaturesLink (the early unlock of the Brazil street: ConditionCheck,
//     EarlyUnlockPromotionTime, CheckEarlyUnlockCondition, Start/StopEarlyUnlockTimer),
//     CityMapUpgradeLink::exteriorUpgrades
//     (progression/citymap/CityMapLinks.h)
//   contracts::Analytics (load_time_measurement), contracts::Achievements
//     (state/experience/PlayerExperienceLinks.h)

#include <optional>

#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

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

// --- The level map's own later features ----------------------------------------------------

// The parts of the level map that its later features add: the interstitials
// and onboarding prompts, the carnival and seasonal tracks, the item-unlock
// badges, the daily-challenge and party-bus hooks, friends, league marker
// and golden key, the popup checks, the countdowns, and their rows of the
// back key. Missing link: nothing happens, checks answer false.
class LevelMapFeaturesLink {
 public:
  virtual ~LevelMapFeaturesLink() = default;

  // Interstitials and onboarding prompts.
  virtual bool CanShowInterstitial() = 0;
  virtual void TryShowInterstitalAds() = 0;
  virtual void CheckForOnBoarding() = 0;
  // The first-level prompts and the quest introduction decided on entering.
  virtual void OnEnterOnBoardingDecisions() = 0;
  virtual void ShowQuestUIOnRefresh() = 0;

  // The event tracks: each shows its track on entering (lights, colours,
  // stars and pointers, the screen, the drawing, the completion particles).
  virtual void CheckChallengeCompleted() = 0;
  virtual void ShowChallengeTrack() = 0;
  virtual void ShowSeasonalTrack() = 0;

  // Item-unlock badges of the street.
  virtual void SetItemUnlockUI(int street) = 0;

  // Daily challenge and party bus.
  virtual void CheckForDailyChallengeRunning() = 0;
  virtual void CheckForConverterTimerEnd() = 0;
  virtual void SetDailyChallengeUI(bool isEligible) = 0;

  // Friends, league marker and golden key.
  virtual void SetFriendUI() = 0;
  virtual void SetLeaderboardIcon() = 0;
  virtual void DisableLbIcon() = 0;
  virtual void OnGoldenKeyPurchased() = 0;

  // Popup checks on entering.
  virtual void ChekForLevelReplayabilityPopups() = 0;
  virtual void CheckForStreakEventPopup() = 0;
  virtual void CheckForRollingOfferEventRunning() = 0;
  virtual void HandleRateUsPopUpByLevelFrequency() = 0;

  // Countdowns: the location discount of a street, and the carnival
  // countdown of the current street when a street's challenge timer is
  // stored and the countdown is not running yet.
  virtual void ShowLocationDiscountPopUp(int street) = 0;
  virtual void StartChallengeCountdowns() = 0;

  // The quests button during the achievement tutorial step (opens the
  // achievements tab and points at the first claim button).
  virtual void OnAchievementTutorialButton() = 0;

  // Their rows of the back key; true when one took the key.
  virtual bool OnBack(LevelMapBackStage stage) = 0;
};

// --- Services of other subsystems ----------------------------------------------------------------
