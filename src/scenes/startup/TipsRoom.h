#pragma once
// The loading tips' screens on a small window: the main menu's tips strip
// and the curtain's tip after a level pick are drawn at 0.7 at the least
// (their tips, 24 units, at 16 pixels, where the desktop's room scaled onto
// a portrait window drew them at 11), except where the desktop's height
// would not show whole; their boxes narrow to the window's room.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/viewkit/RoomFitter.h"

namespace startup {

// Gives each box its desktop width; on a window narrower at the canvas's
// scale than the widest box (and a margin), each box narrows by as much as
// the widest lacks.
class TipsRoomFitter : public viewkit::RoomFitter<float> {
  TRV_COMPONENT(TipsRoomFitter, "Tarvello.Startup.TipsRoomFitter")
 public:
  std::vector<engine::Ref<engine::ui::RectTransform>> boxes;
  std::vector<float> desktopWidths;  // one per box

 protected:
  // The width a box may take.
  std::optional<float> Measure(engine::ui::CanvasScaler& s) override;
  void LayOut(const float& room) override;
};

// The floor on the canvas's scaler and the fitter on its object, which
// narrows the boxes (each as wide as the desktop lays it out).
void KeepTipsReadable(engine::ui::CanvasScaler* scaler, const std::vector<engine::ui::RectTransform*>& boxes);

}  // namespace startup
