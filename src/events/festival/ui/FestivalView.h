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
#include <string>
#include <vector>

#include "contracts/events/Festival.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace events::festival {
class FestivalService;
}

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

// A festival view that shows the rewards it is handed (the reward popups):
// the manager hands them with the collect action on each opening.
class FestivalRewardsView {
 public:
  virtual ~FestivalRewardsView() = default;
  virtual void SetRewardData(const std::vector<contracts::RewardData>& rewards, std::function<void()> onCollect) = 0;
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

// The festival's serving object while it is the festival's own (its lives,
// progress and reports); null otherwise.
events::festival::FestivalService* ServedFestival();
// The festival's no-internet popup: the game's NoInternetPopUp on the same
// object holds the close callback and closes it; this view gives the manager
// its slot and its back action.
class FestivalNoInternet : public FestivalView {
  TRV_COMPONENT(FestivalNoInternet, "Corvane.Tarvello.RuvaneFestival.Ui.FestivalNoInternet")

 public:
  void BackAction() override;
};

// Asks the festival scenes' balance bar (EventHUDController) to show or
// hide, for a festival popup that spends or pays while it is open.
void RaiseFestivalHud(bool shown);
// A label's text, when the label is there.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text);
// What changes progress or spends needs the connection and the server's time.
bool FestivalOnline();
// Back to the city map through the curtain (the festival's way home).
void GoToCityMap();
// An offline start or refill: the festival re-checks its times and the
// no-internet popup leads back to the city map.
void NoInternetBackToTheCityMap();

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
