#pragma once
// The web shop's screens: the registry that makes them from the art bundle
// and shows them (XsollaUIManager), their base view (XsollaUIView), the
// login-required screen and the reward screen with its entries.
//
// The screens are copies of the bundle's templates (named by the record),
// made on first use and kept; the back key serves the last one shown. The
// reward screen shows the coins and gems of granted web-shop orders: they
// were added to the wallet when the orders were granted, the screen only
// lists them and flies their icons to the HUD.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class PopUp;

namespace store::webshopui {

using contracts::XsollaPopup;

// The base of the web shop's screens.
class XsollaUIView : public engine::Behaviour {
  TRV_COMPONENT(XsollaUIView, "Corvane.Xsolla.View.XsollaUIView")
 public:
  engine::Ref<engine::ui::Canvas> canvas;
  // Plays the exit animation when set.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> closeButton;

  void OnEnable() override;
  void OnDisable() override;
  virtual void SubscribeSignals();
  virtual void UnSubscribeSignals();
  // False while hidden or while the back key is blocked; else the screen
  // closes (after its exit animation) and the answer is true.
  virtual bool OnBack();
  virtual void ShowPopup();
  virtual void HidePopup();
  virtual void OnCloseButtonPressed();
  virtual bool IsPopupActive() const;

 protected:
  void InitCam();
  static void PlayTapSound();
  // The base close: the exit animation, else hidden at once.
  bool CloseScreen();

 private:
  static engine::Routine ExitRoutine(engine::Ref<XsollaUIView> self);
  bool subscribed_ = false;
};

// Shown when a player without an account taps the store slot: its login
// button closes it and leads to the account's register screen (or its
// no-internet screen); its cross and the back key only close it.
class XsollaLoginRequiredView : public XsollaUIView {
  TRV_COMPONENT(XsollaLoginRequiredView, "Corvane.Xsolla.View.XsollaLoginRequiredView")
 public:
  // The button that leads to the account's screens.
  engine::Ref<engine::ui::Button> loginButton;

  void SubscribeSignals() override;
  void UnSubscribeSignals() override;
  void OnLoginButtonPressed();
  static void ShowCVLoginPopups();
};

// One entry of the reward screen.
class XsollaRewardView : public engine::Behaviour {
  TRV_COMPONENT(XsollaRewardView, "Corvane.Xsolla.View.XsollaRewardView")
 public:
  std::string gemIconSprite = "Icon_Gem";
  std::string coinIconSprite = "Icon_Coin";
  engine::Ref<engine::ui::Image> iconImg;
  engine::Ref<engine::ui::Text> rewardValue;

  void SetReward(const contracts::RewardsData& reward);
};

// The reward screen: the rewards of the granted orders not shown yet; fewer
// than three stand in the static container, three or more in the dynamic one.
class XsollaRewardDistributionView : public XsollaUIView {
  TRV_COMPONENT(XsollaRewardDistributionView, "Corvane.Xsolla.View.XsollaRewardDistributionView")
 public:
  engine::Ref<engine::GameObject> xsollaRewardViewPrefab;
  engine::Ref<engine::GameObject> staticContainer;
  engine::Ref<engine::GameObject> dynamicContainer;
  engine::Ref<engine::GameObject> staticContainerParent;
  engine::Ref<engine::GameObject> dynamicContainerParent;

  std::vector<engine::Ref<XsollaRewardView>> activeRewards;
  std::vector<engine::Ref<XsollaRewardView>> rewardPool;
  std::vector<contracts::RewardsData> shownRewards;
  bool isClaimPressed = false;

  void OnEnable() override;
  void OnDisable() override;
  // The claim: once per opening, the icons fly to the HUD, then the screen closes.
  bool OnBack() override;
  void OnCloseButtonPressed() override;
  void SetUpRewards();
  void ClearRewards();
  void OnDone();
  // The container the entries went into (for tests and screenshots).
  engine::GameObject* UsedContainer() const { return usedContainer_.get(); }

 private:
  engine::Ref<engine::GameObject> usedContainer_;
};

class XsollaUIManager : public engine::Behaviour {
  TRV_COMPONENT(XsollaUIManager, "Corvane.Xsolla.UI.XsollaUIManager")
 public:
  static XsollaUIManager* Instance();

  std::map<XsollaPopup, engine::Ref<XsollaUIView>> popupList;
  std::vector<engine::Ref<XsollaUIView>> alreadyShownPopup;
  std::vector<XsollaPopup> autoPopups = {XsollaPopup::RewardScreen};
  // Where the copies of the screens go (the manager's own object when unset).
  engine::Ref<engine::GameObject> screensParent;

  void Awake() override;
  void OnDestroy() override;

  // The record's template name of the screen; empty for any other value.
  static std::string GetPrefabName(XsollaPopup popup);
  // The bundle's template of that name; null while the bundle is not loaded
  // or when it holds none.
  static engine::GameObject* LoadAsset(const std::string& name);
  void LoadPopup(XsollaPopup popup);
  void ShowPopup(XsollaPopup popup);
  bool OnBack();
  bool DisablePopup() { return OnBack(); }
  bool HasPopupLoaded(XsollaPopup popup) const;
  XsollaUIView* GetPopUp(XsollaPopup popup) const;
  void PreLoadAutoPopup();
  std::vector<PopUp*> GetPopUpForAutoPopup() const;
};

}  // namespace store::webshopui
