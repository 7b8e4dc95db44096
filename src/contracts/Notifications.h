#pragma once
// Local notifications, the platform's permission ask and the announcements'
// UI manager, as the other features call them. Until the feature exists
// nothing is scheduled, cancelled or asked, and no announcement view exists.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace contracts {

class Notifications {
 public:
  virtual ~Notifications() = default;

  // NotificationManager.CancelAllNotification.
  virtual void CancelAllNotification() {}
  // NotificationManager.firedChallengeNotification1.
  virtual void set_firedChallengeNotification1(bool) {}
  // NotificationManager.firedChallengeNotification2.
  virtual void set_firedChallengeNotification2(bool) {}

  // The platform's dialog asking for the permission to post notifications;
  // the answer shows in AndroidNative::AreNotificationsEnabledForAndroid,
  // pending until the player has answered.
  virtual void RequestNotificationPermission() {}
  // LocalNotificationManager.Instance.CheckForLocalPushPermissions: the
  // permission request as a routine for the caller to run; it waits while the
  // answer is pending and then passes the final status (a
  // NotificationPermissionStatus number) to callback. Without the feature the
  // routine ends at once and callback is never called.
  virtual engine::Routine CheckForLocalPushPermissions(std::function<void(int)> /*callback*/) { return {}; }

  // AnnouncementUiManager.Instance: the announcement view (announcementObj),
  // null when unset, and its popup.
  virtual engine::GameObject* announcementObj() { return nullptr; }
  virtual void EnablePopup() {}
  // AnnouncementUiManager.OnBack: true when the announcement popup took the back key.
  virtual bool OnBack() { return false; }
  // AnnouncementManager.AnnouncementProgressData replaced by a new empty
  // record (saved under "AnnouncementPopuData", with a cloud save).
  virtual void ResetAnnouncementProgressData() {}

  // --- Asked by the city map on each entry ---
  // AnnouncementManager.IsUnlocked, and the bundle outdated
  // (AnnouncementBundleHandler.IsVersionMismatch) or not loaded.
  virtual bool IsAnnouncementUnlocked() { return false; }
  virtual bool IsAnnouncementBundleDue() { return false; }
  virtual void LoadAnnouncementBundle(bool /*fromAutoPopup*/) {}
  // PNPermissionManager.CheckPnPermissionPopup, when the manager exists.
  virtual void CheckPnPermissionPopup(bool /*fromSettings*/) {}
};

}  // namespace contracts
