/*
 * Callbacks on Listener objects append strings to one shared journal, and a test reads them back
 * through take() after driving the engine with Tick(). The fixture clears that journal before a
 * test and resets the physics statics on both sides of it, so results do not leak from one test
 * into the next. Scenes are put together with Object(), on which Box() and Box2D() build, while
 * HitName() reduces a 3D ray query to a string that is easy to compare.
 */
#pragma once
// A fresh engine with the physics statics at their defaults, helpers that
// build collider objects, and a behaviour that writes the physics messages it
// gets into a journal ("Bin<Coin" is Bin hearing that Coin entered).

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace physics_tests {

using Journal = std::vector<std::string>;

// The function-local static outlives the engine and the test that filled it, which is why SetUp
// has to clear it.
inline Journal& journal() {
  static Journal j;
  return j;
}

class Listener : public engine::Behaviour {
  TRV_COMPONENT(Listener, "Tests.Listener")
 public:
  void OnTriggerEnter(engine::Collider* other) override { note("<", other); }
  void OnTriggerExit(engine::Collider* other) override { note(">", other); }
  void OnTriggerEnter2D(engine::Collider2D* other) override { note("<", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { note(">", other); }
  void OnCollisionEnter2D(engine::Collider2D* other) override { note("!", other); }

 private:
  void note(const char* what, engine::Component* other) {
    // A null collider is written out as "Bin<null", so it shows as a mismatch in the journal.
    journal().push_back(name() + what + (other ? other->name() : std::string("null")));
  }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Physics::ResetForTests();
    engine::Physics2D::ResetForTests();
    journal().clear();
    // One fixed step per Tick, exact in binary.
    engine().time().fixedDeltaTime = kTick;
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Physics::ResetForTests();
    engine::Physics2D::ResetForTests();
  }

  static engine::GameObject* Object(const std::string& name, engine::Vector3 pos, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    // This is a world position, set after parenting: a child made at {5, 0, 0} under a parent at
    // {5, 0, 0} gets a zero local position.
    go->transform()->set_position(pos);
    return go;
  }
  static engine::BoxCollider* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size = {1, 1, 1}) {
    auto* box = Object(name, pos)->AddComponent<engine::BoxCollider>();
    box->set_size(size);
    return box;
  }
  static engine::BoxCollider2D* Box2D(const std::string& name, engine::Vector3 pos, engine::Vector2 size = {1, 1}) {
    auto* box = Object(name, pos)->AddComponent<engine::BoxCollider2D>();
    box->set_size(size);
    return box;
  }

  // The name of the nearest object hit, or "" for none.
  static std::string HitName(engine::Vector3 origin, engine::Vector3 dir, float maxDistance = engine::Mathf::Infinity,
                             int mask = engine::Physics::DefaultRaycastLayers) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(origin, dir, hit, maxDistance, mask) ? hit.gameObject()->name() : "";
  }

  // 1/32 of a second, used both as the fixed step and as the frame length; the two must stay equal
  // for Tick(3) to run three steps.
  static constexpr float kTick = 0.03125f;
  void Tick(int n = 1) { Step(n, kTick); }

  // Copies before clearing, so each call returns only what was written since the last one.
  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }
};

}  // namespace physics_tests
