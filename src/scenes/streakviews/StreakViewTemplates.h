#pragma once
// The templates of the streak's popups ("Prefabs/StreakEvent/..."), each the
// root of a popup canvas of its own carrying its popup component, kept hidden
// so a copy made by StreakEventUiManager shows only when the manager shows
// it: the main screen with its ladder (and the step and reward tile
// templates it makes copies of), the info page, the milestone,
// event-complete and claim-effect popups, the lost popup with its ad button
// and tooltip bubble, the restored popup, the win trail's glow and hit, and
// the download popup's plain panel. A template already registered under a
// path is kept.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
namespace events::streak::ui {
class StreakEventTooltip;
}

namespace streakviews {

void RegisterStreakViewTemplates();

// The streak's HUD icon (hidden until its handler shows it) in the events'
// column `column`, its timer, streak count, offline look and tooltip bubble,
// and the icon's handler on an object of its own under `hud` (shown on the
// city map and the level map).
void BuildStreakHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

// A hidden speech bubble `name` of `size` at `at` under `parent`, its text
// localised and `fontSize` high: the tooltip the events' icons and popups
// show for a moment (the streak's, the race's and the delivery event's).
events::streak::ui::StreakEventTooltip* TooltipBubble(const std::string& name, engine::Transform* parent,
                                                      engine::Vector2 size, engine::Vector2 at, int fontSize);

}  // namespace streakviews
