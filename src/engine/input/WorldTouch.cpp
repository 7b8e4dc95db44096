#include "engine/input/WorldTouch.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Pressed = detail::InputState::Pressed;

bool Same(const Pressed& a, const Pressed& b) {
  return a.target && a.camera && a.target.get() == b.target.get() && a.camera.get() == b.camera.get();
}

bool Holds(const Pressed& p) { return p.target && p.camera; }

// The two hits under the pointer: [0] 3D, [1] 2D.
void HitsUnderPointer(Vector2 pointer, Pressed hits[2]) {
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* cam : cameras) {
    if (!cam->pixelRect().Contains(pointer)) continue;
    const Ray ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0});
    const float distance = cam->farClipPlane - cam->nearClipPlane;
    const int mask = cam->cullingMask & ~Physics::IgnoreRaycastLayer;
    // A camera that paints its whole rect hides what earlier cameras had.
    const bool opaque = cam->clearFlags == CameraClearFlags::Skybox || cam->clearFlags == CameraClearFlags::SolidColor;

    RaycastHit hit3;
    if (Physics::Raycast(ray, hit3, distance, mask))
      hits[0] = {hit3.gameObject(), cam};
    else if (opaque)
      hits[0] = {};

    if (RaycastHit2D hit2 = Physics2D::GetRayIntersection(ray, distance, mask)) {
      Collider2D* c = hit2.collider();
      Rigidbody2D* body = c->attachedRigidbody();
      hits[1] = {body ? body->gameObject() : c->gameObject(), cam};
    } else if (opaque) {
      hits[1] = {};
    }
  }
}

template <class F>
void Send(const Ref<GameObject>& target, F&& call) {
  GameObject* go = target.get();
  if (!go || !go->activeInHierarchy()) return;
  std::vector<Ref<Behaviour>> list;
  for (Behaviour* b : go->GetComponents<Behaviour>()) list.emplace_back(b);
  for (auto& ref : list) {
    if (!go->activeInHierarchy()) return;
    Behaviour* b = ref.get();
    if (!b) continue;
    Guarded(go, [&] { call(b); });
  }
}

}  // namespace

namespace detail {

void DeliverWorldTouch(InputState& s) {
  const bool downNow = s.down;
  const bool held = s.held;
  const bool released = !downNow && !held && (Holds(s.pressed[0]) || Holds(s.pressed[1]));
  // The finger is up and holds nothing: no message goes out. Whatever a
  // press left behind (an object gone since) is let go as the loop below
  // would have let it go.
  if (!downNow && !held && !released) {
    for (Pressed& pressed : s.pressed)
      if (pressed.target || pressed.camera) pressed = {};
    return;
  }
  Pressed hits[2];
  // Nothing reads the hits on other frames (no enter/over messages here).
  if (downNow || released) HitsUnderPointer(s.position, hits);

  for (int i = 0; i < 2; ++i) {
    Pressed& pressed = s.pressed[i];
    if (downNow) {
      if (hits[i].target) {
        pressed = hits[i];
        Send(pressed.target, [](Behaviour* b) { b->OnMouseDown(); });
      }
    } else if (!held) {
      if (Holds(pressed)) {
        // Copies: a callback may start a new touch state.
        Pressed was = pressed;
        // A quick flick moves and lifts within one frame: the pressed object
        // is dragged to where the finger went before it hears the release,
        // which it would otherwise hear where the last frame left it.
        if (s.position != s.previousPosition) Send(was.target, [](Behaviour* b) { b->OnMouseDrag(); });
        pressed = {};
        if (Same(was, hits[i])) Send(was.target, [](Behaviour* b) { b->OnMouseUpAsButton(); });
        Send(was.target, [](Behaviour* b) { b->OnMouseUp(); });
      } else {
        pressed = {};
      }
    } else if (Holds(pressed)) {
      Ref<GameObject> target = pressed.target;
      Send(target, [](Behaviour* b) { b->OnMouseDrag(); });
    }
  }
}

}  // namespace detail

GameObject* WorldTouch::pressedObject(int channel) {
  auto* s = detail::FindInput();
  if (!s || channel < 0 || channel > 1) return nullptr;
  const Pressed& p = s->pressed[channel];
  return Holds(p) ? p.target.get() : nullptr;
}

}  // namespace engine
