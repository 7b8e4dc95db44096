#pragma once
// The base of every popup view of the account module. The manager
// (CVUIManager) shows a view by its screen type; closing it takes it off the
// manager's shown list and runs the action the show was given.

#include <functional>
#include <memory>

#include "contracts/CloudSave.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
namespace ui {
class Button;
}
}  // namespace engine
class CVLoginFirebaseDataHandler;

namespace Corvane::Games::CvLogin {

using contracts::CvLoginScreen;

class IGameDataWrapper;

class CVUIView : public engine::Behaviour {
  TRV_COMPONENT(CVUIView, "Corvane.Games.CvLogin.CVUIView")

  // Run once when the manager's close takes the view down; set by ShowPopup.
  std::function<void()> onClosePopUp;
  // When set, closing fires its trigger "Out" and waits for the animation.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> backBtn;
  CvLoginScreen cvPopupType = CvLoginScreen::None;
  // Resolved when the view is enabled.
  std::shared_ptr<IGameDataWrapper> gameDataWrapper;
  std::shared_ptr<CVLoginFirebaseDataHandler> fbData;

  void OnEnable() override;
  void OnDisable() override;
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnPressedBackBtn();
  virtual bool IsGameobjectActive();
  // Stores onDone as onClosePopUp and activates the view.
  virtual void ShowPopup(std::function<void()> onDone);
  // Takes the view off the manager's shown list, deactivates it and runs
  // onClosePopUp once.
  virtual void DisablePopup();
  // False (nothing changes) when the view is not active or the back key is
  // locked; otherwise closes (through the exit animation when there is one).
  virtual bool OnClose();
  void OnPressedCloseBtn();
  // Locks the back key, plays the animator's "Out" to its end, then takes the
  // view down and lifts the lock.
  engine::Routine PlayExitAnimation();

 protected:
  // The port, resolved now when the view has not been enabled yet.
  IGameDataWrapper* Wrapper();
};

}  // namespace Corvane::Games::CvLogin
