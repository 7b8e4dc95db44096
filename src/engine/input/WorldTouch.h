#pragma once
// Delivery of the pointer to scene objects, with these rules
// for OnMouseDown, OnMouseDrag, OnMouseUp and OnMouseUpAsButton. It runs at
// FramePhase::Input, installed with the input latch (InputFeed::Install).
//
// - On the frame the pointer goes down, every enabled camera whose screen
//   rect holds the pointer casts a ray through it (length far - near clip
//   plane, the camera's culling mask without "Ignore Raycast"), in increasing
//   camera depth; a later camera's hit replaces an earlier one, and a miss of
//   a camera that clears to a colour clears it. This gives two hits, kept
//   apart: the nearest 3D collider, and the nearest 2D
//   collider along the ray (its body's object when it has a Rigidbody2D).
//   Each hit object becomes the pressed object of its kind and gets
//   OnMouseDown; both kinds can be pressed by one touch.
// - Every later frame while the pointer is held, OnMouseDrag goes to each
//   pressed object, also when the pointer does not move.
// - On the frame of release, the rays are cast again: OnMouseUpAsButton goes
//   to a pressed object still under the pointer (same object, same camera),
//   then OnMouseUp to each pressed object wherever the pointer is.
// - Messages reach every behaviour of the object, enabled or not, but
//   never an inactive object: a pressed object
//   hidden mid-touch gets no drag or up while hidden (drag resumes if it is
//   shown again while still held). A destroyed pressed object ends its touch.
// - Objects on "Ignore Raycast" are never hit, so never pressed.
// - UI does not block delivery: a press on a UI element also reaches the
//   world objects under it. The UI's event system is separate.

#include "engine/core/GameObject.h"

namespace engine {

class WorldTouch {
 public:
  // The object pressed by the current touch: channel 0 for 3D colliders,
  // 1 for 2D colliders; null when none (or no longer alive).
  static GameObject* pressedObject(int channel = 0);
};

}  // namespace engine
