/*
 * Steps the engine frame by frame and compares what its coroutines and delayed calls did with what
 * was expected. Routines append a line to g_log at each stage: StartCoroutine runs them up to
 * their first wait and Step carries them on from there. The fixture clears that shared journal
 * after the engine is set up, so a test sees only its own entries. The invoke tests count calls on
 * a behaviour instead, whose method is registered by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "engine/core/MethodRegistry.h"
#include "support/EngineTest.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {
Journal g_log;

class Host : public Behaviour {
  TRV_COMPONENT(Host, "Tests.Host")
};

// Logs from its destructor. As a local of a coroutine it lives in the coroutine's frame, so its
// entry shows that the frame was destroyed, even when the body never reaches its end.
struct Note {
  std::string text;
  ~Note() { g_log.push_back(text); }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

// Suspends n times and logs n + 1 entries: Steps(2) logs step0 on the start, step1 on the first
// resume and end on the second, which also finishes the routine.
Routine Steps(int n) {
  for (int i = 0; i < n; ++i) {
    g_log.push_back("step" + std::to_string(i));
    co_yield nullptr;
  }
  g_log.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
  Coroutine c = host->StartCoroutine(Steps(2));
  EXPECT_EQ(g_log, (Journal{"step0"}));
  EXPECT_TRUE(c.IsRunning());
  Step();
  EXPECT_EQ(g_log, (Journal{"step0", "step1"}));
  Step();
  EXPECT_EQ(g_log, (Journal{"step0", "step1", "end"}));
  EXPECT_FALSE(c.IsRunning());
}

Routine WaitThen(float seconds, bool realtime) {
  if (realtime)
    co_yield WaitForSecondsRealtime(seconds);
  else
    co_yield WaitForSeconds(seconds);
  g_log.push_back("done");
}

TEST_F(RoutineTest, TimedWaitsUnderADrivenClock) {
  // Step table: frames of 0.125 s (exact in binary) against a 0.375 s wait.
  host->StartCoroutine(WaitThen(0.375f, false));
  // The log is not cleared between rows, so expected is a running total. The time after each row
  // is 0.125, 0.25, 0.375 and 0.5 s: the wait ends in the third, and the fourth shows that nothing
  // is logged twice.
  struct Row {
    int frames;
    size_t expected;
  } table[] = {{1, 0}, {1, 0}, {1, 1}, {1, 1}};
  for (auto& row : table) {
    Step(row.frames, 0.125f);
    EXPECT_EQ(g_log.size(), row.expected) << "at time " << Time::time();
  }

  g_log.clear();
  host->StartCoroutine(WaitThen(0.0f, false));
  EXPECT_TRUE(g_log.empty()) << "a zero wait still lasts one frame";
  Step(1, 0.125f);
  EXPECT_EQ(g_log, (Journal{"done"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  host->StartCoroutine(WaitThen(0.5f, false));
  host->StartCoroutine(WaitThen(0.5f, true));
  Time::set_timeScale(0);
  // Eight frames are 1 s of unscaled time, past the 0.5 s wait, but 0 s of scaled time. Both
  // routines log the same word, so the count tells them apart: one now, two after four frames at
  // scale 1 add up to 0.5 s.
  Step(8, 0.125f);
  EXPECT_EQ(g_log, (Journal{"done"})) << "the real-time wait ended";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.125f);
  Time::set_timeScale(1);
  Step(4, 0.125f);
  EXPECT_EQ(g_log, (Journal{"done", "done"}));
}

Routine Until(bool& flag) {
  // Both conditions hold the caller's bool by reference and read it at each poll, so it must
  // outlive the routine's waits.
  co_yield WaitUntil([&flag] { return flag; });
  g_log.push_back("until");
  co_yield WaitWhile([&flag] { return flag; });
  g_log.push_back("while");
}

TEST_F(RoutineTest, ConditionWaitsArePolledEachFrame) {
  bool flag = false;
  host->StartCoroutine(Until(flag));
  Step(3);
  EXPECT_TRUE(g_log.empty());
  flag = true;
  Step();
  EXPECT_EQ(g_log, (Journal{"until"}));
  Step(2);
  flag = false;
  Step();
  EXPECT_EQ(g_log, (Journal{"until", "while"}));
}

Routine Inner() {
  g_log.push_back("inner start");
  co_yield WaitForSeconds(0.25f);
  g_log.push_back("inner end");
}

Routine Outer() {
  g_log.push_back("outer start");
  co_yield Inner();
  g_log.push_back("outer end");
}

TEST_F(RoutineTest, NestedRoutineRunsToTheEndBeforeTheOuterGoesOn) {
  host->StartCoroutine(Outer());
  EXPECT_EQ(g_log, (Journal{"outer start", "inner start"}));
  Step(1, 0.125f);
  EXPECT_EQ(g_log.size(), 2u);
  // The inner wait of 0.25 s is two frames of 0.125 s, so it ends here; the outer routine resumes
  // only in the next frame, not in this step.
  Step(1, 0.125f);
  EXPECT_EQ(g_log, (Journal{"outer start", "inner start", "inner end"}));
  Step(1, 0.125f);
  EXPECT_EQ(g_log.back(), "outer end");
}

// Takes the name by value so that the coroutine frame owns a copy; a reference to the caller's
// temporary string would dangle once the starting statement ended. The loop has no exit, so the
// line is logged only when the frame is destroyed.
Routine Forever(std::string name) {
  Note n{name + " cleaned"};
  for (;;) co_yield nullptr;
}

TEST_F(RoutineTest, StopByHandleNameOrAllRunsCleanUp) {
  Coroutine a = host->StartCoroutine(Forever("a"));
  host->StartCoroutine("Named", Forever("b"));
  host->StartCoroutine(Forever("c"));
  Step();
  host->StopCoroutine(a);
  EXPECT_EQ(g_log, (Journal{"a cleaned"}));
  host->StopCoroutine(a);  // stopping twice is harmless
  host->StopCoroutine("Named");
  EXPECT_EQ(g_log, (Journal{"a cleaned", "b cleaned"}));
  host->StopAllCoroutines();
  EXPECT_EQ(g_log, (Journal{"a cleaned", "b cleaned", "c cleaned"}));
  EXPECT_EQ(engine().runningRoutineCount(), 0u);
}

Routine StopsItself(Host* h, Coroutine* self) {
  g_log.push_back("before");
  // StartCoroutine runs the body up to this wait before it returns, so the caller has not stored
  // the handle yet. Reading *self before the wait would find it empty.
  co_yield nullptr;
  h->StopCoroutine(*self);
  g_log.push_back("rest of step");  // runs: the stop takes effect at the next wait
  co_yield nullptr;
  g_log.push_back("never");
}

TEST_F(RoutineTest, RoutineCanStopItself) {
  Coroutine self;
  self = host->StartCoroutine(StopsItself(host, &self));
  Step(3);
  EXPECT_EQ(g_log, (Journal{"before", "rest of step"}));
}

Routine Fails() {
  Note n{"failed cleaned"};
  // Waiting first makes the throw happen in a frame's step rather than inside StartCoroutine.
  // Leaving the body by an exception still destroys n, which logs its line.
  co_yield nullptr;
  throw std::runtime_error("sauce burnt");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  LogCapture log;
  host->StartCoroutine(Fails());
  host->StartCoroutine(Steps(3));
  Step(4);
  EXPECT_TRUE(log.Contains(LogType::Exception, "sauce burnt"));
  // Two routines write to the log, so the clean-up is counted rather than the whole journal
  // compared. Steps(3) needs three resumes to log end, within the four frames.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "failed cleaned"), 1);
  EXPECT_EQ(g_log.back(), "end");
}

TEST_F(RoutineTest, DeactivatingTheHostKillsRoutinesDisablingDoesNot) {
  host->StartCoroutine(Steps(5));
  host->set_enabled(false);
  Step();
  EXPECT_EQ(g_log.size(), 2u) << "a disabled component's routines go on";
  host->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(g_log.size(), 2u);
  host->gameObject()->SetActive(true);
  Step(5);
  EXPECT_EQ(g_log.size(), 2u) << "reactivation does not bring them back";

  LogCapture log;
  host->gameObject()->SetActive(false);
  Coroutine c = host->StartCoroutine(Steps(1));
  EXPECT_FALSE(c);
  EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST_F(RoutineTest, DestroyingTheHostRunsCleanUp) {
  host->StartCoroutine(Forever("x"));
  Destroy(host->gameObject());
  Step();
  EXPECT_EQ(g_log, (Journal{"x cleaned"}));
}

// Starts a routine on another behaviour as it is destroyed.
class StartsOnDestroy : public Behaviour {
  TRV_COMPONENT(StartsOnDestroy, "Tests.StartsOnDestroy")
 public:
  Ref<Host> target;
  void OnDestroy() override {
    if (Host* h = target.get()) h->StartCoroutine(Forever("started at the teardown"));
  }
};

// A torn-down subtree ends the routines of every behaviour in it, those an
// OnDestroy started on a behaviour torn down after it among them; a
// behaviour outside it keeps its own.
TEST_F(RoutineTest, ATornDownSubtreeEndsEveryRoutineInItAndNoneOutside) {
  GameObject* top = GameObject::Create("Top");
  Host* first = top->AddComponent<Host>();
  GameObject* middle = GameObject::Create("Middle", top->transform());
  auto* starter = middle->AddComponent<StartsOnDestroy>();
  middle->AddComponent<Host>();  // runs none
  Host* last = GameObject::Create("Last", middle->transform())->AddComponent<Host>();
  starter->target = last;
  first->StartCoroutine(Forever("top's"));
  host->StartCoroutine(Forever("outside"));
  Step();
  DestroyImmediate(top);
  std::sort(g_log.begin(), g_log.end());
  EXPECT_EQ(g_log, (Journal{"started at the teardown cleaned", "top's cleaned"}));
  g_log.clear();
  // Nothing may resume or be cleaned up late. The outside routine still runs, and would log only
  // if its frame were destroyed.
  Step(3);
  EXPECT_EQ(g_log, Journal{});
}

Routine EndOfFrame() {
  co_yield WaitForEndOfFrame();
  g_log.push_back("eof");
}

class LateNote : public Behaviour {
  TRV_COMPONENT(LateNote, "Tests.LateNote")
  void LateUpdate() override { g_log.push_back("late"); }
};

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
  GameObject::Create("L")->AddComponent<LateNote>();
  Step();
  g_log.clear();
  host->StartCoroutine(EndOfFrame());
  Step();
  EXPECT_EQ(g_log, (Journal{"late", "eof"}));
}

Routine EveryFrameEnd(int frames) {
  for (int i = 0; i < frames; ++i) {
    co_yield WaitForEndOfFrame();
    g_log.push_back("eof" + std::to_string(i));
  }
}

Routine EveryFixedStep(int steps) {
  for (int i = 0; i < steps; ++i) {
    co_yield WaitForFixedUpdate();
    g_log.push_back("fixed" + std::to_string(i));
  }
}

// Starts a routine from its update, in the frame it is told to.
class StartsInUpdate : public Behaviour {
  TRV_COMPONENT(StartsInUpdate, "Tests.StartsInUpdate")
 public:
  std::function<Routine()> make;
  // The default of -1 does not match a count that starts at 0, so make is not called while it is
  // empty. The count is compared before it is raised: after two quiet frames it is 2, so onFrame =
  // 2 starts the routine in the first of the four measured frames.
  int onFrame = -1, frame = 0;
  void Update() override {
    if (frame++ == onFrame) StartCoroutine(make());
  }
};

// Routines waiting for the frame's end or the fixed step resume at each one
// they wait for, also after frames in which no routine waited for one, and
// whether they were started from a script's update or from another routine's
// step: none is left for a later frame.
TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsResumeAtEachOneAfterQuietFrames) {
  struct Case {
    const char* what;
    std::function<void(Host*, StartsInUpdate*)> start;
    Journal expected;  // over four frames of one fixed step each, after two quiet ones
  } cases[] = {
      {"the frame's end, three times from the start",
       [](Host* h, StartsInUpdate*) { h->StartCoroutine(EveryFrameEnd(3)); },
       {"eof0", "eof1", "eof2"}},
      {"the fixed step, three times from the start",
       [](Host* h, StartsInUpdate*) { h->StartCoroutine(EveryFixedStep(3)); },
       {"fixed0", "fixed1", "fixed2"}},
      {"the frame's end, started in the third frame's update",
       [](Host*, StartsInUpdate* s) {
         s->make = [] { return EveryFrameEnd(2); };
         s->onFrame = 2;
       },
       {"eof0", "eof1"}},
      {"the frame's end, by a routine a waiting routine starts",
       [](Host* h, StartsInUpdate*) {
         // The host is a parameter, not a capture: parameters are copied into the coroutine frame,
         // while captures stay in the lambda object, a temporary that is gone when the routine
         // resumes.
         h->StartCoroutine([](Host* host) -> Routine {
           // At 0.02 s a frame, the 0.05 s are over in the third frame (0.06 s). The new routine
           // stops at its own wait without logging, so started comes before eof0.
           co_yield WaitForSeconds(0.05f);
           host->StartCoroutine(EveryFrameEnd(1));
           g_log.push_back("started");
         }(h));
       },
       {"started", "eof0"}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    GameObject* go = GameObject::Create(c.what);
    auto* h = go->AddComponent<Host>();
    auto* s = go->AddComponent<StartsInUpdate>();
    Step(2, 0.02f);  // quiet frames: nothing waits for a frame's end or a fixed step
    c.start(h, s);
    Step(4, 0.02f);
    EXPECT_EQ(g_log, c.expected) << c.what;
    Destroy(go);
    Step(1, 0.02f);
  }
}

class Op : public AsyncOperation {};

Routine AwaitOp(std::shared_ptr<Op> op) {
  co_yield op;
  g_log.push_back("op done");
}

TEST_F(RoutineTest, WaitsForAnAsynchronousOperation) {
  auto op = std::make_shared<Op>();
  host->StartCoroutine(AwaitOp(op));
  Step(3);
  EXPECT_TRUE(g_log.empty());
  op->Complete();
  Step();
  EXPECT_EQ(g_log, (Journal{"op done"}));
}

// --- invokes ---

class Invoked : public Behaviour {
  TRV_COMPONENT(Invoked, "Tests.Invoked")
  int calls = 0;
  void Ping() { ++calls; }
};

class InvokeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Invoke finds methods by name, so Ping must be registered before a test calls it. The
    // registry is reached through static functions and does not belong to this fixture, which is
    // why TearDown resets it.
    MethodRegistry::Register<Invoked>("Ping", &Invoked::Ping);
    target = GameObject::Create("T")->AddComponent<Invoked>();
  }
  void TearDown() override {
    MethodRegistry::ResetForTests();
    EngineTest::TearDown();
  }
  Invoked* target = nullptr;
};

TEST_F(InvokeTest, InvokeOnceAfterDelayAndRepeating) {
  target->Invoke("Ping", 0.25f);
  EXPECT_TRUE(target->IsInvoking("Ping"));
  Step(1, 0.125f);
  EXPECT_EQ(target->calls, 0);
  Step(1, 0.125f);
  EXPECT_EQ(target->calls, 1);
  EXPECT_FALSE(target->IsInvoking("Ping"));

  target->calls = 0;
  target->InvokeRepeating("Ping", 0.125f, 0.25f);
  Step(8, 0.125f);  // calls 0.125, 0.375, 0.625 and 0.875 s after the start
  EXPECT_EQ(target->calls, 4);
  target->CancelInvoke("Ping");
  // These 0.625 s would bring calls at 1.125, 1.375 and 1.625 s had the repeat not been cancelled.
  Step(5, 0.125f);
  EXPECT_EQ(target->calls, 4);
}

TEST_F(InvokeTest, FrozenAtTimeScaleZeroAndCancelledWithItsObject) {
  target->Invoke("Ping", 0.125f);
  Time::set_timeScale(0);
  Step(10, 0.125f);
  EXPECT_EQ(target->calls, 0);
  Time::set_timeScale(1);
  Step(1, 0.125f);
  EXPECT_EQ(target->calls, 1);

  target->InvokeRepeating("Ping", 0.125f, 0.125f);
  target->CancelInvoke();
  EXPECT_FALSE(target->IsInvoking());
  Ref<Invoked> ref(target);
  target->Invoke("Ping", 0.125f);
  Destroy(target->gameObject());
  Step(5, 0.125f);  // must not call into the destroyed behaviour
  EXPECT_FALSE(ref);
}

TEST_F(InvokeTest, MissingMethodOnlyWarns) {
  LogCapture log;
  target->Invoke("Pong", 0.0f);
  Step(2);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Pong"));
  EXPECT_FALSE(target->CallMethod("Pong"));
  target->gameObject()->SendMessage("Pong");  // needs no receiver
  // The one call that finds its method, so a count of 1 also shows that the Pong attempts called
  // nothing.
  target->gameObject()->SendMessage("Ping");
  EXPECT_EQ(target->calls, 1);
}

}  // namespace
