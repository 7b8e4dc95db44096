#pragma once
// The HUD icon of one starter-pack cycle (StarterPackIconHandler, object
// "StarterPackHudIcon" with its timer "StarterPackHudTimer") and the countdown
// inside a starter-pack popup (StarterPackEventHandler).
//
// The icon shows its cycle's time left, shows itself only online, on its
// allowed screens and while its cycle is active, hides when the cycle's
// countdown ends and opens the cycle's popup when tapped. The popup timer
// shows the time left of its cycle (or of the cycle the popups display) and
// passes purchase notices to the popups.

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace offers::starterpack {

// "05h:03m:09s" below a day, "02d:04h:10m" from then on.
std::string TimeLeftText(engine::TimeSpan left);

class StarterPackIconHandler : public engine::Behaviour {
  TRV_COMPONENT(StarterPackIconHandler, "StarterPackIconHandler")
 public:
  static constexpr const char* kObjectName = "StarterPackHudIcon";
  static constexpr const char* kTimerName = "StarterPackHudTimer";

  engine::Ref<engine::ui::Button> offerButton;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::GameObject> iconObj;
  std::vector<StateID> allowedStates;

  // What a tap opens: the popups' owner sets it (the offer id of the cycle).
  static inline std::function<void(int offerId)> openOfferPopup;

  void SetOfferIndex(int index) { offerIndex = index; }
  int GetOfferIndex() const { return offerIndex; }

  void OnEnable() override;
  void OnDisable() override;

  void ApplyIconVisibility(StateID state);
  void RedrawCountdown();
  void OnIconTap();
  void OnOfferTimerEnded(int index);

 private:
  void OnStateChanged(StateID state) { ApplyIconVisibility(state); }
  void OnCheckStatus();
  engine::Routine VisibilityWatch();
  static StateID CurrentState();

  int offerIndex = 0;
  engine::Coroutine internetCheckRoutine_;
};

class StarterPackEventHandler : public engine::Behaviour {
  TRV_COMPONENT(StarterPackEventHandler, "StarterPackEventHandler")
 public:
  engine::Ref<engine::ui::Text> timerTxt;

  // Where purchase notices go: the popups' owner sets it.
  static inline std::function<void(const std::string& sku)> onPurchaseNotice;

  void SetCycleIndex(int index) { cycleIndex = index; }
  int CycleIndex() const { return cycleIndex; }

  void OnEnable() override;
  void OnDisable() override;
  void Redraw();

 private:
  void OnPurchase(std::string sku);
  int cycleIndex = -1;
};

}  // namespace offers::starterpack
