#pragma once
// The templates of level replay's screens the popup queue opens (the
// coming-soon and star-levels-unlocked announcements, the postcard-piece
// screen), each the root of a popup canvas of its own carrying its screen
// component, kept hidden so a copy made by LevelReplayabilityUiManager shows
// only when the manager opens it. A template already registered under its
// name is kept. Placeholder art.

namespace levelreplayviews {

void RegisterLevelReplayViewTemplates();

}  // namespace levelreplayviews
