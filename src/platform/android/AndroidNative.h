#pragma once
// The one component through which the game reaches the phone. Every call goes
// to the platform layer installed as an engine service (AndroidPlatform); when
// none is installed, a desktop layer is installed on first use (it shows due
// notifications as desktop notices from the frame), and one kept in memory
// serves while there is no engine. In the editor the calls that need the phone
// answer fixed defaults without asking the layer.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "platform/android/AndroidPlatform.h"

class AndroidNative : public engine::Behaviour {
 public:
  TRV_COMPONENT(AndroidNative, "AndroidNative")

  static constexpr const char* kChannelDisplayName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic Notifications";
  static constexpr float kQuitDelaySeconds = 0.5f;

  // The registered bridge; when none is, the first one among the loaded scene
  // objects is registered and returned (null when there is none).
  static AndroidNative* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static inline engine::Ref<AndroidNative> _instance;

  std::string channelName = "Tarvello";
  std::string referrerData;
  std::string acquisitionSource = "null";
  std::string medium = "null";
  std::optional<std::string> advertisementId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Cached after the first success; failures are logged and give the cached
  // value or the empty text. Editor: empty.
  std::string GetAndroidAdvertiserId();
  // Editor: false.
  bool IsGoogleAccountAdded();
  // Reads the install referrer into referrerData, acquisitionSource and
  // medium. Editor: nothing.
  void SendReferrerData();
  // Schedules title/message (localised when they are keys) secondsFromNow
  // seconds ahead under notificationId; skipped below 1 s or without the
  // permission. Only title, message, the delay, the id and the small icon are
  // used; each one scheduled is logged as
  // `Reminder scheduled: id N in S s "TITLE"`. Editor: nothing.
  void SendNotification(const std::string& name, const std::string& title, const std::string& message,
                        int secondsFromNow, int notificationId, const std::string& largeIconResource,
                        const std::string& smallIconResource, const std::string& soundResource,
                        const std::string& imagePath, bool vibrate);
  // Shows the system's permission question. Editor: nothing.
  void RequestNotificationPermission();
  // A NotificationPermissionStatus value. Editor: 1 (allowed).
  int AreNotificationsEnabledForAndroid();
  // Scheduled and shown ones alike, also in the editor.
  void CancelAllNotification();
  void CancelPendingNotification(int notificationId);
  int GetNotificationId() { return -1; }
  void AndroidNativeCallback(const std::string& result);
  // "offline", "wifi" or "Unknown" (mobile data too).
  std::string GetNetworkType();
  // Editor: nothing.
  void OpenNotificationSettings();
  // Saves the preferences now and quits half a second of game time later, so
  // the frame's pending work can finish; quits only through a registered bridge.
  void QuitApp();

  // The referrer's two parts: the text after "=" in the first and in the
  // second "&"-separated piece. A missing piece or one without "=" gives
  // "null" for that part; an empty referrer gives "null" for both.
  struct ReferrerParts {
    std::string acquisitionSource;
    std::string medium;
    bool operator==(const ReferrerParts&) const = default;
  };
  static ReferrerParts ParseReferrer(const std::string& referrer);

  static void ResetForTests();

 private:
  static platform::AndroidPlatform& Layer();
  engine::Routine QuitLater();
};
