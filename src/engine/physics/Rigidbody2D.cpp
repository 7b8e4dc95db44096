/*
 * Keeps a 2D body's settings on the component and leaves the simulating to the physics world's
 * fixed step. Velocity changes raise stateVersion_, which tells StepBodies to push them into
 * Box2D; the solved velocity comes back after the step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A copy starts without the original's pending force; its body is made at
// the next step from the copied settings.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_) {}

void Rigidbody2D::set_bodyType(RigidbodyType2D t) {
  bodyType_ = t;
  if (t == RigidbodyType2D::Static) {
    // The velocity setters ignore a static body, so motion is cleared here and a later switch to
    // Dynamic starts from rest.
    velocity_ = {};
    angularVelocity_ = 0;
  }
  ++stateVersion_;
}

void Rigidbody2D::set_velocity(Vector2 v) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  velocity_ = v;
  ++stateVersion_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  angularVelocity_ = degreesPerSecond;
  ++stateVersion_;
}

Vector2 Rigidbody2D::position() const {
  const Transform* t = transform();
  return t ? Vector2(t->position()) : Vector2{};
}

float Rigidbody2D::rotation() const {
  const Transform* t = transform();
  if (!t) return 0;
  // Takes the heading of the turned x axis, so the result stays within -180 to 180: a 270 degree
  // turn reads as -90.
  Vector3 r = t->rotation() * Vector3::right();
  return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // Takes effect at once: an impulse of (6, 0) on mass 2 adds (3, 0).
    velocity_ += force / mass_;
    ++stateVersion_;
  } else {
    // Summed until StepBodies applies and clears it, so a lasting push must be added again for
    // each step.
    pendingForce_ += force;
  }
}

void Rigidbody2D::Awake() { detail::PhysicsWorld::Get().Add(this); }

void Rigidbody2D::OnDestroy() {
  // Find, unlike Get, creates no world during teardown.
  if (auto* w = detail::PhysicsWorld::Find()) w->RemoveBody(this);
}

}  // namespace engine
