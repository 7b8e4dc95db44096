// The engine's list of what the game waits on that answers on the wall
// clock: a wait counts while its owner holds it and says it waits; a
// deadline of real time, or an answer queued for a later real time, waits on
// the wall only where the clock is the wall's, and only until it comes or
// stops.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/FrameQueue.h"
#include "engine/core/WallClockWaits.h"
#include "support/EngineTest.h"

namespace {

using engine::RealtimeDeadline;
using engine::WallClockWaits;

TEST(WallClockWaitsTest, AWaitCountsWhileItsHandleLivesAndItSaysItWaits) {
  WallClockWaits waits;
  EXPECT_FALSE(waits.Pending());
  bool replyOut = true;
  WallClockWaits::Handle request = waits.Add([&replyOut] { return replyOut; });
  WallClockWaits::Handle idle = waits.Add([] { return false; });
  EXPECT_TRUE(waits.Pending());
  EXPECT_EQ(waits.count(), 2u);
  replyOut = false;
  EXPECT_FALSE(waits.Pending()) << "the reply came";
  replyOut = true;
  request.reset();
  EXPECT_FALSE(waits.Pending()) << "a wait whose owner let it go is not asked again";
  EXPECT_EQ(waits.count(), 1u);
  idle.reset();
  EXPECT_EQ(waits.count(), 0u);
}

// A worker's job (the write of a downloaded copy) is held by the list
// itself: it waits until it first says it is done, and is then let go.
TEST(WallClockWaitsTest, AJobTheListHoldsWaitsUntilItIsDoneAndIsThenLetGo) {
  WallClockWaits waits;
  bool writing = true;
  int asked = 0;
  waits.AddUntilDone([&] {
    ++asked;
    return writing;
  });
  EXPECT_TRUE(waits.Pending());
  EXPECT_TRUE(waits.Pending());
  EXPECT_EQ(waits.count(), 1u);
  writing = false;
  EXPECT_FALSE(waits.Pending()) << "the write is done";
  EXPECT_EQ(waits.count(), 0u);
  writing = true;
  const int before = asked;
  EXPECT_FALSE(waits.Pending()) << "once done it is not asked again";
  EXPECT_EQ(asked, before);
}

// On the program's clock a deadline is a wait until it comes, is stopped, is
// started afresh or goes with its owner.
TEST(WallClockWaitsTest, ADeadlineOnTheWallClockWaitsUntilItComesOrStops) {
  engine::EngineOptions options;
  options.clock = std::make_shared<engine::SystemClock>();
  engine::Engine engine(options);
  WallClockWaits& waits = engine.wallClockWaits();

  RealtimeDeadline timeOut;
  EXPECT_FALSE(timeOut.running());
  EXPECT_FALSE(timeOut.Passed());
  timeOut.Start(3600);
  EXPECT_TRUE(timeOut.running());
  EXPECT_FALSE(timeOut.Passed());
  EXPECT_TRUE(waits.Pending());
  timeOut.Stop();
  EXPECT_FALSE(timeOut.running());
  EXPECT_FALSE(waits.Pending()) << "a stopped time-out waits for nothing";

  timeOut.Start(3600);
  timeOut.Start(0);
  EXPECT_TRUE(timeOut.Passed());
  EXPECT_FALSE(waits.Pending()) << "started afresh, the earlier deadline no longer counts; the new one has come";

  {
    RealtimeDeadline goOn;
    goOn.Start(3600);
    EXPECT_TRUE(waits.Pending());
  }
  EXPECT_FALSE(waits.Pending()) << "a deadline that went with its owner";
}

// A platform stand-in's answer queued for later (an ad that runs for its
// length) waits on the wall clock while its real time is still to come; one
// due at the next frame does not.
TEST(WallClockWaitsTest, AnAnswerQueuedForLaterWaitsOnTheWallClockWhileItsRealTimeIsToCome) {
  engine::EngineOptions options;
  options.clock = std::make_shared<engine::SystemClock>();
  engine::Engine engine(options);
  engine::FrameQueue later;
  int ran = 0;
  later.Post([&ran] { ++ran; });
  EXPECT_FALSE(engine.wallClockWaits().Pending());
  later.Post([&ran] { ++ran; }, 3600);
  EXPECT_TRUE(engine.wallClockWaits().Pending());
  engine.Step(1.0f / 60);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(engine.wallClockWaits().Pending()) << "the hour's answer still waits";
  later.Clear();
  EXPECT_FALSE(engine.wallClockWaits().Pending());
}

// A manual clock's real time moves with the frames: a deadline there comes
// after as many frames as its seconds take, and nothing waits on the wall.
class ManualClockDeadlineTest : public testing_support::EngineTest {};

TEST_F(ManualClockDeadlineTest, ADeadlineOnAManualClockComesWithTheFramesAndNeverWaitsOnTheWall) {
  RealtimeDeadline delay;
  delay.Start(1.0);
  EXPECT_TRUE(delay.running());
  EXPECT_FALSE(engine().wallClockWaits().Pending());
  Step(59);
  EXPECT_FALSE(delay.Passed());
  Step(2);
  EXPECT_TRUE(delay.Passed());
  ASSERT_TRUE(delay.at().has_value());
  EXPECT_DOUBLE_EQ(*delay.at(), 1.0);
}

}  // namespace
