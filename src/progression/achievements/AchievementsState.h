#pragma once
// The missions, achievements and quests screen (screen state 9): three tabs,
// 0 the running custom quests with the period's countdown and gift box, 1
// every in-game achievement with its progress, reward and claim button, 2
// the missions of the current street. Claimable rows go to the top, claimed
// ones to the bottom; "!" badges mark a claim waiting. It opens over the
// level map, the result and the level, and goes back to its opener.
//
// The rows and tabs are plain records whose objects the scene builds
// (scenes/achievements). The missions and quests are read through their
// contracts; the claims go to the achievements service of the run.
//
// Left for later: the right-to-left font sizes of the Arabic row template
// (the rows shape their texts but keep one template), the reward flights
// (the claim pays at once, the HUD counters show it), and the daily-quest
// screen's own mission rows.

#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace achievements {

struct AchievementUI {
  engine::Ref<engine::ui::Text> titleText, descriptionText, xpText, rewardText, currentProgressText, statusText;
  engine::Ref<engine::GameObject> tickObject, claimButtonObject, claimInfoObject, achievementUIObject;
  engine::Ref<engine::ui::Image> achievementProgressBar;
};

struct MissionsUIItems {
  engine::Ref<engine::ui::Text> titleText, descriptionText, xpText, rewardText, currentProgressText, statusText;
  engine::Ref<engine::GameObject> tickObject, claimButtonObject, claimInfoObject, missionUIObject;
  engine::Ref<engine::ui::Image> achievementProgressBar;
};

struct QuestUIItems {
  engine::Ref<engine::ui::Text> titleText, descriptionText, rewardText, completedText, currentProgressText, statusText;
  engine::Ref<engine::GameObject> tickObject, claimButtonObject, claimInfoObject, questUIObject, gemsObject,
      coinsObject;
  engine::Ref<engine::ui::Image> achievementProgressBar;
};

struct MissionsUI {
  std::vector<MissionsUIItems> missionUIItems;
};

class AchievementsState : public MenuState {
 public:
  TRV_COMPONENT(AchievementsState, "AchievementsState")

  static constexpr float kRowHeight = 75.5f;
  // A list row's height, each row's step from the one above: a screen laid
  // out again for a narrower window stacks a row's parts in a taller row.
  float rowHeight = kRowHeight;
  static constexpr const char* kQuestsTab = "QuestsTab";
  static constexpr const char* kAchievementsTab = "AchievementsTab";
  static constexpr const char* kMissionsTab = "MissionsTab";

  static AchievementsState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  static inline bool comefromLevelSelection = false;
  static inline bool fromCitySelectionState = false;
  static inline bool isQuestOpenedOnce = false;

  // --- Scene objects ---
  engine::Ref<engine::GameObject> achievementScreen;  // shown with its parent while entered
  engine::Ref<engine::GameObject> FakeBG, NormalLevelselection, ChallengeLevelSelection, missionHideObject, gameplay,
      levelSelectionScreen, challangelevelSelectionScreen;
  engine::Ref<engine::GameObject> giftBoxAnimation, giftBoxHelpPopup, giftBoxOpenButton, giftBoxProgressParent,
      noInternetObject, loadingObject, questCompletedToolTip;
  std::vector<engine::Ref<engine::GameObject>> categories, enableButtons, disableButtons, claimIndicators;
  engine::Ref<engine::GameObject> achievementGrid, missionGrid;
  engine::Vector2 achievementGridPos, missionGridPos;
  float missionGridYPosition = 0.0f;
  engine::Ref<engine::ui::Text> questTimerText, giftBoxTimerText;
  engine::Ref<engine::ui::Image> giftBoxFillAmount;
  std::vector<AchievementUI> achievementUI;
  std::vector<MissionsUI> missionUI;
  std::vector<QuestUIItems> questUI;

  // --- State ---
  int achievementClaimIndicator = 0, missionClaimIndicator = 0, questClaimIndicator = 0, buttonIndicator = 0;
  StateID backStateID = StateID::NullStateID;
  bool isQuestTimerRunning = false;
  // The tab last selected on this object (the entry always opens tab 1).
  int selectedTab = 1;

  // --- Life cycle ---
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // Where the grids stand and scroll back to, from their objects: on waking,
  // and again once objects made after it exist.
  void TakeGridPlaces();
  // The grid's shown rows one under the other from its top, in slot order.
  void LayOut(engine::GameObject* grid);

  // --- Refresh ---
  void UpdateUI();
  void UpdateUIForCityMap();
  void SetAchievementUI();
  void AssignAchivementCity7(int id);
  void ResetScrollPosition();
  void SetMissionsUI(std::vector<MissionsUIItems>& missionUIItems, int missionUISetIndex);
  void SetMissionScollPosition(int cityID);
  void SetQuestRows();

  // --- Buttons ---
  void SelectCategory(int index);
  void OnClickAchievementCategoryType(int buttonIndex);
  void OnClickCloseButton();
  void OnClickClaimAchievement(int row);
  void OnClickClaimMission(int row);
  void OnClickClaimQuest(int row);
  void OpenGiftboxHelpPopup();
  void CloseGiftboxHelpPopup();

  // --- The quest countdown ---
  engine::Routine SetCurrentServerTimeForQuest();
  engine::Routine StartQuestTimer();
  void runTimerWhenTimeScaleZero();
  void UpdateTimer();
  void AssignServerTime();
  // One countdown step: the time left shown, the period ended when it is
  // over. True while the period runs on.
  bool CountdownStep(bool showLoading);

  static void ResetForTests();

 private:
  void ShowTimeLeft(const std::string& text);
  void PayPeriodEnd(int coins, int gems);
  bool OpenedOnAStreet() const;
  bool Refused();
  static inline engine::Ref<AchievementsState> _instance;
  engine::Coroutine clock_;
};

}  // namespace achievements
