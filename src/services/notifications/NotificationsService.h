#pragma once
// The one object answering contracts::Notifications for the run: the local
// reminders scheduled when the player leaves and the permission ask
// (schedule/), and the announcements (announcements/).

#include <functional>
#include <optional>
#include <string>

#include "contracts/Notifications.h"

namespace engine {
class Engine;
}

namespace notifications {

class NotificationsService final : public contracts::Notifications {
 public:
  // --- Reminders and the permission ask (schedule/) ---
  void CancelAllNotification() override;
  void set_firedChallengeNotification1(bool value) override;
  void set_firedChallengeNotification2(bool value) override;
  void RequestNotificationPermission() override;
  engine::Routine CheckForLocalPushPermissions(std::function<void(int)> callback) override;

  // --- Announcements (announcements/) ---
  engine::GameObject* announcementObj() override;
  void EnablePopup() override;
  bool OnBack() override;
  void ResetAnnouncementProgressData() override;
  bool IsAnnouncementUnlocked() override;
  bool IsAnnouncementBundleDue() override;
  void LoadAnnouncementBundle(bool fromAutoPopup) override;
  std::optional<std::string> AnnouncementProgressData() override;
  void set_AnnouncementProgressData(const std::string& json) override;
};

void InstallNotificationsForRun(engine::Engine& engine);

}  // namespace notifications
