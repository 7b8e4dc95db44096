#pragma once
// Shared pieces of the UI library's sources; not for use outside it.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui::ui_internal {

// The first enabled canvas on the object itself, or null.
inline Canvas* EnabledCanvasOn(const GameObject* go) {
  Canvas* found = nullptr;
  go->ForEachComponent<Canvas>([&](Canvas* c) {
    if (!found && c->enabled()) found = c;
  });
  return found;
}

}  // namespace engine::ui::ui_internal
