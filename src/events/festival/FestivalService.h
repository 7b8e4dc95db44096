#pragma once
// The one object serving contracts::Festival for the run. What it answers
// now: the festival truck's tables (RVFUpgradeManager's records, the truck's
// appliance level from the festival level being played, the fixed experience
// of its ingredients and of the sorrel), the level being played (the
// selected phase, the level number, the hearts collected), which the bot's
// plan sets, the event's state on the server clock (FestivalManager) with its
// alarms, hooks and popup flags (FestivalEventClock), the data files
// (FestivalData, FestivalDownloads), and
// the event's saved progress (FestivalProgress: the user
// flags, the completed levels, the event number and the cloud copy's
// festival slots); the festival event's manager takes these over with the
// event's clock, lives and screens, extending this object. The pass, the
// booster packs and the booster counters are FestivalPurchases'.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/Festival.h"
#include "events/festival/FestivalAnalytics.h"
#include "events/festival/FestivalBoosters.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalEventClock.h"
#include "events/festival/FestivalLives.h"

namespace events::festival {

class FestivalService : public contracts::Festival {
 public:
  // The clock's event and phase reports go out through the festival's reports.
  FestivalService();

  // --- The level being played ---
  int CurrentSeletedPhase() override { return selectedPhase_; }
  int currentLevelNumber() override { return levelNumber_; }
  int heartsCollected() override { return hearts_; }
  void AddHeartsCollected(int hearts) override;
  void set_heartsCollected(int hearts) override;
  // What the bot's plan (and later the event's level screen) picks.
  void SelectLevel(int phase, int levelNumber);

  // --- The truck's tables ---
  const IngredientUpgrade* festivalIngredientUpgrade(int street, int entry) override;
  std::optional<int> RVFIngredientXP(int id) override;
  int applianceUpgradeLevel() override;
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override;
  const ProductUpgrade* festivalProductUpgrade(int entry) override;
  int SorrelBeverageXP() override { return kSorrelBeverageXP; }

  // --- The event's clock (FestivalManager, FestivalEventClock) ---
  void onServerTimeFetched() override { CheckEventTimings(); }
  contracts::FestivalEventState eventState() override { return clock_.eventState(); }
  void CheckEventTimings() override { clock_.CheckEventTimings(); }
  void CheckForEventEnd() override { clock_.CheckForEventEnd(); }
  void MarkPhaseCompletedShown() override { FestivalEventClock::MarkPhaseCompletedShown(selectedPhase_); }
  void MarkEventEndedShown() override { FestivalEventClock::MarkEventEndedShown(); }
  bool IsInstantExteriorUpgradeOn() override { return clock_.IsInstantExteriorUpgradeOn(); }
  bool HasUnclaimedRewards() override { return FestivalEventClock::HasUnclaimedRewards(); }
  bool ShouldGoldenRewardAutoPopup() override { return FestivalEventClock::ShouldGoldenRewardAutoPopup(); }
  engine::Event<>* eventEnded() override { return &clock_.eventEnded; }
  engine::Event<>* mainMenuClosed() override { return &clock_.mainMenuClosed; }
  // The alarms, hooks and flags the festival's screens read.
  FestivalEventClock& clock() { return clock_; }
  // Every screen change checks the event again (and rebuilds its alarms,
  // which the scheduler drops with the scene), then the life recharge.
  void OnStateChanged() {
    CheckEventTimings();
    lives_.StartLifeEnergyTimer();
  }
  int GetCurrentActivePhase() override;
  int CurrentEventPhase() override { return GetCurrentActivePhase(); }
  bool IsRVFEnabled() override;
  bool IsEventEnded() override;
  // Puts the festival's remote record handler and its two downloaders in
  // the registry and reads the run's data files.
  void InitializeDependencies() override;

  // --- The data files (FestivalData, FestivalDownloads) ---
  std::optional<std::vector<contracts::RewardData>> GetOnboardingRewardData() override;

  // --- The saved progress (FestivalProgress) ---
  int GetCompletedLevels(int phase) override;
  int EventId() override;
  int CompletedKitchenOnboarding() override;
  bool CompletedRVFImpatientCustomerOnboarding() override;
  bool CompletedRVFIndecisiveCusomerOnboarding() override;
  bool CompletedRVFEventOnboarding() override;
  void set_CompletedRVFEventOnboarding(bool value) override;
  void set_CompletedRVFLevelFailedOnboarding(bool value) override;
  void set_CompletedKitchenOnboarding(int value) override;
  void set_CompletedRVFImpatientCustomerOnboarding(bool value) override;
  void set_CompletedRVFIndecisiveCusomerOnboarding(bool value) override;

  // --- The cloud copy's records ---
  std::optional<std::string> RvfGameData() override;
  void set_RvfGameData(const std::string& json) override;
  std::optional<std::string> RvfEventData() override;
  void set_RvfEventData(const std::string& json) override;
  std::optional<std::string> RvfUserData() override;
  void set_RvfUserData(const std::string& json) override;
  std::optional<std::string> RvfEventPlayed() override;
  void set_RvfEventPlayed(const std::string& json) override;
  std::optional<int> RvfEventId() override;
  void set_RvfEventId(int value) override;
  std::optional<int> RvfJukeBoxRemainingUse() override;
  void set_RvfJukeBoxRemainingUse(int value) override;
  std::optional<int> RvfNoBurnRemainingUse() override;
  void set_RvfNoBurnRemainingUse(int value) override;

  // --- Purchases, claims and boosters (FestivalPurchases, FestivalClaims) ---
  bool IsGoldenKeyPurchased() override;
  // Adds uses to the saved No-Burn or jukebox counter (a count below 1 adds none).
  void AddBoosterCount(contracts::BoosterType type, int count) override;
  bool BoostersCounted() override { return true; }
  // The popup queue's two claims (DisplayRewardScreen: the selected phase's
  // first level with its free reward due; DisplayUnclaimedRewardScreen:
  // everything due; declared with the views) claim here, then open their view.
  void GiveRewards(int rewardType, int value, bool fromServer) override;
  // The jukebox of the level being played (FestivalBoosters), which its
  // button runs and the customers read.
  bool jukeBoxBooster() override { return boosters_.jukeBoxBooster(); }
  FestivalBoosters& boosters() { return boosters_; }

  // --- The festival's views (FestivalViewsPort: ui/RvfUiManager) ---
  void LoadRVFAutoPopPrefabsToScene() override;
  void DisplayRewardScreen() override;
  void DisplayUnclaimedRewardScreen() override;
  void OpenMainScreen() override;
  void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) override;
  void OpenEventCompletedScreen(std::function<void()> onClose) override;
  void OpenEventEndScreenPopup(std::function<void()> onClose) override;
  void OpenEventOverScreen(int phaseId, std::function<void()> onClose) override;
  bool IsPauseMenuRVFPopUpActive() override;
  bool OnBack() override;
  bool BoosterTabOnBack() override;
  void OpenLevelExitScreenPopup(bool fromETBooster) override;
  void OpenRestartLevelScreenPopup() override;
  void OpenResultScreenPopup(int coins) override;
  void OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards, std::function<void()> onCollect) override;
  void OpenGoldenKeyPurchaseScreenPopup() override;

  // --- The festival HUD icon and HUD switch (FestivalHud) ---
  bool IsUnlocked() override;
  long long EventRemainingMs() override;
  engine::Event<bool>* triggerHUD() override;

  // --- Lives and level progress (FestivalLives, FestivalLevelProgress) ---
  bool HasLifeEnergy() override { return lives_.HasLifeEnergy(); }
  void LoseLifeEnergy() override { lives_.LoseLifeEnergy(); }
  void SetUserAsParticipated() override { FestivalLevelProgress::SetUserAsParticipated(); }
  // The lives the festival's views show and refill.
  FestivalLives& Lives() { return lives_; }
  // The level being played was won: its life comes back and the level is
  // marked completed in the saved progress.
  void LevelWon();
  // Five lives for the remote record's gem price; false when the gems fall short.
  bool BuyAllLifeEnergy();
  // Whether the festival is open to this player (switched on, past its level).
  static bool IsUnlockedForPlayer();

  // --- Analytics (FestivalAnalytics) ---
  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &analytics_.slots(); }
  void TrackFtueComplete(contracts::AnalyticsEventName eventName) override { analytics_.TrackFtueComplete(eventName); }
  void TrackBoosterSourced(int boosterCount, int levelNum, int phaseNum, bool isGolenKeyHolder,
                           const std::string& boosterName, const std::string& playerType) override {
    analytics_.TrackBoosterSourced(boosterCount, levelNum, phaseNum, isGolenKeyHolder, boosterName, playerType);
  }
  // "golden" while the event's pass is bought and validated, else "free".
  std::string PlayerTypeForAnalytics() override;
  FestivalAnalytics& Analytics() { return analytics_; }

  // The run's hooks: the wipe also deletes the festival's device-only keys;
  // each screen change checks the event; the recharge follows the screens
  // and the game's focus.
  static void InstallForRun();

  // RVFProducts' and RVFIngredients' fixed experience values.
  static constexpr int kSorrelBeverageXP = 4;
  static constexpr int kIngredientXP[] = {6, 2, 2, 1, 1, 1, 2};

 private:
  int selectedPhase_ = 0;
  int levelNumber_ = 0;
  int hearts_ = 0;
  FestivalEventClock clock_;
  // The popup queue's claims: what they handed out, for the reward view;
  // nothing when nothing was due.
  std::optional<std::vector<contracts::RewardData>> ClaimForRewardScreen();
  std::optional<std::vector<contracts::RewardData>> ClaimForUnclaimedRewardScreen();

  FestivalBoosters boosters_;
  FestivalAnalytics analytics_;
  FestivalLives lives_{{.unlocked = &FestivalService::IsUnlockedForPlayer,
                        .lifeEarned = [this](int earned, int total, std::string_view source) {
                          analytics_.TrackLifeEarned(earned, total, source, PlayerTypeForAnalytics(),
                                                     selectedPhase_ + 1);
                        }}};
};

}  // namespace events::festival
