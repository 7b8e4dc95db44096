/*
 * Builds, stacks and closes the merge event's views and moves the player in and out of the event's
 * scene. A view asks for changes by firing a signal; the handler hears it once RegisterListeners
 * has run and changes the stack, whose front is the top view. ShowScreen needs both a registered
 * builder and a canvas, and otherwise leaves the stack alone. Views are held through engine::Ref,
 * so one destroyed along with its scene shows up as an empty entry instead of a dangling pointer.
 */
#include "events/merge/port/MergeEventStateHandler.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/localisation/Localization.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/port/SoundManager.h"
#include "events/merge/port/ViewSignals.h"
#include "state/global/Global.h"

namespace Corvane::Modules::MergeEvent {

namespace {

std::map<EventScreen, MergeEventStateHandler::Builder>& Builders() {
  // Made on first use, so builders can be registered before the handler itself exists, even during
  // static initialization.
  static std::map<EventScreen, MergeEventStateHandler::Builder> builders;
  return builders;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool UIView::IsLoaderActive() const { return loading && loading->activeInHierarchy(); }

void UIView::Create() {
  if (created_) return;
  // Set before Init, so a Create reached again from Init or from Start does nothing.
  created_ = true;
  Init();
  RegisterListeners();
  // After Init: its wiring replaces the close button's listeners.
  for (engine::ui::Button* button : GetComponentsInChildren<engine::ui::Button>(true))
    if (!button->GetComponent<ButtonInteraction>()) button->gameObject()->AddComponent<ButtonInteraction>();
}

namespace {
bool HasText(const std::string& id) {
  // An id made only of spaces counts as no sound, as an empty one does.
  return std::any_of(id.begin(), id.end(), [](unsigned char c) { return !std::isspace(c); });
}
}  // namespace

// The result tells the switcher whether to play its own sound instead: false when playSound is off
// or the id is blank.
bool UIView::PlayShowSound() {
  if (!playSound || !HasText(openSoundId)) return false;
  SoundManager::Me().PlaySfx(openSoundId);
  return true;
}

bool UIView::PlayHideSound() {
  if (!playSound || !HasText(closeSoundId)) return false;
  SoundManager::Me().PlaySfx(closeSoundId);
  return true;
}

void ButtonInteraction::Awake() {
  // The listener holds a Ref and tests it, so a click arriving after the component is gone plays
  // nothing.
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener([self = engine::Ref<ButtonInteraction>(this)] {
      if (self) SoundManager::Me().PlaySfx(self->interactionSoundId);
    });
}

void UIView::Init() {
  RegisterOnClick(
      btnClose.get(),
      [self = engine::Ref<UIView>(this)] {
        if (self) self->OnCloseButtonClick();
      },
      true);
}

// The flag keeps a second call from subscribing twice. Both subscriptions point at this view, so
// they must be gone before it is; OnDestroy sees to that, which is why an override has to call the
// base.
void UIView::RegisterListeners() {
  if (listening_) return;
  listening_ = true;
  Localization::onLocalize.Add(engine::Delegate<>::Bind(this, &UIView::OnLanguageChanged));
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().SubscribeSignal(
      this, &UIView::TryToCheckNextFtueAndRunSignalListener);
}

void UIView::UnregisterListeners() {
  if (!listening_) return;
  listening_ = false;
  Localization::onLocalize.Remove(engine::Delegate<>::Bind(this, &UIView::OnLanguageChanged));
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().UnsubscribeSignal(
      this, &UIView::TryToCheckNextFtueAndRunSignalListener);
}

// With removal asked for and an empty callback, the button is simply left without listeners.
void UIView::RegisterOnClick(engine::ui::Button* button, std::function<void()> callback, bool removeExistingListeners) {
  if (!button) return;
  if (removeExistingListeners) button->onClick.RemoveAllListeners();
  if (callback) button->onClick.AddListener(std::move(callback));
}

void UIView::OnEnable() { UpdateView(); }

void UIView::OnDestroy() { UnregisterListeners(); }

bool UIView::HandleBackButton() {
  if (!IsLoaderActive()) OnCloseButtonClick();
  // True also while the loader shows, so the press counts as taken and the pause dialog does not
  // open over a waiting view.
  return true;
}

// Closing goes through the hub to GoBackOnScreen, which closes the top of the stack, whichever
// view asked.
void UIView::OnCloseButtonClick() { View::Signals::FireGoBackOnScreen(); }

namespace View::Signals {

namespace {
Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}
}  // namespace

void FireScreenChange(EventScreen screen, ScreenOption option) { Hub().Fire(ScreenChangeSignal{screen, option}); }
void FireGoBackOnScreen() { Hub().Fire<GoBackOnScreenSignal>(); }
void FireCloseEvent() { Hub().Fire<CloseEventSignal>(); }
void FireLoadGamePlayScene() { Hub().Fire<LoadGamePlaySceneSignal>(); }
void FireResetAllScreens() { Hub().Fire<ResetAllScreenSignal>(); }
void FireEnableHud() { Hub().Fire<EnableHudSignal>(); }
void FireDisableHud() { Hub().Fire<DisableHudSignal>(); }
void FireTreasuryUpdated() { Hub().Fire<TreasuryUpdated>(); }

}  // namespace View::Signals

MergeEventStateHandler& MergeEventStateHandler::Instance() {
  static MergeEventStateHandler handler;
  return handler;
}

void MergeEventStateHandler::SetScreenBuilder(EventScreen screen, Builder builder) {
  // A second registration for the same screen replaces the first.
  Builders()[screen] = std::move(builder);
}

bool MergeEventStateHandler::HasScreenBuilder(EventScreen screen) { return Builders().count(screen) > 0; }

void MergeEventStateHandler::RegisterListeners() {
  // Dropping the old subscriptions first is what lets this be called again without each signal
  // being handled twice.
  UnregisterListeners();
  using namespace View::Signals;
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  hub.SubscribeSignal(this, &MergeEventStateHandler::OnScreenChangeSignal);
  hub.SubscribeSignal<GoBackOnScreenSignal>(this, &MergeEventStateHandler::OnGoBackOnScreenSignal);
  hub.SubscribeSignal<LoadGamePlaySceneSignal>(this, &MergeEventStateHandler::OnLoadGamePlaySceneSignal);
  hub.SubscribeSignal<CloseEventSignal>(this, &MergeEventStateHandler::OnCloseEventSignal);
  hub.SubscribeSignal<ResetAllScreenSignal>(this, &MergeEventStateHandler::OnResetAllScreenSignal);
}

void MergeEventStateHandler::UnregisterListeners() {
  using namespace View::Signals;
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  hub.UnsubscribeSignal(this, &MergeEventStateHandler::OnScreenChangeSignal);
  hub.UnsubscribeSignal<GoBackOnScreenSignal>(this, &MergeEventStateHandler::OnGoBackOnScreenSignal);
  hub.UnsubscribeSignal<LoadGamePlaySceneSignal>(this, &MergeEventStateHandler::OnLoadGamePlaySceneSignal);
  hub.UnsubscribeSignal<CloseEventSignal>(this, &MergeEventStateHandler::OnCloseEventSignal);
  hub.UnsubscribeSignal<ResetAllScreenSignal>(this, &MergeEventStateHandler::OnResetAllScreenSignal);
}

void MergeEventStateHandler::OnScreenChangeSignal(const View::Signals::ScreenChangeSignal& signal) {
  ScreenChange(signal.Screen, signal.ShowHideOption);
}
void MergeEventStateHandler::OnGoBackOnScreenSignal() { GoBackOnScreen(); }
void MergeEventStateHandler::OnLoadGamePlaySceneSignal() { LoadGamePlayScene(); }
void MergeEventStateHandler::OnCloseEventSignal() { CloseEvent(); }
void MergeEventStateHandler::OnResetAllScreenSignal() { ResetAllScreens(); }

UIView* MergeEventStateHandler::CurrentScreen() const {
  return currentScreens_.empty() ? nullptr : currentScreens_.front().get();
}

std::vector<UIView*> MergeEventStateHandler::Screens() const {
  std::vector<UIView*> views;
  for (const engine::Ref<UIView>& v : currentScreens_)
    if (v) views.push_back(v.get());
  return views;
}

void MergeEventStateHandler::ScreenChange(EventScreen screen, ScreenOption option) {
  if (option == ScreenOption::Show) {
    // Show closes one view, not the whole stack. With a dialog over the hub, Show closes the
    // dialog and puts the new screen over the hub; on an empty stack it just opens.
    GoBackOnScreen();
    ShowScreen(screen);
  } else if (option == ScreenOption::ShowAsDialog) {
    ShowScreen(screen);
  }
}

void MergeEventStateHandler::ShowScreen(EventScreen screen) {
  const auto builder = Builders().find(screen);
  if (builder == Builders().end() || !builder->second || !canvas_) return;
  engine::GameObject* made = builder->second(canvas_);
  if (!made) return;
  UIView* view = made->GetComponent<UIView>();
  if (!view) view = made->AddComponent<UIView>();
  // Set before the view is activated and created, so Init and RegisterListeners can already tell
  // which screen they serve.
  view->screen = screen;
  made->SetActive(true);
  view->Create();
  // Must come before the insert: CurrentScreen reads the front of the stack, which afterwards is
  // the new view. The previous view is only told that it is no longer on top; its object stays
  // active.
  if (UIView* previous = CurrentScreen()) previous->OnDeactivate();
  currentScreens_.insert(currentScreens_.begin(), engine::Ref<UIView>(view));
  view->OnActivate();
  if (!view->PlayShowSound() && !showSoundId.empty()) SoundManager::Me().PlaySfx(showSoundId);
}

bool MergeEventStateHandler::GoBackOnScreen() {
  // Views destroyed with their scene leave empty entries: they are dropped.
  currentScreens_.erase(
      std::remove_if(currentScreens_.begin(), currentScreens_.end(), [](const engine::Ref<UIView>& v) { return !v; }),
      currentScreens_.end());
  if (currentScreens_.empty()) return false;
  UIView* top = currentScreens_.front().get();
  // Taken off the stack before OnDeactivate runs, so code called from there already finds the view
  // beneath as the current one.
  currentScreens_.erase(currentScreens_.begin());
  if (!top->PlayHideSound() && !hideSoundId.empty()) SoundManager::Me().PlaySfx(hideSoundId);
  top->OnDeactivate();
  // Hides the view right here, so its disappearance does not hang on when Destroy removes the
  // object.
  top->gameObject()->SetActive(false);
  engine::Destroy(top->gameObject());
  // The view now on top gets OnActivate only. It was never disabled by the switcher, so this
  // brings no OnEnable and no UpdateView; content that must be refreshed on return belongs in
  // OnActivate.
  if (UIView* now = CurrentScreen()) now->OnActivate();
  return true;
}

// Clears everything without closing sounds and without activating the views in between. An
// OnDeactivate override must not open or close views, because the loop is still walking the stack.
void MergeEventStateHandler::ResetAllScreens() {
  for (const engine::Ref<UIView>& v : currentScreens_) {
    if (!v) continue;
    v->OnDeactivate();
    engine::Destroy(v->gameObject());
  }
  currentScreens_.clear();
}

bool MergeEventStateHandler::OnBackButtonPress() {
  UIView* current = CurrentScreen();
  return current && current->HandleBackButton();
}

void MergeEventStateHandler::SetBackScreenForEvent(std::string_view sceneName) {
  // Entering the event's scene from itself keeps the scene remembered earlier, so the way out is
  // not lost.
  if (sceneName == kSceneName) return;
  sceneNameToOpenWhenEventClose_ = std::string(sceneName);
}

void MergeEventStateHandler::SetArrivalScreen(std::string_view nextScene) {
  // The city test ignores case and comes first, while "MainMenu" must match exactly. "OldCity"
  // leads to the level selection, "MainMenu" to the city selection, and a name with neither leaves
  // the flags as they were.
  if (Lower(nextScene).find("city") != std::string::npos) {
    Global::loadCitySelectionState = false;
    Global::loadInteriorUpgradeScreen = false;
    Global::loadExteriorUpgradeScreen = false;
    Global::loadLevelSelectionScreen = true;
  } else if (nextScene.find("MainMenu") != std::string_view::npos) {
    Global::loadCitySelectionState = true;
    Global::loadInteriorUpgradeScreen = false;
    Global::loadExteriorUpgradeScreen = false;
    Global::loadLevelSelectionScreen = false;
  }
}

void MergeEventStateHandler::LoadGamePlayScene() {
  ResetAllScreens();
  // Read before LoadScene, while the scene the player is leaving is still the active one.
  SetBackScreenForEvent(engine::SceneManager::GetActiveScene().name());
  engine::Log::Info("[Merge-Event] - into the event from " + sceneNameToOpenWhenEventClose_);
  engine::SceneManager::LoadScene(std::string(kSceneName));
}

void MergeEventStateHandler::CloseEvent() {
  ResetAllScreens();
  // Without a canvas ShowScreen does nothing, so no view can be built under the scene being left
  // until SetCanvas is called again.
  canvas_ = nullptr;
  // Without a remembered scene (the event's scene opened directly) the city
  // map is the way out.
  const std::string next =
      sceneNameToOpenWhenEventClose_.empty() ? std::string("MainMenu") : std::move(sceneNameToOpenWhenEventClose_);
  // A moved-from string has an unspecified value, so it is cleared explicitly; the next CloseEvent
  // then falls back to "MainMenu" unless a new scene was remembered.
  sceneNameToOpenWhenEventClose_.clear();
  // The arrival flags are set before the load is requested, so they are in place when the next
  // scene starts.
  SetArrivalScreen(next);
  engine::SceneManager::LoadScene(next);
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me()
      .Fire<View::Signals::HandlerMainGameStateMachineSignal>();
}

}  // namespace Corvane::Modules::MergeEvent
