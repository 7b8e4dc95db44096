#pragma once
// The merge event's one screen switcher. A screen never shows itself: it asks
// for a change (ScreenChange), and the switcher makes the screen's view from
// the builder registered for it, stacks it under the scene's canvas, and
// gives the top view the back key. Show replaces the top view; ShowAsDialog
// opens over it (the one under it stays). GoBackOnScreen closes the top view
// and the one now on top is active again.
//
// It also moves the player between the game and the event's own scene
// "MergeGame": entering remembers the scene the player came from (never
// "MergeGame" itself); leaving loads that scene again on the screen the
// player left: the level map from a street scene, the city map from
// "MainMenu". Either clears the stack.
//
// The screens ask through the view signals (ViewSignals.h) on the program's
// SignalManager; the switcher hears ScreenChangeSignal, GoBackOnScreenSignal,
// LoadGamePlaySceneSignal, CloseEventSignal and ResetAllScreenSignal once the
// run's merge event installs it (RegisterListeners), and fires
// HandlerMainGameStateMachineSignal when the event is left.
//
// The screens' owners register their builders once (SetScreenBuilder); a
// screen without one is ignored. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Modules::MergeEvent {

namespace View::Signals {
struct ScreenChangeSignal;
}
namespace Signals {
struct TryToCheckNextFtueAndRunSignal;
}

enum class EventScreen {
  Intro = 0,
  EventHub = 1,
  HowToPlay = 2,
  EventInfo = 3,
  Scrapbook = 4,
  GamePaly = 5,
  Pause = 6,
  LevelWin = 7,
  LevelLose = 8,
  QuitConfirmation = 9,
  RestartConfirmation = 10,
  EventComplete = 11,
  PendingRewards = 12,
  EventExpire = 13,
  EnergyPurchase = 14,
  EventExtension = 15,
  EventExtensionCancellationConfirmation = 16,
  Store = 17,
  DownloadPopup = 18,
  Settings = 19,
  HudIcon = 20,
  GamePlayInfo = 21,
  InternetPopup = 22,
  ReviveBooster = 23
};

enum class ScreenOption { Show = 0, ShowAsDialog = 1 };

// The base of every merge event view: active while it is the top of the
// stack; its back key closes it unless its loader shows, and is always taken.
//
// Its life: made (by its builder, which sets its buttons and loader) and then
// created once, by the switcher as it stacks the view or at the view's first
// frame: Init (the close button wired to OnCloseButtonClick), then
// RegisterListeners (a language change, the tutorial's tap to continue).
// Each enabling fills it (UpdateView); its destruction unregisters. A view
// overriding OnDestroy or Start calls the base's.
class UIView : public engine::Behaviour {
  TRV_COMPONENT(UIView, "Corvane.Modules.MergeEvent.View.UIView")

 public:
  EventScreen screen = EventScreen::EventHub;
  // The close button (may be absent): closes the view as the back key does.
  engine::Ref<engine::ui::Button> btnClose;
  // Shown while the view waits for something; the back key then does nothing.
  engine::Ref<engine::GameObject> loading;
  // The view's own opening and closing sounds (the switcher's play when it has none).
  bool playSound = false;
  std::string openSoundId;
  std::string closeSoundId;
  bool isActivated = false;

  bool IsLoaderActive() const;
  // Init and RegisterListeners, once.
  void Create();
  bool IsCreated() const { return created_; }
  virtual void Init();
  virtual void RegisterListeners();
  virtual void UnregisterListeners();
  // Fills the screen's content on each enabling.
  virtual void UpdateView() {}
  // The tutorial overlay's tap to continue.
  virtual void TryToCheckNextFtueAndRunSignalListener(const Signals::TryToCheckNextFtueAndRunSignal&) {}
  // The player picked another language.
  virtual void OnLocalizationChangeEventListener() {}
  virtual void OnActivate() { isActivated = true; }
  virtual void OnDeactivate() { isActivated = false; }
  // Closes the view (GoBackOnScreen) unless its loader shows; true in either case.
  virtual bool HandleBackButton();
  virtual void OnCloseButtonClick();
  // The view's own sound as it opens / closes, once; false when it has none.
  virtual bool PlayShowSound();
  virtual bool PlayHideSound();

  // Puts `callback` on the button's clicks: nothing without a button; with
  // removeExistingListeners, the clicks' earlier listeners go first (wiring
  // twice leaves one).
  static void RegisterOnClick(engine::ui::Button* button, std::function<void()> callback, bool removeExistingListeners);

  void OnEnable() override;
  void Start() override { Create(); }
  void OnDestroy() override;

 private:
  void OnLanguageChanged() { OnLocalizationChangeEventListener(); }
  bool created_ = false;
  bool listening_ = false;
};

// A merge screen's button: its clicks play the module's click sound. Each
// view's buttons get one as the view is created.
class ButtonInteraction : public engine::Behaviour {
  TRV_COMPONENT(ButtonInteraction, "Corvane.Modules.MergeEvent.ButtonInteraction")
 public:
  std::string interactionSoundId = "ButtonClick";
  void Awake() override;
};

class MergeEventStateHandler {
 public:
  static constexpr std::string_view kSceneName = "MergeGame";
  using Builder = std::function<engine::GameObject*(engine::Transform* canvas)>;

  // The run's switcher.
  static MergeEventStateHandler& Instance();
  static void SetScreenBuilder(EventScreen screen, Builder builder);
  static bool HasScreenBuilder(EventScreen screen);

  // Played as a view opens / closes when the view plays no sound of its own
  // (empty: none).
  std::string showSoundId;
  std::string hideSoundId;

  // Hears the five view signals on the program's hub (again after a call:
  // never twice).
  void RegisterListeners();
  void UnregisterListeners();

  void ScreenChange(EventScreen screen, ScreenOption option);
  // Closes the top view; false when none was open.
  bool GoBackOnScreen();
  void ResetAllScreens();
  // The top view's back key; false when no view is open (the game handles it).
  bool OnBackButtonPress();

  // Into "MergeGame" from the active scene.
  void LoadGamePlayScene();
  // Back to the scene the player came from (the city map when none is remembered).
  void CloseEvent();
  void SetBackScreenForEvent(std::string_view sceneName);
  const std::string& SceneToReturnTo() const { return sceneNameToOpenWhenEventClose_; }

  // The canvas new views go under (the scene's; none outside "MergeGame").
  void SetCanvas(engine::Transform* canvas) { canvas_ = canvas; }
  engine::Transform* Canvas() const { return canvas_; }
  UIView* CurrentScreen() const;
  // The views, top first.
  std::vector<UIView*> Screens() const;

  // Sets the arrival flags so that the main menu scene opens on the screen
  // the player left for the event.
  static void SetArrivalScreen(std::string_view nextScene);

 private:
  void ShowScreen(EventScreen screen);
  void OnScreenChangeSignal(const View::Signals::ScreenChangeSignal& signal);
  void OnGoBackOnScreenSignal();
  void OnLoadGamePlaySceneSignal();
  void OnCloseEventSignal();
  void OnResetAllScreenSignal();

  std::string sceneNameToOpenWhenEventClose_;
  engine::Transform* canvas_ = nullptr;
  std::vector<engine::Ref<UIView>> currentScreens_;
};

}  // namespace Corvane::Modules::MergeEvent
