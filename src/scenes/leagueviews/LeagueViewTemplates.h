#pragma once
// The templates of the weekly league's screens, each the root of a popup
// canvas of its own carrying its screen component, kept hidden so a copy
// shows only when the league opens it: the week's result panel (its text,
// the gems and coins of the place, the claim button), the main screen
// (the league's name, the time left, the rows, a close cross) and the entry
// popup (the entry quest's text and bar, its reward, a close cross). A template already
// registered under its name is kept. Placeholder art.

namespace engine {
class Transform;
}

namespace leagueviews {

void RegisterLeagueViewTemplates();

// The league's HUD icon (hidden until the league shows it) in the events'
// column `column`, with its time left; a tap opens the main screen.
void BuildLeagueHudIcon(engine::Transform* column, float iconSize);

// The league's screens of the menu scene, hidden, each with its popup queue
// entry so the queue's gathering at the scene's load finds it: the week's
// result panel (LeaderboardRewardPopup), the main screen the icon opens
// (LeaderboardStartPopup) and the entry popup (LeaderboardEntryPopup).
void PlaceLeagueScreens();

}  // namespace leagueviews
