// The run hooks of a timed event's serving object: the screen change, the
// progress wipe and the first server time reach the handlers while the hooks
// live and nothing after they end, so an event object that has gone is
// never called.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "core/signals/SignalManager.h"
#include "events/hooks/EventRunHooks.h"
#include "services/session/SessionSignals.h"
#include "state/reset/UnloadGlobal.h"

namespace {

using events::EventRunHooks;

struct Heard {
  std::vector<StateID> screens;
  int wipes = 0;
  int serverTimes = 0;
};

void RaiseAll() {
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  UnloadGlobal::onResetAllPlayerPrefData.Invoke();
  SessionSignalHub::Me().Fire<ServerTimeFetchedSignal>();
}

class EventRunHooksTest : public ::testing::Test {
 protected:
  Vessik::Core::SignalSystem::SignalManager hub_;
};

TEST_F(EventRunHooksTest, EachHookReachesItsHandlerWhileTheHooksLiveAndNoneAfter) {
  Heard heard;
  auto hooks = std::make_unique<EventRunHooks>(
      EventRunHooks::Handlers{.screenChanged = [&](StateID state) { heard.screens.push_back(state); },
                              .progressWiped = [&] { ++heard.wipes; },
                              .serverTimeFetched = [&] { ++heard.serverTimes; }});
  RaiseAll();
  EXPECT_EQ(heard.screens, std::vector<StateID>{StateID::CitySelectionState});
  EXPECT_EQ(heard.wipes, 1);
  EXPECT_EQ(heard.serverTimes, 1);

  hooks.reset();
  RaiseAll();
  EXPECT_EQ(heard.screens.size(), 1u) << "a screen change reached hooks that had ended";
  EXPECT_EQ(heard.wipes, 1) << "the wipe reached hooks that had ended";
  EXPECT_EQ(heard.serverTimes, 1) << "the server time reached hooks that had ended";
}

TEST_F(EventRunHooksTest, AHandlerNotGivenIsNotAttached) {
  Heard heard;
  EventRunHooks hooks({.screenChanged = {}, .progressWiped = [&] { ++heard.wipes; }, .serverTimeFetched = {}});
  const size_t listeners = SessionSignalHub::Me().SubscriberCount<ServerTimeFetchedSignal>();
  RaiseAll();
  EXPECT_EQ(heard.wipes, 1);
  EXPECT_EQ(listeners, 0u) << "the server time was subscribed to without a handler";
}

}  // namespace
