#pragma once
// The web shop's slot in the store: XsollaIapSlotPackHandler puts it first in
// the store's list each time the store opens while the feature may show, and
// XsollaIAPPack is the slot itself, whose button opens the web shop's page.
//
// The page is opened as the record names it, an https address only, and only
// from the tap: the address carries no token and nothing is copied to the
// clipboard (the player signs in on the page itself). A player without an
// account gets the login-required screen instead.

#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace store::webshopui {

class XsollaIAPPack : public engine::Behaviour {
  TRV_COMPONENT(XsollaIAPPack, "Corvane.Xsolla.View.XsollaIAPPack")
 public:
  engine::Ref<engine::GameObject> ftueHandIcon;
  engine::Ref<engine::Animator> handAnimator;
  engine::Ref<engine::ui::Button> claimBtn;

  void OnEnable() override;
  void OnDisable() override;
  void OnClaimBtnPressed();

 private:
  bool listening_ = false;
};

// Whether the page may be opened: an https address with a host.
bool IsWebShopPage(const std::string& url);
// Opens the page after a tap; anything but an https address is refused with
// a log line (the address stays out of the log). True when handed on.
bool OpenWebShopPage(const std::string& url);

class XsollaIapSlotPackHandler : public engine::Behaviour {
  TRV_COMPONENT(XsollaIapSlotPackHandler, "Corvane.Xsolla.View.XsollaIapSlotPackHandler")
 public:
  // The store list the slot goes into.
  engine::Ref<engine::GameObject> iapStoreContainer;
  std::vector<StateID> allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};

  static XsollaIapSlotPackHandler* Instance();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Each time the store opens, after DisableAllSlots.
  void InitXsollaPack();
  bool CanEnableXsollaPack() const;
  void DisableAllSlots();
  engine::GameObject* GetSlotObj() const;
  XsollaIAPPack* xsollaIAPPack() const { return xsollaIAPPack_.get(); }

 private:
  engine::Ref<XsollaIAPPack> xsollaIAPPack_;
};

}  // namespace store::webshopui
