#pragma once
// Where a scene object shows on the screen, in pixels (origin bottom left),
// read one way for every caller: the game's lesson hands, the bot and the
// tests that look at a screen. A screen element's rect is seen through its
// canvas's event camera (none for an overlay, which is also how a canvas
// meant for a camera but given none is drawn); an object of the world
// through the main camera: what takes its touch (its collider), else what it
// draws (its renderers and its children's, together).

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The object's rect on the screen; nothing when it has no rect, collider or
// renderer. Whether it is shown is the caller's question, as is bringing a
// due layout up to date first.
std::optional<Rect> ScreenRectOf(const GameObject* go);

}  // namespace engine::ui
