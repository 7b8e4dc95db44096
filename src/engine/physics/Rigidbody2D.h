#pragma once
// A 2D physics body. Bodies are simulated by the engine's 2D world at every
// fixed step (Time::fixedDeltaTime): dynamic bodies move under gravity,
// velocity and forces and drive their object's transform; kinematic bodies
// move by their velocity or follow their transform; static ones stay. Moving
// the transform of any body from code moves the body there (a teleport).
// Bodies carry no collision response: the game's bodies steer by velocity and
// never rest on anything; trigger and collision messages come from the
// collider overlap checks instead.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Numeric values are fixed: scenes store them.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Behaviour {
  TRV_COMPONENT(Rigidbody2D, "Rigidbody2D")
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);

  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D t);
  // An older switch: true is Kinematic, false Dynamic.
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool on) { set_bodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // Off: the body leaves the simulation (and its colliders the contacts).
  bool simulated() const { return simulated_; }
  void set_simulated(bool on) { simulated_ = on; }

  // Units per second. Switching to Static zeroes it.
  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const { return angularVelocity_; }
  void set_angularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float s) { gravityScale_ = s; }
  // Kilograms; a default of 1 whatever the collider sizes.
  float mass() const { return mass_; }
  void set_mass(float m) { mass_ = m > 0.0001f ? m : 0.0001f; }
  // Linear and angular damping, per second.
  float drag() const { return drag_; }
  void set_drag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }

  // The object's world position and z rotation (degrees), as the body sees it.
  Vector2 position() const;
  float rotation() const;

  // Applied during the next fixed step (dynamic bodies only): a force over
  // that step, or an impulse that changes the velocity at once by force/mass.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  // The body joins the 2D world of the current engine when it wakes; a
  // subclass that overrides these must call the base.
  void Awake() override;
  void OnDestroy() override;

  // For the 2D world.
  Vector2 pendingForce() const { return pendingForce_; }
  void ClearPendingForce() { pendingForce_ = {}; }
  void SyncFromWorld(Vector2 velocity, float angularVelocityDegrees) {
    velocity_ = velocity;
    angularVelocity_ = angularVelocityDegrees;
  }
  // Bumped by every setter the world must pass on to the simulated body.
  uint32_t stateVersion() const { return stateVersion_; }

 private:
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  Vector2 velocity_{};
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  Vector2 pendingForce_{};
  uint32_t stateVersion_ = 0;
};

}  // namespace engine
