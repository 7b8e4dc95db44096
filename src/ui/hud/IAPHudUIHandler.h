#pragma once
// The HUD's store plus buttons beside the coin and gem counters, with their
// offer labels. The pluses show on every screen but the store screen, and
// hide while a reward popup is up: the popup sends UpdateHudButtonSignal with
// false when it shows and with true when it closes (which shows them even on
// the store screen, until the next screen change). The offer labels show
// while the limited-time deal runs and no starter-pack offer does, never on
// the store screen. Until the first screen change or signal the buttons and
// labels look as the scene set them up.

#include <string_view>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows (btnState true) or hides the HUD's plus buttons and their touch areas.
struct UpdateHudButtonSignal {
  static constexpr std::string_view StaticTypeName = "UpdateHudButtonSignal";
  bool btnState = true;
};

class IAPHudUIHandler : public engine::Behaviour {
  TRV_COMPONENT(IAPHudUIHandler, "IAPHudUIHandler")
 public:
  engine::Ref<engine::GameObject> coinPlusButton;
  engine::Ref<engine::GameObject> gemPlusButton;
  engine::Ref<engine::GameObject> coinsOfferLabel;
  engine::Ref<engine::GameObject> gemsOfferLabel;
  // The pluses' touch areas; each may be left unset.
  engine::Ref<engine::GameObject> coinBtnArea;
  engine::Ref<engine::GameObject> gemBtnArea;

  void OnEnable() override;
  void OnDisable() override;

  void SetHUDButtonState(bool val);
  void SetButtonArea(bool val);
  void OnUpdateHudButton(const UpdateHudButtonSignal& signal);
  // The pluses by the screen, then the offer labels.
  void OnStateChanged(StateID stateID);
  // Both labels show when the limited-time deal runs, no starter-pack offer
  // is active and the screen is not the store; else both hide.
  void ShowOfferLabel(StateID stateID);
};
