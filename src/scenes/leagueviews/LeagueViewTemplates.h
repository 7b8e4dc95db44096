#pragma once
// The templates of the weekly league's screens, each the root of a popup
// canvas of its own carrying its screen component, kept hidden so a copy
// shows only when the league opens it: the week's result panel (its text,
// the gems and coins of the place, the claim button). A template already
// registered under its name is kept. Placeholder art.

namespace leagueviews {

void RegisterLeagueViewTemplates();

// The league's screens of the menu scene, hidden, each with its popup queue
// entry (the week's result panel: the queue's LeaderboardRewardPopup), so
// the queue's gathering at the scene's load finds them.
void PlaceLeagueScreens();

}  // namespace leagueviews
