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

namespace engine {
class Transform;
}

namespace streakviews {

void RegisterStreakViewTemplates();

// The streak's HUD icon (hidden until its handler shows it) in the events'
// column `column`, its timer, streak count, offline look and tooltip bubble,
// and the icon's handler on an object of its own under `hud` (shown on the
// city map and the level map).
void BuildStreakHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace streakviews
