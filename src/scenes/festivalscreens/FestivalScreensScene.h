#pragma once
// The festival's screens on the menu scene: their templates registered and
// the host that shows the festival street's level map over the level
// selection while the player is on the festival street.

namespace engine {
class GameObject;
}

namespace festivalscreens {

void AddFestivalScreensToMenuScene(engine::GameObject* hostObject);

}  // namespace festivalscreens
