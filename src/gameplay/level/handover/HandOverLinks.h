#pragma once
// What the result hand-over asks of the features built later (the result
// screen, the street kitchens, missions, the partner daily challenge, the
// festival's popups, analytics and the rate-us counters). The boosters use
// some of them too.
//
// Service links are installed as engine services
// (engine::Engine::Current().SetService<...>(...)) by their owner while it
// exists, looked up at the moment of the call and skipped when absent, as the
// game skips a manager that is not in the scene. The daily challenge's manager
// is resolved from the game's service registry (::DependencyResolver) under
// DailyChallengeManagerLevelLink, as the game resolves DailyChallengeManager.
// What a missing one counts as is noted on each.
//
// The hand-over also uses links other layers declared for the same features:
// AnalyticsManagerLink, GPAchievementManagerLink (state/experience:
// SendAnalyticsEvent, CheckGPAchievement), CustomAchievementsLink
// (state/experience/ProgressionLinks.h: CheckAchievements),
// contracts::LevelReplay (star levels), LevelFestivalLink (gameplay/level/data:
// hearts), MenuOnBoardingLink (app/menusystem: the tutorial's mark)
// and GameManagerCustomersLink's owner, the customer handler, directly.

#include <optional>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// --- Numbers the hand-over and the boosters send --------------------------------------

// AnalyticsManager.AnalyticsEventName.
struct LevelAnalyticsEvent {
  static constexpr int currency_sunk = 0;
  static constexpr int currency_sourced = 1;
  static constexpr int swrve_Level_Won = 166;
  static constexpr int swrve_Level_Failed = 167;
  static constexpr int n_item_purchase = 259;
};
// CustomAchievementsIDs.
struct LevelCustomAchievement {
  static constexpr int complete20LevelsInADay = 24;
  static constexpr int earn200MoreCoinsThanTheTargetScore = 26;
  static constexpr int Complete200Levels = 51;
};
// GPAchievementID.
struct LevelGPAchievement {
  static constexpr int completeWithoutMakingAnyOfMainDish = 34;
};

// --- The level's screens ----------------------------------------------------------------

// The result screen's widgets (LevelResultState, on the screen host), written
// before the screen is entered. Each may be null and is then skipped.
class LevelResultHandOverScreenLink {
 public:
  virtual ~LevelResultHandOverScreenLink() = default;
  virtual engine::ui::Text* totalBalanceLabel() = 0;
  virtual engine::ui::Text* bonusAmountLabel() = 0;
  virtual engine::GameObject* bonusLockImage() = 0;
  virtual engine::ui::Text* bonusStatusLabel() = 0;
  virtual engine::ui::Text* bonusInfoPopupLabel() = 0;
  // The won level's particle effect; shown with its parent and played.
  virtual engine::ParticleSystem* levelSuccessParticle() = 0;
};

// The in-game screen's level buttons (InGameState.instance), made
// non-interactive once the result sequence has started. Missing or null:
// skipped.
class LevelResultHandOverInGameLink {
 public:
  virtual ~LevelResultHandOverInGameLink() = default;
  virtual engine::ui::Selectable* pauseButton() = 0;
  // Its first child carries the button that is switched off.
  virtual engine::GameObject* missionButton() = 0;
};

// The current street's kitchen (KitchenManager, PizzaKitchenManager and the
// other street kitchens' instance), installed by the kitchen while it exists.
// Missing: nothing to switch off or reset.
class LevelStreetKitchenLink {
 public:
  virtual ~LevelStreetKitchenLink() = default;
  // Hides the kitchen's plate, storage and drink particles (pasta and pizza
  // kitchens).
  virtual void DisableAllParticles() = 0;
  // Resets the kitchen for a retry or exit.
  virtual void ResetProgress() = 0;
};

// --- The customer character ----------------------------------------------------------------

// The customer character (MoveCustomer) beside its MoveCustomerLink: the
// hand-over finds it on the character with a cast. Missing: the dessert
// callout stays (the character's own departure removes it).
class LevelCustomerSpecialItemLink {
 public:
  virtual ~LevelCustomerSpecialItemLink() = default;
  // Removes the character's dessert order and its callout.
  virtual void DestroySpecialItem() = 0;
};

// --- Other features ---------------------------------------------------------------------

// The missions (MissionSystemManager.instance). Missing: not checked.
class LevelMissionsLink {
 public:
  virtual ~LevelMissionsLink() = default;
  virtual void CheckMissions() = 0;
  // The sandwich street's grill mission at level end.
  virtual void CheckMissionForEmptyGrill() = 0;
};

// The analytics front beyond AnalyticsManagerLink (AnalyticsManager.instance
// and its statics). Missing: the flag is not touched, the sink type is not
// derived, a street has no analytics name.
class LevelAnalyticsLink {
 public:
  virtual ~LevelAnalyticsLink() = default;
  virtual void set_canTrackCurrencySource_VIZ(bool value) = 0;
  // Global.Sunktype from Global.item_cost_coin and item_cost_gem.
  virtual void CheckSunktypeforItemPurchase() = 0;
  // The street's analytics name; empty for an id out of range.
  virtual std::string GetCityNameBasedOnID(int cityID) = 0;
};

// The city map's static CitySelectionState.cityNamesForAnalytics. Missing (or
// no entry): nothing, read as the empty string.
class LevelCityNamesLink {
 public:
  virtual ~LevelCityNamesLink() = default;
  virtual std::optional<std::string> cityNamesForAnalytics(int street) = 0;
};

// The festival's popups (RvfDependencies.RvfUiManager). Missing: no popup.
class LevelRvfUiLink {
 public:
  virtual ~LevelRvfUiLink() = default;
  virtual void OpenResultScreenPopup(int coins) = 0;
  // The level-exit popup; fromETBooster makes its no and close buttons reopen
  // the extra-time offer.
  virtual void OpenLevelExitScreenPopup(bool fromETBooster) = 0;
};

// --- The partner daily challenge ----------------------------------------------------------

// DailyChallengeManager, from ::DependencyResolver. Missing: not unlocked.
class DailyChallengeManagerLevelLink {
 public:
  virtual ~DailyChallengeManagerLevelLink() = default;
  virtual bool IsUnlockConditionMet() = 0;
  // A bonus withdrawal is under way.
  virtual bool IsBonusKcashWithdrawn() = 0;
  // progressionManager.ProgressionData.transactionDetails.isRetryExhausted.
  virtual bool isRetryExhausted() = 0;
  virtual void set_isRetryExhausted(bool value) = 0;
  // progressionManager.SaveData(SynToCloud).
  virtual void SaveData(bool synToCloud) = 0;
  // "WON" or "LOST", as the level end set it.
  virtual std::string levelWinStatus() = 0;
};

// The daily challenge's popups and server (DailyChallengeUIManager.Instance,
// APIManager.Instance). Missing: nothing is shown or sent.
class DailyChallengeLevelUILink {
 public:
  virtual ~DailyChallengeLevelUILink() = default;
  // ShowPopup(DailyChallengePopup.ConnectingScreen).
  virtual void ShowConnectingScreen() = 0;
  // ShowPopup(DailyChallengePopup.ConfirmationScreen).
  virtual void ShowConfirmationScreen() = 0;
  // APIManager.Instance.CompleteChallenge(status).
  virtual void CompleteChallenge(const std::string& status) = 0;
};
