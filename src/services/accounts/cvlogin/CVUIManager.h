#pragma once
// The account module's own popup layer, apart from the game's screens: it
// shows the module's views by screen type on its own canvas, with a
// background panel behind them and a loader in front, and answers the back
// key before the game's screens do. One is placed in the scene; Me() is that
// one, or null (it never creates one).

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "contracts/CloudSave.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace Corvane::Games::CvLogin {

using contracts::CvLoginScreen;

class CVUIView;
class GenericMessage;
class IGameDataWrapper;

class CVUIManager : public Vessik::Engine::Singleton::Singleton<CVUIManager> {
  TRV_COMPONENT(CVUIManager, "Corvane.Games.CvLogin.CVUIManager")

  // The views shown through the manager, in the order shown; the last is on top.
  std::vector<CVUIView*> shownCVPopups;
  std::map<CvLoginScreen, CVUIView*> dictCVEventPopup;
  engine::Ref<engine::GameObject> bgPanelObj;
  // The views placed under the manager; registered by their cvPopupType.
  std::vector<engine::Ref<CVUIView>> availablePopups;
  engine::Ref<engine::ui::Canvas> myCanvas;
  engine::Ref<engine::GameObject> loaderObj;
  std::shared_ptr<IGameDataWrapper> gameDataWrapper;
  // The message view the other views write their texts into.
  engine::Ref<GenericMessage> genericMessage;

  // Makes the view of a screen type under the manager's canvas the first time
  // that type is asked for; the scene builders register one per type.
  using ViewBuilder = std::function<CVUIView*(engine::Transform* canvas)>;
  static void SetViewBuilder(CvLoginScreen type, ViewBuilder build);
  static void ResetForTests();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void InitCamera();

  void ShowPopup(CvLoginScreen type, std::function<void()> onDone);
  CVUIView* GetPopUp(CvLoginScreen type);
  // Hands the back key to the top shown view; true when there was one.
  bool OnBack();
  // Closes the top shown view; true when it closed.
  bool OnClose();
  void RemovePopupFromShown(CVUIView* view);
  void SetActiveLoader(bool on);
  void SetBGpanel(bool on);

 private:
  void OnActiveSceneChanged(engine::Scene& from, engine::Scene& to);
  // Deactivates the view and files it under its type (a later one replaces an earlier).
  void Register(CVUIView* view);
  static std::map<CvLoginScreen, ViewBuilder>& Builders();
};

}  // namespace Corvane::Games::CvLogin
