#pragma once
// The character announcement event "Vored" (VoredEventDependencies'
// VoredEventManager, VoredEventUiManager.Instance) and the announcement's view
// holder ZuzePopupUiManager. Missing: no announcement, no popup.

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
  // ZuzePopupUiManager.EnableZuzePopup.
  virtual void EnableZuzePopup() {}
};

}  // namespace contracts
