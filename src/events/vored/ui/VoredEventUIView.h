#pragma once
// What every screen of the delivery event is: the events' popup base (made
// once per scene by VoredEventUiManager, then only shown and hidden; open
// while its root object is active), closed through the manager's list of
// open screens, so a screen closed any way leaves the back key's list.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "events/kit/EventView.h"

namespace events::vored::ui {

class VoredEventUIView : public kit::EventView {
 public:
  // The screen's canvas; its own when left unset.
  engine::Ref<engine::ui::Canvas> canvas;

  // Each opening: InitCam.
  void OnEnable() override;
  // The canvas draws through the scene's main camera.
  void InitCam();
  // Leaves the open list, hides the screen, then runs the close callback
  // once: a second close runs none.
  void DisablePopup() override;
  // False while the screen is hidden or the back key is blocked (a screen's
  // animation runs); otherwise closes it, through its "Out" clip when it has
  // an animator.
  bool OnBack() override;
  // The close button: the tap's sound, then the back handling.
  void OnPressedCloseBtn();
};

}  // namespace events::vored::ui
