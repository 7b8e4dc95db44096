#pragma once
// The receiver of the native layer's text messages (ReceiverForIOS): the
// native side addresses the scene object "ReceiverForIOS" by name with a
// method name and one text, the way the engine delivers named calls with a
// text (DeliverNativeMessage). It hands the cloud store's document, its
// readiness, the tracking-permission answer, the push-permission answer and a
// notification id to the parts that need them. The object is made once per
// run and survives every scene load; on this desktop build nothing native
// sends to it. Main thread only.

#include <string>
#include <string_view>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Component.h"

namespace cloudsave {

// The last tracking-permission status: the platform's permission, kept with
// the device.
inline constexpr SavedKey kReceiverKeyList[] = {{"IsTrackingAuthorizationApproved", SavedKeyScope::DeviceOnly}};
inline constexpr SavedKeyTable kReceiverKeys{"NativeReceiver", kReceiverKeyList};

class ReceiverForIOS : public engine::Behaviour {
  TRV_COMPONENT(ReceiverForIOS, "ReceiverForIOS")

 public:
  static constexpr std::string_view kObjectName = "ReceiverForIOS";
  static constexpr std::string_view kTrackingNotDetermined = "ATTrackingManagerAuthorizationStatusNotDetermined";
  static constexpr std::string_view kTrackingAuthorized = "ATTrackingManagerAuthorizationStatusAuthorized";

  // The last notification id received; "null" until one comes.
  static inline std::string notificationID = "null";
  static inline bool oldICloudDataFound = false;
  // The cloud store reported ready (GooglePlayServices.isiCloudInitComplete).
  static inline bool isiCloudInitComplete = false;

  static std::string IsTrackingAuthorizationApproved();
  static void set_IsTrackingAuthorizationApproved(const std::string& status);
  static bool IsIOSConsentGiven();

  // The message handlers, called by name.
  void ReceiverMethod(const std::string& result);
  void InitCloudCallback(const std::string& msg);
  void TrackingAuthorizationApproved(const std::string& authorization);
  void PlayerGrantedPushPermission(const std::string& permissionGranted);
  void ReceiverMethodForNotificationID(const std::string& id);
  void ReceiverMethodForKey(const std::string& key);
  void UDIDReceiver(const std::string& deviceUDID);

  void Awake() override;

  // Makes the run's receiver object when there is none.
  static ReceiverForIOS* Ensure();
  // Registers the handlers by name (once per run is enough; repeats are harmless).
  static void RegisterMethods();
  static void ResetForTests();
};

// What the native layer calls: `method` with `message` on every behaviour of
// the active object named `objectName`. False when no such object or no
// handler took it.
bool DeliverNativeMessage(std::string_view objectName, std::string_view method, const std::string& message);

}  // namespace cloudsave
