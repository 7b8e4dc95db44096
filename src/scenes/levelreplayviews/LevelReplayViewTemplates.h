#pragma once
// The templates of level replay's screens the popup queue opens (the
// coming-soon and star-levels-unlocked announcements, the postcard-piece
// screen), each the root of a popup canvas of its own carrying its screen
// component, kept hidden so a copy made by LevelReplayabilityUiManager shows
// only when the manager opens it. A template already registered under its
// name is kept. Placeholder art. Also level replay's HUD icon with its handler.

namespace engine {
class Transform;
}

namespace levelreplayviews {

void RegisterLevelReplayViewTemplates();

// Level replay's icon (HUD id 107) in the events' column, hidden until its
// handler (placed under `hud`) shows it.
void BuildLevelReplayHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace levelreplayviews
