#pragma once
// What the bridge asks of the phone. On a device these are the calls into the
// app's Android-side classes ("com.corvane.android.AndroidNative":
// hasDeviceGoogleAccount; "com.corvane.android.ReferrerListner":
// getReferrerData), the advertising-id client and the local-notification
// service. The desktop has none of them: DesktopAndroidPlatform answers as a
// phone without referrer, advertising id or Google account would, keeps
// scheduled notifications in memory and shows each one as a desktop notice
// once its time has come. ScriptedAndroidPlatform lets a test set every answer
// and records every call.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Application.h"

namespace engine {
class Engine;
}

namespace platform {

// The platform's permission to post notifications, as it reports it.
enum class NotificationPermissionStatus {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedDontAskAgain = 3,
  RequestPending = 4,
  NotificationsBlockedForApp = 5,
};

// The state of one notification id.
enum class NotificationStatus {
  Unavailable = -1,
  Unknown = 0,
  Scheduled = 1,
  Delivered = 2,
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  int64_t fireTimeUnixMs = 0;  // engine clock
  bool operator==(const LocalNotification&) const = default;
};

// The phone's notification-received event: a notification of the app that
// arrives while the game runs is handed to every handler, in the order they
// were added. The event is the system's, not one layer's, so a handler added
// before a layer is installed (or after one is swapped) still hears it.
using NotificationReceivedHandler = std::function<void(const LocalNotification&)>;
// Returns the key RemoveNotificationReceivedHandler takes.
int AddNotificationReceivedHandler(NotificationReceivedHandler handler);
// An unknown or already removed key is ignored.
void RemoveNotificationReceivedHandler(int key);
// Hands n to the handlers. One may add or remove handlers while it runs: a
// removed one is not called again, an added one hears the next notification.
void RaiseNotificationReceived(const LocalNotification& n);

class AndroidPlatform {
 public:
  virtual ~AndroidPlatform() = default;

  // The app's Android-side classes.
  virtual bool hasDeviceGoogleAccount() = 0;
  // Empty when the store gave no referrer.
  virtual std::string getReferrerData() = 0;

  // The advertising-id client's id; throws std::exception when the client is
  // missing or refuses (no Play services, limited tracking).
  virtual std::string getAdvertisingId() = 0;

  // Local notifications.
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  virtual NotificationPermissionStatus notificationPermission() = 0;
  // Shows the system's permission question; its answer shows in
  // notificationPermission, RequestPending until the player has answered.
  virtual void RequestNotificationPermission() = 0;
  virtual NotificationStatus CheckNotificationStatus(int id) = 0;
  // Schedules with the notification's own id.
  virtual void SendNotification(const LocalNotification& n) = 0;
  // Replaces the scheduled notification of n.id.
  virtual void UpdateScheduledNotification(const LocalNotification& n) = 0;
  // Cancels the id whether scheduled or shown.
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
  virtual void OpenNotificationSettings() = 0;

  virtual engine::NetworkReachability internetReachability() = 0;
};

// The desktop: no referrer, no advertising id (empty text), no Google
// account, notifications allowed. Notifications are kept in memory with their
// status so the game's replace and cancel paths behave as on a phone: a
// scheduled one whose fire time (engine clock) has come is delivered, that is
// its status becomes Delivered and it is shown as a desktop notice, the log
// line "[Notice] <title>: <text>", and raised as the notification-received
// event (the game is running when the frame delivers it). Delivery happens in DeliverDue, which the
// frame runs once the layer is installed with InstallDesktopAndroidPlatform,
// and before every status query, so the status always follows the clock.
// Reachability is the engine's.
class DesktopAndroidPlatform : public AndroidPlatform {
 public:
  bool hasDeviceGoogleAccount() override { return false; }
  std::string getReferrerData() override { return {}; }
  std::string getAdvertisingId() override { return {}; }
  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  NotificationPermissionStatus notificationPermission() override { return permission_; }
  // A desktop player is not asked: a question never asked reads as allowed.
  void RequestNotificationPermission() override;
  // Scheduled while one of that id is pending, else Delivered while one is in
  // the tray, else Unknown; Unavailable while status queries are switched off.
  NotificationStatus CheckNotificationStatus(int id) override;
  // A new one of an id in the tray is scheduled; the tray keeps the old one
  // until the new one replaces it.
  void SendNotification(const LocalNotification& n) override;
  void UpdateScheduledNotification(const LocalNotification& n) override;
  // Takes the id away, pending or in the tray.
  void CancelNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  void OpenNotificationSettings() override {}
  engine::NetworkReachability internetReachability() override { return engine::Application::internetReachability(); }

  // Delivers every pending notification whose fire time is at or before
  // nowUnixMs, earliest first (ids in order on a tie), and returns how many
  // were shown. One that comes due while notifications are not allowed is
  // dropped unseen, as the phone drops it.
  int DeliverDue(int64_t nowUnixMs);
  // DeliverDue at the engine clock's time; nothing without an engine.
  int Poll();

  // The answers a desktop player or a test may change.
  void set_notificationPermission(NotificationPermissionStatus status) { permission_ = status; }
  // Off: every status query answers Unavailable, as a system that cannot tell.
  void set_statusQueriesAvailable(bool available) { statusQueriesAvailable_ = available; }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // Pending notifications by id.
  const std::map<int, LocalNotification>& scheduled() const { return scheduled_; }
  // Shown notifications (the tray) by id.
  const std::map<int, LocalNotification>& delivered() const { return delivered_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::map<int, LocalNotification> scheduled_;
  std::map<int, LocalNotification> delivered_;
  NotificationPermissionStatus permission_ = NotificationPermissionStatus::Allowed;
  bool statusQueriesAvailable_ = true;
};

// Installs a new desktop layer as the engine's AndroidPlatform service and
// delivers its due notifications at the start of every frame (EarlyUpdate)
// for as long as the layer is installed.
std::shared_ptr<DesktopAndroidPlatform> InstallDesktopAndroidPlatform(engine::Engine& engine);

// For tests: every answer is a field, every call is recorded.
class ScriptedAndroidPlatform : public AndroidPlatform {
 public:
  bool googleAccount = false;
  std::string referrer;
  // Nothing: getAdvertisingId throws.
  std::optional<std::string> advertisingId;
  NotificationPermissionStatus permission = NotificationPermissionStatus::Allowed;
  // Status per id; ids not listed are Unknown.
  std::map<int, NotificationStatus> statusById;
  engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

  int advertisingIdCalls = 0;
  int googleAccountCalls = 0;
  int referrerCalls = 0;
  int permissionCalls = 0;
  int permissionRequests = 0;
  // What the permission becomes when the question is shown (RequestPending to
  // keep the player thinking); nothing leaves it as it is.
  std::optional<NotificationPermissionStatus> permissionOnRequest;
  std::vector<NotificationChannel> channels;
  std::vector<int> statusQueries;
  std::vector<LocalNotification> sent;
  std::vector<LocalNotification> updated;
  std::vector<int> cancelled;
  int cancelAllScheduledCalls = 0;
  int cancelAllDisplayedCalls = 0;
  int settingsOpened = 0;
  // Nothing but the channel was touched.
  bool NoNotificationCalls() const {
    return statusQueries.empty() && sent.empty() && updated.empty() && cancelled.empty() &&
           cancelAllScheduledCalls == 0 && cancelAllDisplayedCalls == 0;
  }

  bool hasDeviceGoogleAccount() override {
    ++googleAccountCalls;
    return googleAccount;
  }
  std::string getReferrerData() override {
    ++referrerCalls;
    return referrer;
  }
  std::string getAdvertisingId() override;
  void RegisterNotificationChannel(const NotificationChannel& c) override { channels.push_back(c); }
  NotificationPermissionStatus notificationPermission() override {
    ++permissionCalls;
    return permission;
  }
  void RequestNotificationPermission() override {
    ++permissionRequests;
    if (permissionOnRequest) permission = *permissionOnRequest;
  }
  NotificationStatus CheckNotificationStatus(int id) override;
  void SendNotification(const LocalNotification& n) override { sent.push_back(n); }
  void UpdateScheduledNotification(const LocalNotification& n) override { updated.push_back(n); }
  void CancelNotification(int id) override { cancelled.push_back(id); }
  void CancelAllScheduledNotifications() override { ++cancelAllScheduledCalls; }
  void CancelAllDisplayedNotifications() override { ++cancelAllDisplayedCalls; }
  void OpenNotificationSettings() override { ++settingsOpened; }
  engine::NetworkReachability internetReachability() override { return reachability; }
  // The phone shows n while the game runs: it is recorded and raised as the
  // notification-received event.
  void Receive(const LocalNotification& n) {
    received.push_back(n);
    RaiseNotificationReceived(n);
  }
  std::vector<LocalNotification> received;
};

}  // namespace platform
