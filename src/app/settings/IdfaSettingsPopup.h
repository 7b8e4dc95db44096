#pragma once
// The tracking-permission and Facebook buttons of the settings screen: a
// component on the screen's object. The game asks no tracking permission on
// the settings screen, and offers the social network's log-in and log-out
// there, so whenever the screen opens, and again whenever the app regains
// focus, the tracking container is hidden and the Facebook one shown; while
// the screen is open that step is one of RefreshUi's, which the platform's
// tracking answer runs.
//
// The tracking button's tap marks the next tracking answer as the settings
// screen's (IdfaManager::CalledFromShowIdfa false). OnTrackingAnswer is the
// receiver of that answer: it goes to the continuation kept by
// IdfaManager::ShowIdfaPopup when ShowIdfaPopup asked, else to RefreshUi.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class IdfaSettingsPopup : public engine::Behaviour {
  TRV_COMPONENT(IdfaSettingsPopup, "IdfaSettingsPopup")

 public:
  // The container of the tracking-permission button, and that of the Facebook
  // button; a missing one is skipped.
  engine::Ref<engine::ui::RectTransform> idfaButtonParent;
  engine::Ref<engine::GameObject> FBButton_parent;

  // The steps that bring the settings screen in line with the tracking
  // answer: one per open settings screen.
  struct RefreshStep {
    const IdfaSettingsPopup* owner = nullptr;
    std::function<void()> run;
  };
  static inline std::vector<RefreshStep> RefreshUi;

  // The platform's answer to a tracking request.
  static void OnTrackingAnswer();
  // Runs every step of RefreshUi (on a copy: a step may change the list).
  static void RunRefreshUi();

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

  // The tracking-permission button's tap.
  void OnTrackingButtonTap();

  static void ResetForTests();

 private:
  void SetButtons();
  void RemoveFromRefreshUi();
};
