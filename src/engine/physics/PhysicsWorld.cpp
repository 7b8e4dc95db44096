// The per-engine physics world: who takes part, the Box2D world behind the 2D
// bodies, and the fixed-step trigger and collision messages.

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

namespace {

// Box2D's recommended solver passes; more buy nothing without contacts.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float ZAngleRadians(const Transform& t) {
  Vector3 r = t.rotation() * Vector3::right();
  return std::atan2(r.y, r.x);
}

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

template <class T>
void Prune(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
  Prune(list);
  std::vector<T*> out;
  for (auto& r : list) {
    T* c = r.get();
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  // Instance ids grow with creation: the order ties are broken in.
  std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool IsDynamicBody(const Rigidbody2D* b) {
  return b && b->simulated() && b->bodyType() == RigidbodyType2D::Dynamic && b->isActiveAndEnabled();
}

}  // namespace

struct PhysicsWorld::Box2DWorld {
  struct Body {
    Ref<Rigidbody2D> owner;
    b2Body* body = nullptr;
    uint32_t poseVersion = 0;   // the transform's version when we last agreed with it
    uint32_t stateVersion = 0;  // the component's settings last passed on
    bool fresh = true;
  };
  b2World world{b2Vec2(0, -9.81f)};
  std::unordered_map<int, Body> bodies;  // by the component's instance id

  Box2DWorld() { world.SetAllowSleeping(false); }
};

PhysicsWorld::PhysicsWorld() : box2d_(std::make_unique<Box2DWorld>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindService<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.FindService<PhysicsWorld>()) return *w;
  auto w = std::make_shared<PhysicsWorld>();
  PhysicsWorld* raw = w.get();
  e.SetService<PhysicsWorld>(std::move(w));
  // Bodies and triggers advance with the physics step:
  // no fixed step (time scale 0), no trigger messages.
  e.AddSystem(FramePhase::FixedUpdate, [] {
    if (auto* world = Find()) world->FixedStep();
  });
  return *raw;
}

void PhysicsWorld::Add(Collider* c) {
  colliders_.emplace_back(c);
  liveKept_ = false;
}
void PhysicsWorld::Add(Collider2D* c) { colliders2D_.emplace_back(c); }
void PhysicsWorld::Add(Rigidbody2D* b) { bodies_.emplace_back(b); }

const std::vector<Collider*>& PhysicsWorld::LiveColliders() {
  if (!liveKept_ || liveActivity_ != ActivityChangeCount()) {
    std::vector<Collider*> live = Live(colliders_);
    // What is kept for the list (shapes, the sweep's order) stays while the
    // same colliders take part.
    if (!liveKept_ || live != liveColliders_) {
      liveColliders_ = std::move(live);
      ++liveGeneration_;
    }
    liveActivity_ = ActivityChangeCount();
    liveKept_ = true;
  }
  return liveColliders_;
}

std::vector<Collider2D*> PhysicsWorld::LiveColliders2D() {
  std::vector<Collider2D*> out = Live(colliders2D_);
  // A body taken out of the simulation takes its colliders along.
  std::erase_if(out, [](Collider2D* c) {
    Rigidbody2D* b = c->attachedRigidbody();
    return b && !b->simulated();
  });
  return out;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* b) {
  auto it = box2d_->bodies.find(b->GetInstanceID());
  if (it == box2d_->bodies.end()) return;
  box2d_->world.DestroyBody(it->second.body);
  box2d_->bodies.erase(it);
}

void PhysicsWorld::FixedStep() {
  StepBodies();
  ScanTriggers3D();
  ScanTriggers2D();
}

// --- 2D bodies ----------------------------------------------------------------

void PhysicsWorld::StepBodies() {
  Prune(bodies_);
  auto& w = *box2d_;
  // Drop the bodies of components that are gone (OnDestroy normally does it).
  for (auto it = w.bodies.begin(); it != w.bodies.end();) {
    if (!it->second.owner) {
      w.world.DestroyBody(it->second.body);
      it = w.bodies.erase(it);
    } else {
      ++it;
    }
  }
  if (bodies_.empty()) return;
  w.world.SetGravity(b2Vec2(gravity.x, gravity.y));

  struct Active {
    Rigidbody2D* rb;
    Box2DWorld::Body* rec;
    b2Vec2 pushedPosition;
    float pushedAngle;
  };
  std::vector<Active> active;
  for (auto& ref : bodies_) {
    Rigidbody2D* rb = ref.get();
    Transform* t = rb->transform();
    if (!t) continue;
    auto [it, inserted] = w.bodies.try_emplace(rb->GetInstanceID());
    Box2DWorld::Body& rec = it->second;
    if (inserted) {
      b2BodyDef def;
      def.type = ToBox2D(rb->bodyType());
      rec.body = w.world.CreateBody(&def);
      rec.owner = rb;
    }
    b2Body* body = rec.body;
    const bool on = rb->isActiveAndEnabled() && rb->simulated();
    if (body->IsEnabled() != on) body->SetEnabled(on);
    if (!on) continue;

    if (body->GetType() != ToBox2D(rb->bodyType())) body->SetType(ToBox2D(rb->bodyType()));
    body->SetGravityScale(rb->gravityScale());
    body->SetLinearDamping(rb->drag());
    body->SetAngularDamping(rb->angularDrag());
    if (body->GetType() == b2_dynamicBody) {
      // Bodies weigh their set mass whatever their colliders.
      b2MassData md;
      md.mass = rb->mass();
      md.center.SetZero();
      md.I = 0;
      body->SetMassData(&md);
    }
    if (rec.fresh || rec.stateVersion != rb->stateVersion()) {
      body->SetLinearVelocity(b2Vec2(rb->velocity().x, rb->velocity().y));
      body->SetAngularVelocity(rb->angularVelocity() * Mathf::Deg2Rad);
      rec.stateVersion = rb->stateVersion();
    }
    // Code moved the transform since the last step: the body follows.
    if (rec.fresh || rec.poseVersion != t->poseVersion()) {
      Vector3 p = t->position();
      body->SetTransform(b2Vec2(p.x, p.y), ZAngleRadians(*t));
      rec.poseVersion = t->poseVersion();
    }
    rec.fresh = false;
    if (body->GetType() == b2_dynamicBody) {
      Vector2 f = rb->pendingForce();
      if (f != Vector2::zero()) body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    }
    rb->ClearPendingForce();
    active.push_back({rb, &rec, body->GetPosition(), body->GetAngle()});
  }

  float dt = Time::fixedDeltaTime();
  if (dt > 0) w.world.Step(dt, kVelocityIterations, kPositionIterations);

  for (Active& a : active) {
    if (!a.rec->owner) continue;
    b2Body* body = a.rec->body;
    b2Vec2 v = body->GetLinearVelocity();
    a.rb->SyncFromWorld({v.x, v.y}, body->GetAngularVelocity() * Mathf::Rad2Deg);
    Transform* t = a.rb->transform();
    if (!t || body->GetType() == b2_staticBody) continue;
    b2Vec2 p = body->GetPosition();
    float angle = body->GetAngle();
    if (p.x != a.pushedPosition.x || p.y != a.pushedPosition.y) {
      Vector3 old = t->position();
      t->set_position({p.x, p.y, old.z});
    }
    // A body turns only about z, so it writes a pure z rotation back.
    if (angle != a.pushedAngle) t->set_rotation(Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg));
    a.rec->poseVersion = t->poseVersion();
  }
}

// --- trigger and collision messages -------------------------------------------

namespace {
PhysicsWorld::Key MakeKey(const Object* a, const Object* b) {
  int ia = a->GetInstanceID(), ib = b->GetInstanceID();
  return ia < ib ? std::make_pair(ia, ib) : std::make_pair(ib, ia);
}
}  // namespace

namespace {
uint64_t PairKey(uint64_t a, uint64_t b) { return a < b ? (a << 32) ^ b : (b << 32) ^ a; }
}  // namespace

void PhysicsWorld::TakeShape(KeptShape& kept, Collider* c) {
  const Transform* t = c->transform();
  kept.collider = c;
  kept.id = c->GetInstanceID();
  kept.transform = t;
  kept.pose = t ? t->poseVersion() : 0;
  kept.settings = c->settingsVersion();
  kept.shape = c->worldShape();
  kept.box = ShapeBounds(kept.shape);
  kept.serial = nextShapeSerial_++;
}

// A transform's pose version moves whenever its world pose may have changed
// (its own or an ancestor's), and a collider's settings version whenever a
// setting its shape is made from is set, so a shape taken at the same two is
// the shape worldShape() would give now.
bool PhysicsWorld::RefreshShapes(const std::vector<Collider*>& live) {
  bool taken = false;
  if (shapesGeneration_ != liveGeneration_ || keptShapes_.size() != live.size()) {
    // Both lists are in instance-id order: the colliders still live keep
    // their shapes (and so their kept overlap tests).
    std::vector<KeptShape> next(live.size());
    size_t k = 0;
    for (size_t i = 0; i < live.size(); ++i) {
      const int id = live[i]->GetInstanceID();
      while (k < keptShapes_.size() && keptShapes_[k].id < id) ++k;
      if (k < keptShapes_.size() && keptShapes_[k].id == id && keptShapes_[k].collider == live[i])
        next[i] = keptShapes_[k];
    }
    keptShapes_ = std::move(next);
    shapesGeneration_ = liveGeneration_;
  }
  for (size_t i = 0; i < live.size(); ++i) {
    KeptShape& kept = keptShapes_[i];
    Collider* c = live[i];
    // A kept shape was taken from this collider (the lists match by
    // collider), whose transform stays its object's for its life.
    if (kept.serial != 0 && kept.transform != nullptr && kept.pose == kept.transform->poseVersion() &&
        kept.settings == c->settingsVersion())
      continue;
    TakeShape(kept, c);
    taken = true;
  }
  return taken;
}

const std::vector<PhysicsWorld::KeptShape>& PhysicsWorld::LiveShapes() {
  if (RefreshShapes(LiveColliders())) shapesTakenSinceScan_ = true;
  return keptShapes_;
}

void PhysicsWorld::ScanTriggers3D() {
  const std::vector<Collider*>& live = LiveColliders();
  // Without a trigger there is nothing to test: no shapes, no pairs.
  const bool triggers = std::any_of(live.begin(), live.end(), [](Collider* c) { return c->isTrigger(); });
  const bool moved = triggers && (RefreshShapes(live) || shapesTakenSinceScan_);
  shapesTakenSinceScan_ = false;
  // The same colliders, none of them moved or changed, and the pairs as the
  // last scan left them: this scan would find those pairs again and send
  // nothing.
  if (scanKept_ && scannedGeneration_ == liveGeneration_ && scannedTriggers_ == triggers && !moved) return;
  scanKept_ = true;
  scannedGeneration_ = liveGeneration_;
  scannedTriggers_ = triggers;
  std::map<Key, Pair> now;
  if (!triggers) {
    ApplyScan(std::move(now), false);
    return;
  }
  const std::vector<KeptShape>& shapes = keptShapes_;
  // The pairs whose world boxes meet, found by sweeping the boxes in the
  // order of their lowest x: a box meets only the ones that start before
  // it ends along x.
  // A box with no number along x meets nothing: those go last and are not swept.
  std::vector<float>& minX = scanMinX_;
  std::vector<float>& maxX = scanMaxX_;
  minX.resize(live.size());
  maxX.resize(live.size());
  size_t sweepable = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    minX[i] = shapes[i].box.min().x;
    maxX[i] = shapes[i].box.max().x;
    if (!std::isnan(minX[i]) && !std::isnan(maxX[i])) ++sweepable;
  }
  auto before = [&](size_t a, size_t b) {
    const bool sweptA = !std::isnan(minX[a]) && !std::isnan(maxX[a]);
    const bool sweptB = !std::isnan(minX[b]) && !std::isnan(maxX[b]);
    if (sweptA != sweptB) return sweptA;
    return sweptA && minX[a] < minX[b];
  };
  std::vector<size_t>& byX = sweepOrder_;
  if (sweepGeneration_ != liveGeneration_ || byX.size() != live.size()) {
    byX.resize(live.size());
    for (size_t i = 0; i < byX.size(); ++i) byX[i] = i;
    std::sort(byX.begin(), byX.end(), before);
    sweepGeneration_ = liveGeneration_;
  } else {
    // The boxes move little between steps: the last order is nearly right,
    // and putting it right by insertion costs about one comparison a box.
    for (size_t k = 1; k < byX.size(); ++k) {
      const size_t v = byX[k];
      size_t m = k;
      for (; m > 0 && before(v, byX[m - 1]); --m) byX[m] = byX[m - 1];
      byX[m] = v;
    }
  }
  for (size_t n = 0; n < sweepable; ++n) {
    const float end = maxX[byX[n]];
    for (size_t m = n + 1; m < sweepable && minX[byX[m]] <= end; ++m) {
      const size_t i = std::min(byX[n], byX[m]), j = std::max(byX[n], byX[m]);
      if (!live[i]->isTrigger() && !live[j]->isTrigger()) continue;
      if (live[i]->gameObject() == live[j]->gameObject()) continue;
      const KeptShape& a = shapes[i];
      const KeptShape& b = shapes[j];
      if (!a.box.Intersects(b.box)) continue;
      // Two shapes that did not change since their last test overlap as they did.
      KeptOverlap& test = keptOverlaps_[PairKey(static_cast<uint32_t>(a.id), static_cast<uint32_t>(b.id))];
      if (test.a != a.serial || test.b != b.serial) {
        test.a = a.serial;
        test.b = b.serial;
        test.overlap = Overlap(a.shape, b.shape);
      }
      if (!test.overlap) continue;
      now[MakeKey(live[i], live[j])] = Pair{Ref<Object>(live[i]), Ref<Object>(live[j]), false, true};
    }
  }
  if (keptOverlaps_.size() > 4096) keptOverlaps_.clear();
  ApplyScan(std::move(now), false);
}

void PhysicsWorld::ScanTriggers2D() {
  std::vector<Collider2D*> live = LiveColliders2D();
  std::vector<Shape2D> shapes;
  std::vector<Rigidbody2D*> owners;
  for (Collider2D* c : live) {
    shapes.push_back(c->worldShape());
    owners.push_back(c->attachedRigidbody());
  }
  std::map<Key, Pair> now;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      const bool trigger = live[i]->isTrigger() || live[j]->isTrigger();
      // Solid against solid makes a collision only with a dynamic body in it.
      if (!trigger && !IsDynamicBody(owners[i]) && !IsDynamicBody(owners[j])) continue;
      if (live[i]->gameObject() == live[j]->gameObject()) continue;
      if (owners[i] && owners[i] == owners[j]) continue;
      if (!Overlap(shapes[i], shapes[j])) continue;
      now[MakeKey(live[i], live[j])] = Pair{Ref<Object>(live[i]), Ref<Object>(live[j]), true, trigger};
    }
  ApplyScan(std::move(now), true);
}

void PhysicsWorld::ApplyScan(std::map<Key, Pair> now, bool is2D) {
  std::vector<Pair> exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    auto found = now.find(it->first);
    if (it->second.is2D == is2D && (found == now.end() || found->second.trigger != it->second.trigger)) {
      exits.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<Key> enters;
  for (auto& [key, pair] : now)
    if (pairs_.emplace(key, pair).second) enters.push_back(key);
  // Pairs are recorded before any message goes out, so a callback that
  // disables a collider sees its exits delivered once.
  for (const Pair& p : exits)
    if (p.trigger && p.a && p.b) Deliver(p, false);
  for (const Key& key : enters) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;  // an earlier callback already ended it
    Pair p = it->second;
    Deliver(p, true);
  }
}

void PhysicsWorld::DropPairsOf(const Object* collider) {
  std::vector<Pair> dropped;
  scanKept_ = false;  // the next scan finds the pairs anew
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a.get() == collider || it->second.b.get() == collider) {
      dropped.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& p : dropped)
    if (p.trigger && p.a && p.b) Deliver(p, false);
}

void PhysicsWorld::Deliver(const Pair& p, bool enter) {
  Object* a = p.a.get();
  Object* b = p.b.get();
  if (!a || !b) return;
  if (p.is2D) {
    auto* ca = static_cast<Collider2D*>(a);
    auto* cb = static_cast<Collider2D*>(b);
    auto send = [&](Collider2D* self, Collider2D* other) {
      SendToBehaviours(self->gameObject(), [&](Behaviour* beh) {
        if (!p.trigger)
          beh->OnCollisionEnter2D(other);
        else if (enter)
          beh->OnTriggerEnter2D(other);
        else
          beh->OnTriggerExit2D(other);
      });
    };
    send(ca, cb);
    if (p.b) send(cb, ca);
    return;
  }
  auto* ca = static_cast<Collider*>(a);
  auto* cb = static_cast<Collider*>(b);
  auto send = [&](Collider* self, Collider* other) {
    SendToBehaviours(self->gameObject(), [&](Behaviour* beh) {
      if (enter)
        beh->OnTriggerEnter(other);
      else
        beh->OnTriggerExit(other);
    });
  };
  send(ca, cb);
  if (p.b && p.a) send(cb, ca);
}

}  // namespace engine::detail
