#pragma once
// The base of every screen. A screen is a component of the scene's host
// object; it shows and hides its own content in OnEnter and OnExit.

#include <functional>
#include <utility>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"

// When a screen's objects are made: with its scene, or when the screen is
// first opened.
enum class ScreenObjects { MadeWithScene, MadeWhenFirstOpened };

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

  // A screen a scene seldom shows has its objects made when it is first
  // opened: the scene hands over what makes them, and the host runs it once,
  // just before the screen's first OnEnter.
  void BuildWhenFirstOpened(std::function<void()> build) { build_ = std::move(build); }
  // Makes the screen's objects now if they are still to be made.
  void BuildIfStillToBuild();
  // False until the objects of a screen made when first opened exist.
  bool built() const { return !build_; }

 protected:
  // A back press during a lesson whose current step a tap anywhere ends
  // stands in for that tap: true once it is taken so. A step that waits for
  // a tap on its own target would never pass on it, so the press is left to
  // the screen's popups.
  static bool BackPressTakenAsLessonTap();

 private:
  std::function<void()> build_;
};
