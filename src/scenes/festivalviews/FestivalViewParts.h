#pragma once
// What the festival's view templates share: each view is a canvas of its own
// over the level and the screens, a dimmer that swallows taps behind it and
// a centred panel.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace festivalviews {

// Over the screens and the level's result, under the generic message popups.
inline constexpr int kFestivalViewSortingOrder = 100;

struct PopupCanvas {
  engine::GameObject* root = nullptr;
  engine::ui::Image* panel = nullptr;
};
PopupCanvas MakePopupCanvas(const std::string& name, engine::Vector2 panelSize);

}  // namespace festivalviews
