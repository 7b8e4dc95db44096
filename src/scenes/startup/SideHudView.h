#pragma once
// The menu HUD's side columns and the experience info popup.
//
// The columns (HUDScrollContent) stand under the experience bar (left: the
// events) and under the counters (right: the features and offers). Each is a
// masked window over its icons with an up and a down arrow; the icons are
// ordered by the HUD order asset and shown by their features. Today the
// daily-quest icon is the one whose feature shows it (while
// Global::canEnableDailyQuestIcon holds, on the city map); the event and
// offer icons join their column when their features come.
//
// The experience bar opens the experience info popup (XpInfoHandler, on its
// own object of the scene); the popup is the template
// XpInfoHandler::XP_INFO_POPUP_NAME, registered once for the run.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class HUDScrollContent;
class XpInfoHandler;

namespace startup {

struct SideHudView {
  HUDScrollContent* left = nullptr;
  HUDScrollContent* right = nullptr;
  // The right column's daily-quest icon (HUD id 103).
  engine::GameObject* dailyQuestIcon = nullptr;
};

// Builds both columns under the menu HUD's root.
SideHudView BuildSideHud(engine::Transform* hud);

// The experience info popup's template, registered once for the run.
void RegisterXpInfoTemplate();

// The scene's experience info handler; a tap on `xpBar` opens the popup.
XpInfoHandler* AddXpInfo(engine::GameObject* xpBar);

}  // namespace startup
