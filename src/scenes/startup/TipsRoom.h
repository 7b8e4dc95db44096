#pragma once
// The loading tips' screens on a small window: the main menu's tips strip
// and the curtain's tip after a level pick are drawn at 0.7 at the least
// (their tips, 24 units, at 16 pixels, where the desktop's room scaled onto
// a portrait window drew them at 11, and a phone's short landscape at 10);
// their boxes narrow to the window's room, and on a window shorter than the
// desktop's height at that scale the screen's parts stand as far from its
// middle as that height's share, the pictures among them drawn that much
// smaller, so the whole screen shows.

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
// the widest lacks. Each box and part keeps its desktop height on the
// screen, or that height's share on a shorter room (the pictures' size too).
class TipsRoomFitter : public viewkit::RoomFitter<engine::Vector2> {
  TRV_COMPONENT(TipsRoomFitter, "Tarvello.Startup.TipsRoomFitter")
 public:
  struct Part {
    engine::Ref<engine::ui::RectTransform> rect;
    float desktopY = 0;
    float desktopScale = 1;
    bool picture = false;  // drawn smaller on a shorter room
  };
  std::vector<engine::Ref<engine::ui::RectTransform>> boxes;
  std::vector<float> desktopWidths;  // one per box
  std::vector<Part> parts;           // the boxes among them

 protected:
  // The room in the canvas's units.
  std::optional<engine::Vector2> Measure(engine::ui::CanvasScaler& s) override;
  void LayOut(const engine::Vector2& room) override;
};

// The floor on the canvas's scaler and the fitter on its object, which
// narrows the boxes (each as wide as the desktop lays it out) and places
// them, the screen's other parts and its pictures on a short room.
void KeepTipsReadable(engine::ui::CanvasScaler* scaler, const std::vector<engine::ui::RectTransform*>& boxes,
                      const std::vector<engine::ui::RectTransform*>& others = {},
                      const std::vector<engine::ui::RectTransform*>& pictures = {});

}  // namespace startup
