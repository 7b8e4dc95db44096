#pragma once
// Puts the announcements' popup host on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace announcementsscene {

void AddAnnouncementsToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace announcementsscene
