#include "services/notifications/NotificationsService.h"

namespace notifications {

engine::GameObject* NotificationsService::announcementObj() { return nullptr; }
void NotificationsService::EnablePopup() {}
bool NotificationsService::OnBack() { return false; }
void NotificationsService::ResetAnnouncementProgressData() {}
bool NotificationsService::IsAnnouncementUnlocked() { return false; }
bool NotificationsService::IsAnnouncementBundleDue() { return false; }
void NotificationsService::LoadAnnouncementBundle(bool) {}
std::optional<std::string> NotificationsService::AnnouncementProgressData() { return std::nullopt; }
void NotificationsService::set_AnnouncementProgressData(const std::string&) {}

}  // namespace notifications
