// The events' kit on its own: time passing fires an alarm of the server
// clock once it falls due; a record the back end serves reaches its handler,
// and a changed one arrives on the next fetch; a rewarded ad watched to the
// end is granted once, and one closed early or never shown is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/timing/Scheduler.h"
#include "events/kit/EventTestKit.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"

namespace {

class EventTestKitTest : public event_kit::EventKitTest {
 protected:
  EventTestKitTest() : EventKitTest("event-kit") {}
  void SetUp() override {
    EventKitTest::SetUp();
    clocks.SetAll(engine::DateTime(2027, 3, 1, 9, 0, 0));
  }
};

TEST_F(EventTestKitTest, PassingTimeFiresAServerClockAlarmOnceWhenItFallsDue) {
  int done = 0;
  const engine::DateTime now = offer_kit::Clocks::ServerNow();
  auto alarm = Utilities::Scheduler::Schedule(
      now, now.AddHours(1), {}, {}, [&] { ++done; }, 1.0f);
  Pass(30 * 60);
  EXPECT_EQ(done, 0) << "half way to the end";
  Pass(31 * 60);
  EXPECT_EQ(done, 1);
  Pass(2 * 60 * 60);
  EXPECT_EQ(done, 1) << "an alarm ends once";
}

TEST_F(EventTestKitTest, AServedRecordReachesItsHandlerAndAChangedOneTheNextFetch) {
  auto handler = event_kit::RecordHandler<::RewardFirebaseDataHandler>();
  event_kit::SignalRecorder<RemoteConfigActivatedSignal> activations;
  remote.Serve("TRV_Rewards", R"({"runningStatus":true,"experimentData":{"rewardDataVersion":"V_1.0"}})");
  ASSERT_TRUE(remote.Deliver());
  ASSERT_EQ(handler->received, (std::vector<std::string>{R"({"rewardDataVersion":"V_1.0"})"}));
  remote.Serve("TRV_Rewards", R"({"runningStatus":true,"experimentData":{"rewardDataVersion":"V_1.5"}})");
  ASSERT_TRUE(remote.Deliver());
  EXPECT_EQ(handler->received.back(), R"({"rewardDataVersion":"V_1.5"})");
  EXPECT_EQ(activations.count(), 2);
}

TEST_F(EventTestKitTest, ARewardedAdWatchedToTheEndIsGrantedOnceAndNoOtherIs) {
  const event_kit::AdResult watched = ad.Show("Free_Coins", event_kit::AdOutcome::Granted);
  EXPECT_TRUE(watched.granted);
  EXPECT_EQ(watched.rewardAmount, 25.0) << "the back end's amount for the placement";
  EXPECT_FALSE(ad.Claim(watched.impressionId, "Free_Coins").granted) << "a second claim of the same showing";

  struct Case {
    const char* name;
    event_kit::AdOutcome outcome;
  };
  for (const Case& c :
       {Case{"closed early", event_kit::AdOutcome::ClosedEarly}, Case{"failed", event_kit::AdOutcome::Failed}}) {
    SCOPED_TRACE(c.name);
    const event_kit::AdResult result = ad.Show("Free_Coins", c.outcome);
    EXPECT_FALSE(result.granted);
    EXPECT_EQ(result.rewardAmount, std::nullopt);
  }
}

}  // namespace
