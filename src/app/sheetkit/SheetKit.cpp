/*
 * Builds modal sheets out of plain UI nodes, from code alone. ModalRoot comes first: the cover it
 * hands back is the parent under which a sheet's panels are placed. Node does the shared
 * placement, Box and Label each add one graphic to it, and TextButton stacks a Label on a Box. No
 * state is kept between calls, so a caller holds on to the root if it wants to close the sheet
 * later.
 */
#include "app/sheetkit/SheetKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace sheetkit {

namespace ui = engine::ui;
using engine::Vector2;

engine::GameObject* ModalRoot(const std::string& name, int sortingOrder, const std::string& coverName,
                              engine::Color coverColor, engine::Transform*& cover) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* canvas = root->AddComponent<ui::Canvas>();
  canvas->set_sortingOrder(sortingOrder);
  auto* scaler = root->AddComponent<ui::CanvasScaler>();
  scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  // Expand takes the smaller of the two scale factors: 1920 x 1440 gives min(1.5, 2) = 1.5, so the
  // canvas measures 1280 x 960 units.
  scaler->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<ui::GraphicRaycaster>();

  engine::GameObject* coverObject = engine::GameObject::Create(coverName, root->transform());
  auto* fill = coverObject->AddComponent<ui::RectTransform>();
  // Anchors on the parent's opposite corners with no extra size keep the cover as large as the
  // canvas at any resolution.
  fill->set_anchorMin({0, 0});
  fill->set_anchorMax({1, 1});
  fill->set_sizeDelta({0, 0});
  coverObject->AddComponent<ui::Image>()->set_color(coverColor);
  cover = coverObject->transform();
  return root;
}

ui::RectTransform* Node(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  // With both anchors on one point, the size delta is the node's actual size: 620 wide at offset 0
  // spans -310 to 310.
  rt->set_anchorMin({0.5f, 0.5f});
  rt->set_anchorMax({0.5f, 0.5f});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(at);
  return rt;
}

ui::Image* Box(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 at, engine::Color color) {
  auto* image = Node(name, parent, size, at)->gameObject()->AddComponent<ui::Image>();
  image->set_color(color);
  return image;
}

ui::Text* Label(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 at, int fontSize,
                const std::string& text) {
  auto* t = Node(name, parent, size, at)->gameObject()->AddComponent<ui::Text>();
  t->set_fontSize(fontSize);
  t->set_alignment(ui::TextAnchor::MiddleCenter);
  t->set_color({1, 1, 1, 1});
  t->set_horizontalOverflow(ui::HorizontalWrapMode::Wrap);
  t->set_verticalOverflow(ui::VerticalWrapMode::Overflow);
  t->set_resizeTextForBestFit(true);
  t->set_resizeTextMaxSize(fontSize);
  // Integer division: 25 gives 12. Text still too tall at that size runs past the box instead of
  // being cut.
  t->set_resizeTextMinSize(fontSize / 2);
  // Otherwise the label would catch touches meant for the button face behind it.
  t->set_raycastTarget(false);
  t->set_text(text);
  return t;
}

ui::Image* TextButton(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 at, engine::Color color,
                      const std::string& text, std::function<void()> onClick) {
  ui::Image* face = Box(name, parent, size, at, color);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  button->onClick.AddListener(std::move(onClick));
  // Leaves 10 units free on either side, so a 170 wide button has a 150 wide label; size.x must
  // exceed 20.
  Label("Label", face->transform(), {size.x - 20, size.y}, {}, 30, text);
  return face;
}

}  // namespace sheetkit
