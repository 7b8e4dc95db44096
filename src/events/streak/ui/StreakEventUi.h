#pragma once
// What every streak popup is: a component on its template's root object,
// made once per scene by StreakEventUiManager, then only shown and hidden.
// A popup is open while its root object is active; it sets itself up each
// time it is shown (OnEnable), so it keeps nothing of an earlier opening it
// does not mean to.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class UiLocalize;

namespace events::streak::ui {

// The tooltip texts of the streak's screens.
inline constexpr const char* kTooltipStreetsToUnlock = "streakTooltip1";
inline constexpr const char* kTooltipAllCompleted = "streakTooltip2";
inline constexpr const char* kTooltipNoInternet = "streakTooltip3";
inline constexpr const char* kTooltipNoAd = "streakTooltip4";

class StreakEventUi : public engine::Behaviour {
 public:
  // Runs each time the popup is closed; the latest opening's (possibly none).
  std::function<void()> onClosePopUp;

  virtual bool IsGameobjectActive() const;
  // Keeps onDone as the close callback (replacing an earlier one, also by
  // none) and shows the popup.
  virtual void ShowPopup(std::function<void()> onDone);
  // The close callback, then hidden; the callback stays kept.
  virtual void DisablePopup();
  // Closes the popup when it is open and the back key is not blocked;
  // true when it closed.
  virtual bool OnBack();

 protected:
  static void PlayTap();
};

// The self-closing speech bubble: shows a localised text and hides itself
// displayTime seconds later; a second text restarts the wait.
class StreakEventTooltip : public engine::Behaviour {
  TRV_COMPONENT(StreakEventTooltip, "Corvane.Tarvello.StreakEvent.StreakEventTooltip")

 public:
  engine::Ref<engine::ui::Text> txtTooltip;
  float displayTime = 2.0f;

  // The caller shows the bubble first.
  void SetTooltipText(const std::string& key);
  void StopToolTipCoroutine();
  // The key of the text shown last (empty before any).
  const std::string& shownKey() const { return shownKey_; }

  void OnDisable() override;

 private:
  engine::Routine AutoClose();
  engine::Coroutine autoCloseCoroutine_;
  std::string shownKey_;
};

// The plain popup of a kind whose own popup is not made yet: a title, a line
// and a close button; it keeps the kind's showing, callback and back key
// working until its own class takes the template.
class StreakEventPanelView : public StreakEventUi {
  TRV_COMPONENT(StreakEventPanelView, "Corvane.Tarvello.StreakEvent.StreakEventPanelView")

 public:
  void OnCloseButtonTap();
};

}  // namespace events::streak::ui
