#pragma once
// The rows of the quests screen's achievements and missions tabs: one row
// template for both, each row carrying its references (AchievementNewUI) on
// its row component (UIForAchievement), whose claim button claims the row's
// achievement or mission through the quests screen.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dailyquests {

// A row's parts, filled in by the row template.
struct AchievementNewUI {
  // The achievement's index, or the mission's index within the street.
  int id = 0;
  engine::Ref<engine::ui::Text> titleText, descriptionText, xpText, rewardText, currentProgressText, statusText;
  engine::Ref<engine::GameObject> tickObject, claimButtonObject, claimInfoObject, claimButtonGray;
  engine::Ref<engine::ui::Image> achievementProgressBar;
  // Where the claimed coins and experience start their flight.
  engine::Ref<engine::Transform> coin, xp;
};

class UIForAchievement : public engine::Behaviour {
 public:
  TRV_COMPONENT(UIForAchievement, "UIForAchievement")

  AchievementNewUI achievementUI;
  // The row icon's sprites: [0] achievements, [1] missions.
  std::array<std::string, 2> achievementAndMissionsSprite{};
  engine::Ref<engine::ui::Image> img_DisplayIcon;

  void OnEnable() override { ShowTabIcon(); }
  // The icon of the tab the row is on (the achievements' while no tab is named).
  void ShowTabIcon();
  // The row's claim button: the achievement or mission of the tab shown.
  void ClaimAchievements();
};

}  // namespace dailyquests
