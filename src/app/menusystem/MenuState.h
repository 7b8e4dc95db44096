#pragma once
// The base of every screen. A screen is a component of the scene's host
// object; it shows and hides its own content in OnEnter and OnExit.

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"

class MenuState : public engine::Behaviour {
 public:
  // Which screen this is; each concrete screen sets its own id when created.
  StateID stateID = StateID::NullStateID;
  // Where a screen opened "over" another returns to; written by changeState
  // when the switch is made with fromback set.
  StateID backID = StateID::NullStateID;

  StateID ID() const { return stateID; }

  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnBack() {}

 protected:
  // A back press during a lesson whose current step a tap anywhere ends
  // stands in for that tap: true once it is taken so. A step that waits for
  // a tap on its own target would never pass on it, so the press is left to
  // the screen's popups.
  static bool BackPressTakenAsLessonTap();
};
