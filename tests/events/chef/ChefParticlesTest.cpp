// The Tasty Pastry booster's effects: a trail to each customer waiting with
// an order and to no other, blasts from a fixed pool that play nothing once
// every one is showing, and delays that count real time while the game
// stands at speed 0 under a popup; the clip's end resets its animator.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "events/chef/ChefParticles.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "support/EngineTest.h"
#include "ui/views/SmallViews.h"

namespace events::chef::particlestest {
namespace {

using engine::GameObject;

class ChefParticlesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = GameObject::Create("Canvas_Pelbin_SuperChef");
    handler = root->AddComponent<ChefParticleHandler>();
    handler->vedazaPastryButtonClickParticle = GameObject::Create("ButtonBurst", root->transform());
    handler->vedazaPastryButtonClickParticle->SetActive(false);
    GameObject* trail = GameObject::Create("Trail");
    trail->AddComponent<::TrailMovement>();
    trail->SetActive(false);
    handler->vedazaPastryFlowParticle = trail;
    handler->trailStartPosition = GameObject::Create("TrailStart", root->transform())->transform();
    for (int i = 0; i < 2; ++i)
      handler->vedazaPastryPlayerParticle.emplace_back(GameObject::Create("Blast", root->transform()));
    // The customers stand apart, outside any running level.
    customersRoot = GameObject::Create("Customers");
    customersRoot->SetActive(false);
    Step();
  }
  void TearDown() override {
    engine::Time::set_timeScale(1);
    EngineTest::TearDown();
  }
  MoveCustomer* Customer(bool coming, bool going, bool ordered) {
    auto* move = GameObject::Create("Customer", customersRoot->transform())->AddComponent<MoveCustomer>();
    move->isComing = coming;
    move->isGoing = going;
    move->customerDetail.clear();
    move->customerDetail.push_back(std::make_shared<CustomerDetail>(1, 1, std::vector<int>{1}, true, ordered, false,
                                                                    false, 30.0f, 0.0f, 10, 0, false, 0, 0, false,
                                                                    false, 0, false));
    return move;
  }
  int BlastsShowing() const {
    int n = 0;
    for (const auto& blast : handler->vedazaPastryPlayerParticle) n += blast->activeSelf() ? 1 : 0;
    return n;
  }

  ChefParticleHandler* handler = nullptr;
  GameObject* customersRoot = nullptr;
};

TEST_F(ChefParticlesTest, TrailsGoToWaitingCustomersWithAnOrderAndThePoolRunsOut) {
  EXPECT_EQ(BlastsShowing(), 0) << "the pool starts hidden";
  const std::vector<MoveCustomer*> customers = {
      Customer(false, false, true),  Customer(false, false, true),
      Customer(false, false, true),  Customer(true, false, true),  // arriving
      Customer(false, true, true),                                 // leaving
      Customer(false, false, false),                               // not ordered yet
  };
  // A popup holds the game at speed 0; the effects still run.
  engine::Time::set_timeScale(0);
  EXPECT_EQ(handler->SetTastyPastryButtonClickParticle(customers), 3);
  EXPECT_EQ(handler->moveCustomer.size(), customers.size());
  Step();
  EXPECT_TRUE(handler->vedazaPastryButtonClickParticle->activeSelf()) << "the button's burst plays";

  for (int i = 0; i < 3; ++i) handler->PlayCustomerBlastParticle(customers[static_cast<size_t>(i)]->transform());
  EXPECT_EQ(BlastsShowing(), 2) << "the third arrival finds the pool showing and plays nothing";

  Step(70, 1.0f / 60.0f);
  EXPECT_EQ(BlastsShowing(), 0) << "each blast hides after a second of real time";
  EXPECT_FALSE(handler->vedazaPastryButtonClickParticle->activeSelf());
  EXPECT_TRUE(handler->moveCustomer.empty());

  // A booster use with no customer waiting: only the burst.
  EXPECT_EQ(handler->SetTastyPastryButtonClickParticle(std::vector<MoveCustomer*>{}), 0);
}

TEST_F(ChefParticlesTest, TheClipsEndSwitchesItsAnimatorOff) {
  GameObject* object = GameObject::Create("Sparkle");
  auto* animator = object->AddComponent<engine::Animator>();
  auto* reset = object->AddComponent<DisableAnimObject>();
  reset->DisableThisAnimatorObject();
  EXPECT_FALSE(animator->enabled());
}

}  // namespace
}  // namespace events::chef::particlestest
