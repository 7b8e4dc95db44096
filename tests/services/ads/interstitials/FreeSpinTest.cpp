// The free spin's cool-down on a scripted time service: the clock that keeps
// counting while the game is paused, the two hours measured on the server
// time plus the counted seconds, and a spin rewarded before any server time
// arrived, which must still end.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using namespace ads::interstitials;
using engine::DateTime;

const DateTime kNoon(2026, 3, 10, 12, 0, 0);

// Two sources move the cool-down: sessionNow, which the tests set, and the seconds counted by
// Frames(). Keeping the first still shows what the second adds.
class FreeSpinTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetFreeSpinForTests();
    // The server time is a static text that would survive from another test; empty means that none
    // has arrived yet.
    Global::serverTimeForFreeSpin.clear();
    ads::cappedtv::AdClock fake;
    fake.online = [this] { return online; };
    fake.sessionNow = [this] { return sessionNow; };
    fake.serverNow = [this] { return sessionNow; };
    fake.serverTimeFetched = [] { return true; };
    ads::cappedtv::SetClockForTests(fake);
    label = engine::GameObject::Create("FreeSpinTimer")->AddComponent<engine::ui::Text>();
    freeSpinTimer() = label;
  }
  void TearDown() override {
    ResetFreeSpinForTests();
    ads::cappedtv::ResetClockForTests();
    Global::serverTimeForFreeSpin.clear();
    EngineTest::TearDown();
  }
  // Seconds of frames at 4 frames a second (exact in binary) with the given time scale.
  void Frames(float seconds, float timeScale) {
    // The half rounds to the nearest frame before the cast cuts off. At a time scale of 0 the
    // scaled step is 0 while the real step stays 0.25, as in a paused game.
    for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5f); ++i)
      FreeSpinClockFrame(0.25f * timeScale, 0.25f, timeScale);
  }

  bool online = true;
  DateTime sessionNow = kNoon;
  engine::ui::Text* label = nullptr;
};

TEST_F(FreeSpinTest, TheClockKeepsCountingWhileTheGameIsPaused) {
  // The server time has to be there before the frames run, because without it the clock counts
  // nothing, as the next test shows.
  Global::serverTimeForFreeSpin = kNoon.ToString();
  StartFreeSpinCoolDown();
  Frames(3.0f, 1.0f);
  EXPECT_EQ(tick(), 3) << "scaled seconds";
  // Twenty frames with a scaled step of 0 still add 5 to the 3 before them, so the real step must
  // be the one counted.
  Frames(5.0f, 0.0f);
  EXPECT_EQ(tick(), 8) << "paused: real seconds";
  Frames(2.0f, 1.0f);
  EXPECT_EQ(tick(), 10);
}

TEST_F(FreeSpinTest, TheClockWaitsForTheServerTimeBeforeCounting) {
  StartFreeSpinCoolDown();
  Frames(4.0f, 1.0f);
  EXPECT_FALSE(isTimerRunningForSpin());
  EXPECT_EQ(tick(), 0);
}

TEST_F(FreeSpinTest, TheCoolDownLastsTwoHoursOfServerTimePlusCountedSeconds) {
  Global::serverTimeForFreeSpin = kNoon.ToString();
  StartFreeSpinCoolDown();
  EXPECT_EQ(startTimeForResetFreeSpinAdStr(), kNoon.ToString());
  FreeSpinTimerCycle();
  EXPECT_EQ(label->text(), "02h:00m:00s");

  // The session time stays at noon, so all progress comes from counted seconds: 7200 less 3600
  // leaves one hour.
  Frames(3600.0f, 0.0f);  // an hour of pause still counts
  FreeSpinTimerCycle();
  EXPECT_EQ(label->text(), "01h:00m:00s");
  EXPECT_TRUE(isTimerStartedForCruseRoyalFreeSpin());

  // Together 7199 seconds are counted and one is left, which still holds the spin; the single
  // second below brings the rest to 0 and ends it.
  Frames(3599.0f, 1.0f);
  FreeSpinTimerCycle();
  EXPECT_EQ(label->text(), "00h:00m:01s");
  EXPECT_TRUE(isTimerStartedForCruseRoyalFreeSpin());

  Frames(1.0f, 1.0f);
  FreeSpinTimerCycle();
  EXPECT_FALSE(isTimerStartedForCruseRoyalFreeSpin()) << "less than a second left: the spin is free again";
  EXPECT_FALSE(isTimerRunningForFreeSpin());
  EXPECT_EQ(startTimeForResetFreeSpinAdStr(), NoFreeSpinStartText());
  EXPECT_TRUE(Global::serverTimeForFreeSpin.empty()) << "the next spin takes a new server time";
  EXPECT_EQ(tick(), 0);
}

TEST_F(FreeSpinTest, ASpinRewardedBeforeAnyServerTimeStillEndsItsCoolDown) {
  online = false;
  StartFreeSpinCoolDown();
  EXPECT_EQ(label->text(), "-h:-m:-s");
  EXPECT_TRUE(isTimerStartedForCruseRoyalFreeSpin());
  EXPECT_EQ(startTimeForResetFreeSpinAdStr(), NoFreeSpinStartText()) << "no start could be taken";

  FreeSpinTimerCycle();
  EXPECT_EQ(startTimeForResetFreeSpinAdStr(), NoFreeSpinStartText()) << "offline: still waiting";

  online = true;
  // The start becomes 12:05, not the noon of the reward, so the full two hours run from the first
  // online cycle.
  sessionNow = kNoon.AddMinutes(5);
  FreeSpinTimerCycle();
  EXPECT_EQ(startTimeForResetFreeSpinAdStr(), sessionNow.ToString()) << "the start is taken once online";
  EXPECT_EQ(label->text(), "02h:00m:00s");

  Frames(7200.0f, 1.0f);
  FreeSpinTimerCycle();
  EXPECT_FALSE(isTimerStartedForCruseRoyalFreeSpin()) << "the spin does not stay locked for good";
}

TEST_F(FreeSpinTest, OfflineTheTimerShowsNoTimeAndCountsNothingDown) {
  Global::serverTimeForFreeSpin = kNoon.ToString();
  StartFreeSpinCoolDown();
  online = false;
  // This is 100 seconds more than the cool-down needs, so only the missing connection keeps it
  // open.
  Frames(7300.0f, 1.0f);
  FreeSpinTimerCycle();
  EXPECT_EQ(label->text(), "-h:-m:-s");
  EXPECT_TRUE(isTimerStartedForCruseRoyalFreeSpin());
  online = true;
  // The clock went on counting while offline and just the display and the end were held back, so
  // one online cycle is enough.
  FreeSpinTimerCycle();
  EXPECT_FALSE(isTimerStartedForCruseRoyalFreeSpin()) << "back online the counted seconds end it";
}

}  // namespace
