#pragma once
// The templates of the race's popups ("Prefabs/RaceEvent/..."), each the root
// of a popup canvas of its own carrying its popup component, kept hidden so a
// copy made by RaceEventUIManager shows only when the manager shows it: the
// main screen with its five-lane track, the info popup, the round reward
// screen, the announcement, lost and event-over popups, and the plain panel
// of the bundle's download; and the two small views of the level's screens
// (the result screen's fuel cans, the extra-time offer's warning). A
// template already registered under a path is kept. Placeholder art.

namespace engine {
class Transform;
}

namespace raceviews {

void RegisterRaceViewTemplates();

// The race's HUD icon (hidden until its handler shows it) in the events'
// column `column`, its timer, place arrows and tooltip bubble, and the
// icon's handler on an object of its own under `hud` (shown on the city map
// and the level map).
void BuildRaceHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace raceviews
