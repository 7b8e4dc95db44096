#pragma once
// What every screen's room fitter shares: the canvas's scaler it reads, a
// fit when it is enabled and each time the window's size changes, and the
// room it last laid the screen out for, so a size change that leaves the
// screen's room as it was lays nothing out again. Each fitter says what its
// room is (the measures its layout depends on) and lays itself out for it.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace viewkit {

// The window's room in the scaler's canvas units; none while the window has
// no size the scaler scales to (a window not open yet, or of no area).
inline std::optional<engine::Vector2> RoomInUnits(const engine::ui::CanvasScaler& scaler) {
  const engine::Vector2 units = scaler.ScreenInCanvasUnits();
  if (!(units.x > 0) || !(units.y > 0)) return std::nullopt;
  return units;
}

// `Room` is what the layout is a function of, compared with ==.
template <class Room>
class RoomFitter : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::CanvasScaler> scaler;

  void OnEnable() override { Fit(); }
  void OnRectTransformDimensionsChange() override { Fit(); }

  // Lays the screen out for the room the window gives it now, unless it is
  // laid out for that room already.
  void Fit() {
    engine::ui::CanvasScaler* s = ScalerToRead();
    if (!s) return;
    std::optional<Room> room = Measure(*s);
    if (!room || (laidOut_ && *laidOut_ == *room)) return;
    // Remembered before the layout, so a size change the layout itself
    // causes does not lay it out twice.
    laidOut_ = room;
    LayOut(*room);
  }

 protected:
  // The scaler whose room counts: the one set, unless a fitter finds its own.
  virtual engine::ui::CanvasScaler* ScalerToRead() { return scaler.get(); }
  // The screen's room on this window, none while it cannot be read (the
  // screen is then left as it stands). Work that must follow every size
  // change, whether or not the room changes, goes here.
  virtual std::optional<Room> Measure(engine::ui::CanvasScaler& s) = 0;
  virtual void LayOut(const Room& room) = 0;
  // The room the screen was last laid out for, none before its first layout.
  const std::optional<Room>& laidOut() const { return laidOut_; }

 private:
  std::optional<Room> laidOut_;
};

}  // namespace viewkit
