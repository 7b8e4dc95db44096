#pragma once
// The festival street "RVF" (RvfDependencies.RvfManager, kept for the whole
// run, and RvfUiManager with its popups; the festival's own upgrade tables
// RVFUpgradeManager, RVFIngredients and RVFProducts). The festival truck's
// kitchen is contracts::FestivalKitchen. Missing: level 0, phase 0, state
// Locked, no lives taken, no tutorial done, no popup, no table row.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Defaults.h"
#include "contracts/Rewards.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"

struct ApplianceUpgrade;
struct IngredientUpgrade;
struct ProductUpgrade;

namespace contracts {

// The festival's boosters (BoosterType).
enum class BoosterType {
  NoBurn = 0,
  Jukebox = 1,
};

// One festival reward entry (RewardData).
struct RewardData {
  RewardDataType rewardType = RewardDataType::Coins;
  std::string rewardSource;
  int value = 0;
};

// RvfAnalyticsManager.GetBoosterName: the booster's name in the festival's reports.
inline std::string GetBoosterName(BoosterType type) { return type == BoosterType::Jukebox ? "Jukebox" : "No Burn"; }

// RvfManager.eventState (RvfTemplates.EventState).
enum class FestivalEventState {
  Locked = 0,
  ComingSoon = 1,
  Running = 2,
  Ended = 3,
  RewardDistribution = 4,
};

class Festival {
 public:
  virtual ~Festival() = default;

  // --- The manager --------------------------------------------------------------------
  // RvfManager.onServerTimeFetched, when the manager and its callback are set.
  virtual void onServerTimeFetched() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_DisableStore(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual FestivalEventState eventState() {
    TARVELLO_DEFAULT_ANSWER();
    return FestivalEventState::Locked;
  }
  virtual void CheckEventTimings() { TARVELLO_DEFAULT_ANSWER(); }
  // The active phase, 0 to 3.
  virtual int GetCurrentActivePhase() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The festival phase being played (0 to 3), which picks the festival truck's art.
  virtual int CurrentSeletedPhase() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // In the saved progress (GameData), the selected phase's
  // isPhaseCompletedShown / isEvenEndedShown = true, saved back.
  virtual void MarkPhaseCompletedShown() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void MarkEventEndedShown() { TARVELLO_DEFAULT_ANSWER(); }
  // The festival pass is bought, the festival runs and its remote switch for
  // instant exterior upgrades is on (RvfManager.IsGoldenKeyPurchased,
  // IsEventRunning, IsInstantExteriorUpgradeEnabled): an exterior purchase
  // then installs at once.
  virtual bool IsInstantExteriorUpgradeOn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The level being played ---------------------------------------------------------
  // The festival level being played, counted from 1.
  virtual int currentLevelNumber() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Hearts earned in the level being played; AddHeartsCollected grows them.
  virtual int heartsCollected() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void AddHeartsCollected(int hearts) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_heartsCollected(int hearts) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool HasLifeEnergy() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Takes one life, saves and restarts the life timer.
  virtual void LoseLifeEnergy() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetUserAsParticipated() { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.noBurnBooster: the No-Burn booster was chosen for the level
  // about to be played; the truck's kitchen takes it (and clears it) when
  // its scene starts.
  virtual bool noBurnBooster() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_noBurnBooster(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.jukeBoxBooster: the juke-box booster runs in this level.
  virtual bool jukeBoxBooster() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Tutorials (RVFUserData) --------------------------------------------------------
  // Kitchen tutorial steps completed, and the two special-customer steps.
  virtual int CompletedKitchenOnboarding() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual bool CompletedRVFImpatientCustomerOnboarding() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool CompletedRVFIndecisiveCusomerOnboarding() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The counter for the special customers' tutorials
  // (settingCheatForSpecialCustomerOnboarding), kept for the run and never
  // saved. Without the manager it reads 0 and a raise is lost, so every
  // special customer owed a tutorial comes impatient.
  virtual int settingCheatForSpecialCustomerOnboarding() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_settingCheatForSpecialCustomerOnboarding(int value) { TARVELLO_DEFAULT_ANSWER(); }

  // --- Popups (RvfUiManager) ----------------------------------------------------------
  virtual void LoadRVFAutoPopPrefabsToScene() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DisplayRewardScreen() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DisplayUnclaimedRewardScreen() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenMainScreen() { TARVELLO_DEFAULT_ANSWER(); }
  // With the manager's reward table (rewardData.goldenFridgeRewards).
  virtual void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEventCompletedScreen(std::function<void()> onClose) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEventEndScreenPopup(std::function<void()> onClose) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEventOverScreen(int phaseId, std::function<void()> onClose) { TARVELLO_DEFAULT_ANSWER(); }
  // The out-of-energy, level-exit or restart popup is shown.
  virtual bool IsPauseMenuRVFPopUpActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Closes the topmost festival popup; true when handled.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The store screen's back key: closes the festival's booster tab over the
  // store when it is open; true when it closed it.
  virtual bool BoosterTabOnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The level-exit popup; fromETBooster makes its no and close buttons reopen
  // the extra-time offer.
  virtual void OpenLevelExitScreenPopup(bool fromETBooster) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenRestartLevelScreenPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenResultScreenPopup(int coins) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The festival's own tables ------------------------------------------------------
  // rvfIngredientUpgardePerCity[street - 24].rvfIngredientUpgrade[entry];
  // null when there is none, and the truck's ingredients add no price.
  virtual const IngredientUpgrade* festivalIngredientUpgrade(int street, int entry) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // RVFIngredients.RVFIngredientXP[id]; nothing when the table has no entry
  // (the caller then takes the catalogue's festival table).
  virtual std::optional<int> RVFIngredientXP(int id) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The truck's appliance level (RVFCaribbeanKitchenManager.instance.applianceUpgradeLevel)
  // and its own tables (rvfApplianceUpgradePerCity[0].rvfApplianceUpgrade,
  // rvfProductUpgradePerCity[0].rvfProductUpgrade, records as stored), the
  // sorrel's experience (RVFProducts.SorrelBeverageXP): level 0, no record, 0.
  virtual int applianceUpgradeLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual const ApplianceUpgrade* festivalApplianceUpgrade(int entry) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual const ProductUpgrade* festivalProductUpgrade(int entry) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual int SorrelBeverageXP() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- Rewards (RewardExtensions.GiveRewards) ----------------------------------------
  // Hands out a festival reward of rewardType (RewardDataType: 0 coins, 1 gems,
  // 2 no-burn booster, 3 juke box) and value.
  virtual void GiveRewards(int /*rewardType*/, int /*value*/, bool /*fromServer*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // RvfDependencies.Initialize: registers the festival's services.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The festival's tutorial steps ---------------------------------------------------
  // rewardData.GetOnboardingRewardData(): the blue starting rewards, with the
  // golden ones when the golden key is bought; nothing when there are none.
  virtual std::optional<std::vector<RewardData>> GetOnboardingRewardData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // Adds count uses of a festival booster (the booster part of RewardExtensions.GiveRewards).
  virtual void AddBoosterCount(BoosterType type, int count) { TARVELLO_DEFAULT_ANSWER(); }
  // Whether the festival keeps the booster counters AddBoosterCount adds to
  // (its manager does); a grant names boosters it cannot pay.
  virtual bool BoostersCounted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // RvfUiManager.OpenRVFRewardScreen; onCollect may be empty.
  virtual void OpenRVFRewardScreen(const std::vector<RewardData>& rewards, std::function<void()> onCollect) {
    TARVELLO_DEFAULT_ANSWER();
  }
  virtual void OpenGoldenKeyPurchaseScreenPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // GameData.GetCompletedLevels(phase), CurrentEventPhase (0 to 3), EventId.
  virtual int GetCompletedLevels(int phase) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int CurrentEventPhase() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int EventId() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual bool IsGoldenKeyPurchased() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The two triggers the festival's screens listen to: eventTrigger (the main
  // screen scrolls to the event) and eventTriggerInt (1 sends the level screen
  // to the end of its map). Nobody listens without the festival.
  virtual void RaiseEventTrigger() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void RaiseEventTriggerInt(int value) { TARVELLO_DEFAULT_ANSWER(); }
  // "golden" or "free".
  virtual std::string PlayerTypeForAnalytics() {
    TARVELLO_DEFAULT_ANSWER();
    return "free";
  }
  // The user flags (RVFUserData), each write saved with the record at once.
  virtual bool CompletedRVFEventOnboarding() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_CompletedRVFEventOnboarding(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_CompletedRVFLevelFailedOnboarding(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_CompletedKitchenOnboarding(int value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_CompletedRVFImpatientCustomerOnboarding(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_CompletedRVFIndecisiveCusomerOnboarding(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfAnalyticsManager's four metrics and four texts as its last report
  // filled them; null without the festival.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // RvfAnalyticsManager.TrackFtueComplete(eventName) and TrackBoosterSourced.
  virtual void TrackFtueComplete(AnalyticsEventName eventName) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void TrackBoosterSourced(int boosterCount, int levelNum, int phaseNum, bool isGolenKeyHolder,
                                   const std::string& boosterName, const std::string& playerType) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- Asked by the city map when the popup state changes ---
  // RvfManager.IsRVFEnabled, IsEventEnded, HasUnclaimedRewards, ShouldGoldenRewardAutoPopup.
  virtual bool IsRVFEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsEventEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool HasUnclaimedRewards() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool ShouldGoldenRewardAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Queues the festival-ended popup when due.
  virtual void CheckForEventEnd() { TARVELLO_DEFAULT_ANSWER(); }
  // The manager's eventEnded and mainMenuClosed; null without the manager.
  virtual engine::Event<>* eventEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::Event<>* mainMenuClosed() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The festival HUD icon and HUD switch ---
  // RvfManager.IsUnlocked: the player's level reached the remote record's
  // unlock level.
  virtual bool IsUnlocked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // What is left of the running event, in milliseconds on the server clock;
  // 0 without a running event.
  virtual long long EventRemainingMs() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // RvfManager.triggerHUD: the festival's views and the piggy bank ask the
  // festival scenes' HUD bar (with the balances) to show (true) or hide;
  // null without the festival.
  virtual engine::Event<bool>* triggerHUD() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The cloud copy's records of the festival ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // RvfManager.GameData.
  virtual std::optional<std::string> RvfGameData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfGameData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.EventData.
  virtual std::optional<std::string> RvfEventData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfEventData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.RVFUserData.
  virtual std::optional<std::string> RvfUserData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfUserData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.EventPlayed.
  virtual std::optional<std::string> RvfEventPlayed() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfEventPlayed(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.EventId.
  virtual std::optional<int> RvfEventId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfEventId(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.JukeBoxRemainingUse.
  virtual std::optional<int> RvfJukeBoxRemainingUse() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfJukeBoxRemainingUse(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // RvfManager.NoBurnRemainingUse.
  virtual std::optional<int> RvfNoBurnRemainingUse() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_RvfNoBurnRemainingUse(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
