#include "scenes/voredviews/VoredViewTemplates.h"

#include <string>
#include <string_view>

#include "events/vored/ui/VoredEventUIView.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "scenes/viewkit/ViewKit.h"

namespace voredviews {

using namespace viewkit;
using namespace events::vored::ui;
using K = contracts::VoredEventPopup;
namespace ui = engine::ui;

namespace {

// Over the screens; the info and reward screens over the main screen.
constexpr int kMainSortingOrder = 100;
constexpr int kOverSortingOrder = 110;

// The plain panel: the template's own name until the screen's art and texts exist.
engine::GameObject* BuildPanel(K kind) {
  const std::string_view path = GetPrefabName(kind);
  PopupCanvas c = MakePopupCanvas(path, kind == K::mainScreen ? kMainSortingOrder : kOverSortingOrder, {720, 400});
  VoredEventUIView* view = c.root->AddComponent<VoredEventPanelView>();
  Label("Name", T(c.panel), {640, 60}, {0, 60}, Style(28, palette::kText, true),
        std::string(path.substr(path.rfind('/') + 1)));
  ui::Button* ok = TextButton("CloseButton", T(c.panel), "ok", {260, 72}, {0, -120}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &VoredEventUIView::OnPressedCloseBtn);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &VoredEventUIView::OnPressedCloseBtn);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void RegisterVoredViewTemplates() {
  for (const VoredEventPrefabType& row : VoredEventPrefabNames())
    RegisterTemplateOnce(row.prefabName, [kind = row.voredEventPopup] { return BuildPanel(kind); });
}

}  // namespace voredviews
