#pragma once
// The debug panel's object tree: its own canvas on top of the game (sorting
// order 900), the DebugTool root kept across scene loads, and under it the
// panel (debugParent, built hidden) with the speed and grant controls on the
// left above eight pages (actions, resets, the read-only values and
// environment, the streak's, the race's, the delivery event's, the reward
// tower's and level replay's), and the panel's log page on the right (kind toggles,
// clear, export, and the rows under a hidden template row). The log console's screens are built beside it, hidden: the
// console list with its recycled rows and the save panel.
//
// BuildDebugPanelView returns the components with every reference and
// button wired; the panel itself opens only through DebugTool::OpenDebug,
// which asks the access rule. Developer builds only. Labels are plain
// English: the tools are for the game's testers.
//
// Layout: landscape, reference resolution 1280 x 720.

#include <map>
#include <string>
#include <vector>

#include "app/devtools/DebugPages.h"
#include "app/devtools/DebugTool.h"
#include "app/devtools/LogConsoleScreen.h"
#include "app/devtools/PanelLogView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/levelreplay/devtools/LevelReplayDebug.h"
#include "events/race/devtools/RaceDebug.h"
#include "events/streak/devtools/StreakDebug.h"
#include "events/tower/devtools/TowerDebug.h"
#include "events/vored/devtools/VoredDebug.h"

namespace devtoolsscene {

struct DebugPanelView {
  engine::ui::Canvas* canvas = nullptr;
  DebugTool* tool = nullptr;
  engine::GameObject* panel = nullptr;  // tool->debugParent
  engine::ui::Text* title = nullptr;

  // The controls, bound to the tool's actions.
  engine::ui::Button* applyTimeScaleButton = nullptr;
  engine::ui::Button* addRewardsButton = nullptr;
  engine::ui::Button* resetCoinsButton = nullptr;
  engine::ui::Button* postScoreButton = nullptr;
  engine::ui::Button* uploadCloudButton = nullptr;
  engine::ui::Button* copyIdButton = nullptr;
  engine::ui::Button* deleteProfileButton = nullptr;
  engine::ui::Button* openConsoleButton = nullptr;
  engine::ui::Button* closeButton = nullptr;
  // Every action button by the name of the tool's action it calls, the
  // streak's, race's, delivery event's, tower's and level replay's pages'
  // buttons, and the eight page tabs ("ActionsTab", "ResetsTab", "InfoTab",
  // "StreakTab", "RaceTab", "VoredTab", "TowerTab", "ReplayTab").
  std::map<std::string, engine::ui::Button*> buttons;
  engine::GameObject* actionsPage = nullptr;
  engine::GameObject* resetsPage = nullptr;
  engine::GameObject* infoPage = nullptr;
  engine::GameObject* streakPage = nullptr;
  engine::GameObject* racePage = nullptr;
  engine::GameObject* voredPage = nullptr;
  engine::GameObject* towerPage = nullptr;
  engine::GameObject* replayPage = nullptr;
  DisplayValuesDebugHandler* displayValues = nullptr;
  EnvironmentDebugHandler* environment = nullptr;
  events::streak::StreakDebugHandler* streak = nullptr;
  events::race::RaceEventDebugHandler* race = nullptr;
  events::vored::VoredEventDebug* vored = nullptr;
  events::tower::TOFDebugTool* tower = nullptr;
  events::levelreplay::DebugLevelReplay* replay = nullptr;

  // The panel's log page.
  DevTools::PopulateLogs* logPage = nullptr;
  engine::ui::Image* logArea = nullptr;
  engine::ui::Button* clearLogsButton = nullptr;
  engine::ui::Button* exportLogsButton = nullptr;

  // The log console, hidden.
  SimpleLogger::LogUIManager* console = nullptr;
  SimpleLogger::SaveUI* savePanel = nullptr;
  SimpleLogger::LogDetailsUI* details = nullptr;
};

// The row count of the panel's log page that fits its area.
inline constexpr int kLogPageRowHeight = 34;
inline constexpr int kConsoleRows = 12;

DebugPanelView BuildDebugPanelView();

// The program's panel: built once a run (when no panel lives yet) with a hot key,
// Tab, that opens it (as the access rule allows) and closes it again.
void EnsureDebugPanel();

}  // namespace devtoolsscene
