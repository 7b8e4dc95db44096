// Scene queries: 3D rays, and 2D points and rays.

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool InMask(const Component& c, int layerMask) {
  // A component without an object is treated as being on layer 0.
  int layer = c.gameObject() ? c.gameObject()->layer() : 0;
  // The range check keeps the shift below defined, and the unsigned cast lets a mask of -1 shift
  // as 32 set bits. With the mask ~(1 << 2), layer 2 yields 0 and layer 3 yields 1.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// An explicit choice by the caller wins; any other value follows the global queriesHitTriggers
// flag.
bool SeesTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::Collide) return true;
  if (q == QueryTriggerInteraction::Ignore) return false;
  return Physics::queriesHitTriggers;
}

// Whether the ray (unit direction) surely passes its shape's world box by, or
// meets it only beyond maxDistance: a shape it cannot hit is not tested. The
// box is taken a little larger than it is, so a ray that grazes the shape's
// edge is left to the shape's own test; a box without numbers (NaN) is never
// ruled out here.
bool MissesBox(const Bounds& box, Vector3 origin, Vector3 dir, float maxDistance) {
  // Extents can be negative, as from a negative size; absolute values keep lo below hi.
  const Vector3 half{std::fabs(box.extents.x), std::fabs(box.extents.y), std::fabs(box.extents.z)};
  // The margin is a thousandth of (1 + half extent): an extent of 1 grows to 1.002, and a flat box
  // still gets 0.001 of thickness.
  const Vector3 reach = half + (Vector3{1, 1, 1} + half) * 1e-3f;
  const Vector3 lo = box.center - reach, hi = box.center + reach;
  // The stretch of the ray still inside every slab tested so far. Starting at 0 rules out boxes
  // behind the origin, and ending at maxDistance rules out those too far away.
  float enter = 0, leave = maxDistance;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this slab never crosses its faces, so the origin must already lie between
    // them. Handling it here also avoids dividing by zero.
    if (d[axis] == 0) {
      if (o[axis] < l[axis] || o[axis] > h[axis]) return true;
      continue;
    }
    // Distances at which the ray crosses the two faces, swapped when it runs toward the negative
    // side. From x = 0 along +x, a slab at 4..6 gives near 4 and far 6; with maxDistance 3, enter
    // 4 exceeds leave 3 and the box is missed.
    float near = (l[axis] - o[axis]) / d[axis], far = (h[axis] - o[axis]) / d[axis];
    if (near > far) std::swap(near, far);
    // Comparisons with NaN are false, so such values leave enter and leave alone and the shape
    // goes on to its own test.
    if (near > enter) enter = near;
    if (far < leave) leave = far;
    if (enter > leave) return true;
  }
  return false;
}

// The common path of the 3D queries: filter, rule out by box, test the shape, then sort by
// distance. `skip` is a predicate that returns true for colliders to leave out.
template <class Skip>
std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q, Skip&& skip) {
  std::vector<RaycastHit> hits;
  Vector3 dir = ray.direction.normalized();
  // The negated comparison turns away NaN as well as negative distances. A distance of 0 is
  // allowed.
  if (dir == Vector3::zero() || !(maxDistance >= 0)) return hits;
  auto* world = detail::PhysicsWorld::Find();
  if (!world) return hits;
  const bool triggers = SeesTriggers(q);
  for (const auto& kept : world->LiveShapes()) {
    Collider* c = kept.collider;
    // The cheap filters come first, and a skipped collider is passed through: it neither reports a
    // hit nor hides what lies behind it.
    if (!InMask(*c, layerMask) || (c->isTrigger() && !triggers) || skip(c)) continue;
    if (MissesBox(kept.box, ray.origin, dir, maxDistance)) continue;
    float t;
    Vector3 normal;
    if (detail::RayShape(kept.shape, ray.origin, dir, t, normal) && t <= maxDistance)
      hits.emplace_back(c, ray.origin + dir * t, normal, t);
  }
  // Colliders come in creation order, so equal distances keep it.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); });
  return hits;
}

// Relies on Cast() having sorted the hits, so the front is the nearest. Without a hit, `out` is
// left as it was.
bool First(std::vector<RaycastHit> hits, RaycastHit& out) {
  if (hits.empty()) return false;
  out = hits.front();
  return true;
}

auto NoSkip = [](const Collider*) { return false; };

}  // namespace

Transform* RaycastHit::transform() const {
  // A hit may have no collider, as one left over from a failed query; then there is no transform
  // or object either.
  Collider* c = collider();
  return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider();
  return c ? c->gameObject() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(Ray{origin, direction}, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return First(Cast(ray, maxDistance, layerMask, triggers, NoSkip), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      std::span<const Collider* const> ignore, QueryTriggerInteraction triggers) {
  // Compares by pointer with a linear search per collider, which suits short lists. An empty span
  // ignores nothing.
  auto skip = [&](const Collider* c) { return std::find(ignore.begin(), ignore.end(), c) != ignore.end(); };
  return First(Cast(ray, maxDistance, layerMask, triggers, skip), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, const GameObject* ignoreTree,
                      QueryTriggerInteraction triggers) {
  // With no tree given, root is null and the predicate below skips nothing. Otherwise it leaves
  // out colliders on the root itself and on objects beneath it.
  const Transform* root = ignoreTree ? ignoreTree->transform() : nullptr;
  auto skip = [&](const Collider* c) {
    const Transform* t = c->transform();
    return root && t && (t == root || t->IsChildOf(root));
  };
  return First(Cast(ray, maxDistance, layerMask, triggers, skip), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Cast(ray, maxDistance, layerMask, triggers, NoSkip);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

void Physics::ResetForTests() { queriesHitTriggers = true; }

// --- 2D ---------------------------------------------------------------------

namespace {

// The world shape is built once per query and kept beside its collider, so the hit tests and the
// depth sort use the same one.
struct Candidate2D {
  Collider2D* collider;
  detail::Shape2D shape;
};

std::vector<Candidate2D> Candidates2D(int layerMask, float minDepth, float maxDepth) {
  std::vector<Candidate2D> out;
  auto* world = detail::PhysicsWorld::Find();
  if (!world) return out;
  for (Collider2D* c : world->LiveColliders2D()) {
    if (!InMask(*c, layerMask) || (c->isTrigger() && !Physics2D::queriesHitTriggers)) continue;
    detail::Shape2D s = c->worldShape();
    // Both depth limits are inclusive: a shape at z = 0 passes a range of 0..0.
    if (s.z < minDepth || s.z > maxDepth) continue;
    out.push_back({c, s});
  }
  return out;
}

struct Hit2D {
  RaycastHit2D hit;
  float z;
};

std::vector<RaycastHit2D> Sorted(std::vector<Hit2D> hits) {
  // Nearest first, and at equal distance the lower z first. Hits equal in both keep the order of
  // the candidates.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit2D& a, const Hit2D& b) {
    if (a.hit.distance() != b.hit.distance()) return a.hit.distance() < b.hit.distance();
    return a.z < b.z;
  });
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.hit);
  return out;
}

}  // namespace

Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider();
  return c ? c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
  Collider2D* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

Vector2 Physics2D::gravity() {
  auto* w = detail::PhysicsWorld::Find();
  // Reading does not call for a world, so without one the default is given. Setting goes through
  // Get(), because the value is stored in the world.
  return w ? w->gravity : Vector2{0, -9.81f};
}

void Physics2D::set_gravity(Vector2 g) { detail::PhysicsWorld::Get().gravity = g; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  std::vector<Candidate2D> found;
  for (auto& cand : Candidates2D(layerMask, minDepth, maxDepth))
    if (detail::PointInShape(cand.shape, point)) found.push_back(cand);
  // The lowest z comes first, which is the one OverlapPoint() returns; equal depths keep the order
  // of the candidates.
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate2D& a, const Candidate2D& b) { return a.shape.z < b.shape.z; });
  std::vector<Collider2D*> out;
  for (auto& f : found) out.push_back(f.collider);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  auto all = OverlapPointAll(point, layerMask, minDepth, maxDepth);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                float minDepth, float maxDepth) {
  std::vector<Hit2D> hits;
  if (!(distance >= 0)) return {};
  Vector2 dir = direction.normalized();
  // The hit's fraction is t / distance, for example 2 / 8 = 0.25. It is 0 for an infinite length,
  // and for a zero length, where the division would be 0 / 0.
  const bool bounded = std::isfinite(distance) && distance > 0;
  for (auto& cand : Candidates2D(layerMask, minDepth, maxDepth)) {
    float t;
    Vector2 normal;
    bool startsInside = detail::PointInShape(cand.shape, origin);
    // With queriesStartInColliders off, a shape that covers the origin is left out entirely, for
    // rays and zero directions alike.
    if (startsInside && !queriesStartInColliders) continue;
    // Without a direction the query becomes a point test at the origin: only shapes covering it
    // are hit, at distance 0 and with a zero normal.
    if (dir == Vector2::zero()) {
      if (!startsInside) continue;
      t = 0;
      normal = Vector2::zero();
    } else if (!detail::RayShape(cand.shape, origin, dir, t, normal) || t > distance) {
      continue;
    }
    hits.push_back(
        {RaycastHit2D(cand.collider, origin + dir * t, normal, t, bounded ? t / distance : 0), cand.shape.z});
  }
  return Sorted(std::move(hits));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
  auto all = RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  std::vector<Hit2D> hits;
  Vector3 dir = ray.direction.normalized();
  // A ray almost parallel to the x-y plane is turned away, since the division by dir.z below would
  // give huge or infinite distances.
  if (std::fabs(dir.z) < 1e-6f || !(distance >= 0)) return {};
  for (auto& cand : Candidates2D(layerMask, -Mathf::Infinity, Mathf::Infinity)) {
    // Each shape lies flat at its own z, so t is where the ray crosses that plane. From z = -10
    // along +z, a shape at z = 0 is reached at t = 10. A negative t means the plane is behind the
    // origin.
    float t = (cand.shape.z - ray.origin.z) / dir.z;
    if (t < 0 || t > distance) continue;
    Vector3 p = ray.origin + dir * t;
    if (!detail::PointInShape(cand.shape, Vector2(p))) continue;
    const bool bounded = std::isfinite(distance) && distance > 0;
    // The normal is the x-y part of the ray's direction, reversed and made unit length; it does
    // not depend on the shape's edges.
    hits.push_back(
        {RaycastHit2D(cand.collider, Vector2(p), Vector2(-dir.x, -dir.y).normalized(), t, bounded ? t / distance : 0),
         cand.shape.z});
  }
  // The order is by distance along the ray, so a ray toward +z meets lower z first and one toward
  // -z meets higher z first.
  return Sorted(std::move(hits));
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto all = GetRayIntersectionAll(ray, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

// Puts back the static flags, which would otherwise carry over from one test to the next. Gravity
// is not touched here, as it is kept in the physics world.
void Physics2D::ResetForTests() {
  queriesHitTriggers = true;
  queriesStartInColliders = true;
}

}  // namespace engine
