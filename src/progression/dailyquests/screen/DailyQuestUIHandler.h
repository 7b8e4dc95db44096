#pragma once
// The quests screen: one panel over the city map and the level map with three
// tabs, the day's daily quests (with the milestone bar, the time left and the
// states that explain an empty list), the achievements and the missions of the
// current street. One is live at a time (Instance()).
//
// The achievements and missions tabs list the game's achievements and the
// current street's missions (none on the city map, which has no street) in
// rows of one template (UIForAchievement): unlocked entries first, claimed
// ones last, a claim button per claimable row, a claim-all button and a dot
// per tab. The claims are the achievements' and the missions' own, which
// pay once; the rows and dots are drawn again after each, and after a claim
// made on another screen (the achievements tell of it), and the coins a
// claim paid fly from its row to the HUD.
//
// A claim goes through the manager's one claim operation, which marks, pays,
// counts and saves together and refuses a quest already claimed; the reward
// flights that follow only show it. The milestone is paid the same way when
// its button is tapped, before its popup shows.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/dailyquests/DailyQuest.h"
#include "progression/dailyquests/screen/QuestTabs.h"

namespace dailyquests {

// One row of the daily tab (UIForDailyQuest): the objects the screen fills.
struct UIForDailyQuest {
  engine::Ref<engine::GameObject> row, claimButton, claimedButton, claimButton_gray, go_LockSection, go_RewardBar,
      coinIcon, gemIcon;
  engine::Ref<engine::ui::Text> questTitle, questDescription, questRewardAmount, questProgressValue, iconText;
  engine::Ref<engine::ui::Image> questProgressBar;
  // The quest icons, indexed as QuestIconIndex answers.
  std::vector<engine::Ref<engine::GameObject>> questImageType;
  int slot = 0;  // m_iQuestID of the quest shown, 0 none
  bool isButtonClicked = false;
};

class DailyQuestUIHandler : public engine::Behaviour {
 public:
  TRV_COMPONENT(DailyQuestUIHandler, "DailyQuestUIHandler")

  enum class eQuestPage { DailyQuest = 0, Achievements = 1, Missions = 2 };

  static DailyQuestUIHandler* Instance();
  static inline bool isDailyQuestAnimationPlaying = false;

  // --- Scene objects ---
  engine::Ref<engine::GameObject> go_DailyQuestSystem, questBGScreen, go_DailyQuest, go_Achievements, go_Missions;
  engine::Ref<engine::GameObject> go_UnClaimedQuestUI, go_NotificationMain, toast;
  std::vector<engine::Ref<engine::GameObject>> go_NotificationOnQuestButton;
  // The tab buttons' selected looks, by page.
  std::vector<engine::Ref<engine::GameObject>> selectedTabs;
  engine::Ref<engine::GameObject> go_QuestUI, go_QuestDescription, go_NoInternet, go_QuestDisabled,
      go_AllQuestCompleted, go_QuestABTesting_Disabled, timerParent, milestoneParent;
  engine::Ref<engine::ui::Text> txt_QuestRefreshTimer, txt_TimerAllQuestComplete;
  std::vector<UIForDailyQuest> questUIObjects;
  // The milestone.
  engine::Ref<engine::ui::Image> img_HUDProgressBar;
  engine::Ref<engine::ui::Text> txt_TopRewardProgression, txt_HudDescription, txt_grandRewardCoin, txt_grandRewardGem;
  engine::Ref<engine::GameObject> go_HUDClaimButton_Green, go_HUDClaimButton_Gray, anim_GiftBoxInTopBar,
      go_GrandRewardPopUp, grandRewardCoinBox, grandRewardGemBox;
  // Where reward flights land (the HUD's counters), when the scene has them.
  engine::Ref<engine::GameObject> trans_coinPos, trans_germPos;
  // The scene's own reward flight to its HUD's counters (the menus' reward
  // trail), from an object of the screen; the scene's builder sets it.
  // Unset, the flights are the level's spawner's, when there is one. Either
  // only shows a reward that is paid already.
  std::function<void(const engine::GameObject* from, int coins, int gems)> flyToHud;
  // Makes the daily tab's page (its rows, milestone and notes) the first
  // time the screen opens; the scene's builder sets it, so a launch that
  // never opens the screen makes none of it.
  std::function<void(DailyQuestUIHandler&)> buildDailyPage;
  void EnsureDailyPage();

  // --- The achievements and missions tabs ---
  // The rows' parents, the city map's note in place of the missions, the
  // claim-all buttons and the tabs' dots.
  engine::Ref<engine::GameObject> go_AchievementsGrid, go_MissionsGrid, go_MissionsUnlockText;
  engine::Ref<engine::ui::Button> claimAllAchievementBtn, claimAllMissionBtn;
  std::vector<engine::Ref<engine::GameObject>> go_AchievementsNotification, go_MissionsNotification,
      go_MissionsGrayButton;
  // The rows, by achievement index and by the street's mission index; a
  // mission the street skips has no row (an empty entry).
  std::vector<engine::Ref<UIForAchievement>> _achievementsUI, _missionsUI;
  // The street whose missions the rows show; -1 none.
  int missionsStreet = -1;
  bool isEnableMissionPage = false;
  bool isAchievementNotify = false;
  bool isMissionNotifiy = false;
  // The row template (go_AchievementsPrefab, its Arabic twin when the saved
  // language is Arabic): a new row under the grid; the scene's builder sets it.
  std::function<UIForAchievement*(engine::Transform* grid, bool arabic)> makeTabRow;

  void InitilaizeAchievementsData();
  void InitilaizeMissions();
  void EnableAchievementsUI();
  void UpdateAchievementsUI();
  void EnableMissions();
  void checkForEnablingNotificationBasedOnAchievements();
  void checkForEnablingNotificationBasedOnMissions();
  void CheckClaimAllStatus();
  void ClaimAll();
  void SetMissionGrayImage();
  // A row's claim button (UIForAchievement::ClaimAchievements).
  void ClaimRow(const UIForAchievement& row);
  // An achievement or a mission was claimed, on this screen or another, or
  // the achievements' views were asked to refresh: the tabs' dots, and the
  // tab shown with its claim-all button, drawn again.
  void OnTabRowsChanged();

  // --- State ---
  eQuestPage mCurrentPage = eQuestPage::DailyQuest;
  bool isUIActive = false;
  bool isInputEnabled = true;
  bool isOpenedByOnboarding = false;
  bool isQuestNotify = false;
  bool OnBoardingShown = false;
  // The city map's delayed offer of the quests lesson, counted down on real time.
  bool showOnBoardingInCitySelection = false;
  float _timer = 10.0f;
  // The milestone paid, its popup waiting for its OK.
  int grandRewardCoins = 0, grandRewardGems = 0;

  // --- Life cycle ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // --- The frame ---
  void EnableDailyQuest();
  // Shows the opener on the level map and hides it elsewhere.
  void OnScreenChanged(StateID screen);
  void OnClickShowUIButton();
  void enableInput() { isInputEnabled = true; }
  void OnClickQuest();
  void OnClickAchievements();
  void OnClickMissions();
  void SetSelectedPage();
  // True when the key was taken.
  bool OnBack();
  void ShowUnclaimedQuestUI();
  void CloseUnlockedQuestUI();
  void SetNotificationVisibility(bool isVisible);
  void checkForEnablingNotificationBasedOnQuest();
  void SetGeneralNotification(bool isVisible);
  bool ShowOnBoardingForDailyQuest();
  bool OnBoardingClick();
  void isOpenedThroughOnBoarding(bool isOnboarding) { isOpenedByOnboarding = isOnboarding; }

  // --- The daily tab ---
  void EnableQuestUI();
  void OnRetryInternetConnection();
  void ResetTopProgressBar();
  void UpdateRefreshTimer(const std::string& remainingTime);
  // The manager's day end claimed quests left unclaimed: the unclaimed-quest
  // popup, the milestone bar, the dots and the open daily tab follow.
  void OnQuestsClaimedAtDayEnd();
  // The day's quests changed (a new pick, or a day that ended offline): the
  // open daily tab and the dots are drawn again.
  void OnDailyQuestsChanged();
  void OnClaimQuestButtonClick(int row);
  // The row redrawn after its reward was paid; nothing is paid or counted here.
  void OnClaimAfterAddingCoins(int row);
  void OnGoToButtonClick(int row);
  void OnHUDClaim();
  void OnGrandRewardOkClick();
  void OnShowToast(bool isShow);

  static void ResetForTests();

  // Stands a tab's shown rows one under the other from its list's top, each
  // as high as it is, and sizes the list to them; the screen's layout calls
  // it again when a window's size changes its rows.
  void LayOutGrid(engine::GameObject* grid);

 private:
  void SetDailyQuestDatas(UIForDailyQuest& row, const DailyQuest& quest);
  // The daily tab drawn again when it is the page shown.
  void RedrawDailyPage();
  void Open();
  void Close();
  void HandOverToAchievementsScreen(int tab);
  void EnsureTabRows();
  void ShowAchievementsDot(bool on);
  void ShowMissionsDot(bool on);
  void FlyReward(const engine::GameObject* from, int coins, int gems);
  // The coins of a row just claimed on a tab fly from its coin icon.
  void FlyRowReward(const UIForAchievement& row, int coins);
  static inline engine::Ref<DailyQuestUIHandler> instance_;
  bool subscribed_ = false;
  // While the tabs draw themselves (their own claims): the change they cause
  // is drawn by them.
  bool drawingTabs_ = false;
};

}  // namespace dailyquests
