#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;
using Journal = std::vector<std::string>;

class SystemsTest : public testing_support::EngineTest {
 protected:
  Journal journal;
  int Add(FramePhase phase, std::string name, std::function<void()> then = {}) {
    return engine().AddSystem(phase, [this, name, then] {
      journal.push_back(name);
      if (then) then();
    });
  }
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(SystemsTest, APassRunsWhatWasThereWhenItBegan) {
  int b = 0, d = 0;
  Add(FramePhase::PreLateUpdate, "A", [&] {
    if (b) engine().RemoveSystem(std::exchange(b, 0));
    if (!d) d = Add(FramePhase::PreLateUpdate, "D");
  });
  b = Add(FramePhase::PreLateUpdate, "B");
  Add(FramePhase::PreLateUpdate, "C");
  const int r = Add(FramePhase::Render, "R");

  Step();
  EXPECT_EQ(Take(), (Journal{"A", "C", "R"})) << "B removed by A does not run; D added by A waits for the next pass";
  Step();
  EXPECT_EQ(Take(), (Journal{"A", "C", "D", "R"}));
  engine().RemoveSystem(d);
  Step();
  EXPECT_EQ(Take(), (Journal{"A", "C", "R"})) << "a removal outside a pass holds from the next one";
  Step(3);
  EXPECT_EQ(Take(), (Journal{"A", "C", "R", "A", "C", "R", "A", "C", "R"}))
      << "the passes' kept room does not change what runs, frame after frame";
  Add(FramePhase::PreLateUpdate, "E", [&] { engine().RemoveSystem(r); });
  Step();
  EXPECT_EQ(Take(), (Journal{"A", "C", "E"})) << "a system removed from a later phase of the frame does not run";
}

TEST_F(SystemsTest, ASystemThatRemovesItselfKeepsItsStateUntilThePassEnds) {
  auto token = std::make_shared<std::string>("kept");
  std::weak_ptr<std::string> watch = token;
  int self = 0;
  std::string seenAfterRemoval;
  self = engine().AddSystem(FramePhase::EndOfFrame, [this, token, &self, &seenAfterRemoval] {
    engine().RemoveSystem(self);
    seenAfterRemoval = *token;  // its own captures, after its own removal
  });
  bool aliveInLaterSystem = false;
  engine().AddSystem(FramePhase::EndOfFrame, [&] { aliveInLaterSystem = !watch.expired(); });
  token.reset();

  Step();
  EXPECT_EQ(seenAfterRemoval, "kept");
  EXPECT_TRUE(aliveInLaterSystem) << "freed only once the pass is over";
  EXPECT_TRUE(watch.expired()) << "a removed system's function is freed once no pass runs";
  seenAfterRemoval.clear();
  Step();
  EXPECT_TRUE(seenAfterRemoval.empty());
}

TEST_F(SystemsTest, ARemovalOutsideAPassFreesTheFunctionAtOnce) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  int id = engine().AddSystem(FramePhase::Input, [token] {});
  token.reset();
  Step();
  EXPECT_FALSE(watch.expired());
  engine().RemoveSystem(id);
  EXPECT_TRUE(watch.expired());
}
