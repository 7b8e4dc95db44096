/*
 * Connects the game to the Android features it uses, such as notifications, the advertising id,
 * the install referrer and a delayed quit. Platform calls go to the layer that Layer picks at the
 * time of the call, and several methods return early or give a fixed value in the editor. One
 * object registers itself as the instance in Awake, sets up the notification channel in Start and
 * must exist for QuitApp to end the program.
 */
#include "platform/android/AndroidNative.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"

namespace {

std::shared_ptr<platform::DesktopAndroidPlatform>& desktopLayer() {
  static auto layer = std::make_shared<platform::DesktopAndroidPlatform>();
  return layer;
}

// The text after the first "=" up to the next "=", or "null" when there is no "=".
std::string ValueOf(std::string_view piece) {
  size_t eq = piece.find('=');
  if (eq == std::string_view::npos) return "null";
  std::string_view rest = piece.substr(eq + 1);
  // Stops at a second "=": "a=b=c" gives "b", and "a=" gives an empty text.
  return std::string(rest.substr(0, rest.find('=')));
}

}  // namespace

platform::AndroidPlatform& AndroidNative::Layer() {
  // Order of choice: the service registered with the engine, a desktop layer installed into it,
  // and, with no engine running, the static fallback.
  if (auto* e = engine::Engine::TryCurrent()) {
    if (auto* layer = e->FindService<platform::AndroidPlatform>()) return *layer;
    // Installed, so that its notifications are delivered from the frame.
    return *platform::InstallDesktopAndroidPlatform(*e);
  }
  return *desktopLayer();
}

void AndroidNative::ResetForTests() {
  _instance = nullptr;
  // Replaces only the fallback, not a layer registered with an engine. References taken from the
  // old fallback must not be used after this.
  desktopLayer() = std::make_shared<platform::DesktopAndroidPlatform>();
}

AndroidNative* AndroidNative::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<AndroidNative>();
  return engine::NoteIfMissing<AndroidNative>(_instance.get(), "AndroidNative::instance", caller);
}

void AndroidNative::Awake() {
  // The first instance wins; a duplicate removes its whole game object, not just this component.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void AndroidNative::Start() {
  Layer().RegisterNotificationChannel(
      {channelName, kChannelDisplayName, kChannelDescription, platform::NotificationImportance::High});
}

void AndroidNative::OnDestroy() {
  // A duplicate being destroyed must not unregister the real instance.
  if (_instance.get() == this) _instance = nullptr;
}

std::string AndroidNative::GetAndroidAdvertiserId() {
  if (advertisementId) return *advertisementId;
  if (engine::Application::isEditor()) return {};
  try {
    // On an exception nothing is stored, so the next call asks again; a stored id is returned
    // without asking.
    advertisementId = Layer().getAdvertisingId();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what(), "AndroidNative");
    engine::Log::Exception(e, "AndroidNative");
  }
  return advertisementId.value_or(std::string());
}

bool AndroidNative::IsGoogleAccountAdded() {
  if (engine::Application::isEditor()) return false;
  return Layer().hasDeviceGoogleAccount();
}

// Goes by position, not by key: "utm_source=google&utm_medium=cpc" gives "google" and "cpc", and
// swapping the two pairs swaps the results. Further pairs are ignored, and a missing one gives
// "null".
AndroidNative::ReferrerParts AndroidNative::ParseReferrer(const std::string& referrer) {
  if (referrer.empty()) return {"null", "null"};
  std::string_view text = referrer;
  size_t amp = text.find('&');
  std::string_view first = text.substr(0, amp);
  ReferrerParts parts{ValueOf(first), "null"};
  if (amp != std::string_view::npos) {
    std::string_view rest = text.substr(amp + 1);
    parts.medium = ValueOf(rest.substr(0, rest.find('&')));
  }
  return parts;
}

void AndroidNative::SendReferrerData() {
  if (engine::Application::isEditor()) return;
  referrerData = Layer().getReferrerData();
  ReferrerParts parts = ParseReferrer(referrerData);
  acquisitionSource = std::move(parts.acquisitionSource);
  medium = std::move(parts.medium);
}

void AndroidNative::SendNotification(const std::string& /*name*/, const std::string& title, const std::string& message,
                                     int secondsFromNow, int notificationId, const std::string& /*largeIconResource*/,
                                     const std::string& smallIconResource, const std::string& /*soundResource*/,
                                     const std::string& /*imagePath*/, bool /*vibrate*/) {
  if (engine::Application::isEditor()) return;
  auto& layer = Layer();
  if (secondsFromNow < 1) return;
  if (layer.notificationPermission() != platform::NotificationPermissionStatus::Allowed) return;
  // Read before anything is sent, because the id may already be in use and the status decides
  // between cancelling, updating and sending.
  platform::NotificationStatus status = layer.CheckNotificationStatus(notificationId);

  platform::LocalNotification n;
  n.id = notificationId;
  n.channelId = channelName;
  contracts::TextTable& texts = contracts::Get<contracts::TextTable>();
  // title and message are keys; the text is looked up now, at scheduling, and not when the
  // notification fires.
  n.title = texts.Get(title);
  n.text = texts.Get(message);
  n.smallIcon = smallIconResource;
  // Widened before multiplying: 3000000 s is 3000000000 ms, more than a 32-bit int holds.
  n.fireTimeUnixMs = engine::Engine::Current().clock().UtcNowUnixMs() + static_cast<int64_t>(secondsFromNow) * 1000;

  switch (status) {
    case platform::NotificationStatus::Delivered:
      // The earlier one is in the tray: take it away and leave it at that.
      layer.CancelNotification(notificationId);
      return;
    case platform::NotificationStatus::Scheduled:
      layer.UpdateScheduledNotification(n);
      break;
    default:
      layer.SendNotification(n);
      break;
  }
  engine::Log::Info("Reminder scheduled: id " + std::to_string(notificationId) + " in " +
                    std::to_string(secondsFromNow) + " s \"" + n.title + "\"");
}

void AndroidNative::RequestNotificationPermission() {
  if (engine::Application::isEditor()) return;
  Layer().RequestNotificationPermission();
}

int AndroidNative::AreNotificationsEnabledForAndroid() {
  // The result is the number of the permission status, not a yes or no; the editor counts as
  // Allowed.
  if (engine::Application::isEditor()) return static_cast<int>(platform::NotificationPermissionStatus::Allowed);
  return static_cast<int>(Layer().notificationPermission());
}

void AndroidNative::CancelAllNotification() {
  auto& layer = Layer();
  layer.CancelAllScheduledNotifications();
  layer.CancelAllDisplayedNotifications();
}

void AndroidNative::CancelPendingNotification(int notificationId) { Layer().CancelNotification(notificationId); }

void AndroidNative::AndroidNativeCallback(const std::string& result) {
  engine::Log::Info("[Android Native] - AndroidNativeCallback: " + result);
}

std::string AndroidNative::GetNetworkType() {
  switch (Layer().internetReachability()) {
    case engine::NetworkReachability::NotReachable:
      return "offline";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    // Any other kind of connection ends up here, so this result does not mean offline.
    default:
      return "Unknown";
  }
}

void AndroidNative::OpenNotificationSettings() {
  if (engine::Application::isEditor()) return;
  Layer().OpenNotificationSettings();
}

engine::Routine AndroidNative::QuitLater() {
  co_yield engine::WaitForSeconds(kQuitDelaySeconds);
  engine::Engine::Current().RequestQuit();
}

void AndroidNative::QuitApp() {
  // Saved before the delay, so the save does not depend on the program living through the wait.
  engine::PlayerPrefs::Save();
  // Uses _instance directly and does not search for one; with none registered, only the save
  // happens.
  if (AndroidNative* bridge = _instance.get()) bridge->StartCoroutine(bridge->QuitLater());
}
