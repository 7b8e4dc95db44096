#pragma once
// Scripted input for tests. Every call feeds its events and then runs whole
// frames on the current engine, so when it returns the game has seen them:
// Press, MoveTo, Release and KeyPress's halves take one frame each, Tap two,
// DragPath one per step plus the press and the release.
//
//   InputDriver input;              // frames of 1/60 s
//   input.PressObject("Plate_0");   // OnMouseDown on the plate
//   input.MoveToWorld({2, 1, 0});   // OnMouseDrag
//   input.Release();                // OnMouseUp
//
// Screen points are pixels with the origin at the bottom left. World points
// and objects are turned into screen points through Camera::main().

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class InputDriver {
 public:
  explicit InputDriver(float frameDelta = 1.0f / 60.0f) : frameDelta_(frameDelta) {}

  // Pointer at a screen point.
  void Press(Vector2 screen);
  void MoveTo(Vector2 screen);
  void Release();
  void Tap(Vector2 screen);
  // Frames with the pointer held where it is.
  void Hold(int frames = 1);
  // Press at the first point, move in straight lines through the others,
  // framesPerSegment frames per segment, release at the last point.
  void DragPath(const std::vector<Vector2>& points, int framesPerSegment = 1);

  // The same at world points.
  void PressWorld(Vector3 world) { Press(WorldToScreen(world)); }
  void MoveToWorld(Vector3 world) { MoveTo(WorldToScreen(world)); }
  void TapWorld(Vector3 world) { Tap(WorldToScreen(world)); }

  // The same on an object found by name or path (GameObject::Find), at the
  // centre of its collider (3D first, then 2D; its position without one).
  void PressObject(std::string_view name) { Press(ObjectToScreen(name)); }
  void MoveToObject(std::string_view name) { MoveTo(ObjectToScreen(name)); }
  void TapObject(std::string_view name) { Tap(ObjectToScreen(name)); }

  // Key down for one frame, then up for one frame.
  void KeyPress(KeyCode k);
  // Text typed in one frame.
  void Type(const std::string& utf8);
  // Frames with nothing new.
  void Wait(int frames = 1);

  // Throw std::runtime_error without a main camera or without the object.
  static Vector2 WorldToScreen(Vector3 world);
  static Vector2 ObjectToScreen(std::string_view name);

  Vector2 position() const { return position_; }
  // The device the pointer events come from, as a window would say
  // (PointerDevice::Touch unless set).
  void set_device(PointerDevice device) { device_ = device; }

 private:
  void Frames(int n);
  float frameDelta_;
  PointerDevice device_ = PointerDevice::Touch;
  Vector2 position_{};
};

}  // namespace engine
