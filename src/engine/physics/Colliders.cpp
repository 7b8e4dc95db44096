// The collider components: their world shapes, taken from the transform at
// every call, and their enrolment in the engine's physics world.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Vector3 AbsV(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A component without a transform keeps its local point as the world point; WorldScale and
// WorldRotation fall back the same way, to scale one and no rotation.
Vector3 WorldPoint(const Component& c, Vector3 local) {
  const Transform* t = c.transform();
  return t ? t->TransformPoint(local) : local;
}
Vector3 WorldScale(const Component& c) {
  const Transform* t = c.transform();
  return t ? t->lossyScale() : Vector3::one();
}
Quaternion WorldRotation(const Component& c) {
  const Transform* t = c.transform();
  return t ? t->rotation() : Quaternion::identity();
}

}  // namespace

// --- Bounds -----------------------------------------------------------------

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  // Both ends count, so a point exactly on a face is inside: center 0 and size 2 give -1..1 on an
  // axis, and 1 is contained.
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  // Two boxes overlap when their ranges meet on all three axes. Touching faces count, so 0..1 and
  // 1..2 meet on that axis.
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(Vector3 p) {
  // Both corners are read before center and extents change, since min() and max() are derived from
  // them. With -1..1 on x and a point at 5, the corners become -1 and 5, so center is 2 and the
  // extent 3.
  Vector3 lo = min(), hi = max();
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

// --- 3D colliders -----------------------------------------------------------

Bounds Collider::bounds() const { return detail::ShapeBounds(worldShape()); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  // With a unit direction, t is a distance in world units and can be compared with maxDistance
  // whatever length the ray's direction had. A zero direction hits nothing. On every false return
  // `hit` keeps what it held.
  Vector3 dir = ray.direction.normalized();
  if (dir == Vector3::zero()) return false;
  float t;
  Vector3 normal;
  if (!detail::RayShape(worldShape(), ray.origin, dir, t, normal) || t > maxDistance) return false;
  // The hit stores a non-const collider, while this query is const; the cast bridges the two and
  // nothing is changed here.
  hit = RaycastHit(const_cast<Collider*>(this), ray.origin + dir * t, normal, t);
  return true;
}

void Collider::Awake() { detail::PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
  // Find() may give null, and then there are no pairs to drop. Only the pairs are dropped here;
  // this call does not take the collider out of the world.
  if (auto* w = detail::PhysicsWorld::Find()) w->DropPairsOf(this);
}

detail::Shape3D BoxCollider::worldShape() const {
  detail::Shape3D s;
  s.kind = detail::Shape3D::Kind::Box;
  s.c = WorldPoint(*this, center_);
  const Vector3 half = size_ * 0.5f;
  // Each axis is a half edge in world space: a transformed face centre minus the transformed box
  // centre. The translation cancels out, while rotation and scale stay in the vector. A size of 2
  // under an x scale of 3 gives a first axis of length 3.
  s.axes[0] = WorldPoint(*this, center_ + Vector3{half.x, 0, 0}) - s.c;
  s.axes[1] = WorldPoint(*this, center_ + Vector3{0, half.y, 0}) - s.c;
  s.axes[2] = WorldPoint(*this, center_ + Vector3{0, 0, half.z}) - s.c;
  return s;
}

detail::Shape3D SphereCollider::worldShape() const {
  detail::Shape3D s;
  s.kind = detail::Shape3D::Kind::Sphere;
  s.c = WorldPoint(*this, center_);
  Vector3 sc = AbsV(WorldScale(*this));
  // A sphere stays round under uneven scale by taking the largest one: radius 0.5 under scale (1,
  // 2, -3) gives 1.5. The absolute values keep mirrored objects and negative radii from giving a
  // negative radius.
  s.r = std::fabs(radius_) * std::max({sc.x, sc.y, sc.z});
  return s;
}

// A capsule's radius is scaled by the larger of the two scales
// across its axis and its height by the scale along it; the caps never
// shrink below a sphere.
detail::Shape3D CapsuleCollider::worldShape() const {
  detail::Shape3D s;
  s.kind = detail::Shape3D::Kind::Capsule;
  Vector3 c = WorldPoint(*this, center_);
  Vector3 sc = AbsV(WorldScale(*this));
  Vector3 localAxis = direction_ == 0 ? Vector3::right() : (direction_ == 1 ? Vector3::up() : Vector3::forward());
  float across =
      direction_ == 0 ? std::max(sc.y, sc.z) : (direction_ == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y));
  s.r = std::fabs(radius_) * across;
  // Half the full length, caps included, and at least the radius. Radius 0.5 and height 2 along y
  // under scale (2, 1, 1) give r = 1 and a half height of 1, which is a sphere. Indexing by
  // direction_ relies on set_direction() keeping it within 0..2.
  float halfHeight = std::max(std::fabs(height_) * sc[direction_] * 0.5f, s.r);
  // Only the rotation turns the axis, because the scale is already in halfHeight and r; using
  // TransformPoint here would count it twice.
  Vector3 axis = (WorldRotation(*this) * localAxis).normalized();
  // p0 and p1 are the centres of the caps, so the radius comes off each end. Unscaled defaults, r
  // = 0.5 and half height 1, put them 0.5 either side of the centre.
  s.p0 = c - axis * (halfHeight - s.r);
  s.p1 = c + axis * (halfHeight - s.r);
  s.c = c;
  return s;
}

// --- 2D colliders -----------------------------------------------------------

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

Bounds Collider2D::bounds() const { return detail::ShapeBounds(worldShape()); }

bool Collider2D::OverlapPoint(Vector2 point) const { return detail::PointInShape(worldShape(), point); }

void Collider2D::Awake() { detail::PhysicsWorld::Get().Add(this); }

void Collider2D::OnDisable() {
  if (auto* w = detail::PhysicsWorld::Find()) w->DropPairsOf(this);
}

detail::Shape2D BoxCollider2D::worldShape() const {
  detail::Shape2D s;
  s.kind = detail::Shape2D::Kind::Box;
  Vector3 c = WorldPoint(*this, offset_);
  s.c = c;
  s.z = c.z;
  // The half edges are transformed in 3D and then lose their z, so a box turned out of the plane
  // is seen in projection. A width of 1 turned 60 degrees about y leaves a half edge of 0.25
  // instead of 0.5.
  s.ax = Vector2(WorldPoint(*this, Vector3(offset_) + Vector3{size_.x * 0.5f, 0, 0}) - c);
  s.ay = Vector2(WorldPoint(*this, Vector3(offset_) + Vector3{0, size_.y * 0.5f, 0}) - c);
  return s;
}

detail::Shape2D CircleCollider2D::worldShape() const {
  detail::Shape2D s;
  s.kind = detail::Shape2D::Kind::Circle;
  Vector3 c = WorldPoint(*this, offset_);
  s.c = c;
  s.z = c.z;
  Vector3 sc = AbsV(WorldScale(*this));
  // The larger of the x and y scales keeps the circle round; the z scale plays no part. Unlike the
  // box, a circle turned out of the plane does not get narrower.
  s.r = std::fabs(radius_) * std::max(sc.x, sc.y);
  return s;
}

}  // namespace engine
