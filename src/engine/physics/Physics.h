#pragma once
// Scene queries over the 3D colliders: rays against every enabled collider of
// an active object whose layer is in the mask. A ray that starts inside a
// collider does not report that collider.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class GameObject;
class Transform;

// Numeric values are fixed: callers pass them as numbers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
  RaycastHit() = default;
  RaycastHit(Collider* c, Vector3 point, Vector3 normal, float distance)
      : collider_(c), point_(point), normal_(normal), distance_(distance) {}

  // Null when nothing was hit or the collider has been destroyed since.
  Collider* collider() const { return collider_.get(); }
  Vector3 point() const { return point_; }
  Vector3 normal() const { return normal_; }
  float distance() const { return distance_; }
  Transform* transform() const;
  GameObject* gameObject() const;

 private:
  Ref<Collider> collider_;
  Vector3 point_{};
  Vector3 normal_{};
  float distance_ = 0;
};

class Physics {
 public:
  static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
  static constexpr int AllLayers = LayerMask::AllLayers;
  static constexpr int IgnoreRaycastLayer = 1 << LayerMask::IgnoreRaycast;

  // Whether queries that say UseGlobal see trigger colliders (by
  // default yes; the kitchens' rays rely on hitting trigger areas too).
  static inline bool queriesHitTriggers = true;

  // The nearest hit within maxDistance (the direction need not be unit).
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // As above, skipping the listed colliders: a held item casts its drop ray
  // through its own collider this way.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      std::span<const Collider* const> ignore,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // As above, skipping every collider of `ignoreTree` and its descendants.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, const GameObject* ignoreTree,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Every hit, nearest first (ties in creation order).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static void ResetForTests();
};

}  // namespace engine
