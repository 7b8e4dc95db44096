#pragma once
// What every timed event's popup is: a component on its template's root
// object, made once per scene by the event's popup set, then only shown and
// hidden. A popup is open while its root object is active; it sets itself up
// each time it is shown (OnEnable).

#include <functional>
#include <string>

#include "contracts/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace events::kit {

class EventView : public engine::Behaviour {
 public:
  // Runs each time the popup is closed; the latest opening's (possibly none).
  std::function<void()> onClosePopUp;
  // With an animator the popup leaves through its "Out" clip
  // (LeaveThroughExitClip).
  engine::Ref<engine::Animator> popupAnimator;

  virtual bool IsGameobjectActive() const;
  // Keeps onDone as the close callback (replacing an earlier one, also by
  // none) and shows the popup.
  virtual void ShowPopup(std::function<void()> onDone);
  // The close callback, then hidden; the callback stays kept.
  virtual void DisablePopup();
  // Closes the popup when it is open; true when it closed.
  virtual bool OnBack();

  bool exiting() const { return exiting_; }

 protected:
  // The popup's "Out" clip, then DisablePopup: the back key is held
  // meanwhile, so neither it nor an event button acts. A clip that never
  // ends is waited for two seconds at most; a popup gone meanwhile (its
  // scene unloaded) frees the back key. False, and nothing starts, while the
  // back key is held or the popup leaves already.
  bool LeaveThroughExitClip();
  static void PlayTap();
  // The menu HUD of the map under the popup.
  static void EnableMenuHud(bool enable);

 private:
  static engine::Routine PlayExitAnimation(engine::Ref<EventView> self);
  bool exiting_ = false;
};

// The picture an event's screens draw beside a reward of this kind; empty
// for a kind that has none.
std::string RewardSpriteName(contracts::RewardDataType type);

}  // namespace events::kit
