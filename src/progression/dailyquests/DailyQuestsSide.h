#pragma once
// The daily side of contracts::Quests: the daily quests' events, records,
// server handler and cloud record, and the quests screen. The custom-quest
// manager derives from it, so one object answers Quests for the run; where
// both sides act on one call (the start of play, a game reset) the
// custom-quest manager chains to this side.

#include <optional>
#include <string>

#include "contracts/Quests.h"

namespace dailyquests {

class DailyQuestsSide : public contracts::Quests {
 public:
  // --- Progress from game events (progress/) ---
  void OnEventForQuest(contracts::e_QUEST_TYPE type, contracts::e_QUEST_SUB_TYPE subType, int value,
                       int stars) override;
  void set_iCurrentCustomerServed(int customerDailyQuestID) override;
  int iCurrentCustomerServed() override;
  engine::Event<bool>* isQuestPresentInCurrentSet() override;
  void ClearContinuousLevelArray(int value) override;
  void set_str_DailyQuestServerVersionNumber(const std::string& version) override;
  void set_isWriteToPB(bool value) override;

  // --- The quest day and its records (manager/) ---
  int questCount() override;
  std::optional<contracts::DailyQuestEntry> quest(int index) override;
  int iDailyQuestMilestoneRepeatCount() override;
  std::optional<int> milestoneGemRewards(int index) override;
  std::optional<int> milestoneCoinRewards(int index) override;
  engine::Event<>* showQuestUIOnRefresh() override;
  bool isShowDailyQuestUIOnRefresh() override;
  void set_isShowDailyQuestUIOnRefresh(bool value) override;
  void SetQuestDataOnGameStart() override;
  void SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type) override;
  void ResetQuestData() override;
  void DeleteDatasOnResetGame() override;
  void set_isDisableOnboardingAfterDataConflict(bool value) override;
  std::optional<std::string> DailyQuestSaveDataJson() override;
  void LoadDailyQuestDataFromCloud(const std::string& json) override;

  // --- The quests screen (screen/) ---
  void EnableDailyQuest() override;
  bool isDailyQuestUIActive() override;
  void EnableQuestPanelInput() override;
  bool IsQuestPanelBlockingInput() override;
  bool hasQuestsScreen() override;
  bool isUIActive() override;
  bool HasQuestPanel() override;
  bool isInputEnabled() override;
  bool isDailyQuestAnimationPlaying() override;
  engine::GameObject* go_UnClaimedQuestUI() override;
  void OnBack() override;
  void CloseUnlockedQuestUI() override;
  void SetNotificationVisibility(bool visible) override;
  void OnClickShowUIButton() override;
  void OnClaimAfterAddingCoins(int row) override;
  bool ShowOnBoardingForDailyQuest() override;
  bool OnBoardingClick() override;
};

}  // namespace dailyquests
