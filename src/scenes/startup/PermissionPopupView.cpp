// The menu scene's push-permission question, the view of the one
// PNPermissionManager: OK and Later, the close cross in its container, the
// don't-show-again toggle. The popup queue opens it on its PushPermission turn.

#include "scenes/startup/PermissionPopupView.h"

#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"
#include "scenes/viewkit/ViewKit.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Over the menu's popups (50) and the level-up screens (60), below the generic popups (110).
constexpr int kPermissionSortingOrder = 65;

}  // namespace

void BuildPermissionPopup(PNPermissionManager& permission) {
  ui::Canvas* canvas = RootCanvas("Canvas_PnPermission", kPermissionSortingOrder);
  Popup popup = MakePopup("PnPermissionPopup", T(canvas), {760, 440});
  engine::Transform* panel = T(popup.panel);
  Picture("Bell", panel, "Icon_Alert", {96, 96}, {0, 140});
  LocalisedLabel("Title", panel, "notificationPermissionTitle", {680, 56}, {0, 60}, Style(34, palette::kText, true));
  LocalisedLabel("Text", panel, "notificationPermissionText", {680, 100}, {0, -20}, Style(24));
  ui::Button* ok = TextButton("OkButton", panel, "ok", {220, 70}, {130, -150}, palette::kGreen);
  ui::Button* later = TextButton("LaterButton", panel, "later", {220, 70}, {-130, -150}, palette::kGrey);
  GameObject* closeContainer = Hidden(Fill("CloseContainer", panel)->gameObject());
  ui::Button* close = CloseCross(popup.panel);
  close->transform()->SetParent(closeContainer->transform(), false);

  ui::Image* face = Panel("DontShowAgain", panel, {300, 40}, {0, -92}, palette::kTrack);
  auto* toggle = face->gameObject()->AddComponent<ui::Toggle>();
  toggle->set_targetGraphic(face);
  toggle->graphic = Panel("Check", T(face), {24, 24}, {-128, 0}, palette::kGreen);
  LocalisedLabel("Label", T(face), "dontShowAgain", {240, 36}, {20, 0}, Style(20));
  toggle->SetIsOnWithoutNotify(false);
  Hidden(face->gameObject());

  permission.pnPermissionPopup = popup.root;
  permission.btnOk = ok;
  permission.btnLater = later;
  permission.btnClose = close;
  permission.toggleDontShowAgain = toggle;
  ok->onClick.AddPersistentListener(&permission, &PNPermissionManager::OnOkButtonTapped);
  later->onClick.AddPersistentListener(&permission, &PNPermissionManager::OnLaterButtonTapped);
  close->onClick.AddPersistentListener(&permission, &PNPermissionManager::OnCloseButtonTapped);
  engine::Ref<PNPermissionManager> target(&permission);
  toggle->onValueChanged.AddListener([target](bool) {
    if (PNPermissionManager* p = target.get()) p->OnDontShowToggleValueChanged();
  });
  // The queue's entry: opened on its turn, hidden until then.
  PopUp::AddTo(popup.root, PopupItemList::PushPermission);
}

}  // namespace startup
