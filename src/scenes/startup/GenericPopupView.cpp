// The templates of the shared generic popups: the message with Ok, close and
// yes/no buttons, and the reward message with Ok. Each popup is its own
// canvas above the host's popups; its component sits on the canvas object,
// which the popups show and hide, and every button closes the popup.

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/genericui/GenericUi.h"
#include "ui/genericui/GenericUiPopup.h"

namespace startup {

using namespace viewkit;
using Corvane::Tarvello::Generi::Ui::GenericRewardPopup;
using Corvane::Tarvello::Generi::Ui::GenericUi;
using Corvane::Tarvello::Generi::Ui::GenericUiPopup;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Above the host's popups and the curtain: a message asks before anything else.
constexpr int kSortingOrder = 110;

engine::GameObject* BuildMessagePopup() {
  ui::Canvas* canvas = RootCanvas("Canvas_GenericPopup", kSortingOrder);
  GameObject* root = canvas->gameObject();
  auto* view = root->AddComponent<GenericUiPopup>();
  Dimmer("Dimmer", T(canvas));
  ui::Image* panel = Panel("Panel", T(canvas), {700, 400}, {0, 0}, palette::kPanel);
  view->txtDescription = Label("Description", T(panel), {620, 220}, {0, 50});
  view->btnOk = TextButton("OkButton", T(panel), "ok", {260, 72}, {0, -130}, palette::kGreen);
  view->btnClose = CloseCross(panel);
  GameObject* yesNo = Fill("ConfirmationButtons", T(panel))->gameObject();
  view->confirmationButtonParent = yesNo;
  view->btnYes = TextButton("YesButton", T(yesNo), "yes", {220, 72}, {-130, -130}, palette::kGreen);
  view->btnNo = TextButton("NoButton", T(yesNo), "no", {220, 72}, {130, -130}, palette::kGrey);
  for (ui::Button* button : {view->btnOk.get(), view->btnClose.get(), view->btnYes.get(), view->btnNo.get()})
    button->onClick.AddPersistentListener(view, &GenericUiPopup::OnCloseButtonTap);
  return root;
}

engine::GameObject* BuildRewardPopup() {
  ui::Canvas* canvas = RootCanvas("Canvas_GenericRewardPopup", kSortingOrder);
  GameObject* root = canvas->gameObject();
  auto* view = root->AddComponent<GenericRewardPopup>();
  Dimmer("Dimmer", T(canvas));
  ui::Image* panel = Panel("Panel", T(canvas), {700, 400}, {0, 0}, palette::kPanel);
  view->txtDescription = Label("Description", T(panel), {620, 220}, {0, 50});
  view->btnOk = TextButton("OkButton", T(panel), "ok", {260, 72}, {0, -130}, palette::kGreen);
  view->btnOk->onClick.AddPersistentListener(view, &GenericRewardPopup::OnCloseButtonTap);
  // The reward message waits for its queue turn: its entry is what the turn
  // shows. The scene's copy is hidden as it is preloaded, so the template is
  // kept hidden and the copy's entry is never taken for an open popup.
  root->SetActive(false);
  PopUp::AddTo(root, PopupItemList::GenericRewardPopup);
  return root;
}

void RegisterIfMissing(std::string_view name, engine::GameObject* (*build)()) {
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.PrefabTemplate(name)) engine.RegisterPrefab(std::string(name), build);
}

}  // namespace

void RegisterGenericPopupTemplates() {
  RegisterIfMissing(GenericUi::UiPrefabName, BuildMessagePopup);
  RegisterIfMissing(GenericUi::RewardPrefabName, BuildRewardPopup);
}

}  // namespace startup
