#pragma once
// The Zuze introduction's view and its holder. The popup queue opens the view
// through the holder when it reaches the kind ZuzePopupIntro; the city map's
// back key asks the holder after its own handling declined the key.
//
// The view's own object is the popup. Opening it marks the popup as shown (so
// it is never offered again, even if the app dies while it is open) and hides
// the menu HUD; closing it plays the exit animation when there is one, with
// the back key and most taps switched off until the view is hidden.

#include "core/singletons/SceneSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

class ZuzePopupView : public engine::Behaviour {
  TRV_COMPONENT(ZuzePopupView, "ZuzePopupView")

 public:
  static constexpr std::string_view ExitTrigger = "ZuzeState2_1";

  // The popup's animation controller; may be missing.
  engine::Ref<engine::Animator> animator;

  void ShowPopup();
  // The close button.
  void ClosePopup();
  // True when the view took the key.
  bool OnBack();
  // Hides the view and shows the menu HUD again.
  void DisablePopup();

 private:
  engine::Routine ExitRoutine();
  bool IsShown() const;
};

// The scene's holder of the view (set where the scene is laid out). While it
// is the instance it serves contracts::ZuzePopup, so the popup queue, the
// city map's back key and the city map's entry check (which the manager
// answers) reach it.
class ZuzePopupUiManager : public Vessik::Engine::Singleton::Singleton<ZuzePopupUiManager> {
  TRV_COMPONENT(ZuzePopupUiManager, "ZuzePopupUiManager")

 public:
  engine::Ref<ZuzePopupView> SarapopupObj;

  void Awake() override;
  void OnDestroy() override;

  // The queue's show step: opens the view; nothing without one.
  void EnableZuzePopup();
  // The view's answer; false without a view.
  bool OnBack();

 private:
  engine::ComponentServices services_;
};
