/*
 * Closes an open race popup on back, at once or through its exit clip.
 */
#include "events/race/ui/RaceEventView.h"

namespace events::race::ui {

bool RaceEventView::OnBack() {
  if (!IsGameobjectActive()) return false;
  if (!popupAnimator) {
    DisablePopup();
    return true;
  }
  return LeaveThroughExitClip();
}

}  // namespace events::race::ui
