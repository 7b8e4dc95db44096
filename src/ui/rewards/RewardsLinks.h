#pragma once
// What the reward flights ask of the features that launch them or that own
// the rewards they carry. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<RewardsDailyQuestLink>(...)) while it
// exists; the flights look a link up at the moment they need it and skip the
// call when there is none, as the game skips a manager that is not in the
// scene. A missing link answers as noted on it.
//
// Links declared elsewhere that the flights also use:
//   AnalyticsManagerLink::SendAnalyticsEvent (state/experience/PlayerExperienceLinks.h)
//   MenuOnBoardingLink::onBoardingPlaying (app/menusystem/MenuSystemLinks.h);
//     missing link: no tutorial step plays.
// The screen host (MenuSystem::instance), the main menu (MainMenuState::instance),
// the experience (PlayerExperience) and the wallet (GameManagerWallet) are
// called directly.

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// One entry of DailyQuestManager.list_DailyQuest, as a reward sees it.
struct RewardsDailyQuest {
  int m_iGemRewards = 0;
  int m_iCoinRewards = 0;
  int m_iXPRewards = 0;
  // Absent when the quest has no analytics title.
  std::optional<std::string> m_strEnglishTitleForAnalytics;
  bool m_bIsClaimed = false;
};

// The daily quests (DailyQuestManager.Instance, DailyQuestServerHandler.Instance
// and DailyQuestUIHandler.Instance). Quest ids are 1-based; an id above
// questCount() stands for the milestone (grand) reward. Missing link: no
// quests, so a quest flight credits nothing.
class RewardsDailyQuestLink {
 public:
  virtual ~RewardsDailyQuestLink() = default;
  // The number of entries of list_DailyQuest.
  virtual int questCount() = 0;
  // Entry index (0-based) of list_DailyQuest; nothing outside the list.
  virtual std::optional<RewardsDailyQuest> quest(int index) = 0;
  // DailyQuestManager.iDailyQuestMilestoneRepeatCount.
  virtual int iDailyQuestMilestoneRepeatCount() = 0;
  // arr_iGemRewards[index] and arr_iCoinRewards[index] of the first record of
  // lis_dailyQuestMilestoneData; nothing when there is no record or no such entry.
  virtual std::optional<int> milestoneGemRewards(int index) = 0;
  virtual std::optional<int> milestoneCoinRewards(int index) = 0;
  // UIForDailyQuest.OnClaimAfterAddingCoins on row `row` (0-based) of
  // questUIObjects; a missing row is skipped by the feature.
  virtual void OnClaimAfterAddingCoins(int row) = 0;
};

// What an achievement or a mission grants (CustomAchievementsManager.customAchievements[id],
// NewMissionManager._newMissionLIst[city][id]).
struct RewardsGrant {
  int coins = 0;
  int xp = 0;
  // Absent when the entry has no title.
  std::optional<std::string> title;
};

// The in-game achievements. Missing link: nothing is granted.
class RewardsAchievementsLink {
 public:
  virtual ~RewardsAchievementsLink() = default;
  // customAchievements[id]; nothing for an id outside the table.
  virtual std::optional<RewardsGrant> achievement(int id) = 0;
};

// The street missions. Missing link: nothing is granted.
class RewardsMissionsLink {
 public:
  virtual ~RewardsMissionsLink() = default;
  // Entry missionId of _newMissionLIst[cityId]; nothing outside the arrays.
  virtual std::optional<RewardsGrant> mission(int cityId, int missionId) = 0;
};

// The city map's daily login reward (DailyRewardSystem.instance). Missing
// link: no reward was just received.
class RewardsDailyRewardLink {
 public:
  virtual ~RewardsDailyRewardLink() = default;
  virtual bool rewardRecieved() = 0;
  virtual void UpdateDailyRewardRecieved() = 0;
  virtual void DisablePopup() = 0;
};

// The level map (LevelSelection). Missing link: no daily-quest screen.
class RewardsLevelSelectionLink {
 public:
  virtual ~RewardsLevelSelectionLink() = default;
  // The static LevelSelection.dailyQuestSystemScreen; null when it has none.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};
