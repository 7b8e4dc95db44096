#pragma once
// Puts the announcements' popup host on the main menu's scene: the scene's
// AnnouncementUiManager, which builds the popup from the announcement
// bundle's template, and that template ("Canvas_AnnouncementGeneric", a
// registered prefab the bundle's template entry names).
//
// The popup's root "AnnouncementPopup" is its own canvas above the maps, with
// the queue's entry for the street announcement kind. It holds the generic
// view (an image, a description, or both) and the street view (two street
// pictures, two title pictures and a description); each has a title, the
// call-to-action buttons "AnnouncementCta1" and "AnnouncementCta2" and the
// close button "AnnouncementCloseButton".

namespace engine {
class GameObject;
}
class MenuSystem;

namespace announcementsscene {

inline constexpr const char* kAnnouncementTemplateName = "Canvas_AnnouncementGeneric";

void AddAnnouncementsToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);
// Registers the popup's template once per engine.
void RegisterAnnouncementTemplate();

}  // namespace announcementsscene
