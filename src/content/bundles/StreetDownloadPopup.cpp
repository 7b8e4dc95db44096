/*
 * Builds the object tree of the download pop-up and returns references to the parts that change
 * later. Child creates and places each object under its parent, while Quad and Label give it an
 * image or a text. Both looks hang under the same box, so the header stays in place whichever look
 * is active.
 */
#include "content/bundles/StreetDownloadPopup.h"

#include <string>

#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

engine::GameObject* Child(const std::string& name, engine::GameObject* parent, Vector2 size, Vector2 position = {}) {
  engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
  RectTransform* rect = RectTransform::Ensure(go);
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(position);
  return go;
}

engine::ui::Image* Quad(engine::GameObject* go, engine::Color color) {
  auto* image = go->AddComponent<engine::ui::Image>();
  image->set_color(color);
  return image;
}

engine::ui::Text* Label(engine::GameObject* go, std::string text, int fontSize) {
  auto* label = go->AddComponent<engine::ui::Text>();
  label->set_text(std::move(text));
  label->set_fontSize(fontSize);
  label->set_alignment(engine::ui::TextAnchor::MiddleCenter);
  label->set_color(StreetDownloadPopup::kTextColor);
  // Labels take no touches, so a tap on text goes to whatever lies behind it.
  label->set_raycastTarget(false);
  return label;
}

}  // namespace

StreetDownloadPopup StreetDownloadPopup::Build(engine::ui::Canvas* canvas) {
  StreetDownloadPopup view;
  engine::GameObject* root = canvas->gameObject();

  engine::GameObject* panel = Child("DownloadPopupPanel", root, {});
  RectTransform* panelRect = RectTransform::Of(panel);
  // Anchors on the parent's corners with zero offsets stretch the panel over the whole canvas,
  // replacing the zero size given to Child.
  panelRect->set_anchorMin({0, 0});
  panelRect->set_anchorMax({1, 1});
  panelRect->set_offsetMin({0, 0});
  panelRect->set_offsetMax({0, 0});
  Quad(panel, kPanelColor);  // blocks the map's touches while it shows
  view.panel = panel;

  engine::GameObject* popup = Child("downloadCityPopup", panel, {kBoxWidth, kBoxHeight});
  Quad(popup, kBoxColor);
  view.popup = popup;
  view.header = Label(Child("downloadPopupHeader", popup, {kBoxWidth - 20, 40}, {0, 60}), "", 24);

  engine::GameObject* internet = Child("internetDownloadCityPopup", popup, {kBoxWidth, kBoxHeight});
  view.internetLook = internet;
  // The back is 306 by 30 around a 300 by 24 bar, which leaves a rim of 3 units on each side.
  Quad(Child("ProgressBarBack", internet, {kBarWidth + 6, kBarHeight + 6}, {0, kBarOffsetY}), kBarBackColor);
  engine::ui::Image* bar =
      Quad(Child("progressBar", internet, {kBarWidth, kBarHeight}, {0, kBarOffsetY}), kBarFillColor);
  bar->set_type(engine::ui::Image::Type::Filled);
  bar->set_fillMethod(engine::ui::Image::FillMethod::Horizontal);
  bar->set_fillOrigin(static_cast<int>(engine::ui::Image::OriginHorizontal::Left));
  bar->set_fillAmount(0.0f);
  view.progressBar = bar;
  // The label's centre lies at -30 - 36 = -66; being 30 high, it starts at -51, 6 units below the
  // back's lower edge at -45.
  view.progressText = Label(Child("progressText", internet, {kBarWidth, 30}, {0, kBarOffsetY - 36}), "", 18);

  engine::GameObject* offline = Child("noInternetDownloadCityPopup", popup, {kBoxWidth, kBoxHeight});
  view.noInternetLook = offline;
  view.noInternetText = Label(Child("noInternetText", offline, {kBoxWidth - 20, 60}, {0, -20}), "No internet", 20);
  // Only this look and the panel are switched off, so activating the panel alone brings up the box
  // in its internet look.
  offline->SetActive(false);

  panel->SetActive(false);
  return view;
}
