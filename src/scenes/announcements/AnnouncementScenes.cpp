#include "scenes/announcements/AnnouncementScenes.h"

namespace announcementsscene {

void AddAnnouncementsToMenuScene(engine::GameObject*, MenuSystem*, engine::GameObject*) {}

}  // namespace announcementsscene
