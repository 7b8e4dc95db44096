#pragma once
// The seasonal event's popups as the serving object reaches them. The
// popups' library stands above this one and installs itself here while its
// popups live; until then the serving object shows nothing and hands out no
// popup.

#include "engine/core/GameObject.h"
#include "events/kit/EventViewsPort.h"

namespace events::seasonal {

class SeasonalViewsPort : public kit::EventViewsPort<SeasonalViewsPort> {
 public:
  // Each popup is the panel the city map's back key shows and hides with its parent.
  virtual engine::GameObject* announcementPopup() = 0;
  virtual engine::GameObject* participatePopup() = 0;
  virtual engine::GameObject* endPopup() = 0;
  // Opens one of the three (with its parent, the map's screen hidden) or closes it.
  virtual void Open(engine::GameObject* popup, bool open) = 0;
  // The automatic announcement is due (once a season): the popups show it
  // when the city map can take it, through SetAnnouncementPopUp.
  virtual void AnnouncementDue() = 0;
  // Writes the count-downs, the prices and the buy button's state again.
  virtual void Refresh() = 0;
  // Repaints the marked images of the event's views (SpriteBundle) with the
  // serving object's sprites of their names.
  virtual void PaintEventArt() = 0;
};

}  // namespace events::seasonal
