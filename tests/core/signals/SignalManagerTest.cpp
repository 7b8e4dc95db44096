/*
 * Drives the signal hub through its singleton and checks who is called, in what order and on which
 * thread. Handlers and the recording sink append text lines to journals, which the tests compare
 * whole, so order and repeats count as much as content. The hub and the dependency resolver are
 * process-wide, so the fixtures reset them around each test. Whether a logger is registered before
 * the hub's first use decides whether its messages can be seen. Immediate publications are checked
 * right after the call, whereas delayed ones run on a worker and need a thread-safe meeting point.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/logging/MasterLogger.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using Vessik::Core::Abstraction::IMasterLogger;
using Vessik::Core::Dependency::DependencyResolver;
using Vessik::Core::SignalSystem::SignalManager;
using Hub = Vessik::Core::Singleton::Singleton<SignalManager>;
using Journal = std::vector<std::string>;

struct ReadyToStartGame {
  // The hub's "no subscribers" message prints this text, so the expected log line below has to
  // change with it.
  static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.ReadyToStartGame";
  int attempt = 0;
};
// Declares no StaticTypeName, so it also shows that a signal type can do without one.
struct CoinsChanged {
  int coins = 0;
};

// Keeps what the hub writes through the logging front.
class RecordingSink : public Vessik::Core::Logging::Abstraction::CustomLogger {
 public:
  explicit RecordingSink(Journal* j) : journal_(j) {}
  // Joins level, first text, number and message with bars, so one string comparison checks the
  // four together, as in "debug|SignalSystem|11|...".
  bool LogDebug(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    journal_->push_back("debug|" + std::string(f) + "|" + std::to_string(m) + "|" + std::string(a));
    return true;
  }
  bool LogWarning(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    journal_->push_back("warning|" + std::string(f) + "|" + std::to_string(m) + "|" + std::string(a));
    return true;
  }

 private:
  // Not owned. It points at the fixture's journal, which outlives TearDown and so is still there
  // while the resolver is being reset.
  Journal* journal_;
};

struct Listener {
  Journal* journal = nullptr;
  std::string name;
  // Writes the name and the signal's value: listener "a" receiving attempt 3 adds "a:3", which
  // proves the payload arrived as well as the call.
  void OnReady(const ReadyToStartGame& s) { journal->push_back(name + ":" + std::to_string(s.attempt)); }
  // Takes no argument, to exercise the hub's plain handlers beside the typed ones.
  void OnAnything() { journal->push_back(name + ":plain"); }
};

class SignalManagerTest : public ::testing::Test {
 protected:
  // Starts without a hub or a registered logger, leaving each test to choose which of the two
  // comes first.
  void SetUp() override {
    engine::Log::ResetForTests();
    engine::Log::SetEcho(false);
    Hub::ResetForTests();
    DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    Hub::ResetForTests();
    DependencyResolver::ResetForTests();
    engine::Log::ResetForTests();
  }
  // A logging front with a recording sink, registered before the hub is made.
  SignalManager& HubWithLogger() {
    // The order matters: the sink must be in place before Hub::Me() first makes the hub, because a
    // hub made earlier stays silent, as a test below shows.
    DependencyResolver::Register<IMasterLogger, Vessik::Core::Logging::MasterLogger>();
    DependencyResolver::Resolve<IMasterLogger>()->RegisterLogger("test", std::make_shared<RecordingSink>(&logged));
    return Hub::Me();
  }
  Journal calls;
  Journal logged;
};

TEST_F(SignalManagerTest, TheHubIsTheOneSingletonInstance) {
  SignalManager& hub = Hub::Me();
  EXPECT_EQ(&hub, &Hub::Me());
}

TEST_F(SignalManagerTest, TypedAndPlainHandlersRunOnceEachInSubscriptionOrder) {
  SignalManager& hub = Hub::Me();
  Listener a{&calls, "a"}, b{&calls, "b"};
  hub.SubscribeSignal(&a, &Listener::OnReady);
  // The signal type is spelled out because OnAnything has no parameter from which it could be
  // deduced.
  hub.SubscribeSignal<ReadyToStartGame>(&b, &Listener::OnAnything);
  hub.SubscribeSignal(&a, &Listener::OnReady);  // repeated: ignored
  hub.Fire(ReadyToStartGame{3});
  EXPECT_EQ(calls, (Journal{"a:3", "b:plain"}));
  EXPECT_EQ(hub.SubscriberCount<ReadyToStartGame>(), 2u);

  // Only the very type's list is called.
  calls.clear();
  hub.Fire(CoinsChanged{5});
  EXPECT_TRUE(calls.empty());
}

TEST_F(SignalManagerTest, FireWithoutAValuePublishesTheEmptyValue) {
  SignalManager& hub = Hub::Me();
  // Starts at -1, a value the empty signal does not carry, so reading 0 afterwards proves that the
  // handler ran.
  int seen = -1;
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged& c) { seen = c.coins; });
  hub.Fire<CoinsChanged>();
  EXPECT_EQ(seen, 0);
}

TEST_F(SignalManagerTest, PublishingWithoutSubscribersLogsTheFullTypeNameAsDebug) {
  SignalManager& hub = HubWithLogger();
  hub.Fire(ReadyToStartGame{});
  EXPECT_EQ(logged, (Journal{"debug|SignalSystem|11|Fire => Did not found any Subscribers for "
                             "Corvane.Games.CvLogin.ReadyToStartGame"}));
}

// Registering the logger after the hub exists does not help: neither a publication without
// subscribers nor an empty handler, both of which are logged otherwise, leaves a line.
TEST_F(SignalManagerTest, AHubMadeBeforeTheLoggerWritesNothingForGood) {
  SignalManager& hub = Hub::Me();
  DependencyResolver::Register<IMasterLogger, Vessik::Core::Logging::MasterLogger>();
  DependencyResolver::Resolve<IMasterLogger>()->RegisterLogger("test", std::make_shared<RecordingSink>(&logged));
  hub.Fire(ReadyToStartGame{});
  hub.SubscribeSignal<ReadyToStartGame>(engine::Delegate<const ReadyToStartGame&>());
  EXPECT_TRUE(logged.empty());
}

TEST_F(SignalManagerTest, AnAbsentHandlerIsRefusedWithADebugMessage) {
  SignalManager& hub = HubWithLogger();
  hub.SubscribeSignal<ReadyToStartGame>(engine::Delegate<const ReadyToStartGame&>());
  hub.SubscribeSignal<ReadyToStartGame>(engine::Delegate<>());
  EXPECT_EQ(hub.SubscriberCount<ReadyToStartGame>(), 0u);
  // The round brackets build two equal entries, one for the empty typed handler and one for the
  // empty plain handler.
  EXPECT_EQ(logged, (Journal(2, "debug|SignalSystem|11|Subscribe => empty name specified for method in AddListener.")));
}

TEST_F(SignalManagerTest, UnsubscribingTheLastHandlerRemovesTheTypeSoTheNextPublicationIsLogged) {
  SignalManager& hub = HubWithLogger();
  Listener a{&calls, "a"}, b{&calls, "b"};
  hub.SubscribeSignal(&a, &Listener::OnReady);
  hub.UnsubscribeSignal(&b, &Listener::OnReady);                       // never subscribed: no effect
  hub.UnsubscribeSignal<ReadyToStartGame>(&a, &Listener::OnAnything);  // the other kind: no effect
  EXPECT_EQ(hub.SubscriberCount<ReadyToStartGame>(), 1u);
  hub.UnsubscribeSignal(&a, &Listener::OnReady);
  EXPECT_EQ(hub.SubscriberCount<ReadyToStartGame>(), 0u);
  EXPECT_TRUE(logged.empty());
  hub.Fire(ReadyToStartGame{});
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Did not found any Subscribers"), std::string::npos);
}

// The exception must stay inside Fire and end up in the engine log, not reach the publisher. The
// throwing handler also keeps its subscription, hence the count of 3 at the end.
TEST_F(SignalManagerTest, AThrowingHandlerIsLoggedAndTheOthersStillReceiveThePublication) {
  SignalManager& hub = Hub::Me();
  engine::LogCapture capture;
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { calls.push_back("first"); });
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { throw std::runtime_error("wallet locked"); });
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { calls.push_back("third"); });
  EXPECT_NO_THROW(hub.Fire(CoinsChanged{1}));
  EXPECT_EQ(calls, (Journal{"first", "third"}));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "ERROR: wallet locked"));
  EXPECT_EQ(hub.SubscriberCount<CoinsChanged>(), 3u);
}

// Pins an effect of changing the list while it is being published: with "once" at position 0 and
// "after" at 1, the removal moves "after" to 0, and a walk going on to position 1 finds nothing.
// The second publication reaches "after" normally.
TEST_F(SignalManagerTest, AHandlerThatUnsubscribesItselfMakesTheNextOneMissThisPublicationOnly) {
  SignalManager& hub = Hub::Me();
  // Declared before it is assigned so that the lambda can capture it by reference and hand the hub
  // the same delegate for removal.
  engine::Delegate<const CoinsChanged&> once;
  once = engine::Delegate<const CoinsChanged&>([&](const CoinsChanged&) {
    calls.push_back("once");
    hub.UnsubscribeSignal<CoinsChanged>(once);
  });
  hub.SubscribeSignal<CoinsChanged>(once);
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { calls.push_back("after"); });
  hub.Fire(CoinsChanged{});
  EXPECT_EQ(calls, (Journal{"once"}));
  hub.Fire(CoinsChanged{});
  EXPECT_EQ(calls, (Journal{"once", "after"}));
}

// The counterpart for additions: a handler appended while the signal is being published is reached
// by that same publication, so the list is not frozen when Fire begins.
TEST_F(SignalManagerTest, AHandlerSubscribedDuringThePublicationRunsInIt) {
  SignalManager& hub = Hub::Me();
  Listener late{&calls, "late"};
  hub.SubscribeSignal<ReadyToStartGame>([&](const ReadyToStartGame&) {
    calls.push_back("early");
    hub.SubscribeSignal(&late, &Listener::OnReady);
  });
  hub.Fire(ReadyToStartGame{1});
  EXPECT_EQ(calls, (Journal{"early", "late:1"}));
}

class HudCoins : public engine::Behaviour {
  TRV_COMPONENT(HudCoins, "Corvane.Tarvello.Hud.HudCoins")
 public:
  void OnCoins(const CoinsChanged& c) { shown = c.coins; }
  int shown = 0;
};

class SignalSceneTest : public testing_support::EngineTest {
 protected:
  // The hub is reset inside the engine's lifetime on both sides: after the base set-up here, and
  // before the base tear-down below.
  void SetUp() override {
    EngineTest::SetUp();
    Hub::ResetForTests();
  }
  void TearDown() override {
    Hub::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(SignalSceneTest, AHandlerOfADestroyedComponentIsDroppedInsteadOfCalled) {
  SignalManager& hub = Hub::Me();
  auto* hud = engine::GameObject::Create("Hud")->AddComponent<HudCoins>();
  // Tells whether the component still exists. The raw pointer cannot, and must not be read once
  // the object is destroyed.
  engine::Ref<HudCoins> alive = hud;
  hub.SubscribeSignal(hud, &HudCoins::OnCoins);
  hub.Fire(CoinsChanged{4});
  EXPECT_EQ(hud->shown, 4);
  engine::Destroy(hud->gameObject());
  // The destruction takes effect by the end of this step, and the assertion after it makes sure
  // the second publication really meets a dead target.
  Step();
  ASSERT_FALSE(alive);
  hub.Fire(CoinsChanged{9});  // must not reach freed memory
  EXPECT_EQ(hub.SubscriberCount<CoinsChanged>(), 0u);
}

// Waits (with a deadline far beyond any real delay, so a slow machine cannot
// fail it) until the handler has run.
class Arrival {
 public:
  // Stores the thread and the flag under one lock, so a waiter that sees the flag also sees the
  // matching thread id.
  void Mark() {
    std::lock_guard lock(m_);
    thread_ = std::this_thread::get_id();
    done_ = true;
    cv_.notify_all();
  }
  bool Wait() {
    std::unique_lock lock(m_);
    // The predicate covers a Mark() made before the wait began as well as spurious wake-ups. The
    // result is false only if the deadline passes first.
    return cv_.wait_for(lock, std::chrono::seconds(30), [&] { return done_; });
  }
  bool done() {
    std::lock_guard lock(m_);
    return done_;
  }
  std::thread::id thread() {
    std::lock_guard lock(m_);
    return thread_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread::id thread_;
};

TEST_F(SignalManagerTest, ADelayedPublicationReturnsAtOnceAndRunsTheHandlersOnAWorker) {
  SignalManager& hub = Hub::Me();
  Arrival arrival;
  int coins = 0;
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged& c) {
    // A plain int is enough here: it is written before Mark() and read after Wait(), and their
    // shared mutex orders the two accesses.
    coins = c.coins;
    arrival.Mark();
  });
  hub.DelayedFire(CoinsChanged{12}, 0.0f);
  ASSERT_TRUE(arrival.Wait());
  EXPECT_EQ(coins, 12);
  EXPECT_NE(arrival.thread(), std::this_thread::get_id());
}

TEST_F(SignalManagerTest, ADelayedPublicationIsNotMadeWhileItsWaitRunsAndCanBeCancelled) {
  SignalManager& hub = Hub::Me();
  Arrival arrival;
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { arrival.Mark(); });
  // Ten minutes is far longer than the test runs, so the publication cannot come due before it is
  // cancelled.
  hub.DelayedFire(CoinsChanged{1}, 600.0f);
  EXPECT_FALSE(arrival.done());
  EXPECT_EQ(hub.pendingDelayedFires(), 1);
  hub.CancelDelayedFires();
  // The cancelled job ends without publishing.
  for (int i = 0; i < 3000 && hub.pendingDelayedFires() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The count is polled for up to 3000 x 10 ms, about 30 seconds, since the job may end some time
  // after the cancel call. Reaching 0 also means no job is left that could call the handler
  // holding a reference to the local arrival.
  EXPECT_EQ(hub.pendingDelayedFires(), 0);
  EXPECT_FALSE(arrival.done());
}

TEST_F(SignalManagerTest, WaitsOutsideTheThirtyTwoBitMillisecondRangeNeverPublish) {
  SignalManager& hub = Hub::Me();
  // The wait is counted in whole milliseconds: -0.001 s gives -1, and 2147484 s gives 2147484000,
  // above the 32-bit limit of 2147483647. NaN has no millisecond value. The pending count is 0
  // straight after each call, so no job is left waiting.
  for (float wait : {-0.001f, -5.0f, 2147484.0f, std::numeric_limits<float>::quiet_NaN()}) {
    hub.DelayedFire(CoinsChanged{}, wait);
    EXPECT_EQ(hub.pendingDelayedFires(), 0) << wait;
  }
  // Just inside: -0.0009 s truncates to 0 ms and publishes.
  Arrival arrival;
  hub.SubscribeSignal<CoinsChanged>([&](const CoinsChanged&) { arrival.Mark(); });
  hub.DelayedFire(CoinsChanged{}, -0.0009f);
  EXPECT_TRUE(arrival.Wait());
}

}  // namespace
