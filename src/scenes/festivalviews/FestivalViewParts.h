#pragma once
// What the festival's view templates share: each view is a canvas of its own
// over the level and the screens, a dimmer that swallows taps behind it and
// a centred panel.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

// The hearts' and lives' red on the festival's views.
inline constexpr engine::Color kHeartRed{0.93f, 0.30f, 0.42f, 1.0f};

// Over the screens and the level's result, under the generic message popups.
inline constexpr int kFestivalViewSortingOrder = 100;

// A festival view's popup canvas, at the festival views' sorting order.
inline viewkit::PopupCanvas MakePopupCanvas(const std::string& name, engine::Vector2 panelSize) {
  return viewkit::MakePopupCanvas(name, kFestivalViewSortingOrder, panelSize);
}
using viewkit::PopupCanvas;

// Registers the slot's template unless one is registered already.
void RegisterTemplate(Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot slot,
                      std::function<engine::GameObject*()> build);

// Each view's own templates, registered before the plain panels.
void RegisterLevelPopupTemplates();
void RegisterLivesTemplates();
// The lives counter (LifeEnergy) on a festival view.
void AddLivesCounter(engine::Transform* parent, engine::Vector2 at);

}  // namespace festivalviews
