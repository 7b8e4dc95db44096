#include "scenes/startup/TipsRoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace startup {

namespace {

constexpr float kTipsSmallestFactor = 0.7f;
constexpr float kTipsWholeHeight = 720.0f;
// Kept free at each side of a box narrowed to the window.
constexpr float kTipsSideMargin = 20.0f;

}  // namespace

std::optional<float> TipsRoomFitter::Measure(engine::ui::CanvasScaler& s) {
  const std::optional<engine::Vector2> units = viewkit::RoomInUnits(s);
  if (!units) return std::nullopt;
  return units->x - 2 * kTipsSideMargin;
}

void TipsRoomFitter::LayOut(const float& room) {
  // Each box narrows by what the widest lacks, so a text keeps its margin
  // inside its strip.
  float widest = 0;
  for (float width : desktopWidths) widest = std::max(widest, width);
  const float lack = std::max(0.0f, widest - room);
  for (size_t i = 0; i < boxes.size() && i < desktopWidths.size(); ++i)
    if (engine::ui::RectTransform* box = boxes[i].get())
      box->set_sizeDelta({std::max(0.0f, desktopWidths[i] - lack), box->sizeDelta().y});
}

void KeepTipsReadable(engine::ui::CanvasScaler* scaler, const std::vector<engine::ui::RectTransform*>& boxes) {
  if (!scaler) return;
  scaler->smallestScaleFactor = kTipsSmallestFactor;
  scaler->floorKeepsWhole = {0, kTipsWholeHeight};
  auto* fitter = scaler->gameObject()->AddComponent<TipsRoomFitter>();
  fitter->scaler = scaler;
  for (engine::ui::RectTransform* box : boxes) {
    if (!box) continue;
    fitter->boxes.emplace_back(box);
    fitter->desktopWidths.push_back(box->sizeDelta().x);
  }
  fitter->Fit();
}

}  // namespace startup
