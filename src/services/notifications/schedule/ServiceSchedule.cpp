/*
 * Answers the notification service's calls by passing them to the scheduling manager's static
 * members, the phone bridge or the data-file manager. It keeps no state of its own.
 */
#include "platform/android/AndroidNative.h"
#include "services/notifications/NotificationsService.h"
#include "services/notifications/datafile/LocalNotificationManager.h"
#include "services/notifications/schedule/NotificationManager.h"

namespace notifications {

void NotificationsService::CancelAllNotification() { NotificationManager::CancelAllNotification(); }

// Setting this to false lets a later pass schedule the challenge reminder again.
void NotificationsService::set_firedChallengeNotification1(bool value) {
  NotificationManager::firedChallengeNotification1 = value;
}

void NotificationsService::set_firedChallengeNotification2(bool value) {
  NotificationManager::firedChallengeNotification2 = value;
}

void NotificationsService::RequestNotificationPermission() {
  if (AndroidNative* bridge = AndroidNative::instance()) bridge->RequestNotificationPermission();
}

// Without a manager the static routine takes over, so the caller gets a routine and its callback
// is handed on either way.
engine::Routine NotificationsService::CheckForLocalPushPermissions(std::function<void(int)> callback) {
  if (LocalNotificationManager* manager = LocalNotificationManager::Instance())
    return manager->CheckForLocalPushPermissions(std::move(callback));
  return LocalNotificationManager::PermissionRoutine(std::move(callback));
}

}  // namespace notifications
