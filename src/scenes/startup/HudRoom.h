#pragma once
// The menu HUD on a small window. Scaling the desktop's room onto a portrait
// window drew its smallest texts (the level bar's next-reward line and the
// offers' labels, 13 and 14 units) at 6 pixels; its canvas is drawn at 0.92
// at the least, so they keep 12. At that scale the desktop's one band does
// not fit across a small window: the HUD takes its tall or its short shape
// there (HUDOfferSlots.h). A phone's short landscape (700x320) takes the low
// shape: the short band, its offers in a row and a column over the city
// map's single row of streets.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/viewkit/RoomFitter.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace startup {

// Where a part of the HUD stands: the point of its parent it is anchored and
// pivoted at, its corner from there, its scale and its size (none: as built).
struct HudSpot {
  engine::Vector2 anchor;
  engine::Vector2 at;
  float scale = 1.0f;
  engine::Vector2 size{0, 0};
};

// Places each kept part for the shape the canvas's room gives, and the offers'
// icons (their HUDOfferSlotKeeper) with them, at its making and each time the
// window's size changes the shape.
class HudRoomFitter : public viewkit::RoomFitter<HUDShape> {
  TRV_COMPONENT(HudRoomFitter, "Tarvello.Startup.HudRoomFitter")
 public:
  engine::Ref<engine::ui::RectTransform> hud;

  struct Kept {
    engine::Ref<engine::ui::RectTransform> part;
    std::array<HudSpot, 4> spots;  // by HUDShape
  };
  std::vector<Kept> kept;

  // Keeps a part built in its wide spot, with its spots on the other shapes;
  // the low shape takes the short one's unless it has its own.
  void Keep(engine::ui::RectTransform* part, HudSpot tall, HudSpot shortBand,
            std::optional<HudSpot> low = std::nullopt);
  HUDShape shape() const { return laidOut().value_or(HUDShape::Wide); }

 protected:
  // Sets the canvas's floor for the window first: the shape is read at the
  // scale the HUD is drawn at.
  std::optional<HUDShape> Measure(engine::ui::CanvasScaler& s) override;
  void LayOut(const HUDShape& shape) override;
};

// The floor on the menu HUD canvas's scaler and the fitter on its object,
// with the level bar (its group, star, track, fill, progress and next-reward
// line) and the
// counters' boxes kept. The side columns join with HudRoomFitter::Keep.
struct HudParts {
  engine::ui::RectTransform* hud = nullptr;
  engine::ui::RectTransform* xpBar = nullptr;
  engine::ui::RectTransform* xpStar = nullptr;
  engine::ui::RectTransform* xpTrack = nullptr;
  engine::ui::RectTransform* xpFill = nullptr;
  engine::ui::RectTransform* xpProgress = nullptr;
  engine::ui::RectTransform* xpNext = nullptr;
  engine::ui::RectTransform* coins = nullptr;
  engine::ui::RectTransform* gems = nullptr;
};
HudRoomFitter* KeepHudReadable(engine::ui::CanvasScaler* scaler, const HudParts& parts);

// The fitter of the HUD canvas the object stands on, if any.
HudRoomFitter* HudRoomFitterOf(engine::GameObject* onHud);

}  // namespace startup
