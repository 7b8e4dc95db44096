#pragma once
// The object tree of the missions, achievements and quests screen (screen
// state 9): a panel with three tab buttons (quests, achievements, missions),
// each tab's page, the close button and the "!" badges (0 achievements, 1
// and 2 missions, 9 quests). The achievements page lists one row per
// achievement (title, description, experience and coin reward, progress
// text and bar, status, tick, claim button); the missions page one row per
// mission slot; the quests page a row per running quest, the countdown, the
// gift box with its bar, open button and help popup, and the no-internet
// and loading notes. The header holds the game services' sign-in and
// achievements buttons. Layout: landscape, 1280 x 720, placeholder art.

#include <vector>

#include "contracts/Achievements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/achievements/GooglePlayAchievementButtonHandler.h"

namespace achievementsscene {

inline constexpr const char* kAchievementsCanvasName = "Canvas_Achievements";
// Over the maps and below the menu HUD in the menu scene; over the result
// and the pause screen in a street.
inline constexpr int kMenuSortingOrder = 8;
inline constexpr int kStreetSortingOrder = 55;
inline constexpr int kMissionSlots = 24;
// The screen's panel stands this far below the screen's centre, drawn at
// this scale so that on a 720-unit-high screen it stays clear of the menu
// HUD's bar along the top; the tab buttons this far up the panel, one tab
// from the next, quests first.
inline constexpr engine::Vector2 kPanelAt{0, -62};
inline constexpr float kPanelScale = 0.9f;
inline constexpr float kTabY = 275.0f;
inline constexpr float kFirstTabX = -250.0f;
inline constexpr float kTabStep = 250.0f;
// The centre of a tab's button (0 quests, 1 achievements, 2 missions) from
// the screen's centre, where a lesson's hand points at it.
constexpr engine::Vector2 TabOnScreen(int tab) {
  return {kPanelAt.x + kPanelScale * (kFirstTabX + kTabStep * tab), kPanelAt.y + kPanelScale * kTabY};
}
inline constexpr int kQuestRows = 3;

struct AchievementsView {
  engine::GameObject* root = nullptr;
  std::vector<engine::ui::Button*> tabButtons;  // 0 quests, 1 achievements, 2 missions
  std::vector<engine::ui::Button*> achievementClaimButtons;
  std::vector<engine::ui::Button*> missionClaimButtons;
  engine::ui::Button* closeButton = nullptr;
  achievements::GooglePlayAchievementButtonHandler* gameServices = nullptr;
};

// Builds the objects and hands them to `screen`, the buttons wired to it.
AchievementsView BuildAchievementsView(achievements::AchievementsState& screen, int sortingOrder);

// Adds the screen to the host's object, wired, its objects made now or when
// the screen is first opened (`made`); returns it for the host's list of
// screens. Until its objects are made the missions, achievements and quests
// it refreshes are checked and saved as ever, with no rows to show them.
achievements::AchievementsState* AddAchievementsScreen(engine::GameObject* hostObject, int sortingOrder,
                                                       ScreenObjects made = ScreenObjects::MadeWithScene);

}  // namespace achievementsscene
