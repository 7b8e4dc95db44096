/*
 * Drives the internet watcher through simulated frames and records what it publishes on the signal
 * hub. The fixture subscribes before a watcher exists, because a watcher polls as soon as it is
 * created and that first signal would otherwise be missed. Reachability is set by hand, time moves
 * through Step, and each signal becomes a string such as "8:on>off": frame, old status, new
 * status. With frames of 0.25 s, frame 8 is the poll at 2 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/InternetStatusNotifier.h"
#include "core/net/NetworkSignals.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Engine::Utilities::InternetStatusNotifier;
using Vessik::Core::SignalSystem::SignalManager;
using Vessik::Engine::Utilities::Signals::InternetStateChangeSignal;
using Hub = Vessik::Core::Singleton::Singleton<SignalManager>;

class InternetStatusNotifierTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The hub and the watcher's status are static, so they are cleared before the subscription is
    // made; clearing the hub afterwards would drop it.
    Reset();
    EngineTest::SetUp();
    Hub::Me().SubscribeSignal<InternetStateChangeSignal>(
        engine::Delegate<const InternetStateChangeSignal&>([this](const InternetStateChangeSignal& s) {
          changes.push_back(std::to_string(engine::Time::frameCount()) + ":" + (s.PreviousState ? "on" : "off") + ">" +
                            (s.UpdatedState ? "on" : "off"));
        }));
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The subscribed lambda holds this fixture's address, so the hub is emptied before the fixture
    // goes.
    Reset();
  }
  static void Reset() {
    InternetStatusNotifier::ResetForTests();
    Hub::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
  }
  static void SetOnline(bool on) {
    engine::Application::set_internetReachability(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
  }
  InternetStatusNotifier* Create() {
    return engine::GameObject::Create("InternetStatusNotifier")->AddComponent<InternetStatusNotifier>();
  }

  std::vector<std::string> changes;
};

TEST_F(InternetStatusNotifierTest, PublishesEachChangeAtThePollEveryTwoSecondsOfRealTime) {
  SetOnline(true);
  Create();
  // Online at start: the status starts as offline, so the first poll publishes.
  EXPECT_EQ(changes, std::vector<std::string>{"0:off>on"});
  EXPECT_TRUE(InternetStatusNotifier::CurrentStatus());

  engine::Time::set_timeScale(0);  // polls run on real time
  Step(3, 0.25f);
  SetOnline(false);  // at 0.75 s; the next poll is at 2 s
  Step(4, 0.25f);
  EXPECT_EQ(changes.size(), 1u);
  Step(1, 0.25f);
  EXPECT_EQ(changes.back(), "8:on>off");
  EXPECT_FALSE(InternetStatusNotifier::CurrentStatus());
  // Covers the poll at frame 16 (4 s); the next one, at frame 24, sees the return.
  Step(8, 0.25f);
  EXPECT_EQ(changes.size(), 2u);  // unchanged: nothing published
  SetOnline(true);
  Step(8, 0.25f);
  EXPECT_EQ(changes.back(), "24:off>on");
}

TEST_F(InternetStatusNotifierTest, OfflineAtStartPublishesNothingUntilItComesOnline) {
  SetOnline(false);
  Create();
  // Sixteen frames make 4 s, so the polls at 0, 2 and 4 s find the status already offline.
  Step(16, 0.25f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(InternetStatusNotifierTest, OnlyTheFirstCopyOfARunWatchesAndItSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Menu", [] {});
  SetOnline(true);
  Create();
  engine::Ref<InternetStatusNotifier> second = Create();
  Step(1, 0.25f);
  // The reference reads as false once its object is destroyed, which shows that the second copy
  // was gone by the next frame.
  EXPECT_FALSE(second);
  EXPECT_EQ(changes.size(), 1u);
  engine::SceneManager::LoadScene("Menu");
  Step(1, 0.25f);
  SetOnline(false);
  Step(8, 0.25f);
  // Ten frames have run in all, yet the change carries frame 8: loading a scene did not restart
  // the wait.
  EXPECT_EQ(changes.back(), "8:on>off");
}

TEST_F(InternetStatusNotifierTest, NewCheckIntervalAppliesFromTheNextWait) {
  SetOnline(true);
  Create();
  InternetStatusNotifier::SetCheckInterval(500);
  Step(8, 0.25f);  // the running wait still lasts 2 s: polls at 0 and 2 s
  SetOnline(false);
  Step(2, 0.25f);  // then every 0.5 s
  // The poll after frame 8 comes two frames (0.5 s) later, hence 10; with the old interval it
  // would be frame 16.
  EXPECT_EQ(changes, (std::vector<std::string>{"0:off>on", "10:on>off"}));
}

}  // namespace
