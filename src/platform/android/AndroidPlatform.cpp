#include "platform/android/AndroidPlatform.h"

#include <stdexcept>

namespace platform {

void DesktopAndroidPlatform::RegisterNotificationChannel(const NotificationChannel& channel) {
  for (auto& c : channels_)
    if (c.id == channel.id) {
      c = channel;  // the platform updates a channel registered again
      return;
    }
  channels_.push_back(channel);
}

NotificationStatus DesktopAndroidPlatform::CheckNotificationStatus(int id) {
  return scheduled_.count(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void DesktopAndroidPlatform::SendNotification(const LocalNotification& n) { scheduled_[n.id] = n; }

void DesktopAndroidPlatform::UpdateScheduledNotification(const LocalNotification& n) { scheduled_[n.id] = n; }

void DesktopAndroidPlatform::CancelNotification(int id) { scheduled_.erase(id); }

void DesktopAndroidPlatform::CancelAllScheduledNotifications() { scheduled_.clear(); }

void DesktopAndroidPlatform::CancelAllDisplayedNotifications() {}

std::string ScriptedAndroidPlatform::getAdvertisingId() {
  ++advertisingIdCalls;
  if (!advertisingId) throw std::runtime_error("advertising id client is not available");
  return *advertisingId;
}

NotificationStatus ScriptedAndroidPlatform::CheckNotificationStatus(int id) {
  statusQueries.push_back(id);
  auto it = statusById.find(id);
  return it == statusById.end() ? NotificationStatus::Unknown : it->second;
}

}  // namespace platform
