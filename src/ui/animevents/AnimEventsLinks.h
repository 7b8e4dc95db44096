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

