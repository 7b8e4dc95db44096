#pragma once
// The delivery event's page of the developer panel (developer builds only):
// the event's state, the server clock, the day's start and the time left in
// it, the saved order step and the time left in it; the event's screen the
// drop-down picks, opened without a close action; the wait for the next
// order skipped (only while the saved step is that wait); the day's record
// wiped and the game quit; the game quit; and the remote record's JSON put on
// the clipboard. Everything it saves goes through the progress record, cloud
// copy included. Its library exists only in the builds that carry the
// developer tools.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDevPage.h"
#include "events/vored/VoredManager.h"

namespace events::vored {

// The state's name as the page shows it; "not evaluated" before the first
// evaluation of the run.
std::string VoredStateName(std::optional<VoredEventState> state);
std::string VoredStepName(VoredGamePlayState step);

class VoredEventDebug : public kit::EventDevPage {
  TRV_COMPONENT(VoredEventDebug, "VoredEventDebug")

 public:
  engine::Ref<engine::ui::Text> orderStep;
  engine::Ref<engine::ui::Text> stateTimer;
  // The screen to open, by the event's popup kinds' numbers.
  engine::Ref<engine::ui::Dropdown> voredEventPopup;

  void ShowEventPopup();
  void SetOrderReceivedState();
  void ResetEventData();
  void StopGamePlay();
  void GetFirebaseJson();

 protected:
  Clock ReadClock() const override;
  void RefreshMore() override;
};

}  // namespace events::vored
