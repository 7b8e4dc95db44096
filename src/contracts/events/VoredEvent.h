#pragma once
// The character announcement event "Vored" (VoredEventDependencies'
// VoredEventManager, VoredEventUiManager.Instance). Missing: no announcement,
// no popup, nothing took the back key.

#include <functional>
#include <vector>

class PopUp;

namespace contracts {

// VoredEventPopup: the event's views.
enum class VoredEventPopup {
  announcementScreen = 2,
  downloadPopup = 5,
};

class VoredEvent {
 public:
  virtual ~VoredEvent() = default;

  virtual void CheckAndEnableAnnouncementPopup() {}
  // The delivery event's state machine and its automatic popup, started on the level map.
  virtual void StartDeliveryEvent() {}
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() { return {}; }
  virtual void ShowPopup(VoredEventPopup popup, std::function<void()> onDone) {}
  // VoredEventUiManager.OnBack: true when a popup of the event took the key.
  virtual bool OnBack() { return false; }

  // --- While the session service wakes (in the session's fixed order) ---
  // VoredEventDependencies.Initialize.
  virtual void InitializeDependencies() {}

  // --- Asked by the city map on each entry ---
  // VoredEventManager.StartProcess and CheckForEventPopup.
  virtual void StartProcess() {}
  virtual void CheckForEventPopup() {}
};

}  // namespace contracts
