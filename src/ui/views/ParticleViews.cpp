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
  engine::ParticleSystem* system = particleSystem.get();
  if (engine::Time::timeScale() >= kPausedTimeScale) {
    // Simulate leaves the systems paused: once the game runs again they go
    // on by the frame's own time, from where the real-time drive left them.
    if (driving_ && system) system->Play(true);
    driving_ = false;
    return;
  }
  if (!system) return;
  system->Simulate(engine::Time::unscaledDeltaTime(), true, false);
  driving_ = true;
}

void ParticleAnimatorUnscaleTime::Awake() { particle = GetComponent<engine::ParticleSystem>(); }

void ParticleAnimatorUnscaleTime::Start() { lastTime = engine::Time::realtimeSinceStartupAsDouble(); }

void ParticleAnimatorUnscaleTime::Update() {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  if (engine::ParticleSystem* system = particle.get())
    system->Simulate(static_cast<float>(now - lastTime), true, false);
  lastTime = now;
}
