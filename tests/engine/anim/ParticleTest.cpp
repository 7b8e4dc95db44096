// Particle effects: play and stop, their duration and loops, emission, what
// activation does, Simulate, and that the renderer draws the particles.

#include "AnimTest.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace anim_tests {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

// The fixture's frame step, kDt, is 0.125 s here, so the puff's 8 particles a second come out as
// exactly one a frame. Every count below follows from that rate and the 0.5 s lifetime, which is
// four frames.
class ParticleTest : public AnimTest {
 protected:
  // A one-shot puff: 1 s of 8 particles a second, each living 0.5 s.
  ParticleSystem* MakePuff(const char* name = "Puff", engine::Transform* parent = nullptr) {
    // The scope stays open until the function returns, so the object wakes only after its fields
    // are set. Waking sooner would let it act on the default playOnAwake, and the tests need to
    // start the puff themselves.
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 8.0f;
    return ps;
  }
};

TEST_F(ParticleTest, APlayedOneShotEmitsForItsDurationAndPlaysUntilItsParticlesDie) {
  ParticleSystem* ps = MakePuff();
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  struct Row {
    int frames;
    bool playing, emitting;
    int count;
  } rows[] = {
      {1, true, true, 1},    // 0.125 s
      {3, true, true, 4},    // 0.5 s: the first particles are dying as new ones come
      {4, true, false, 4},   // 1.0 s: emission over, the last ones live on
      {3, true, false, 1},   // 1.375 s
      {1, false, false, 0},  // 1.5 s: all gone
  };
  // Frames add up from row to row. At frame 8 the live particles are those born in frames 5 to 8;
  // three frames later only the one from frame 8 is left, and it dies at frame 12. The system
  // counts as playing until then.
  for (const Row& r : rows) {
    Step(r.frames, kDt);
    SCOPED_TRACE(engine::Time::frameCount());
    EXPECT_EQ(ps->isPlaying(), r.playing);
    EXPECT_EQ(ps->isEmitting(), r.emitting);
    EXPECT_EQ(ps->particleCount(), r.count);
  }
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutOrClearsThem) {
  ParticleSystem* ps = MakePuff();
  ps->Play();
  Step(3, kDt);
  ps->Stop();
  EXPECT_TRUE(ps->isPlaying()) << "stopping only ends the emission";
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 3);
  // The youngest particle was born in frame 3 and lives four frames, so frame 7 is the first with
  // none left and the system turns from playing to stopped by itself.
  Step(4, kDt);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  Step(2, kDt);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, StopAndPlayReachChildSystemsUnlessToldNot) {
  ParticleSystem* parent = MakePuff("Fried");
  ParticleSystem* child = MakePuff("Sparks", parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // With false only the parent is stopped and cleared, while the child keeps running from the
  // first Play. That is why the later Stop with true has something to end.
  parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  parent->Play(false);
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, LoopingBurstsRepeatEveryDuration) {
  ParticleSystem* ps = MakePuff();
  ps->main().loop = true;
  ps->main().duration = 0.5f;
  ps->main().startLifetime = 10.0f;
  ps->emission().rateOverTime = 0.0f;
  ps->emission().bursts = {{0.0f, 3}};
  ps->Play();
  // A loop is four frames, and its burst at time 0 shows in the first frame of each pass: frames
  // 1, 5 and 9. The 10 s lifetime outlasts the test, so the counts only grow.
  const int expected[] = {3, 3, 3, 3, 6, 6, 6, 6, 9};
  for (int count : expected) {
    Step(1, kDt);
    EXPECT_EQ(ps->particleCount(), count) << "frame " << engine::Time::frameCount();
  }
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleTest, EmitAddsParticlesUpToTheMaximum) {
  ParticleSystem* ps = MakePuff();
  ps->main().maxParticles = 5;
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_FALSE(ps->isPlaying()) << "emitting by hand does not play the system";
  // Only two of the four fit, since 3 + 4 would pass the limit of 5; the rest are dropped.
  ps->Emit(4);
  EXPECT_EQ(ps->particleCount(), 5);
  Step(4, kDt);
  EXPECT_EQ(ps->particleCount(), 0) << "hand-emitted particles age like any";
}

TEST_F(ParticleTest, ActivationPlaysAPlayOnAwakeSystemAndDeactivationClearsIt) {
  engine::GameObject* go = engine::GameObject::Create("Steam");
  // The object is inactive before the component is added, so playOnAwake, left at its default
  // here, can act only when SetActive(true) comes.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().startLifetime = 1.0f;
  EXPECT_FALSE(ps->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Step(4, kDt);
  EXPECT_GT(ps->particleCount(), 0);
  go->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_NE(go->GetComponent<engine::ParticleSystemRenderer>(), nullptr);
}

TEST_F(ParticleTest, SimulateAdvancesAndPausesAndTheFrameNoLongerMovesIt) {
  ParticleSystem* ps = MakePuff();
  ps->main().loop = true;
  ps->Play();
  engine::Time::set_timeScale(0);
  Step(2, kDt);
  EXPECT_EQ(ps->particleCount(), 0) << "frozen with the game's time";
  // What the game's real-time particle driver does every frame.
  ps->Simulate(0.25f, true, false);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_EQ(ps->particleCount(), 2);
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  engine::Time::set_timeScale(1);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  // Play resumes a paused system from where it stood, so two more frames take the time from 0.25
  // to 0.5 instead of back to 0.25.
  ps->Play();
  Step(2, kDt);
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleTest, TheRendererDrawsEachParticleAsASparkle) {
  ParticleSystem* ps = MakePuff();
  // No speed and no shape radius keep the particle exactly on the world origin, which the
  // painter's transform maps to pixel (10, 10). The y scale is negative because image rows run
  // downward. Pixel (1, 1) is about 0.9 units away on each axis and must stay transparent.
  ps->main().startSpeed = 0.0f;
  ps->shape().radius = 0.0f;
  ps->main().startColor = {1, 0, 0, 1};
  ps->Emit(1);
  auto* r = ps->GetComponent<engine::ParticleSystemRenderer>();
  r->set_sortingOrder(5);
  engine::Image image(20, 20);
  engine::Painter painter(image);
  // 10 px a world unit, world origin at the image centre.
  painter.SetTransform({10, 0, 0, -10, 10, 10});
  auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  r->Draw(painter, *cam);
  EXPECT_GT(image.at(10, 10).r, 200);
  EXPECT_EQ(image.at(1, 1).a, 0);
  engine::Rect b = r->WorldBounds();
  EXPECT_NEAR(b.center().x, 0.0f, 1e-5f);
  EXPECT_GT(b.width, 0.0f);
}

}  // namespace
}  // namespace anim_tests
