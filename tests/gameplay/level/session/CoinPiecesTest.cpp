// The "+N" popup of tapped counter coins and the coin particles after it,
// timed on the frame clock and not stopped by a pause.

#include "SessionTestSupport.h"
#include "core/timing/Scheduler.h"
#include "engine/ui/Canvas.h"

namespace {

using session_test::SessionTest;

TEST_F(SessionTest, TappedCoinsShowTheirCountThenTheCoinParticles) {
  auto* hit = engine::GameObject::Create("CoinHit")->AddComponent<InGameCoinHitAnimation>();
  auto* particlesObject = engine::GameObject::Create("CoinParticles");
  hit->coinParticles = particlesObject->AddComponent<engine::ParticleSystem>();
  particlesObject->SetActive(false);
  StartLevel();
  ASSERT_EQ(manager->inGameCoinHitAnimation.get(), hit) << "found at level start";

  auto* display = engine::GameObject::Create("CounterCoins")->AddComponent<CounterCoinsDisplay>();
  auto* popup = engine::GameObject::Create("Popup");
  display->animParent = popup->AddComponent<engine::ui::Canvas>();
  display->txtCoinCount = engine::GameObject::Create("Count")->AddComponent<engine::ui::Text>();
  popup->SetActive(false);

  engine::Time::set_timeScale(0.0f);  // the popups' timers ignore a pause
  display->ShowCoinCount(34);
  EXPECT_EQ(display->txtCoinCount->text(), "+34");
  EXPECT_TRUE(popup->activeSelf());

  Step(1, kFrame);  // 0.25 s
  EXPECT_FALSE(particlesObject->activeSelf()) << "the particles follow after half a second";
  Step(3, kFrame);  // 1 s
  EXPECT_TRUE(particlesObject->activeSelf());
  Step(3, kFrame);  // 1.75 s
  EXPECT_TRUE(popup->activeSelf());
  Step(3, kFrame);  // 2.5 s
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(particlesObject->activeSelf()) << "hidden 1 s after they showed";
  engine::Time::set_timeScale(1.0f);
}

TEST_F(SessionTest, EveryParticleBurstSchedulesItsOwnHide) {
  auto* hit = engine::GameObject::Create("CoinHit")->AddComponent<InGameCoinHitAnimation>();
  auto* particlesObject = engine::GameObject::Create("CoinParticles");
  hit->coinParticles = particlesObject->AddComponent<engine::ParticleSystem>();

  hit->ShowCoinParticles();
  Step(2, kFrame);
  hit->ShowCoinParticles();
  Step(3, kFrame);  // 1.25 s after the first: its hide ran
  EXPECT_FALSE(particlesObject->activeSelf());
}

}  // namespace
