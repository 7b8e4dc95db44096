#pragma once
// The star jar's screens as the serving object reaches them. The screens'
// library (ui/, StarJarScreens) stands above this one and installs itself
// here while its screens live; until then the serving object shows nothing
// and hands out no screen.

#include "engine/core/GameObject.h"
#include "events/kit/EventViewsPort.h"

namespace events::starjar {

class StarJarViewsPort : public kit::EventViewsPort<StarJarViewsPort> {
 public:
  // Each screen is the panel the back keys show and hide with its parent.
  virtual engine::GameObject* starCollectScreen() = 0;
  virtual engine::GameObject* infoScreen() = 0;
  virtual engine::GameObject* rewardScreen() = 0;
  virtual engine::GameObject* eventEndScreen() = 0;
  // A run opened: the popup queue shows the event screen at its turn.
  virtual void RunOpened() = 0;
  // Milestone n is reached and not paid: the queue offers its reward popup.
  virtual void MilestoneReached(int milestone) = 0;
  // The run is over: the queue shows the end popup at its turn.
  virtual void RunEnded() = 0;
  // Fills and shows the end popup.
  virtual void ShowEndPopup() = 0;
  // Hides every screen of the event.
  virtual void CloseAllEventPopup() = 0;
  // Repaints the marked images (SpriteBundle) of the event screen, the HUD
  // button and the end popup with the event's art of their names.
  virtual void PaintEventArt() = 0;
};

// The jar of the level result screen, as the serving object reaches it: the
// result scene's view installs itself here while it lives.
class StarJarResultJarPort : public kit::EventViewsPort<StarJarResultJarPort> {
 public:
  // The jar's object (shown and hidden by the serving object).
  virtual engine::GameObject* ResultJar() = 0;
  // Moves the jar's fill to the stars counted, less those still in flight.
  virtual void UpdateResultJar(bool animate) = 0;
  // The stars by which the level's best result improved fly from the
  // result's stars into the jar (they are counted already).
  virtual void FlyStars(int stars) = 0;
  // Takes away the stars still flying (the player leaves the result).
  virtual void DestroyAllStars() = 0;
};

}  // namespace events::starjar
