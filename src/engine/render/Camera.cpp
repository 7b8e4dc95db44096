/*
 * Keeps a per-engine list of cameras and converts points between world, viewport and screen space
 * for an orthographic view. Cameras enrol in Awake and leave in OnDestroy, and the lookups skip
 * those that are disabled or about to be destroyed. The conversions build on pixelRect: screen
 * points become 0..1 viewport points within it, which are then scaled by orthographicSize and
 * aspect and placed by the transform's position and rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The cameras of one engine, enrolled when they wake. Kept as weak handles
// so a destroyed camera simply drops out.
struct CameraRegistry {
  std::vector<Ref<Camera>> cameras;
};

// Null means there is no current engine or, with create false, that no camera has enrolled in it
// yet.
CameraRegistry* CurrentCameraRegistry(bool create) {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  if (auto* r = e->FindService<CameraRegistry>()) return r;
  if (!create) return nullptr;
  auto r = std::make_shared<CameraRegistry>();
  // Taken before the move below, after which r can no longer be relied on to hold the registry.
  CameraRegistry* raw = r.get();
  e->SetService<CameraRegistry>(std::move(r));
  return raw;
}

std::vector<Camera*> LiveCameras() {
  std::vector<Camera*> out;
  CameraRegistry* r = CurrentCameraRegistry(false);
  if (!r) return out;
  // Dead handles must go first: the loop below dereferences each one without a null check.
  std::erase_if(r->cameras, [](const Ref<Camera>& c) { return !c; });
  for (auto& ref : r->cameras)
    if (Camera* c = ref.get(); c->isActiveAndEnabled() && !c->pendingDestroy()) out.push_back(c);
  // Instance ids grow with creation, which is the order the lookup follows
  // for cameras that tie.
  std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

Vector3 CameraPosition(const Camera& c) { return c.transform() ? c.transform()->position() : Vector3::zero(); }
Quaternion CameraRotation(const Camera& c) {
  return c.transform() ? c.transform()->rotation() : Quaternion::identity();
}

}  // namespace

void Camera::Awake() {
  if (CameraRegistry* r = CurrentCameraRegistry(true)) r->cameras.emplace_back(this);
}

void Camera::OnDestroy() {
  if (CameraRegistry* r = CurrentCameraRegistry(false))
    std::erase_if(r->cameras, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

// The first of LiveCameras' order that is tagged, found without listing and
// sorting them: the lessons and the bot ask at every look.
Camera* Camera::main() {
  CameraRegistry* r = CurrentCameraRegistry(false);
  if (!r) return nullptr;
  Camera* first = nullptr;
  for (const Ref<Camera>& ref : r->cameras) {
    Camera* c = ref.get();
    // Nothing is erased here, so dead handles can still turn up and need the null check.
    if (!c || !c->isActiveAndEnabled() || c->pendingDestroy() || !c->CompareTag("MainCamera")) continue;
    if (!first || c->GetInstanceID() < first->GetInstanceID()) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() { return LiveCameras(); }

// The edges are clamped, not the width, so a rect hanging off the screen is cut: x 0.5 with width
// 1 on an 800 pixel screen gives x 400, width 400.
Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
  float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::worldUnitsPerPixel() const {
  Rect r = pixelRect();
  return r.height > 0 ? 2.0f * orthographicSize / r.height : 0.0f;
}

// Orthographic only: the game has no perspective camera, and a camera with
// orthographic = false is treated as orthographic.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Maps 0..1 to -1..1 around the view centre: with size 5 and aspect 2, viewport (1, 0.5) becomes
  // local (10, 0). z passes through unscaled.
  Vector3 local{(viewport.x * 2.0f - 1.0f) * orthographicSize * aspect(), (viewport.y * 2.0f - 1.0f) * orthographicSize,
                viewport.z};
  return CameraPosition(*this) + CameraRotation(*this) * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = Quaternion::Inverse(CameraRotation(*this)) * (world - CameraPosition(*this));
  float halfW = orthographicSize * aspect(), halfH = orthographicSize;
  // A view of zero width or height reports the middle, 0.5, instead of dividing by zero.
  return {halfW != 0 ? (local.x / halfW + 1.0f) * 0.5f : 0.5f, halfH != 0 ? (local.y / halfH + 1.0f) * 0.5f : 0.5f,
          local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = pixelRect();
  Vector3 viewport{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f, r.height > 0 ? (screen.y - r.y) / r.height : 0.5f,
                   screen.z};
  return ViewportToWorldPoint(viewport);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Rect r = pixelRect();
  Vector3 v = WorldToViewportPoint(world);
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The caller's z is ignored; the ray starts at the near plane, and its direction is the same for
  // every screen point.
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  return {origin, (CameraRotation(*this) * Vector3::forward()).normalized()};
}

}  // namespace engine
