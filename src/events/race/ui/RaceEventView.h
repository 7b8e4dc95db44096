#pragma once
// What every race popup is: the events' popup base (made once per scene by
// RaceEventUIManager, then only shown and hidden; open while its root object
// is active; set up each time it is shown, OnEnable), so the race's manager
// finds its own popups only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "events/kit/EventView.h"

namespace events::race::ui {

class RaceEventView : public kit::EventView {};

// The plain popup of a kind whose own popup is not made yet (the main and
// info screens, the round reward, the bundle's download): a title, a line and
// a close button; it keeps the kind's showing, callback and back key working
// until its own class takes the template.
class RaceEventPanelView : public RaceEventView {
  TRV_COMPONENT(RaceEventPanelView, "Corvane.Tarvello.RaceEvent.RaceEventPanelView")

 public:
  void OnCloseButtonTap();
};

}  // namespace events::race::ui
