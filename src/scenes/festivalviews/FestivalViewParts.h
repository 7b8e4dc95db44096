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

namespace festivalviews {

// Over the screens and the level's result, under the generic message popups.
inline constexpr int kFestivalViewSortingOrder = 100;

struct PopupCanvas {
  engine::GameObject* root = nullptr;
  engine::ui::Image* panel = nullptr;
};
PopupCanvas MakePopupCanvas(const std::string& name, engine::Vector2 panelSize);

// Registers the slot's template unless one is registered already.
void RegisterTemplate(Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot slot,
                      std::function<engine::GameObject*()> build);

// Each view's own templates, registered before the plain panels.
void RegisterLevelPopupTemplates();
void RegisterLivesTemplates();
// The lives counter (LifeEnergy) on a festival view.
void AddLivesCounter(engine::Transform* parent, engine::Vector2 at);

}  // namespace festivalviews
