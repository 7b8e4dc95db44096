#pragma once
// The character announcement event "Vored" (VoredEventDependencies'
// VoredEventManager, VoredEventUiManager.Instance). Missing: no announcement,
// no popup, nothing took the back key.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"

class PopUp;

namespace contracts {

// VoredEventPopup: the event's views.
enum class VoredEventPopup {
  mainScreen = 0,
  infoScreen = 1,
  announcementScreen = 2,
  rewardScreen = 3,
  milestoneRewardScreen = 4,
  downloadPopup = 5,
};

class VoredEvent {
 public:
  virtual ~VoredEvent() = default;

  // The analytics reporter of the Vored orders, filled before it names an analytics
  // event; null while the feature has none.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  virtual void CheckAndEnableAnnouncementPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The delivery event's state machine and its automatic popup, started on the level map.
  virtual void StartDeliveryEvent() { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void ShowPopup(VoredEventPopup popup, std::function<void()> onDone) { TARVELLO_DEFAULT_ANSWER(); }
  // VoredEventUiManager.OnBack: true when a popup of the event took the key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- When the player leaves the game ---
  // VoredEventNotificationManager.SetVoredNotification: the delivery event's
  // own reminders, scheduled last in the reminder pass. Missing: none.
  virtual void SetVoredNotification() { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // VoredEventDependencies.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry ---
  // VoredEventManager.StartProcess and CheckForEventPopup.
  virtual void StartProcess() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckForEventPopup() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's records of the Vored event ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // VoredEventProgressionHandler.VoredEventProgressionData.
  virtual std::optional<std::string> VoredEventProgressionData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_VoredEventProgressionData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
