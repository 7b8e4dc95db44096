#pragma once
// Puts the daily quests' screen and its tabs on the main menu's scene: the
// panel (root "DailyQuestScreen") with the tabs "QuestTabDaily",
// "QuestTabAchievements" and "QuestTabMissions", the daily tab's three rows
// ("DailyQuestRow1" ... with their claims "DailyQuestClaim1" ...), the
// milestone bar and claim, the time left, the states that explain an empty
// list, the close button, the unclaimed-quest popup, the milestone popup, the
// toast, and the opener "DailyQuestIconButton" on the menu HUD: the level
// map's quest system (the city map opens the screen from its side column's
// quest icon). Layout: 1280 x 720 reference, placeholder art.

#include "engine/core/GameObject.h"

class MenuSystem;

namespace dailyquests {
class DailyQuestUIHandler;
}

namespace dailyquestsscene {

inline constexpr int kQuestsScreenSortingOrder = 35;
inline constexpr int kQuestRows = 3;

struct QuestsScreenView {
  dailyquests::DailyQuestUIHandler* screen = nullptr;
  engine::GameObject* root = nullptr;    // "DailyQuestScreen"
  engine::GameObject* opener = nullptr;  // "DailyQuestIconButton"
};

// Builds the screen's objects, wires them to a new DailyQuestUIHandler on
// `hostObject`, and puts the opener on `menuHUD` (when given).
QuestsScreenView BuildQuestsScreen(engine::GameObject* hostObject, engine::GameObject* menuHUD);

QuestsScreenView AddQuestsScreenToMenuScene(engine::GameObject* hostObject, MenuSystem* host,
                                            engine::GameObject* menuHUD);

}  // namespace dailyquestsscene
