#pragma once
// What the reward flights ask of the features that launch them or that own
// the rewards they carry. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<RewardsInAppPurchaseLink>(...)) while it
// exists; the flights look a link up at the moment they need it and skip the
// call when there is none, as the game skips a manager that is not in the
// scene. A missing link answers as noted on it.
//
// Links declared elsewhere that the flights also use:
//   AnalyticsManagerLink::SendAnalyticsEvent (state/experience/PlayerExperienceLinks.h)
// The tutorial, the daily quests and reward, the achievements and the
// missions are reached through their contracts (contracts/).
// The screen host (MenuSystem::instance), the main menu (MainMenuState::instance),
// the experience (PlayerExperience) and the wallet (GameManagerWallet) are
// called directly.

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// The store's controller (InAppPurchaseScript.instance): a purchased pack
// waits for its flight before it is granted. Missing link: no pack waits.
class RewardsInAppPurchaseLink {
 public:
  virtual ~RewardsInAppPurchaseLink() = default;
  virtual bool isInApp() = 0;
  virtual bool isGoldHUDAnim() = 0;
  virtual bool isCoinHUDAnim() = 0;
  // UpdateCoinsAndGoldAfterAnim(packRequested): grants the pending pack.
  virtual void UpdateCoinsAndGoldAfterAnim() = 0;
};

// The chef challenge's static SuperChefUIHandler.ticketCollectForSuperChef:
// the next gem flight shows a ticket. Installed for the whole run. Missing
// link: never set.
class RewardsSuperChefTicketLink {
 public:
  virtual ~RewardsSuperChefTicketLink() = default;
  virtual bool ticketCollectForSuperChef() = 0;
  virtual void set_ticketCollectForSuperChef(bool value) = 0;
};

// The star-collecting event's static StarCollectEventSystem.gemForStarCollect:
// the next gem flight shows the event's gem. Installed for the whole run.
// Missing link: never set.
class RewardsStarCollectGemLink {
 public:
  virtual ~RewardsStarCollectGemLink() = default;
  virtual bool gemForStarCollect() = 0;
  virtual void set_gemForStarCollect(bool value) = 0;
};

// The level map (LevelSelection). Missing link: no daily-quest screen.
class RewardsLevelSelectionLink {
 public:
  virtual ~RewardsLevelSelectionLink() = default;
  // The static LevelSelection.dailyQuestSystemScreen; null when it has none.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};
