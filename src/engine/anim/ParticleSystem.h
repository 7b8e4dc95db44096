#pragma once
// Particle effects, simple: particles are born at the object (inside a circle
// of shape.radius), fly off upwards within shape.angle degrees of +y at
// startSpeed, fall with gravityModifier and live startLifetime seconds; the
// ParticleSystemRenderer on the same object draws each as a small sparkle
// that fades as it ages. What the game relies on is the timing and the state:
//
//  - Play(withChildren) starts the system (and the systems below it); a
//    playing system emits emission.rateOverTime particles per second and its
//    bursts, for main.duration seconds, then starts over (main.loop) or stops
//    emitting. isPlaying stays true while emitting or while particles remain
//    after a Stop that let them live; isStopped once nothing is left.
//  - Stop(withChildren, stopBehavior): StopEmitting lets the particles live
//    out, StopEmittingAndClear removes them at once.
//  - Emit(n) adds n particles at once, playing or not.
//  - Simulate(t, withChildren, restart) advances by t seconds and pauses the
//    system (a system driven by Simulate each frame is
//    not also advanced by the frame).
//  - activation plays the system when main.playOnAwake; deactivation stops
//    and clears it.
//
// A system advances in its own Update by the scaled frame delta (unscaled
// with main.useUnscaledTime) times main.simulationSpeed, so a time scale of 0
// freezes it unless something drives it with Simulate.
//
// Randomness comes from the system's own generator seeded by randomSeed,
// never from the game's random source: an effect cannot change the game.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

// A number that may be random between two constants.
struct MinMaxCurve {
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
  MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
  float constant() const { return constantMax; }
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 1;
};

class ParticleSystem : public Behaviour {
  TRV_COMPONENT(ParticleSystem, "ParticleSystem")
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxCurve startDelay = 0.0f;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    float radius = 0.1f;  // world units
    float angle = 25.0f;  // degrees either side of +y
  };
  struct Particle {
    Vector3 position;  // world, or local to the object in Local space
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white();
  };

  ParticleSystem() = default;
  // A copy has the same settings and no particles.
  ParticleSystem(const ParticleSystem& other);

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  uint32_t randomSeed = 0;  // 0: taken from the object's id

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

  bool isPlaying() const;
  bool isEmitting() const { return state_ == State::Playing; }
  bool isStopped() const;
  bool isPaused() const { return state_ == State::Paused; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Stopping, Paused };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void Advance(float dt);
  void EmitOne();
  float Random01();
  float Pick(const MinMaxCurve& c);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  std::vector<Particle> particles_;
  State state_ = State::Stopped;
  State beforePause_ = State::Stopped;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  uint32_t rng_ = 0;
};

// Draws the particles of the ParticleSystem on its object.
class ParticleSystemRenderer : public Renderer {
  TRV_COMPONENT(ParticleSystemRenderer, "ParticleSystemRenderer")
 public:
  ParticleSystemRenderer() = default;
  void Draw(Painter& painter, const Camera& camera) const override;
  Rect WorldBounds() const override;
};

}  // namespace engine
