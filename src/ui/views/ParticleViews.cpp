#include "ui/views/ParticleViews.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"

void FxCollisionCheck::Awake() { _triggerHex = engine::Animator::StringToHash(_trigger); }

void FxCollisionCheck::OnParticleCollision(engine::GameObject*) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(_triggerHex);
}

void FxEmitOnCollission::OnParticleCollision(engine::GameObject*) {
  if (engine::ParticleSystem* system = _particleSystem.get()) system->Emit(1);
}

void UnscaledTimeParticle::Update() {
  if (engine::Time::timeScale() >= kPausedTimeScale) return;
  if (engine::ParticleSystem* system = particleSystem.get())
    system->Simulate(engine::Time::unscaledDeltaTime(), true, false);
}

void ParticleAnimatorUnscaleTime::Awake() { particle = GetComponent<engine::ParticleSystem>(); }

void ParticleAnimatorUnscaleTime::Start() { lastTime = engine::Time::realtimeSinceStartupAsDouble(); }

void ParticleAnimatorUnscaleTime::Update() {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  if (engine::ParticleSystem* system = particle.get())
    system->Simulate(static_cast<float>(now - lastTime), true, false);
  lastTime = now;
}
