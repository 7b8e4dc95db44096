/*
 * Counts the live, active children of its row and uses that count to pick two background widths
 * and a close button position from the authored tables.
 */
#include "app/popups/PopupResizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

const float* Entry(const std::vector<float>& table, size_t i) { return i < table.size() ? &table[i] : nullptr; }

void SetWidth(const engine::Ref<engine::ui::RectTransform>& rect, const float* width) {
  if (!rect || !width) return;
  engine::Vector2 size = rect->sizeDelta();
  size.x = *width;
  rect->set_sizeDelta(size);
}

}  // namespace

void PopupResizer::Resize() {
  int shown = 0;
  for (const auto& child : transform()->childObjects())
    if (child && child->alive() && child->activeSelf()) ++shown;
  if (shown < 2) return;
  // Two shown buttons read entry 0 and four read entry 2; the return above keeps the subtraction
  // from going below zero before the cast.
  const size_t i = static_cast<size_t>(shown - 2);
  SetWidth(popupObject.outerBG, Entry(outerBGWidth, i));
  SetWidth(popupObject.InnerBG, Entry(innerBGWidth, i));
  if (const float* x = Entry(closeButtonPos, i); x && popupObject.closeButton) {
    engine::Vector3 p = popupObject.closeButton->localPosition();
    p.x = *x;
    popupObject.closeButton->set_localPosition(p);
  }
}
