/*
 * Fills and opens the scene's two popups. Messages and questions write their text, rebind their
 * buttons and show the view at once, while rewards wait in pendingRewards_ until
 * DisplayRewardPopup takes the oldest. With rewards A and B waiting, A is taken off and opened,
 * and OnRewardPopupHidden then asks for B's turn; with the list empty, no further turn is
 * requested. The preload calls have to come first in a scene, since the rest works on the
 * instances they store.
 */
#include "ui/genericui/GenericUi.h"

#include <utility>

#include "app/localisation/Localization.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/PopUps.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Corvane::Tarvello::Generi::Ui {

namespace {

using engine::SetShown;

// Takes references to components. A raw pointer cannot match this template, so the calls with
// confirmationButtonParent.get() go to engine::SetShown. A null reference is skipped.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (T* c = component.get()) c->gameObject()->SetActive(shown);
}

// Drops every listener earlier callers added and adds one for action (none
// when the action is empty). Listeners bound in the template stay.
void Rebind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
  engine::ui::Button* b = button.get();
  if (!b) return;
  b->onClick.RemoveAllListeners();
  // Calling an empty std::function throws, so an empty action must not become a listener.
  if (action) b->onClick.AddListener([run = std::move(action)] { run(); });
}

void SetDescription(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

// Runs the button's click listeners, as a tap on it would.
void Press(const engine::Ref<engine::ui::Button>& button) {
  if (engine::ui::Button* b = button.get()) b->onClick.Invoke();
}

// The search includes inactive children, so a template saved hidden still yields its component. If
// there is none, the new instance is hidden all the same and the result is null.
template <class T>
T* Preload(std::string_view prefabName) {
  engine::GameObject* go = engine::Instantiate(prefabName);
  if (!go) return nullptr;
  T* view = go->GetComponentInChildren<T>(true);
  if (!view)
    engine::Log::Error("The popup template \"" + std::string(prefabName) + "\" has no " +
                       std::string(T::StaticTypeName));
  go->SetActive(false);
  return view;
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void RefreshHud() {
  contracts::MainMenu& mainMenu = contracts::Get<contracts::MainMenu>();
  mainMenu.set_dontUpdateHUD(false);
  mainMenu.UpdateTreasury();
}

}  // namespace

// The result is stored even when it is null, so a failed preload also drops the reference to an
// earlier popup.
void GenericUi::PreloadUiPopup() { popup = Preload<GenericUiPopup>(UiPrefabName); }

void GenericUi::PreloadRewardPopup() { rewardPopup = Preload<GenericRewardPopup>(RewardPrefabName); }

void GenericUi::ShowPopup(const std::string& text, bool displayCloseButton, std::function<void()> okButtonAction) {
  GenericUiPopup* view = popup.get();
  if (!view) {
    engine::Log::Warning("GenericUi: no message popup in this scene");
    return;
  }
  SetDescription(view->txtDescription, text);
  SetShown(view->btnOk, true);
  Rebind(view->btnOk, std::move(okButtonAction));
  // OnBack chooses its button by whether No is active, so a plain message has to hide the pair an
  // earlier question left on.
  SetShown(view->confirmationButtonParent.get(), false);
  view->gameObject()->SetActive(true);
  SetShown(view->btnClose, displayCloseButton);
}

void GenericUi::ShowPopupWithLocalisation(std::string_view localisationKey, bool displayCloseButton,
                                          std::function<void()> okButtonAction) {
  GenericUiPopup* view = popup.get();
  if (!view) {
    engine::Log::Warning("GenericUi: no message popup in this scene");
    return;
  }
  // The other Show calls do not set a parent, so later messages stay under this canvas too.
  if (engine::GameObject* alwaysOn = engine::GameObject::Find("Canvas_AlwaysOn")) {
    view->transform()->SetParent(alwaysOn->transform());
  }
  SetDescription(view->txtDescription, Localization::Get(localisationKey));
  SetShown(view->btnOk, true);
  Rebind(view->btnOk, std::move(okButtonAction));
  view->gameObject()->SetActive(true);
  SetShown(view->confirmationButtonParent.get(), false);
  SetShown(view->btnClose, displayCloseButton);
}

void GenericUi::ShowConfirmationPopup(const std::string& text, bool displayCloseButton,
                                      std::function<void()> yesButtonAction, std::function<void()> noButtonAction) {
  GenericUiPopup* view = popup.get();
  if (!view) {
    engine::Log::Warning("GenericUi: no message popup in this scene");
    return;
  }
  SetDescription(view->txtDescription, text);
  // Ok keeps its earlier action while hidden; the next plain message rebinds it.
  SetShown(view->btnOk, false);
  SetShown(view->confirmationButtonParent.get(), true);
  Rebind(view->btnYes, std::move(yesButtonAction));
  Rebind(view->btnNo, std::move(noButtonAction));
  view->gameObject()->SetActive(true);
  SetShown(view->btnClose, displayCloseButton);
}

void GenericUi::SetRewardPopup(const std::string& text, std::function<void()> okButtonAction) {
  pendingRewards_.push_back({text, std::move(okButtonAction)});
  RequestRewardTurn();
}

void GenericUi::DisplayRewardPopup() {
  GenericRewardPopup* view = rewardPopup.get();
  if (!view) {
    engine::Log::Warning("GenericUi: no reward popup in this scene");
    return;
  }
  if (pendingRewards_.empty()) {
    // A flag saved in an earlier run, with nothing asked for in this one.
    engine::Log::Warning("GenericUi: no reward is waiting to be shown");
    return;
  }
  // Taken off the list before the popup opens, so it no longer counts as pending. The check for a
  // missing view comes first, which leaves the reward waiting when there is no popup to show it.
  PendingReward reward = std::move(pendingRewards_.front());
  pendingRewards_.pop_front();
  SetDescription(view->txtDescription, reward.text);
  Rebind(view->btnOk, std::move(reward.okButtonAction));
  contracts::Get<contracts::PopUps>().DisplayPopup(contracts::PopUps::GenericRewardPopup);
}

// An open message goes before an open reward, and one key press handles just one of them. The view
// is not hidden here: closing is left to the pressed button's listeners. The HUD is refreshed
// before they run, so whatever they change in it comes last.
bool GenericUi::OnBack() {
  if (GenericUiPopup* view = popup.get(); view && IsShown(view)) {
    PlayTap();
    RefreshHud();
    engine::ui::Button* no = view->btnNo.get();
    if (no && no->gameObject()->activeInHierarchy()) {
      Press(view->btnNo);
    } else {
      Press(view->btnOk);
    }
    return true;
  }
  if (GenericRewardPopup* view = rewardPopup.get(); view && IsShown(view)) {
    PlayTap();
    RefreshHud();
    Press(view->btnOk);
    return true;
  }
  return false;
}

void GenericUi::OnRewardPopupHidden() {
  GenericRewardPopup* view = rewardPopup.get();
  // While the popup is still showing, no new turn is requested, so the next reward does not
  // overwrite the one on screen.
  if (view && IsShown(view)) return;
  RequestRewardTurn();
}

void GenericUi::RequestRewardTurn() {
  if (pendingRewards_.empty()) return;
  contracts::PopUps& queue = contracts::Get<contracts::PopUps>();
  // The flag is raised before the queue is told to read its details, so that read can already see
  // it.
  queue.set_IsGenericRewardPopupEnableForUser(true);
  queue.ReadDetailsForcefully();
}

// A view under an inactive parent counts as hidden even if its own object is active.
bool GenericUi::IsShown(const engine::Behaviour* view) const { return view && view->gameObject()->activeInHierarchy(); }

// Inside this class GenericUi names the accessor method, so the type has to be written out in
// full.
void GenericUiDependencies::Initialize() {
  ::Vessik::Core::Dependency::DependencyResolver::Register<::Corvane::Tarvello::Generi::Ui::GenericUi>();
}

std::shared_ptr<::Corvane::Tarvello::Generi::Ui::GenericUi> GenericUiDependencies::GenericUi() {
  return ::Vessik::Core::Dependency::DependencyResolver::Resolve<::Corvane::Tarvello::Generi::Ui::GenericUi>();
}

}  // namespace Corvane::Tarvello::Generi::Ui
