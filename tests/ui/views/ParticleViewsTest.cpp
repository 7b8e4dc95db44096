// Particle effects that must keep moving while the game is paused, and the
// reactions to particle hits.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "ui/views/ParticleViews.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleViewsTest : public ViewsTest {
 protected:
  // A looping system on a fresh object, emitting 10 particles a second.
  ParticleSystem* MakeSystem(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    system->emission().rateOverTime = 10;
    system->main().startLifetime = 100;
    go->SetActive(true);
    return system;
  }
};

TEST_F(ParticleViewsTest, UnscaledTimeParticleDrivesItsEffectOnlyWhilePaused) {
  ParticleSystem* system = MakeSystem("Sparkles");
  auto* driver = system->gameObject()->AddComponent<UnscaledTimeParticle>();
  driver->particleSystem = system;

  engine::Time::set_timeScale(0);
  Step(4, 0.25f);
  EXPECT_NEAR(system->time(), 1.0f, 1e-4f) << "the pause screen's effect goes on";
  EXPECT_GT(system->particleCount(), 0);

  // Resumed, the effect is no longer held paused: from the frame after the
  // resume it plays on by the frame's time alone (held it would stand still,
  // driven twice as well it would run twice as fast).
  engine::Time::set_timeScale(1);
  const float before = system->time();
  Step(4, 0.25f);
  EXPECT_FALSE(system->isPaused());
  EXPECT_TRUE(system->isPlaying());
  EXPECT_NEAR(system->time() - before, 0.75f, 1e-4f) << "at full speed it leaves the system to itself";
}

TEST_F(ParticleViewsTest, ParticleAnimatorUnscaleTimeDrivesItsOwnEffectWhateverTheTimeScale) {
  ParticleSystem* system = MakeSystem("Confetti");
  system->gameObject()->AddComponent<ParticleAnimatorUnscaleTime>();
  Step(1, 0.25f);  // started: lastTime is set
  const float start = system->time();
  engine::Time::set_timeScale(0);
  Step(2, 0.25f);
  EXPECT_NEAR(system->time() - start, 0.5f, 1e-4f);
  engine::Time::set_timeScale(1);
  Step(2, 0.25f);
  EXPECT_NEAR(system->time() - start, 1.0f, 1e-4f);
}

TEST_F(ParticleViewsTest, HitsFireTheTriggerOrEmitOneParticle) {
  auto controller = engine::AnimatorController::FromJson(R"({
    "parameters": [ {"name": "Hit", "type": "Trigger"} ],
    "layers": [ {"name": "Base Layer", "defaultState": "Idle", "states": [ {"name": "Idle", "length": 1} ]} ]
  })");
  auto* animator = GameObject::Create("Jar")->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  GameObject* target = GameObject::Create("Target");
  target->SetActive(false);
  auto* check = target->AddComponent<FxCollisionCheck>();
  check->_animator = animator;
  check->_trigger = "Hit";
  target->SetActive(true);
  EXPECT_EQ(check->_triggerHex, engine::Animator::StringToHash("Hit"));
  check->OnParticleCollision(nullptr);
  EXPECT_TRUE(animator->GetBool("Hit"));

  ParticleSystem* burst = MakeSystem("Burst");
  burst->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  auto* emit = GameObject::Create("Wall")->AddComponent<FxEmitOnCollission>();
  emit->OnParticleCollision(nullptr);  // no system: nothing
  emit->_particleSystem = burst;
  emit->OnParticleCollision(nullptr);
  emit->OnParticleCollision(nullptr);
  EXPECT_EQ(burst->particleCount(), 2);
}

}  // namespace
}  // namespace views_test
