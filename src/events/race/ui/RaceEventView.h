#pragma once
// What every race popup is: the events' popup base (made once per scene by
// RaceEventUIManager, then only shown and hidden; open while its root object
// is active; set up each time it is shown, OnEnable), so the race's manager
// finds its own popups only. A popup with an animator leaves through its
// "Out" clip (the kit's LeaveThroughExitClip).

#include "events/kit/EventView.h"

namespace events::race::ui {

class RaceEventView : public kit::EventView {
 public:
  bool OnBack() override;
};

}  // namespace events::race::ui
