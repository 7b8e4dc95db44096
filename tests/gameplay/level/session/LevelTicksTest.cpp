#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "gameplay/level/session/LevelTicks.h"
#include "support/EngineTest.h"

namespace levelticks_test {

using Journal = std::vector<std::string>;

// A component that ticks at `tick` while it is on and writes its name down.
class Ticker : public engine::Behaviour {
  TRV_COMPONENT(Ticker, "test.LevelTicker")

 public:
  LevelTick tick = LevelTick::Session;
  Journal* journal = nullptr;
  std::function<void()> then;
  void OnEnable() override {
    if (journal) LevelTicks::Start(tick, this, &Ticker::Tick);
  }
  void OnDisable() override { LevelTicks::Stop(this); }
  void Tick() {
    journal->push_back(gameObject()->name());
    if (then) then();
  }
};

class LevelTicksTest : public testing_support::EngineTest {
 protected:
  Journal journal;
  Ticker* Add(const std::string& name, LevelTick tick) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* t = go->AddComponent<Ticker>();
    t->tick = tick;
    t->journal = &journal;
    go->SetActive(true);
    return t;
  }
  Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace levelticks_test

using levelticks_test::Journal;
using levelticks_test::LevelTicksTest;
using levelticks_test::Ticker;

// The frame's order is the level's, not the order the components were
// switched on: a pan switched on before the session still cooks after the
// customers have moved.
TEST_F(LevelTicksTest, TicksRunInTheLevelsOrderAndEachKindInTheOrderSwitchedOn) {
  Add("pan", LevelTick::Pans);
  Add("customer 1", LevelTick::Customers);
  Add("session", LevelTick::Session);
  Add("oven", LevelTick::Ovens);
  Add("kitchen", LevelTick::Kitchen);
  Ticker* second = Add("customer 2", LevelTick::Customers);
  Add("spawns", LevelTick::CustomerSpawns);
  Step();
  const Journal order{"kitchen", "spawns", "session", "customer 1", "customer 2", "oven", "pan"};
  EXPECT_EQ(Take(), order);
  Step(2);
  EXPECT_EQ(Take().size(), 2 * order.size()) << "once a frame each";

  // Off and on again: last of its kind.
  second->set_enabled(false);
  Step();
  EXPECT_EQ(Take(), (Journal{"kitchen", "spawns", "session", "customer 1", "oven", "pan"}));
  Add("customer 3", LevelTick::Customers);
  second->set_enabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"kitchen", "spawns", "session", "customer 1", "customer 3", "customer 2", "oven", "pan"}));
}

// The level session ends the level and switches a customer off in its tick:
// the customer does not move in that frame any more; one switched on in a
// tick moves from the next frame.
TEST_F(LevelTicksTest, ChangesMadeInATickHoldFromTheNextTick) {
  Ticker* leaving = Add("leaving", LevelTick::Customers);
  Ticker* session = Add("session", LevelTick::Session);
  Ticker* coming = nullptr;
  session->then = [&] {
    if (coming) return;
    leaving->set_enabled(false);
    coming = Add("coming", LevelTick::Customers);
  };
  Step();
  EXPECT_EQ(Take(), (Journal{"session"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"session", "coming"}));
}

TEST_F(LevelTicksTest, ADestroyedComponentNeverTicksAndAStartedTwiceTicksOnce) {
  Ticker* gone = Add("gone", LevelTick::Ovens);
  Ticker* twice = Add("twice", LevelTick::Pans);
  LevelTicks::Start(LevelTick::Pans, twice, &Ticker::Tick);
  Step();
  EXPECT_EQ(Take(), (Journal{"gone", "twice"}));
  engine::Destroy(gone->gameObject());
  Step();
  EXPECT_EQ(Take(), (Journal{"gone", "twice"})) << "as an Update, it ticks in the frame its destruction ends";
  Step();
  EXPECT_EQ(Take(), (Journal{"twice"}));
  EXPECT_TRUE(LevelTicks::Running(twice));
  twice->set_enabled(false);
  EXPECT_FALSE(LevelTicks::Running(twice));
  LevelTicks::Stop(twice);  // stopping what is stopped does nothing
  Step();
  EXPECT_EQ(Take(), Journal{});
}
