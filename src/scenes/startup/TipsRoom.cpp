/*
 * Fits the tips' boxes, pictures and other parts to the room the canvas has. The set-up function
 * puts a floor on the scaler, adds the fitter to the scaler's object and records each part's
 * desktop measures before the first fit. Each layout then works from those records and not from
 * the current sizes, so repeated fits don't shrink the parts further and a larger room brings the
 * desktop layout back.
 */
#include "scenes/startup/TipsRoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace startup {

namespace {

constexpr float kTipsSmallestFactor = 0.7f;
constexpr float kTipsDesktopHeight = 720.0f;
// Kept free at each side of a box narrowed to the window.
constexpr float kTipsSideMargin = 20.0f;

}  // namespace

std::optional<engine::Vector2> TipsRoomFitter::Measure(engine::ui::CanvasScaler& s) { return viewkit::RoomInUnits(s); }

void TipsRoomFitter::LayOut(const engine::Vector2& room) {
  // Each box narrows by what the widest lacks, so a text keeps its margin
  // inside its strip.
  float widest = 0;
  for (float width : desktopWidths) widest = std::max(widest, width);
  // Widest 900 in a room of 800 lacks 900 - (800 - 40) = 140, so a box of 500 becomes 360. With
  // room to spare the lack is 0 and the desktop widths stand.
  const float lack = std::max(0.0f, widest - (room.x - 2 * kTipsSideMargin));
  for (size_t i = 0; i < boxes.size() && i < desktopWidths.size(); ++i)
    if (engine::ui::RectTransform* box = boxes[i].get())
      box->set_sizeDelta({std::max(0.0f, desktopWidths[i] - lack), box->sizeDelta().y});
  // A room 540 high gives 0.75, so a part at y 200 moves to 150. The cap at 1 keeps a taller room
  // from spreading the parts.
  const float share = std::min(1.0f, room.y / kTipsDesktopHeight);
  for (const Part& p : parts) {
    engine::ui::RectTransform* rect = p.rect.get();
    if (!rect) continue;
    rect->set_anchoredPosition({rect->anchoredPosition().x, p.desktopY * share});
    if (p.picture) {
      const float scale = p.desktopScale * share;
      rect->transform()->set_localScale({scale, scale, 1});
    }
  }
}

void KeepTipsReadable(engine::ui::CanvasScaler* scaler, const std::vector<engine::ui::RectTransform*>& boxes,
                      const std::vector<engine::ui::RectTransform*>& others,
                      const std::vector<engine::ui::RectTransform*>& pictures) {
  if (!scaler) return;
  scaler->smallestScaleFactor = kTipsSmallestFactor;
  auto* fitter = scaler->gameObject()->AddComponent<TipsRoomFitter>();
  fitter->scaler = scaler;
  auto keep = [fitter](engine::ui::RectTransform* rect, bool picture) {
    // Only the x scale is recorded, and the layout uses it for y too, so a picture is expected to
    // be scaled evenly.
    fitter->parts.push_back({engine::Ref<engine::ui::RectTransform>(rect), rect->anchoredPosition().y,
                             rect->transform()->localScale().x, picture});
  };
  for (engine::ui::RectTransform* box : boxes) {
    if (!box) continue;
    fitter->boxes.emplace_back(box);
    fitter->desktopWidths.push_back(box->sizeDelta().x);
    keep(box, false);
  }
  for (engine::ui::RectTransform* other : others)
    if (other) keep(other, false);
  for (engine::ui::RectTransform* picture : pictures)
    if (picture) keep(picture, true);
  fitter->Fit();
}

}  // namespace startup
