#pragma once
// What every race popup is: the events' popup base (made once per scene by
// RaceEventUIManager, then only shown and hidden; open while its root object
// is active; set up each time it is shown, OnEnable), so the race's manager
// finds its own popups only.
//
// A popup with an animator leaves through its "Out" clip: the back key
// closes it once the clip has played, and neither the back key nor a race
// button acts meanwhile. A clip that never ends is waited for two seconds
// at most; a popup gone meanwhile (its scene unloaded) frees the back key.

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/kit/EventView.h"

namespace events::race::ui {

class RaceEventView : public kit::EventView {
 public:
  engine::Ref<engine::Animator> popupAnimator;

  bool OnBack() override;
  bool exiting() const { return exiting_; }

 private:
  static engine::Routine PlayExitAnimation(engine::Ref<RaceEventView> self);
  bool exiting_ = false;
};

}  // namespace events::race::ui
