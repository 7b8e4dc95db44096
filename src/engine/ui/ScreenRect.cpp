/*
 * Finds an object's screen rect by trying sources in a fixed order: its RectTransform, a Collider,
 * a Collider2D, then the renderers of the object and its children. The first source present
 * decides alone. For world objects two opposite corners are projected and put in order again as a
 * rect.
 */
#include "engine/ui/ScreenRect.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {
namespace {

// Corner order does not matter, since a projection may swap left and right or top and bottom: (5,
// 1) and (2, 4) give x 2, y 1, width 3, height 3.
Rect Around(Vector2 a, Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

Vector2 WorldToScreen(const Camera* camera, Vector3 p) {
  // Without a camera, world x and y are taken as pixels.
  if (!camera) return {p.x, p.y};
  const Vector3 s = camera->WorldToScreenPoint(p);
  return {s.x, s.y};
}

}  // namespace

std::optional<Rect> ScreenRectOf(const GameObject* go) {
  if (!go) return std::nullopt;
  if (const RectTransform* rect = RectTransform::Of(go)) {
    const Canvas* canvas = UiModule::NearestCanvas(go);
    return RectTransformUtility::ScreenBounds(rect, canvas ? canvas->eventCamera() : nullptr);
  }
  // The main camera is looked up once for every corner.
  const Camera* camera = Camera::main();
  if (const auto* c = go->GetComponent<Collider>()) {
    const Bounds b = c->bounds();
    return Around(WorldToScreen(camera, b.min()), WorldToScreen(camera, b.max()));
  }
  if (const auto* c = go->GetComponent<Collider2D>()) {
    const Bounds b = c->bounds();
    return Around(WorldToScreen(camera, b.min()), WorldToScreen(camera, b.max()));
  }
  std::optional<Rect> out;
  for (const Renderer* renderer : go->GetComponentsInChildren<Renderer>()) {
    const Rect w = renderer->WorldBounds();
    const Rect s =
        Around(WorldToScreen(camera, {w.x, w.y, 0}), WorldToScreen(camera, {w.x + w.width, w.y + w.height, 0}));
    // The first rect seeds the union; starting from an empty rect would pull in the origin.
    out = out ? Union(*out, s) : s;
  }
  return out;
}

}  // namespace engine::ui
