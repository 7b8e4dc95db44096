#pragma once
// The templates of the reward tower's popups built into the app (the
// download popup and the announcement, locked and info popups), each the
// root of a popup canvas of its own carrying its popup component, kept
// hidden so a copy made by ZadudUvAruziraUiManager shows only when the
// manager opens it. A template already registered under a path is kept.
// Placeholder art.

namespace towerviews {

void RegisterTowerViewTemplates();

}  // namespace towerviews
