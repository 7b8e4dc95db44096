#include "services/notifications/NotificationsService.h"

namespace notifications {

void NotificationsService::CancelAllNotification() {}
void NotificationsService::set_firedChallengeNotification1(bool) {}
void NotificationsService::set_firedChallengeNotification2(bool) {}
void NotificationsService::RequestNotificationPermission() {}
engine::Routine NotificationsService::CheckForLocalPushPermissions(std::function<void(int)>) { return {}; }

}  // namespace notifications
