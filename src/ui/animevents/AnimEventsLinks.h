#pragma once
// What the animation-event receivers ask of the screens and managers built on
// top of them. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<AnimEventsCitySelectionLink>(...)) while it
// exists; a receiver looks the link up at the moment of the event and skips
// the call when there is none, as the game skips a manager that is not in the
// scene. A missing link answers as noted on it.
//
// Links declared elsewhere that the receivers also use:
//   contracts::ScreenHost, the screen host's curtain ends and the current
//     screen (none without a host)
//   contracts::Analytics
//   contracts::MainMenu, the level-up presentation and the rate-us popup
//   contracts::Analytics: the rate-us variant;
//     missing link: 0, the old flow.

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

// The city map (CitySelectionState.instance).
class AnimEventsCitySelectionLink {
 public:
  virtual ~AnimEventsCitySelectionLink() = default;
  // The map's menu HUD; null when it has none.
  virtual engine::GameObject* menuHUD() = 0;
};

// The level map of the street (the receiver's levelselection).
class AnimEventsLevelSelectionLink {
 public:
  virtual ~AnimEventsLevelSelectionLink() = default;
  // The space-street tooltip, whose first child carries the animation; null when absent.
  virtual engine::GameObject* spaceStreetToolTip() = 0;
  virtual engine::GameObject* gems30() = 0;
};

// The level-result screen (LevelResultState); installed while it exists.
class AnimEventsLevelResultLink {
 public:
  virtual ~AnimEventsLevelResultLink() = default;
  // Null when the screen has none.
  virtual engine::ui::Button* resultScreenNextButton() = 0;
  virtual engine::ui::Button* missionButton() = 0;
};
