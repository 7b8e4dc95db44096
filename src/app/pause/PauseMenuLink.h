#pragma once
// What the pause screen answers for the level session above it, installed as
// an engine service while the screen exists; the session looks it up at the
// moment of the call and counts a missing link as noted.

// The pause screen's static PauseMenuState.isMenuButtonClicked: the player
// restarted or quit the level. Missing: false.
class GameManagerPauseMenuLink {
 public:
  virtual ~GameManagerPauseMenuLink() = default;
  virtual bool isMenuButtonClicked() = 0;
};
