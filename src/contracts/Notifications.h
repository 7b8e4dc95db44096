#pragma once
// Local notifications, the platform's permission ask and the announcements'
// UI manager, as the other features call them. Until the feature exists
// nothing is scheduled, cancelled or asked, and no announcement view exists.

#include <functional>
#include <optional>
#include <string>

#include "contracts/Defaults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace contracts {

class Notifications {
 public:
  virtual ~Notifications() = default;

  // NotificationManager.CancelAllNotification.
  virtual void CancelAllNotification() { TARVELLO_DEFAULT_ANSWER(); }
  // NotificationManager.firedChallengeNotification1.
  virtual void set_firedChallengeNotification1(bool) { TARVELLO_DEFAULT_ANSWER(); }
  // NotificationManager.firedChallengeNotification2.
  virtual void set_firedChallengeNotification2(bool) { TARVELLO_DEFAULT_ANSWER(); }

  // The platform's dialog asking for the permission to post notifications;
  // the answer shows in AndroidNative::AreNotificationsEnabledForAndroid,
  // pending until the player has answered.
  virtual void RequestNotificationPermission() { TARVELLO_DEFAULT_ANSWER(); }
  // LocalNotificationManager.Instance.CheckForLocalPushPermissions: the
  // permission request as a routine for the caller to run; it waits while the
  // answer is pending and then passes the final status (a
  // NotificationPermissionStatus number) to callback. Without the feature the
  // routine ends at once and callback is never called.
  virtual engine::Routine CheckForLocalPushPermissions(std::function<void(int)> /*callback*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // AnnouncementUiManager.Instance: the announcement view (announcementObj),
  // null when unset, and its popup.
  virtual engine::GameObject* announcementObj() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void EnablePopup() { TARVELLO_DEFAULT_ANSWER(); }
  // AnnouncementUiManager.OnBack: true when the announcement popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // AnnouncementManager.AnnouncementProgressData replaced by a new empty
  // record (saved under "AnnouncementPopuData", with a cloud save).
  virtual void ResetAnnouncementProgressData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry ---
  // AnnouncementManager.IsUnlocked, and the bundle outdated
  // (AnnouncementBundleHandler.IsVersionMismatch) or not loaded.
  virtual bool IsAnnouncementUnlocked() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsAnnouncementBundleDue() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void LoadAnnouncementBundle(bool /*fromAutoPopup*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's records of the announcements ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // AnnouncementManager.AnnouncementProgressData.
  virtual std::optional<std::string> AnnouncementProgressData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_AnnouncementProgressData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
