#pragma once
// The limited-time deal's screens: its popup (the bundles as the store's
// special slots, its countdown, the reward trail of a bought bundle) and its
// HUD icon with a countdown, shown on its screens while the deal is live and
// no starter pack runs. The scene builds the objects and hands them here.

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/store/screen/StoreUIHandler.h"

namespace offers::limitedtime {

class LTDPopupHandler : public engine::Behaviour {
  TRV_COMPONENT(LTDPopupHandler, "LTDPopupHandler")
 public:
  engine::Ref<engine::GameObject> eventDecorations;
  engine::Ref<engine::GameObject> offerBG;
  engine::Ref<engine::GameObject> offerPopup;
  engine::Ref<engine::ui::Text> TitleTxt;
  engine::Ref<engine::ui::Text> DescTxt;
  // The popup's countdown.
  engine::Ref<engine::ui::Text> timerTxt;
  store::screen::SpecialPackHandler specialPackHandler;

  // The scene's popup; made by the scene's builder at its first use, null
  // when the scene has none.
  static LTDPopupHandler* instance();
  // The popup when it has been made; never builds it.
  static LTDPopupHandler* instanceIfMade();
  // The scene's builder of the popup, called at the first opening.
  static void SetBuilder(std::function<LTDPopupHandler*()> build);
  static void ResetForTests();

  void OpenOfferPopup();
  void DisablePopup();
  bool IsShown() const;
  // Plays the reward trail of the bought bundle from its slot.
  void OnPurchaseCallback(const std::string& sku);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTexts();
  void OnTimer(engine::TimeSpan left);
  void OnEnded();
};

class LTDIconHandler : public engine::Behaviour {
  TRV_COMPONENT(LTDIconHandler, "LTDIconHandler")
 public:
  engine::Ref<engine::ui::Button> ltdOfferButton;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::GameObject> iconObj;
  std::vector<StateID> allowedStates;

  void OnEnable() override;
  void OnDisable() override;
  void OnStateChanged(StateID state);

 private:
  void OnTap();
  void OnTimer(engine::TimeSpan left);
  void OnEnded();
  void OnTimerUpdated();
  void Write(engine::TimeSpan left);
};

}  // namespace offers::limitedtime
