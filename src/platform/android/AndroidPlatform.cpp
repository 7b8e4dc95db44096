#include "platform/android/AndroidPlatform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

void DesktopAndroidPlatform::RequestNotificationPermission() {
  if (permission_ == NotificationPermissionStatus::NotRequested ||
      permission_ == NotificationPermissionStatus::RequestPending)
    permission_ = NotificationPermissionStatus::Allowed;
}

void DesktopAndroidPlatform::RegisterNotificationChannel(const NotificationChannel& channel) {
  for (auto& c : channels_)
    if (c.id == channel.id) {
      c = channel;  // the platform updates a channel registered again
      return;
    }
  channels_.push_back(channel);
}

NotificationStatus DesktopAndroidPlatform::CheckNotificationStatus(int id) {
  Poll();
  if (!statusQueriesAvailable_) return NotificationStatus::Unavailable;
  if (scheduled_.count(id)) return NotificationStatus::Scheduled;
  if (delivered_.count(id)) return NotificationStatus::Delivered;
  return NotificationStatus::Unknown;
}

void DesktopAndroidPlatform::SendNotification(const LocalNotification& n) { scheduled_[n.id] = n; }

void DesktopAndroidPlatform::UpdateScheduledNotification(const LocalNotification& n) { scheduled_[n.id] = n; }

void DesktopAndroidPlatform::CancelNotification(int id) {
  scheduled_.erase(id);
  delivered_.erase(id);
}

void DesktopAndroidPlatform::CancelAllScheduledNotifications() { scheduled_.clear(); }

void DesktopAndroidPlatform::CancelAllDisplayedNotifications() { delivered_.clear(); }

int DesktopAndroidPlatform::DeliverDue(int64_t nowUnixMs) {
  std::vector<LocalNotification> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->second.fireTimeUnixMs <= nowUnixMs) {
      due.push_back(std::move(it->second));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  // The map gave them in id order; a stable sort keeps it for equal times.
  std::stable_sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
    return a.fireTimeUnixMs < b.fireTimeUnixMs;
  });
  int shown = 0;
  for (LocalNotification& n : due) {
    if (permission_ != NotificationPermissionStatus::Allowed) continue;
    engine::Log::Info("[Notice] " + n.title + ": " + n.text);
    delivered_[n.id] = std::move(n);
    ++shown;
  }
  return shown;
}

int DesktopAndroidPlatform::Poll() {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e ? DeliverDue(e->clock().UtcNowUnixMs()) : 0;
}

std::shared_ptr<DesktopAndroidPlatform> InstallDesktopAndroidPlatform(engine::Engine& engine) {
  auto layer = std::make_shared<DesktopAndroidPlatform>();
  engine.SetService<AndroidPlatform>(layer);
  std::weak_ptr<DesktopAndroidPlatform> weak = layer;
  // The engine owns the system, so the reference to it cannot outlive it.
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [weak, &engine] {
    auto live = weak.lock();
    if (live && engine.FindService<AndroidPlatform>() == live.get()) live->DeliverDue(engine.clock().UtcNowUnixMs());
  });
  return layer;
}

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
