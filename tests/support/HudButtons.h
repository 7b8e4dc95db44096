#pragma once
// The street scenes' check that the level HUD's buttons leave the kitchen's
// stations free: the HUD takes a touch before the kitchen does, so a station
// under one of its buttons can never be used (header only; the binaries that
// include it link game_scenes_street).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "scenes/street/StreetScene.h"

namespace hudbuttons {

// "<station> <index> lies under <button>" for every station of play a
// button of the level's HUD covers, with the HUD as in play: the level's goal
// tapped away and the mission button shown.
inline std::vector<std::string> StationsUnderHudButtons(street::StreetScene& scene, const street::StreetLayout& layout,
                                                        const std::vector<std::string>& stations) {
  std::vector<std::string> covered;
  engine::SetShown(scene.levelView.bgOverlay, false);
  engine::SetShown(scene.levelView.levelGoalDisplay, false);
  engine::SetShown(scene.levelView.missionButton, true);
  engine::ui::UiModule::UpdateLayoutIfDue();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  engine::Camera* camera = engine::Camera::main();
  if (events == nullptr || camera == nullptr) return {"no event system or camera"};
  for (const std::string& station : stations) {
    for (int i = 0; i < layout.Count(station); ++i) {
      const engine::Vector3 at = camera->WorldToScreenPoint(layout.World(station, i));
      for (const engine::ui::RaycastResult& hit : events->RaycastAll({at.x, at.y}))
        if (engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hit.gameObject.get()))
          covered.push_back(station + " " + std::to_string(i) + " lies under " + hit.gameObject->name());
    }
  }
  return covered;
}

}  // namespace hudbuttons
