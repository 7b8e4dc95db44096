/*
 * Turns scripted gestures into InputFeed events and steps the current engine through Frames after
 * them, with Press and MoveTo leaving their point in position_ for Release to lift at.
 */
#include "engine/input/InputDriver.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace engine {

// A count of zero or less runs no frame.
void InputDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Current().Step(frameDelta_);
}

void InputDriver::Press(Vector2 screen) {
  position_ = screen;
  InputFeed::PointerMove(screen, device_);
  InputFeed::PointerDown(screen, device_);
  Frames(1);
}

void InputDriver::MoveTo(Vector2 screen) {
  position_ = screen;
  InputFeed::PointerMove(screen, device_);
  Frames(1);
}

void InputDriver::Release() {
  InputFeed::PointerUp(position_, device_);
  Frames(1);
}

void InputDriver::Tap(Vector2 screen) {
  Press(screen);
  Release();
}

// Feeds no event: the pointer stays held from the last Press, so active pressed objects still get
// OnMouseDrag each frame.
void InputDriver::Hold(int frames) { Frames(frames); }

void InputDriver::Wait(int frames) { Frames(frames); }

void InputDriver::DragPath(const std::vector<Vector2>& points, int framesPerSegment) {
  if (points.empty()) return;
  // With zero steps the moves would be skipped and the release would land on the first point.
  if (framesPerSegment < 1) framesPerSegment = 1;
  Press(points.front());
  for (size_t i = 1; i < points.size(); ++i)
    for (int f = 1; f <= framesPerSegment; ++f) {
      // Starts at 1/framesPerSegment, as the pointer already stands on the segment's start: 4
      // frames give 0.25, 0.5, 0.75 and 1.
      float t = static_cast<float>(f) / static_cast<float>(framesPerSegment);
      MoveTo(points[i - 1] + (points[i] - points[i - 1]) * t);
    }
  Release();
}

void InputDriver::KeyPress(KeyCode k) {
  InputFeed::KeyDown(k);
  Frames(1);
  InputFeed::KeyUp(k);
  Frames(1);
}

void InputDriver::Type(const std::string& utf8) {
  InputFeed::Text(utf8);
  Frames(1);
}

Vector2 InputDriver::WorldToScreen(Vector3 world) {
  Camera* cam = Camera::main();
  if (!cam) throw std::runtime_error("InputDriver: no main camera");
  return Vector2(cam->WorldToScreenPoint(world));
}

Vector2 InputDriver::ObjectToScreen(std::string_view name) {
  GameObject* go = GameObject::Find(name);
  if (!go) throw std::runtime_error("InputDriver: no active object " + std::string(name));
  // Only the fallback: an object's position can lie outside its collider, where the pointer's ray
  // would miss it.
  Vector3 centre = go->transform()->position();
  if (auto* c = go->GetComponent<Collider>())
    centre = c->bounds().center;
  else if (auto* c2 = go->GetComponent<Collider2D>())
    centre = c2->bounds().center;
  return WorldToScreen(centre);
}

}  // namespace engine
