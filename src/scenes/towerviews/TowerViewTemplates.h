#pragma once
// The templates of the reward tower's popups and run screens (the download,
// entry, announcement, locked and info popups, the run's screen with its
// track and cloches, the burnt-food, exit and reward popups), each the root
// of a popup canvas of its own carrying its popup component, kept hidden so
// a copy made by ZadudUvAruziraUiManager shows only when the manager opens
// it. A template already registered under a path is kept. Placeholder art.
// Also the tower's HUD icon with its handler and golden-skillet mark.

namespace engine {
class Transform;
}

namespace towerviews {

void RegisterTowerViewTemplates();

// The tower's icon (HUD id 5) in the events' column, hidden until its
// handler (placed under `hud`) shows it.
void BuildTowerHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace towerviews
