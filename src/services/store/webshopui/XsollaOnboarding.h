#pragma once
// The web shop's two onboarding steps, in a fixed order: first the city
// map's HUD button that opens the store (XsollaHudIconFtueHandler, step 462),
// then, once that is done, the web-shop slot in the store
// (XsollaPackIconFtueHandler, step 463). Each waits until no popup, tutorial
// step or screen curtain is up, then asks the tutorial for its step; each is
// offered until its mark in the web shop's progress is set.
//
// While a step plays the tutorial lifts the step's target above its dark
// screen (AddCanvasObjToHudIcon) and lowers it again at the end
// (RemoveCanvasObjToHudIcon); the partners' HUD-icon calls forward the two
// web-shop icons to the free functions at the end of this file.

#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "contracts/Partners.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace store::webshopui {

class XsollaIapSlotPackHandler;
struct XsollaBundleLoadedSignal;

class XsollaFtueHandler : public engine::Behaviour {
 public:
  std::vector<StateID> allowedStateId;

  void OnEnable() override;
  void OnDisable() override;

  void CheckForOnBoardings();
  bool CanShowXsollaOnboarding() const;
  bool IsConditionMetForOnboarding() const;
  static bool IsAnyPopupActive();
  void StopOnBoardingCoroutine();
  void OnStateChanged(StateID state);
  bool IsWaiting() const { return onboardingCoroutine_.IsRunning(); }

  // Lifts the target above the tutorial's dark screen with its hand; false
  // when there is no target on the screen.
  bool AddCanvasObjToHudIcon();
  void RemoveCanvasObjToHudIcon();

 protected:
  // The object the step points at; null when it is not there.
  virtual engine::GameObject* Target() const = 0;
  virtual engine::GameObject* HandIcon() const = 0;
  virtual engine::Animator* HandAnimator() const = 0;
  // The marks the step needs (the earlier step done, this one not).
  virtual bool MarksMet() const = 0;
  virtual bool OwnMarkSet() const = 0;
  virtual InGameBoardingIDs Step() const = 0;
  // Seconds before the first check and between checks while a popup is up
  // (0: one frame).
  virtual float FirstWait() const = 0;
  virtual float PopupWait() const = 0;

 private:
  static engine::Routine StartOnBoarding(engine::Ref<XsollaFtueHandler> self);
  engine::Coroutine onboardingCoroutine_;
  bool lifted_ = false;
};

// Step 462: the HUD button that opens the store, on the city map.
class XsollaHudIconFtueHandler : public XsollaFtueHandler {
  TRV_COMPONENT(XsollaHudIconFtueHandler, "Corvane.Xsolla.View.XsollaHudIconFtueHandler")
 public:
  engine::Ref<engine::GameObject> ftueHandIcon;
  engine::Ref<engine::Animator> handAnimator;

  XsollaHudIconFtueHandler() { allowedStateId = {StateID::CitySelectionState}; }
  static XsollaHudIconFtueHandler* Instance();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  engine::GameObject* Target() const override { return gameObject(); }
  engine::GameObject* HandIcon() const override { return ftueHandIcon.get(); }
  engine::Animator* HandAnimator() const override { return handAnimator.get(); }
  bool MarksMet() const override;
  bool OwnMarkSet() const override;
  InGameBoardingIDs Step() const override;
  float FirstWait() const override { return 0.3f; }
  float PopupWait() const override { return 1.3f; }

 private:
  void OnBundleLoaded(const XsollaBundleLoadedSignal& signal);
};

// Step 463: the web-shop slot, in the store.
class XsollaPackIconFtueHandler : public XsollaFtueHandler {
  TRV_COMPONENT(XsollaPackIconFtueHandler, "Corvane.Xsolla.View.XsollaPackIconFtueHandler")
 public:
  engine::Ref<XsollaIapSlotPackHandler> xsollaIapSlotPackHandler;

  XsollaPackIconFtueHandler() { allowedStateId = {StateID::StoreMenuState}; }
  static XsollaPackIconFtueHandler* Instance();
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  engine::GameObject* Target() const override;
  engine::GameObject* HandIcon() const override;
  engine::Animator* HandAnimator() const override;
  bool MarksMet() const override;
  bool OwnMarkSet() const override;
  InGameBoardingIDs Step() const override;
  float FirstWait() const override { return 0.0f; }
  float PopupWait() const override { return 0.0f; }
};

// The partners' HUD-icon calls for the web shop's two icons; false (and
// nothing done) for another icon or when its handler is not on the screen.
bool AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon);
void RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon icon);

}  // namespace store::webshopui
