#pragma once
// Inside the physics library: world-space shapes with their ray, point and
// overlap tests, and the per-engine world that knows every collider and body
// and runs the fixed-step system (2D bodies, then trigger and collision
// messages). Not for game code.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class GameObject;
class Rigidbody2D;

namespace detail {

// A 3D collider in world space.
struct Shape3D {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  // Box: the image of the cube [-1, 1]^3 under p = c + u*axes[0] + v*axes[1] + w*axes[2].
  Vector3 c;
  Vector3 axes[3];
  // Sphere: c and r. Capsule: the segment p0-p1 swept by r.
  float r = 0;
  Vector3 p0, p1;
};

// A 2D collider in world space, in the x-y plane at depth z.
struct Shape2D {
  enum class Kind { Box, Circle } kind = Kind::Box;
  // Box: the parallelogram c + u*ax + v*ay, u and v in [-1, 1]. Circle: c and r.
  Vector2 c;
  Vector2 ax, ay;
  float r = 0;
  float z = 0;
};

Bounds ShapeBounds(const Shape3D& s);
// The entry point of a ray (unit direction) into the shape. A ray that starts
// inside reports nothing.
bool RayShape(const Shape3D& s, Vector3 origin, Vector3 dir, float& t, Vector3& normal);
bool Overlap(const Shape3D& a, const Shape3D& b);

Bounds ShapeBounds(const Shape2D& s);
bool PointInShape(const Shape2D& s, Vector2 p);
// A ray in the plane (unit direction). Starting inside gives t = 0 and a
// normal against the direction.
bool RayShape(const Shape2D& s, Vector2 origin, Vector2 dir, float& t, Vector2& normal);
bool Overlap(const Shape2D& a, const Shape2D& b);

// Calls f(behaviour) on every behaviour of an active object, enabled or not:
// physics messages reach disabled behaviours too, so they can enable
// themselves in answer.
template <class F>
void SendToBehaviours(GameObject* go, F&& f) {
  if (!IsAlive(go) || !go->activeInHierarchy() || go->pendingDestroy()) return;
  std::vector<Ref<Behaviour>> list;
  for (Behaviour* b : go->GetComponents<Behaviour>()) list.emplace_back(b);
  for (auto& ref : list) {
    if (!go->activeInHierarchy()) return;  // a callback may have hidden the object
    if (Behaviour* b = ref.get()) Guarded(b, [&] { f(b); });
  }
}

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current engine; Get creates it (and its system).
  static PhysicsWorld* Find();
  static PhysicsWorld& Get();

  void Add(Collider* c);
  void Add(Collider2D* c);
  void Add(Rigidbody2D* b);
  void RemoveBody(Rigidbody2D* b);

  // Colliders that take part now (enabled, on an active object), in creation
  // order. Kept until a collider is added or anything is enabled, disabled,
  // shown, hidden or destroyed; good until the next call.
  const std::vector<Collider*>& LiveColliders();
  std::vector<Collider2D*> LiveColliders2D();

  // The world shape of each live 3D collider, in the order of the live list,
  // kept while its transform's pose version and its own settings version stay
  // as they were.
  struct KeptShape {
    Collider* collider = nullptr;
    int id = 0;  // the collider's instance id
    const Transform* transform = nullptr;
    uint32_t pose = 0;
    uint32_t settings = 0;
    Shape3D shape;
    Bounds box;
    uint64_t serial = 0;  // moves on whenever the shape is taken again
  };
  // The live colliders with their world shapes, in the live list's order:
  // what a scene query tests. Only the colliders that moved or changed since
  // their shape was last taken are taken again. Good until the next call.
  const std::vector<KeptShape>& LiveShapes();

  // A collider that stops taking part leaves its trigger pairs at once, so
  // the others hear the exit while it is still alive.
  void DropPairsOf(const Object* collider);

  Vector2 gravity{0, -9.81f};

  // One fixed step: 2D bodies, then trigger and collision messages.
  void FixedStep();

  using Key = std::pair<int, int>;  // instance ids, lower first

 private:
  struct Pair {
    Ref<Object> a, b;  // a has the lower instance id
    bool is2D = false;
    bool trigger = true;
  };
  void StepBodies();
  void ScanTriggers3D();
  void ScanTriggers2D();
  void Deliver(const Pair& p, bool enter);
  void ApplyScan(std::map<Key, Pair> now, bool is2D);

  std::vector<Ref<Collider>> colliders_;
  std::vector<Collider*> liveColliders_;
  uint64_t liveActivity_ = 0;
  uint64_t liveGeneration_ = 0;  // moves on whenever the live list is gathered again
  bool liveKept_ = false;
  std::vector<Ref<Collider2D>> colliders2D_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  std::map<Key, Pair> pairs_;

  // The last overlap test of each pair of shapes.
  struct KeptOverlap {
    uint64_t a = 0, b = 0;  // the shapes' serials it was tested at
    bool overlap = false;
  };
  // Brings the kept shapes in line with the live list (carrying over those of
  // colliders still in it) and takes again each one whose collider moved or
  // changed; true when any shape was taken again.
  bool RefreshShapes(const std::vector<Collider*>& live);
  void TakeShape(KeptShape& kept, Collider* c);
  std::vector<KeptShape> keptShapes_;
  // A query took shapes again since the last trigger scan: the scan's own
  // refresh then finds them current, but the pairs may have changed.
  bool shapesTakenSinceScan_ = false;
  uint64_t shapesGeneration_ = 0;  // the live list's generation keptShapes_ follows
  std::unordered_map<uint64_t, KeptOverlap> keptOverlaps_;
  uint64_t nextShapeSerial_ = 1;
  // What the last trigger scan was made from: while the live list, its
  // shapes and the pairs it left stay, a scan would find the same pairs and
  // send nothing, and is skipped.
  uint64_t scannedGeneration_ = 0;
  bool scannedTriggers_ = false;  // whether any live collider was a trigger
  bool scanKept_ = false;
  // The trigger scan's work lists, kept between steps: the live colliders'
  // box ends along x, and the order the boxes were swept in (by their lowest
  // x), which the next step starts from while the live list stays the one it
  // was made for.
  std::vector<float> scanMinX_, scanMaxX_;
  std::vector<size_t> sweepOrder_;
  uint64_t sweepGeneration_ = 0;

  struct Box2DWorld;
  std::unique_ptr<Box2DWorld> box2d_;
};

}  // namespace detail
}  // namespace engine
