#pragma once
// Puts the city map's pitch offers (the offer button, the starter pack's and
// the monthly offer's popup) on the main menu's scene; they are made the
// first time a pitch offer needs them.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace pitchscene {

void AddPitchToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace pitchscene
