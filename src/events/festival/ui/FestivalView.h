#pragma once
// What every festival view is: a component on its template's root object,
// made once per scene by RvfUiManager, then only shown and hidden. A view is
// open while its root object is active; its own "when shown" and "when
// hidden" logic is OnEnable and OnDisable, so it redraws itself each time it
// is shown and drops its subscriptions when it is hidden. Views keep their
// fields between openings, so each resets what it must there.
//
// The manager's back key runs a view's BackAction; a view whose close button
// does something more than hiding (a callback, a trip to the city map)
// overrides it.

#include <functional>

#include "engine/core/Component.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

class FestivalView : public engine::Behaviour {
 public:
  bool IsOpen() const;
  void Show();
  void Hide();

  // What the back key does while this view is the top open festival view.
  virtual void BackAction() { CloseWithTap(); }

  // What runs once the view is closed by its close button or the back key
  // (the popup queue's re-check, a reward's hand-out); may be empty. The
  // manager replaces it on each opening that hands one.
  std::function<void()> onClose;

 protected:
  // Tap sound, hide, then the close callback.
  void CloseWithTap();
  static void PlayTap();
  static void PlayRefusedTap();
};

// The plain view of a slot whose own view is not made yet: a title, a line
// of text and a close button. It keeps the slot's opening, showing and back
// key working (the popup queue's turns, the back key's order) until the
// view's own class takes its template.
class FestivalPanelView : public FestivalView {
  TRV_COMPONENT(FestivalPanelView, "Corvane.Tarvello.RuvaneFestival.Ui.FestivalPanelView")

 public:
  // The close button.
  void OnCloseButtonTap() { CloseWithTap(); }
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
