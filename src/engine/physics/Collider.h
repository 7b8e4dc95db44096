#pragma once
// 3D colliders. They only answer rays and trigger overlaps; nothing is
// simulated in 3D. A collider takes its object's transform (position,
// rotation, scale up the hierarchy) at every query, so moving the object moves
// the collider at once. Only enabled colliders of active objects take part.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"  // Ray

namespace engine {

class Rigidbody;
struct RaycastHit;
namespace detail {
struct Shape3D;
}

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& o) const;
  void Encapsulate(Vector3 p);
};

class Collider : public Behaviour {
 public:
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool on) {
    isTrigger_ = on;
    SettingsChanged();
  }
  // The world-space box around the collider.
  Bounds bounds() const;
  // 3D bodies are not simulated here, so there never is one.
  Rigidbody* attachedRigidbody() const { return nullptr; }

  // This collider alone, whatever its enabled flag and layer. As with the
  // scene queries, a ray that starts inside reports nothing.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // The collider joins the queries of the current engine when it wakes; a
  // subclass that overrides these must call the base.
  void Awake() override;
  void OnDisable() override;

  // The shape in world space, from the transform as it is now.
  virtual detail::Shape3D worldShape() const = 0;

  // Moves on whenever the trigger flag or a setting the world shape is made
  // from is set: while it and the transform's pose version stay, worldShape()
  // gives what it gave, and the physics world keeps the shape it took.
  uint32_t settingsVersion() const { return settingsVersion_; }

 protected:
  // Every setter of a value worldShape() reads calls this.
  void SettingsChanged() { ++settingsVersion_; }

  bool isTrigger_ = false;

 private:
  uint32_t settingsVersion_ = 0;
};

class BoxCollider : public Collider {
  TRV_COMPONENT(BoxCollider, "BoxCollider")
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 c) {
    center_ = c;
    SettingsChanged();
  }
  Vector3 size() const { return size_; }
  void set_size(Vector3 s) {
    size_ = s;
    SettingsChanged();
  }
  detail::Shape3D worldShape() const override;

 private:
  Vector3 center_{};
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  TRV_COMPONENT(SphereCollider, "SphereCollider")
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 c) {
    center_ = c;
    SettingsChanged();
  }
  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    SettingsChanged();
  }
  detail::Shape3D worldShape() const override;

 private:
  Vector3 center_{};
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  TRV_COMPONENT(CapsuleCollider, "CapsuleCollider")
 public:
  Vector3 center() const { return center_; }
  void set_center(Vector3 c) {
    center_ = c;
    SettingsChanged();
  }
  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    SettingsChanged();
  }
  // Full length including both caps, along `direction`.
  float height() const { return height_; }
  void set_height(float h) {
    height_ = h;
    SettingsChanged();
  }
  // Local axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void set_direction(int axis) {
    direction_ = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
    SettingsChanged();
  }
  detail::Shape3D worldShape() const override;

 private:
  Vector3 center_{};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
