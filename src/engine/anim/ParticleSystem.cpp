/*
 * Runs a particle effect as a list of particles plus a state: Stopped, Playing, Stopping (no new
 * ones, the rest live out) or Paused. Update and Simulate both cut their time into short steps for
 * Advance, which moves the particles, removes the expired ones and, while Playing, emits the new
 * ones of the current cycle through Emit and EmitOne. Random choices go through Pick to the
 * system's own generator, so their order is part of what a seed reproduces. ParticleSystemRenderer
 * only reads the particle list of the system on its object.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;
// Longest step of the particle motion (exact in binary, so frame deltas of
// 1/8 s split evenly); Simulate over seconds is cut into these.
constexpr float kMaxStep = 1.0f / 32.0f;
// Drawn size of a particle of start size 1, in world units: effects read as sparkles.
constexpr float kSparkle = 0.3f;

}  // namespace

// Playback members keep their defaults, so a copy is Stopped and its generator unseeded. With the
// same non-zero randomSeed, it repeats the original's sequence from the start.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      randomSeed(other.randomSeed),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_) {}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  // f is not called separately for this system here; it is reached through the list of the lookup.
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// A xorshift generator, seeded at first use. Zero marks it as unseeded and would also stay zero
// forever, hence the `| 1u`; as a result seeds 4 and 5 give the same sequence.
float ParticleSystem::Random01() {
  if (rng_ == 0) rng_ = (randomSeed != 0 ? randomSeed : static_cast<uint32_t>(GetInstanceID()) * 2654435761u) | 1u;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the upper 24 bits, which a float holds exactly, so the result stays below 1. All 32 bits
  // could round up to 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// A constant draws no random number, so turning a setting into a range shifts the draws that
// follow it. A range of 2 to 4 with a draw of 0.25 gives 2.5.
float ParticleSystem::Pick(const MinMaxCurve& c) {
  if (c.constantMin == c.constantMax) return c.constantMax;
  return c.constantMin + (c.constantMax - c.constantMin) * Random01();
}

void ParticleSystem::Awake() {
  if (gameObject() && !GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
  // Only this system is started, as systems on children have their own OnEnable.
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // Resuming keeps the cycle time, the delay and the emission carry. A system paused while
    // Stopping goes back to Stopping and emits nothing new; one paused while Stopped falls through
    // and starts afresh.
    if (ps.state_ == State::Paused && ps.beforePause_ != State::Stopped) {
      ps.state_ = ps.beforePause_;
      return;
    }
    if (ps.state_ == State::Playing) return;
    ps.state_ = State::Playing;
    ps.time_ = 0.0f;
    ps.emitCarry_ = 0.0f;
    ps.delayLeft_ = ps.Pick(ps.main_.startDelay);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForSelfAndChildren(withChildren, [stopBehavior](ParticleSystem& ps) {
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    // With particles left the system is Stopping until Advance removes the last one. This also
    // ends a pause, so the remaining particles move again.
    ps.state_ = ps.particles_.empty() ? State::Stopped : State::Stopping;
    ps.beforePause_ = State::Stopped;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // Without this test a second Pause would save Paused as the state to return to, and Play could
    // not resume.
    if (ps.state_ == State::Paused) return;
    ps.beforePause_ = ps.state_;
    ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    ps.particles_.clear();
    if (ps.state_ == State::Stopping) ps.state_ = State::Stopped;
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool) {
  ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& ps) {
    State running = ps.state_ == State::Paused ? ps.beforePause_ : ps.state_;
    if (restart) {
      ps.particles_.clear();
      ps.time_ = 0.0f;
      ps.emitCarry_ = 0.0f;
      ps.delayLeft_ = ps.Pick(ps.main_.startDelay);
      running = State::Playing;
    }
    // The real state has to be back before the steps, because Advance emits only while Playing.
    // Simulate(0.1) runs three steps of 0.03125 and one of about 0.00625.
    ps.state_ = running;
    for (float left = std::max(t, 0.0f); left > 0.0f;) {
      float step = std::min(left, kMaxStep);
      ps.Advance(step);
      left -= step;
    }
    // Saves the state the steps ended in, so Play goes on from there, while Paused keeps Update
    // from advancing the system as well.
    ps.beforePause_ = ps.state_;
    ps.state_ = State::Paused;
  });
}

bool ParticleSystem::isPlaying() const {
  return state_ == State::Playing || (state_ == State::Stopping && !particles_.empty());
}

bool ParticleSystem::isStopped() const {
  return state_ == State::Stopped || (state_ == State::Stopping && particles_.empty());
}

void ParticleSystem::EmitOne() {
  // Particles beyond the limit are dropped and not made up for later.
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  Particle p;
  p.startLifetime = Pick(main_.startLifetime);
  if (p.startLifetime <= 0.0f) return;
  p.remainingLifetime = p.startLifetime;
  p.size = Pick(main_.startSize);
  p.color = main_.startColor;
  // Maps the draw to -angle..+angle and then to radians: with 25 degrees, a draw of 0.75 gives
  // 12.5 degrees. Sine goes to x and cosine to y, so 0 points along +y.
  float spread = shape_.enabled ? (Random01() * 2.0f - 1.0f) * shape_.angle * kPi / 180.0f : 0.0f;
  Vector3 dir(std::sin(spread), std::cos(spread), 0.0f);
  Vector3 offset;
  if (shape_.enabled && shape_.radius > 0.0f) {
    // The square root spreads the births evenly over the circle's area; without it they would
    // crowd at the centre. A draw of 0.25 lands at half the radius.
    float r = shape_.radius * std::sqrt(Random01());
    float a = Random01() * 2.0f * kPi;
    offset = Vector3(r * std::cos(a), r * std::sin(a), 0.0f);
  }
  float speed = Pick(main_.startSpeed);
  // In World space the object's pose is applied once, at birth, so later moves of the object leave
  // the particle behind. In Local space WorldPosition applies it at each drawing.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
    Quaternion rot = transform()->rotation();
    p.position = transform()->position() + rot * offset;
    p.velocity = rot * dir * speed;
  } else {
    p.position = offset;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

// Existing particles are moved before new ones are added, so a particle is not aged in the step of
// its birth.
void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f) return;
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity.y -= kGravity * main_.gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (state_ == State::Playing) {
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= dt;
      if (delayLeft_ > 0.0f) return;
      // Only the time past the delay counts for emission: a delay of 0.01 in a step of 0.03125
      // leaves 0.02125.
      dt = -delayLeft_;
      delayLeft_ = 0.0f;
    }
    const float duration = main_.duration;
    float t0 = time_;
    float t1 = time_ + dt;
    // One round per cycle touched by the step. With duration 5, a step from 4.99 to 5.02 first
    // covers 4.99 to 5, then 0 to 0.02. The limit bounds the work when the duration is tiny.
    for (int cycles = 0; cycles < 1000; ++cycles) {
      float end = duration > 0.0f ? std::min(t1, duration) : t1;
      if (emission_.enabled) {
        // The fraction of a particle is carried over. At rate 10 a step of 0.03125 adds 0.3125, so
        // the fourth step reaches 1.25, emits one and keeps 0.25.
        emitCarry_ += Pick(emission_.rateOverTime) * (end - t0);
        int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        for (const ParticleBurst& b : emission_.bursts)
          if (b.time >= t0 && b.time < end) Emit(b.count);
      }
      if (duration <= 0.0f || t1 < duration) {
        time_ = duration > 0.0f ? t1 : 0.0f;
        break;
      }
      if (!main_.loop) {
        time_ = duration;
        state_ = State::Stopping;
        break;
      }
      t0 = 0.0f;
      t1 -= duration;
      time_ = 0.0f;
    }
  }
  if (state_ == State::Stopping && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Update() {
  if (state_ == State::Paused) return;
  // Particles from Emit on a Stopped system still have to age, so only an empty list ends the work
  // here.
  if (state_ != State::Playing && particles_.empty()) return;
  float dt = (main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main_.simulationSpeed;
  for (float left = dt; left > 0.0f;) {
    float step = std::min(left, kMaxStep);
    Advance(step);
    left -= step;
  }
}

// --- drawing ---

namespace {
Vector3 WorldPosition(const ParticleSystem& ps, const ParticleSystem::Particle& p) {
  if (ps.main().simulationSpace == ParticleSystemSimulationSpace::World || !ps.transform()) return p.position;
  return ps.transform()->TransformPoint(p.position);
}
}  // namespace

void ParticleSystemRenderer::Draw(Painter& painter, const Camera&) const {
  const ParticleSystem* ps = GetComponent<ParticleSystem>();
  if (!ps) return;
  for (const auto& p : ps->particles()) {
    Vector3 w = WorldPosition(*ps, p);
    float s = p.size * kSparkle;
    float life = p.startLifetime > 0.0f ? Mathf::Clamp01(p.remainingLifetime / p.startLifetime) : 0.0f;
    Color c = p.color;
    // Opacity follows the share of life left: with 2 of 5 seconds remaining, 0.4 of the start
    // colour's alpha.
    c.a *= life;
    painter.FillDiamond(Affine2::Translate(w.x - s / 2, w.y - s / 2) * Affine2::Scale(s, s), c);
  }
}

Rect ParticleSystemRenderer::WorldBounds() const {
  const ParticleSystem* ps = GetComponent<ParticleSystem>();
  Vector3 origin = transform() ? transform()->position() : Vector3::zero();
  // Without particles the bounds are an empty rectangle at the object's position, which keeps the
  // huge start values below out of the result.
  if (!ps || ps->particles().empty()) return {origin.x, origin.y, 0, 0};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const auto& p : ps->particles()) {
    Vector3 w = WorldPosition(*ps, p);
    // Must use the same scale as Draw, or the bounds no longer fit what is drawn: size 1 reaches
    // 0.15 to each side.
    float h = p.size * kSparkle / 2;
    x0 = std::min(x0, w.x - h), y0 = std::min(y0, w.y - h);
    x1 = std::max(x1, w.x + h), y1 = std::max(y1, w.y + h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
