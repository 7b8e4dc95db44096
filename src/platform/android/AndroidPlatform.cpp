/*
 * Stands in for the phone's notification service with two in-memory maps, scheduled and delivered,
 * and moves entries from the first to the second as the engine clock passes their fire times. The
 * frame callback and each status query both end in DeliverDue, which logs a notice and raises the
 * received event. Handlers of that event live in one process-wide list apart from any layer, so
 * swapping layers leaves them in place.
 */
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

// Polls first, so a notification due at 1000 and asked about at 1000 answers Delivered, not
// Scheduled. An id sent again while its old one is in the tray is in both maps, and the pending
// one wins.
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

namespace {

struct ReceivedHandlers {
  int nextKey = 1;
  std::vector<std::pair<int, NotificationReceivedHandler>> handlers;
};

ReceivedHandlers& Received() {
  static ReceivedHandlers handlers;
  return handlers;
}

}  // namespace

int AddNotificationReceivedHandler(NotificationReceivedHandler handler) {
  ReceivedHandlers& r = Received();
  // Keys count up from 1 and are not handed out again, so a stale key cannot remove a later
  // handler.
  const int key = r.nextKey++;
  r.handlers.emplace_back(key, std::move(handler));
  return key;
}

void RemoveNotificationReceivedHandler(int key) {
  auto& handlers = Received().handlers;
  std::erase_if(handlers, [key](const auto& h) { return h.first == key; });
}

void RaiseNotificationReceived(const LocalNotification& n) {
  // The keys as they stand: a handler may add or remove handlers while it runs.
  std::vector<int> keys;
  for (const auto& h : Received().handlers) keys.push_back(h.first);
  for (int key : keys) {
    auto& handlers = Received().handlers;
    // Looked up afresh for each key, since a handler that ran before may have removed this one or
    // made the vector move its elements.
    auto it = std::find_if(handlers.begin(), handlers.end(), [key](const auto& h) { return h.first == key; });
    if (it == handlers.end() || !it->second) continue;
    const NotificationReceivedHandler handler = it->second;  // it may remove itself
    handler(n);
  }
}

int DesktopAndroidPlatform::DeliverDue(int64_t nowUnixMs) {
  // Due entries leave scheduled_ before a handler runs, so a handler may send or cancel without
  // disturbing the walk over the map. One it sends with a past fire time waits for the next
  // DeliverDue.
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
    // Read for each notification, so a handler that changes the permission affects the rest of the
    // batch.
    if (permission_ != NotificationPermissionStatus::Allowed) continue;
    engine::Log::Info("[Notice] " + n.title + ": " + n.text);
    delivered_[n.id] = n;
    ++shown;
    RaiseNotificationReceived(n);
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
  // Held weakly, so the frame callback does not keep a replaced layer alive; if someone else does,
  // the comparison with the current service keeps it idle.
  std::weak_ptr<DesktopAndroidPlatform> weak = layer;
  // The engine owns the system, so the reference to it cannot outlive it.
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [weak, &engine] {
    auto live = weak.lock();
    if (live && engine.FindService<AndroidPlatform>() == live.get()) live->DeliverDue(engine.clock().UtcNowUnixMs());
  });
  return layer;
}

std::string ScriptedAndroidPlatform::getAdvertisingId() {
  // Counted before the throw, so failed calls show in the count too.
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
