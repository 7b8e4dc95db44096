/*
 * Decides whether a popup is covered by casting a tap at the centre of its screen rectangle and
 * comparing root canvases: the first hit that counts belongs either to the popup's own canvas or
 * to another one.
 */
#include "app/popups/PopupStacking.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"

namespace popups {

namespace {

const engine::GameObject* RootCanvasObject(const engine::GameObject* go) {
  for (const engine::GameObject* g = go; g; g = g->parentObject())
    if (auto* canvas = g->GetComponent<engine::ui::Canvas>()) {
      engine::ui::Canvas* root = canvas->rootCanvas();
      return root ? root->gameObject() : g;
    }
  return nullptr;
}

}  // namespace

bool IsUnderAnotherPopup(const engine::GameObject* shown) {
  if (!shown || !shown->activeInHierarchy()) return false;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(shown);
  if (!events || !box) return false;
  // The first part a tap at the popup's middle reaches, as the event system
  // orders them: the one drawn on top.
  const engine::GameObject* mine = RootCanvasObject(shown);
  if (!mine) return false;
  for (const auto& hit : events->RaycastAll(box->center())) {
    if (!hit.gameObject) continue;
    const engine::GameObject* top = RootCanvasObject(hit.gameObject.get());
    if (!top) continue;
    if (top->name() == kLessonCanvasName || top->name() == kCurtainCanvasName) continue;
    // The first hit that counts settles it. With hits on the lesson canvas, then another popup,
    // then this one, the lesson is skipped and the answer is true.
    return top != mine;
  }
  return false;
}

}  // namespace popups
