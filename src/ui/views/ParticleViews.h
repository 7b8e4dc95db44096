#pragma once
// Particle components: reactions to particle hits, and effects that keep
// moving while the game's time scale is 0 (pause screens, popups over a level).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

// Fires _trigger on _animator on every particle hit.
class FxCollisionCheck : public engine::Behaviour {
  TRV_COMPONENT(FxCollisionCheck, "FxCollisionCheck")
 public:
  engine::Ref<engine::Animator> _animator;
  std::string _trigger;
  int _triggerHex = 0;

  void Awake() override;
  void OnParticleCollision(engine::GameObject* other) override;
};

// Emits one particle from _particleSystem on every particle hit.
class FxEmitOnCollission : public engine::Behaviour {
  TRV_COMPONENT(FxEmitOnCollission, "FxEmitOnCollission")
 public:
  engine::Ref<engine::ParticleSystem> _particleSystem;

  void OnParticleCollision(engine::GameObject* other) override;
};

// While the time scale is (nearly) 0, drives particleSystem and its children
// by the real frame time, so a paused screen's effect keeps going.
class UnscaledTimeParticle : public engine::Behaviour {
  TRV_COMPONENT(UnscaledTimeParticle, "UnscaledTimeParticle")
 public:
  static constexpr float kPausedTimeScale = 0.01f;

  engine::Ref<engine::ParticleSystem> particleSystem;

  void Update() override;

 private:
  bool driving_ = false;  // the last frame drove the systems by real time
};

// Drives its own particle system by real time every frame, whatever the time
// scale.
class ParticleAnimatorUnscaleTime : public engine::Behaviour {
  TRV_COMPONENT(ParticleAnimatorUnscaleTime, "ParticleAnimatorUnscaleTime")
 public:
  double lastTime = 0.0;
  engine::Ref<engine::ParticleSystem> particle;

  void Awake() override;
  void Start() override;
  void Update() override;
};
