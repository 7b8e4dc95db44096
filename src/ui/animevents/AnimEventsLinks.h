#pragma once
// What the animation-event receivers ask of the screens and managers built on
// top of them. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<AnimEventsMainMenuLink>(...)) while it
// exists; a receiver looks the link up at the moment of the event and skips
// the call when there is none, as the game skips a manager that is not in the
// scene. A missing link answers as noted on it.
//
// Links declared elsewhere that the receivers also use:
//   contracts::ScreenHost, the screen host's curtain ends
//   contracts::Analytics, MenuSystemLink (the current screen; missing link:
//     no screen) (state/experience/PlayerExperienceLinks.h)
//   contracts::Analytics: the rate-us variant;
//     missing link: 0, the old flow.

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

// The main menu (MainMenuState.instance).
class AnimEventsMainMenuLink {
 public:
  virtual ~AnimEventsMainMenuLink() = default;
  // Starts the level-up presentation routine on the main menu.
  virtual void ShowPlayerLevelUp() = 0;
  // The rate-us popup; null when the menu has none.
  virtual engine::GameObject* rateUspopup() = 0;
};

