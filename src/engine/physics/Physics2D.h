#pragma once
// Scene queries over the 2D colliders. Colliders lie in the x-y plane at their
// object's z; depth ranges select by that z.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Transform;

struct RaycastHit2D {
  RaycastHit2D() = default;
  RaycastHit2D(Collider2D* c, Vector2 point, Vector2 normal, float distance, float fraction)
      : collider_(c), point_(point), normal_(normal), distance_(distance), fraction_(fraction) {}

  // Null when nothing was hit (or the collider has been destroyed since).
  Collider2D* collider() const { return collider_.get(); }
  Vector2 point() const { return point_; }
  Vector2 normal() const { return normal_; }
  float distance() const { return distance_; }
  // Distance as a part of the cast's length (0 for an unbounded cast).
  float fraction() const { return fraction_; }
  Transform* transform() const;
  Rigidbody2D* rigidbody() const;
  explicit operator bool() const { return collider() != nullptr; }

 private:
  Ref<Collider2D> collider_;
  Vector2 point_{};
  Vector2 normal_{};
  float distance_ = 0;
  float fraction_ = 0;
};

class Physics2D {
 public:
  static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
  static constexpr int AllLayers = LayerMask::AllLayers;

  // The defaults: queries see triggers, and a ray that starts
  // inside a collider reports it at distance 0.
  static inline bool queriesHitTriggers = true;
  static inline bool queriesStartInColliders = true;

  // World gravity for 2D bodies, in units per second squared (usually (0, -9.81)).
  static Vector2 gravity();
  static void set_gravity(Vector2 g);

  // The collider covering the point; with several, the one whose object has
  // the lowest z (nearest a camera looking along +z), ties in creation order.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers,
                                  float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
  // Every collider covering the point, lowest z first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers,
                                                  float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);

  // A ray in the plane. A zero direction tests only the origin point (the
  // game casts such rays as point queries); colliders that contain the origin
  // are hit at distance 0. Nearest first, then lowest z.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = DefaultRaycastLayers, float minDepth = -Mathf::Infinity,
                              float maxDepth = Mathf::Infinity);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers, float minDepth = -Mathf::Infinity,
                                              float maxDepth = Mathf::Infinity);

  // A 3D ray (a camera's) through the 2D colliders: each collider is met
  // where the ray crosses its plane; nearest along the ray first.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                         int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Mathf::Infinity,
                                                         int layerMask = DefaultRaycastLayers);

  static void ResetForTests();
};

}  // namespace engine
