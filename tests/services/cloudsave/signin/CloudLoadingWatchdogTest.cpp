// The cloud-loading watchdog on real time (the manual clock advances it with
// each frame here): it gives up once, on
// its tenth tick, 91 seconds after the start, and moves the loading scene on
// then, but never a scene that has already gone on; the loading scene's cloud
// read starts it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "engine/core/Time.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/CloudSaveService.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/signin/CloudLoadingWatchdog.h"
#include "support/EngineTest.h"

namespace {

using cloudsave::CloudLoadingWatchdog;

class CloudLoadingWatchdogTest : public testing_support::EngineTest {
 protected:
  static constexpr float kFrame = 0.3f;

  void SetUp() override {
    EngineTest::SetUp();
    GooglePlayServices::set_isLoadCalled(false);
    CloudLoadingWatchdog::InstallForRun(engine());
    watchdog = CloudLoadingWatchdog::current();
    ASSERT_NE(watchdog, nullptr);
    watchdog->sceneWentOn = [this] { return wentOn; };
    watchdog->moveOn = [this] {
      ++moves;
      movedAt = Since();
    };
  }
  void TearDown() override {
    GooglePlayServices::set_isLoadCalled(false);
    EngineTest::TearDown();
  }
  float Since() const { return engine_->time().time - startedAt; }
  void Start() {
    startedAt = engine().time().time;
    watchdog->RestartGoogleCloudTimer();
  }
  // Steps the game clock until `seconds` after the start.
  void StepTo(float seconds) {
    while (Since() < seconds) Step(1, kFrame);
  }

 public:
  CloudLoadingWatchdog* watchdog = nullptr;
  bool wentOn = false;
  int moves = 0;
  float movedAt = -1;
  float startedAt = 0;
};

// A game clock running ten times as fast (a fast-forwarded run) does not
// shorten the wait: 200 s of game time are 20 s of the wall clock.
TEST_F(CloudLoadingWatchdogTest, AFastGameClockDoesNotShortenTheWait) {
  engine::Time::set_timeScale(10.0f);
  Start();
  StepTo(200);
  engine::Time::set_timeScale(1.0f);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 2) << "ticks at 1 and 11 real seconds";
  EXPECT_TRUE(watchdog->running());
}

TEST_F(CloudLoadingWatchdogTest, ItGivesUpOnceOnTheTenthTickNinetyOneSecondsAfterTheStart) {
  Start();
  StepTo(90.5f);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 9);
  EXPECT_FALSE(CloudLoadingWatchdog::isiCloudLoadingFail);

  StepTo(92);
  EXPECT_EQ(moves, 1);
  EXPECT_NEAR(movedAt, 91, kFrame);
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 10);
  EXPECT_TRUE(CloudLoadingWatchdog::isiCloudLoadingFail);
  EXPECT_TRUE(CloudLoadingWatchdog::isLastCloudCalloutCompleted);
  EXPECT_FALSE(watchdog->running());

  StepTo(300);
  EXPECT_EQ(moves, 1);
  // A give-up asked again (a later restart) moves nothing either.
  watchdog->StopLoadingGoogleCloud();
  watchdog->RestartGoogleCloudTimer();
  StepTo(400);
  EXPECT_EQ(moves, 1);
}

TEST_F(CloudLoadingWatchdogTest, ARestartKeepsTheCountAndACancelStopsIt) {
  Start();
  StepTo(35);  // ticks at 1, 11, 21 and 31
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 4);
  Start();
  StepTo(52);  // six more: 1, 11, ..., 51 after the restart
  EXPECT_EQ(moves, 1);
  EXPECT_NEAR(movedAt, 51, kFrame);

  CloudLoadingWatchdog::InstallForRun(engine());
  watchdog = CloudLoadingWatchdog::current();
  watchdog->moveOn = [this] { ++moves; };
  watchdog->sceneWentOn = [] { return false; };
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 0) << "a new run counts from 0";
  Start();
  StepTo(25);
  watchdog->CancelGoogleCloudTimer();
  StepTo(200);
  EXPECT_EQ(CloudLoadingWatchdog::cloudLoadingTimer, 3);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(CloudLoadingWatchdog::isiCloudLoadingFail);
}

TEST_F(CloudLoadingWatchdogTest, ASceneThatAlreadyWentOnIsNotMovedAgain) {
  struct Case {
    const char* name;
    std::function<void(CloudLoadingWatchdogTest&)> goOn;
    bool givesUp;  // the watchdog still counts to its end
  };
  const Case cases[] = {
      {"the cloud read was answered", [](CloudLoadingWatchdogTest&) { GooglePlayServices::set_isLoadCalled(true); },
       false},
      {"the scene went on by itself", [](CloudLoadingWatchdogTest& t) { t.wentOn = true; }, false},
      {"the last call-out completed",
       [](CloudLoadingWatchdogTest&) { CloudLoadingWatchdog::isLastCloudCalloutCompleted = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudLoadingWatchdog::InstallForRun(engine());
    watchdog = CloudLoadingWatchdog::current();
    watchdog->sceneWentOn = [this] { return wentOn; };
    watchdog->moveOn = [this] { ++moves; };
    GooglePlayServices::set_isLoadCalled(false);
    wentOn = false;
    moves = 0;
    Start();
    StepTo(30);
    c.goOn(*this);
    StepTo(200);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(CloudLoadingWatchdog::isiCloudLoadingFail, c.givesUp);
    EXPECT_FALSE(watchdog->running());
  }
}

TEST_F(CloudLoadingWatchdogTest, TheLoadingScenesCloudReadStartsIt) {
  cloudsave::CloudSaveService service{platform::GameServicesSignIn(std::weak_ptr<platform::GameServices>())};
  EXPECT_FALSE(watchdog->running());
  static_cast<contracts::CloudSave&>(service).LoadFromCloud();
  EXPECT_TRUE(watchdog->running());
  StepTo(92);
  EXPECT_EQ(moves, 1);
}

}  // namespace
