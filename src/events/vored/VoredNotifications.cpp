/*
 * Schedules a phone notification for the order step in the saved progress. SetVoredNotification
 * looks the step up in a fixed table of kinds, works out the seconds until it should appear and
 * passes id, texts and delay to the send function, which by default is the Android bridge. It
 * reads the manager and the progress but changes neither.
 */
#include "events/vored/VoredNotifications.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "events/vored/VoredManager.h"
#include "events/vored/VoredProgress.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"

namespace events::vored {

namespace {

using State = VoredGamePlayState;

constexpr const char* kSmallIcon = "notify_icon_small";

}  // namespace

const std::vector<VoredNotificationKind>& VoredNotificationKinds() {
  // Each row ties a timed step to a notification id, a pointer to the config member with its
  // texts, and the seconds to fire before the step ends. Steps without a row get no notification.
  static const std::vector<VoredNotificationKind> kinds = {
      {State::AwaitNextOrderState, 5001, &VoredEventFirebaseData::orderReceivedNotification, 0},
      {State::PreparationState, 5002, &VoredEventFirebaseData::orderReadyNotification, 0},
      // Five minutes before the window closes, while there is still time to deliver.
      {State::OrderReadyState, 5003, &VoredEventFirebaseData::orderAboutToFail, 5 * 60},
  };
  return kinds;
}

VoredEventNotificationManager::Send VoredEventNotificationManager::PhoneBridge() {
  return [](int id, const std::string& title, const std::string& message, int seconds) {
    if (AndroidNative* bridge = AndroidNative::instance())
      bridge->SendNotification("", title, message, seconds, id, "", kSmallIcon, "", "", true);
  };
}

VoredEventNotificationManager::VoredEventNotificationManager(const VoredManager& manager, Send send)
    : manager_(manager), send_(std::move(send)) {
  // The handler captures nothing from this object and only logs. The returned key must be kept,
  // since the destructor needs it to remove the handler.
  receivedKey_ = platform::AddNotificationReceivedHandler([](const platform::LocalNotification& n) {
    engine::Log::Info("Received notification with ID: " + std::to_string(n.id));
  });
}

VoredEventNotificationManager::~VoredEventNotificationManager() {
  platform::RemoveNotificationReceivedHandler(receivedKey_);
}

void VoredEventNotificationManager::SetVoredNotification() {
  const VoredEventFirebaseData config = manager_.world().config();
  if (!config.enableNotification) return;
  try {
    // An offline event is not enough here, although IsRunningState would accept it.
    if (manager_.currentState() != VoredEventState::EventRunningState) return;
    const VoredEventProgressionData progress = VoredProgress::Progress();
    const auto& kinds = VoredNotificationKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const VoredNotificationKind& k) { return k.step == progress.currentState; });
    if (kind == kinds.end()) return;
    // A delivery window ending at 10,000 fires at 9,700. Asked at 9,400 the delay is 300 seconds;
    // from 9,700 on nothing is sent, as the moment has passed.
    const int64_t fireAt = progress.currentStateEndTime - kind->secondsBeforeEnd;
    const int64_t now = manager_.world().now();
    if (now >= fireAt) return;
    const VoredEventNotificationData& texts = config.*(kind->texts);
    // Capped so that the cast to int below cannot overflow.
    const int64_t seconds = std::min<int64_t>(fireAt - now, std::numeric_limits<int>::max());
    send_(kind->id, texts.notificationTitle, texts.notificationMsg, static_cast<int>(seconds));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Vored Notification Cached:\t") + e.what());
  }
}

}  // namespace events::vored
