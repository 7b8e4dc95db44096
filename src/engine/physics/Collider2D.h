#pragma once
// 2D colliders: shapes in the x-y plane of their object, at the object's z.
// They answer point queries, 2D rays and trigger overlaps. A collider takes
// its object's transform at every query. Only enabled colliders of active
// objects take part.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"  // Bounds

namespace engine {

class Rigidbody2D;
namespace detail {
struct Shape2D;
}

class Collider2D : public Behaviour {
 public:
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 o) { offset_ = o; }
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool on) { isTrigger_ = on; }
  // The body on this object or the nearest parent.
  Rigidbody2D* attachedRigidbody() const;
  // World box around the shape (z extent 0, at the object's z).
  Bounds bounds() const;
  // Whether the shape covers a world point (whatever the enabled flag).
  bool OverlapPoint(Vector2 point) const;

  // The collider joins the queries of the current engine when it wakes; a
  // subclass that overrides these must call the base.
  void Awake() override;
  void OnDisable() override;

  virtual detail::Shape2D worldShape() const = 0;

 protected:
  Vector2 offset_{};
  bool isTrigger_ = false;
};

class BoxCollider2D : public Collider2D {
  TRV_COMPONENT(BoxCollider2D, "BoxCollider2D")
 public:
  Vector2 size() const { return size_; }
  void set_size(Vector2 s) { size_ = s; }
  detail::Shape2D worldShape() const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  TRV_COMPONENT(CircleCollider2D, "CircleCollider2D")
 public:
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; }
  detail::Shape2D worldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
