#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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

// What a pass runs is the list as it stood when the pass began, frame after
// frame: a change anywhere in it, before the running system or after it, or
// in another phase's list, holds from the next pass on, and a frame after a
// change runs the list as it is then.
TEST_F(SystemsTest, AChangeAnywhereInTheListHoldsFromTheNextPass) {
  struct Case {
    const char* name;
    // What B does while it runs, given the ids of A, B and C.
    std::function<void(int a, int b, int c)> change;
    Journal first, next;
  };
  int added = 0;
  const Case cases[] = {
      {"one added before the running one",
       [&](int, int, int) { added = engine().AddSystem(FramePhase::Update, -1, [this] { journal.push_back("Z"); }); },
       {"A", "B", "C"},
       {"Z", "A", "B", "C"}},
      {"one that ran removed", [&](int a, int, int) { engine().RemoveSystem(a); }, {"A", "B", "C"}, {"B", "C"}},
      {"the running one removed", [&](int, int b, int) { engine().RemoveSystem(b); }, {"A", "B", "C"}, {"A", "C"}},
      {"one still to run removed", [&](int, int, int c) { engine().RemoveSystem(c); }, {"A", "B"}, {"A", "B"}},
      {"one removed and one added after it",
       [&](int, int, int c) {
         engine().RemoveSystem(c);
         added = Add(FramePhase::Update, "D");
       },
       {"A", "B"},
       {"A", "B", "D"}},
      {"a change in another phase's list",
       [&](int, int, int) { added = Add(FramePhase::PreLateUpdate, "L"); },
       {"A", "B", "C", "L"},
       {"A", "B", "C", "L"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    added = 0;
    int ids[3] = {};
    bool changed = false;
    ids[0] = Add(FramePhase::Update, "A");
    ids[1] = Add(FramePhase::Update, "B", [&] {
      if (!std::exchange(changed, true)) c.change(ids[0], ids[1], ids[2]);
    });
    ids[2] = Add(FramePhase::Update, "C");
    Step();
    EXPECT_EQ(Take(), c.first);
    Step(2);
    Journal twice = c.next;
    twice.insert(twice.end(), c.next.begin(), c.next.end());
    EXPECT_EQ(Take(), twice);
    for (int id : ids) engine().RemoveSystem(id);
    if (added) engine().RemoveSystem(added);
    Step();
    EXPECT_EQ(Take(), Journal{}) << "every system of the case removed";
  }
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

// A phase's systems with an order run by it, lower first, then in the order
// they were added, whatever order they came in; the plain ones are order 0.
TEST_F(SystemsTest, OrderedSystemsRunByTheirOrderThenAsAdded) {
  auto addOrdered = [this](int order, std::string name) {
    return engine().AddSystem(FramePhase::Update, order, [this, name] { journal.push_back(name); });
  };
  addOrdered(3, "3a");
  addOrdered(1, "1a");
  Add(FramePhase::Update, "0a");
  addOrdered(3, "3b");
  const int oneB = addOrdered(1, "1b");
  addOrdered(-1, "-1");
  Step();
  EXPECT_EQ(Take(), (Journal{"-1", "0a", "1a", "1b", "3a", "3b"}));
  engine().RemoveSystem(oneB);
  addOrdered(1, "1c");
  Step();
  EXPECT_EQ(Take(), (Journal{"-1", "0a", "1a", "1c", "3a", "3b"})) << "a new one goes after its order's last";
}

namespace {
struct PhaseWatcher : Behaviour {
  TRV_COMPONENT(PhaseWatcher, "test.PhaseWatcher")
 public:
  Journal* journal = nullptr;
  void Start() override { journal->push_back("Start"); }
  void Update() override { journal->push_back("Update"); }
};
}  // namespace

// The Update phase: after the Start of the behaviours enabled since the frame
// before, before the Update of every behaviour.
TEST_F(SystemsTest, TheUpdatePhaseRunsBetweenStartsAndTheBehavioursUpdate) {
  auto* watcher = GameObject::Create("Watcher")->AddComponent<PhaseWatcher>();
  watcher->journal = &journal;
  Add(FramePhase::Input, "Input");
  Add(FramePhase::Update, "UpdatePhase");
  Add(FramePhase::PreLateUpdate, "PreLateUpdate");
  Step();
  EXPECT_EQ(Take(), (Journal{"Input", "Start", "UpdatePhase", "Update", "PreLateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"Input", "UpdatePhase", "Update", "PreLateUpdate"}));
}
