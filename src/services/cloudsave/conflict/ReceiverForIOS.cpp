/*
 * Turns text messages addressed to a scene object by name into calls on the cloud save, the
 * consent settings and push messaging. RegisterMethods ties each method name to its handler, and
 * Ensure provides the object that carries them. DeliverNativeMessage then finds the object and
 * sends it the name and text, so both must have run before a message can arrive. What the handlers
 * learn is kept in static fields, except the tracking status, which goes to the saved keys.
 */
#include "services/cloudsave/conflict/ReceiverForIOS.h"

#include <stdexcept>

#include "app/popups/PNPermissionManager.h"
#include "app/settings/IdfaSettingsPopup.h"
#include "app/splash/ServerDataHandler.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/cloudsave/document/CloudDataManager.h"

namespace cloudsave {

std::string ReceiverForIOS::IsTrackingAuthorizationApproved() {
  // Until a status has been saved this reads as not determined, so IsIOSConsentGiven is false
  // before the first answer.
  return kReceiverKeys["IsTrackingAuthorizationApproved"].GetString(kTrackingNotDetermined);
}

void ReceiverForIOS::set_IsTrackingAuthorizationApproved(const std::string& status) {
  kReceiverKeys["IsTrackingAuthorizationApproved"].SetString(status);
}

bool ReceiverForIOS::IsIOSConsentGiven() { return IsTrackingAuthorizationApproved() == kTrackingAuthorized; }

void ReceiverForIOS::ReceiverMethod(const std::string& result) {
  CloudDataManager* manager = CloudDataManager::Instance();
  // An answer has come, so the load timeout is stopped before the text is looked at, whichever
  // branch follows.
  if (manager) manager->StopLoadTimeout();
  // A substring match: any text containing "nothing" counts as no document and is never parsed.
  if (result.find("nothing") != std::string::npos) {
    // No document in the cloud store: the cloud writes may go ahead.
    GooglePlayServices::set_isLoadCalled(true);
  } else {
    try {
      engine::Log::Warning("iCloud:: ReceiverMethod Inside TRY 7");
      // The decision goes on by itself, the multi-device check with it.
      if (manager) manager->WriteToLocal(result, true);
      engine::Log::Warning("iCloud:: ReceiverMethod Inside TRY 8");
      // Leaves before LoadNextScene, because WriteToLocal carries the flow on from here.
      return;
    } catch (const std::invalid_argument& e) {
      engine::Log::Error(std::string("format exception error 1 ") + e.what());
    }
  }
  // Reached when there was no document or when reading it threw invalid_argument; other exception
  // types leave the method before this. Without a ServerDataHandler in the scene nothing is
  // loaded.
  if (ServerDataHandler* loading = engine::FindObjectOfType<ServerDataHandler>()) loading->LoadNextScene();
}

void ReceiverForIOS::InitCloudCallback(const std::string& msg) {
  // Other texts leave the flag as it was, so a later "false" does not clear it.
  if (msg == "true") isiCloudInitComplete = true;
}

void ReceiverForIOS::TrackingAuthorizationApproved(const std::string& authorization) {
  // Saved before OnTrackingAnswer runs, so code reading the status from there on sees the new
  // answer.
  set_IsTrackingAuthorizationApproved(authorization);
  engine::Log::Info("authorization" + IsTrackingAuthorizationApproved());
  // To the pre-prompt's continuation when it asked, else to the settings screen.
  IdfaSettingsPopup::OnTrackingAnswer();
}

void ReceiverForIOS::PlayerGrantedPushPermission(const std::string& permissionGranted) {
  // Only the exact text "true" is a grant; "True" or "1" is recorded as a refusal.
  const bool granted = permissionGranted == "true";
  if (PNPermissionManager::Instance()) {
    PNPermissionManager::set_IsPlayerAllowedPnFromNativePopup(granted);
    PNPermissionManager::set_IsPlayerChooseDontAllow(!granted);
  }
  if (granted)
    if (FirebaseMessagingHandler* messaging = FirebaseMessagingHandler::Me()) messaging->RegisterEventsForIOS();
}

void ReceiverForIOS::ReceiverMethodForNotificationID(const std::string& id) { notificationID = id; }

void ReceiverForIOS::ReceiverMethodForKey(const std::string&) {}

void ReceiverForIOS::UDIDReceiver(const std::string&) {}

void ReceiverForIOS::Awake() { engine::DontDestroyOnLoad(gameObject()); }

ReceiverForIOS* ReceiverForIOS::Ensure() {
  if (auto* existing = engine::FindObjectOfType<ReceiverForIOS>(true)) return existing;
  return engine::GameObject::Create(std::string(kObjectName))->AddComponent<ReceiverForIOS>();
}

void ReceiverForIOS::RegisterMethods() {
  using R = engine::AnimationEventReceivers;
  R::Register("ReceiverMethod", &ReceiverForIOS::ReceiverMethod);
  R::Register("InitCloudCallback", &ReceiverForIOS::InitCloudCallback);
  R::Register("TrackingAuthorizationApproved", &ReceiverForIOS::TrackingAuthorizationApproved);
  R::Register("PlayerGrantedPushPermission", &ReceiverForIOS::PlayerGrantedPushPermission);
  R::Register("ReceiverMethodForNotificationID", &ReceiverForIOS::ReceiverMethodForNotificationID);
  R::Register("ReceiverMethodForKey", &ReceiverForIOS::ReceiverMethodForKey);
  R::Register("UDIDReceiver", &ReceiverForIOS::UDIDReceiver);
}

// Puts back the static fields, which outlive the receiver object; the saved tracking status is
// kept.
void ReceiverForIOS::ResetForTests() {
  notificationID = "null";
  oldICloudDataFound = false;
  isiCloudInitComplete = false;
}

bool DeliverNativeMessage(std::string_view objectName, std::string_view method, const std::string& message) {
  engine::GameObject* target = engine::GameObject::Find(objectName);
  if (!target) {
    engine::Log::Warning("native message " + std::string(method) + ": no object " + std::string(objectName));
    return false;
  }
  engine::AnimationEvent call;
  call.functionName = std::string(method);
  call.stringParameter = message;
  // The result is false too when the object exists but nothing on it handled the name.
  return engine::AnimationEventReceivers::Send(*target, call);
}

}  // namespace cloudsave
