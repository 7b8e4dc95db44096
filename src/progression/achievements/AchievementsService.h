#pragma once
// The achievements for the whole run: the in-game catalogue and its checks,
// the store-platform achievements, and the screen's refreshes, behind
// contracts::Achievements. The catalogue is built and its saved state read
// at the first call that needs it (the preference store is in place by then),
// from the downloaded game data when there is a readable copy, else from the
// packaged "ProductData/ServerData".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "progression/achievements/CustomAchievementsManager.h"
#include "progression/achievements/GPAchievementManager.h"

namespace engine {
class Engine;
}  // namespace engine

namespace achievements {

class AchievementsService : public contracts::Achievements {
 public:
  // The game data and the platform records as texts; absent reads the files.
  explicit AchievementsService(std::optional<std::string> gameData = std::nullopt,
                               std::optional<std::string> platformRecords = std::nullopt);

  CustomAchievementsManager& custom();
  GPAchievementManager& platform();

  // The service of the run; null when none is installed.
  static AchievementsService* current();

  // The game data the loading scene read: the catalogue is built from it now
  // (in the frame the other owners read the same text).
  void TakeGameData(const std::string& gameData);

  std::vector<contracts::AchievementEntry> achievementList() override;
  bool ClaimAchievement(int id) override;
  engine::Event<>* rowsChanged() override { return &rowsChanged_; }
  void CheckGPAchievement(contracts::GPAchievementID id) override;
  bool isGPAchievementUnlocked(contracts::GPAchievementID id) override;
  void LoadCustomAchievements() override;
  void CheckLockedAchievements() override;
  void UpdateAchievementsUI() override;
  bool isQuestOpenedOnce() override;
  void set_comefromLevelSelection(bool value) override;
  void set_fromCitySelectionState(bool value) override;
  void CheckAchievements(contracts::CustomAchievementsIDs id) override;
  bool CheckCustomerServedIn3Sec() override;
  bool isUnlocked(contracts::CustomAchievementsIDs id) override;
  bool isClaimed(contracts::CustomAchievementsIDs id) override;
  void OnClickAchievementCategoryType(int category) override;
  void SwitchOffClaimButtons() override;
  engine::GameObject* achievementClaimButton(int row) override;
  std::optional<contracts::RewardsGrant> achievement(contracts::CustomAchievementsIDs id) override;
  std::vector<contracts::CustomAchievementsIDs> achIDs() override;
  std::string title(contracts::CustomAchievementsIDs id) override;
  int noOfAchievements() override;
  float achievementCompletedProgress() override;
  void SaveCustomAchievements() override;
  void set_isAchievementsLoaded(bool value) override;
  void ClearAchievementProgress() override;
  void UpdateUI() override;
  void SetQuestUI() override {}
  void set_waitForInitialization(bool value) override;
  void set_currentServerDateTimeForQuest(engine::DateTime localDate) override;

 private:
  void EnsureBuilt();
  std::optional<std::string> gameData_;
  std::optional<std::string> platformRecords_;
  bool built_ = false;
  CustomAchievementsManager custom_;
  GPAchievementManager platform_;
  engine::Event<> rowsChanged_;
};

// Installs the achievements as the contract's service for the life of the run.
void InstallAchievementsForRun(engine::Engine& engine);

}  // namespace achievements
