/*
 * Pins down how Event calls its handlers: order, duplicates, changes made during a call, copies,
 * dead targets and exceptions. Handlers append to one global list, which each test compares with
 * the expected sequence. The fixture empties that list before each test, and tests clear it again
 * between calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;
void FreeA() { g_calls.push_back("A"); }
void FreeB() { g_calls.push_back("B"); }

// Records its object's name, so the list shows which instance was called.
class Listener : public Behaviour {
  TRV_COMPONENT(Listener, "Tests.Listener")
  void OnTick() { g_calls.push_back("member:" + name()); }
};
}  // namespace

class EventTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(EventTest, AHandlerAddedTwiceRunsTwiceAndRemovalDropsItsLastCopy) {
  Event<> e;
  e += FreeA;
  e += FreeB;
  e += FreeA;  // twice runs twice
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B", "A"}));

  g_calls.clear();
  e -= FreeA;  // drops the last added copy
  e.Invoke();
  // Dropping the first copy instead would leave B before A.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));

  e -= FreeA;
  e -= FreeA;  // not there: nothing happens
  g_calls.clear();
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventTest, DispatchRunsOverASnapshot) {
  Event<> e;
  // Kept in variables because a handler can be removed later only through a delegate that compares
  // equal.
  Delegate<> late(FreeB);
  Delegate<> adder([&] {
    g_calls.push_back("adder");
    e += late;
    e -= FreeA;
  });
  e += adder;
  e += FreeA;
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "A"})) << "removal mid-call still runs this time";
  g_calls.clear();
  // Left in place, adder would add B once more on each further call.
  e -= adder;
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventTest, ACopyOfAnEventKeepsItsOwnHandlers) {
  Event<> original;
  original += FreeA;
  Event<> copy = original;
  copy += FreeB;
  original -= FreeA;
  original.Invoke();
  EXPECT_TRUE(g_calls.empty()) << "the original lost its handler, the copy's addition is not its";
  copy.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventTest, AnEventClearedOrCalledAgainDuringACallFinishesTheCall) {
  Event<> e;
  int depth = 0;
  // The outer call holds again and B. The inner one, made after B was removed, runs again alone,
  // and depth keeps it from nesting further. Then the outer call goes on to B, although the event
  // by now holds just FreeA.
  Delegate<> again([&] {
    g_calls.push_back("again");
    if (depth++ == 0) {
      e -= FreeB;
      e.Invoke();  // without B already, the outer call still has it
      e.Clear();
      e += FreeA;
    }
  });
  e += again;
  e += FreeB;
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"again", "again", "B"}));
  g_calls.clear();
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventTest, MemberHandlersHaveIdentityAndDieWithTheirObject) {
  auto* l1 = GameObject::Create("one")->AddComponent<Listener>();
  auto* l2 = GameObject::Create("two")->AddComponent<Listener>();
  Event<> e;
  e += Delegate<>::Bind(l1, &Listener::OnTick);
  e += Delegate<>::Bind(l2, &Listener::OnTick);
  e -= Delegate<>::Bind(l1, &Listener::OnTick);  // a fresh Bind compares equal
  e += Delegate<>::Bind(l1, &Listener::OnTick);
  // Destroy is queued, so a frame has to pass before the object is gone.
  Destroy(l2->gameObject());
  Step();
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"member:one"}));
  EXPECT_EQ(e.size(), 1u) << "the dead handler was dropped";
}

TEST_F(EventTest, ConnectionRemovesItsHandler) {
  Event<int> e;
  int sum = 0;
  {
    // The connection lives as long as this block: the 2 is added, the later 5 reaches no handler,
    // and sum stays 2.
    Connection c(e, Delegate<int>([&](int v) { sum += v; }));
    e.Invoke(2);
  }
  e.Invoke(5);
  EXPECT_EQ(sum, 2);
}

TEST_F(EventTest, HandlerExceptionReachesTheCaller) {
  Event<> e;
  // Added first on purpose: the exception ends the dispatch, so FreeA behind it is not reached.
  e += Delegate<>([] { throw std::runtime_error("boom"); });
  e += FreeA;
  EXPECT_THROW(e.Invoke(), std::runtime_error);
  EXPECT_TRUE(g_calls.empty());
}
