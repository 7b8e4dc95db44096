#pragma once
// What the reward flights ask of the features that launch them or that own
// the rewards they carry. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<contracts::Store>(...)) while it
// exists; the flights look a link up at the moment they need it and skip the
// call when there is none, as the game skips a manager that is not in the
// scene. A missing link answers as noted on it.
//
// Links declared elsewhere that the flights also use:
//   contracts::Analytics::SendAnalyticsEvent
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

// The level map (LevelSelection). Missing link: no daily-quest screen.
class RewardsLevelSelectionLink {
 public:
  virtual ~RewardsLevelSelectionLink() = default;
  // The static LevelSelection.dailyQuestSystemScreen; null when it has none.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};
