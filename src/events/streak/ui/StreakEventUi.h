#pragma once
// What every streak popup is: the events' popup base (made once per scene by
// StreakEventUiManager, then only shown and hidden; open while its root
// object is active; set up each time it is shown, OnEnable, so it keeps
// nothing of an earlier opening it does not mean to), whose back key does
// nothing while a screen's animation blocks it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "events/kit/EventView.h"

class UiLocalize;

namespace events::streak::ui {

// The tooltip texts of the streak's screens.
inline constexpr const char* kTooltipStreetsToUnlock = "streakTooltip1";
inline constexpr const char* kTooltipAllCompleted = "streakTooltip2";
inline constexpr const char* kTooltipNoInternet = "streakTooltip3";
inline constexpr const char* kTooltipNoAd = "streakTooltip4";

class StreakEventUi : public kit::EventView {
 public:
  // Closes the popup when it is open and the back key is not blocked;
  // true when it closed.
  bool OnBack() override;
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

}  // namespace events::streak::ui
