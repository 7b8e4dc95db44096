// Timed serve windows on the driven clock: the first serve of a window
// schedules its check by name, later serves only count, the judge sees the
// window's count when it closes, a missing judge closes it unjudged, and a
// check registers itself when no start-up did.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MethodRegistry.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"

namespace sharedtest {
namespace {

// A street's judge of two windows, as a feature contract declares it: the
// defaults judge nothing. Its feature writes down the count it was handed and
// closes the window.
class WindowJudge {
 public:
  virtual ~WindowJudge() = default;
  virtual bool CheckSoupsIn4Seconds() { return false; }
  virtual bool CheckTeasIn2Seconds() { return false; }
};

int soups = 0;
int teas = 0;

class RecordingJudge : public WindowJudge {
 public:
  std::vector<std::string> judged;
  bool CheckSoupsIn4Seconds() override {
    judged.push_back("soups:" + std::to_string(soups));
    soups = 0;
    return true;
  }
  bool CheckTeasIn2Seconds() override {
    judged.push_back("teas:" + std::to_string(teas));
    teas = 0;
    return true;
  }
};

class WindowKitchen : public engine::Behaviour {
  TRV_COMPONENT(WindowKitchen, "sharedtest.WindowKitchen")
 public:
  void CheckNoOfSoupsServedIn4Seconds() { streetkitchen::JudgeTimedWindow(&WindowJudge::CheckSoupsIn4Seconds, soups); }
  void CheckNoOfTeasServedIn2Seconds() { streetkitchen::JudgeTimedWindow(&WindowJudge::CheckTeasIn2Seconds, teas); }
};

const streetkitchen::TimedServeCheck<WindowKitchen> kSoups{"CheckNoOfSoupsServedIn4Seconds",
                                                           &WindowKitchen::CheckNoOfSoupsServedIn4Seconds, 4.0f};
const streetkitchen::TimedServeCheck<WindowKitchen> kTeas{"CheckNoOfTeasServedIn2Seconds",
                                                          &WindowKitchen::CheckNoOfTeasServedIn2Seconds, 2.0f};

class TimedServeWindowsTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    engine::MethodRegistry::ResetForTests();
    soups = 0;
    teas = 0;
    kitchen = scene.Object("Kitchen")->AddComponent<WindowKitchen>();
  }
  void TearDown() override {
    SharedKitchenTest::TearDown();
    engine::MethodRegistry::ResetForTests();
  }
  std::shared_ptr<RecordingJudge> InstallJudge() {
    return kitchenkit::Install<WindowJudge>(engine(), std::make_shared<RecordingJudge>());
  }

  WindowKitchen* kitchen = nullptr;
};

TEST_F(TimedServeWindowsTest, TheFirstServeOpensTheWindowAndTheJudgeSeesEveryServeInIt) {
  auto judge = InstallJudge();
  streetkitchen::RegisterTimedServeChecks({kSoups, kTeas});

  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(InvokePending(kitchen, kSoups.method));
  RunGameSeconds(1.0f);
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  streetkitchen::CountTimedServe(*kitchen, teas, kTeas);  // another window, its own clock
  RunGameSeconds(2.5f);
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_EQ(soups, 3);

  RunGameSeconds(0.4f);  // 3.9 s into the soup window
  EXPECT_EQ(judge->judged, std::vector<std::string>{"teas:1"}) << "the tea window closed 2 s after its serve";
  RunGameSeconds(0.2f);
  EXPECT_EQ(judge->judged, (std::vector<std::string>{"teas:1", "soups:3"})) << "one check for the whole window";

  // The judge closed the window: the next serve opens a new one.
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(InvokePending(kitchen, kSoups.method));
  RunGameSeconds(4.1f);
  EXPECT_EQ(judge->judged.back(), "soups:1");
}

TEST_F(TimedServeWindowsTest, WindowsRunOnGameTime) {
  auto judge = InstallJudge();
  streetkitchen::CountTimedServe(*kitchen, teas, kTeas);
  SetTimeScale(0.0f);
  Step(600);  // ten real seconds of a stopped game
  EXPECT_TRUE(judge->judged.empty());
  SetTimeScale(1.0f);
  EXPECT_TRUE(RunUntilInvoked(kitchen, kTeas.method));
  EXPECT_EQ(judge->judged, std::vector<std::string>{"teas:1"});
}

TEST_F(TimedServeWindowsTest, ACheckTheStartUpDidNotRegisterRegistersItselfWhenItsWindowOpens) {
  auto judge = InstallJudge();
  EXPECT_FALSE(engine::MethodRegistry::Has(kitchen, kSoups.method));
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(engine::MethodRegistry::Has(kitchen, kSoups.method));
  EXPECT_FALSE(engine::MethodRegistry::Has(kitchen, kTeas.method)) << "only what was asked for";
  EXPECT_TRUE(RunUntilInvoked(kitchen, kSoups.method, 400));
  EXPECT_EQ(judge->judged, std::vector<std::string>{"soups:1"});
}

TEST_F(TimedServeWindowsTest, WithoutItsJudgeAWindowClosesUnjudgedSoTheNextServeOpensANewOne) {
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(RunUntilInvoked(kitchen, kSoups.method, 400));
  EXPECT_EQ(soups, 0);
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(InvokePending(kitchen, kSoups.method)) << "a counter left counting would never open one again";
}

// The scene closes with the soup window open: its check can never run, so it
// is cancelled and its counter set back; the tea window, already judged
// (counter kept by its judge), stays as it was.
TEST_F(TimedServeWindowsTest, AWindowThatCannotFinishIsClosedAndItsCounterSetBack) {
  auto judge = InstallJudge();
  const streetkitchen::TimedServeWindow<WindowKitchen> windows[] = {{kSoups, [] { soups = 0; }},
                                                                    {kTeas, [] { teas = 0; }}};
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  teas = 2;  // a window judged earlier whose judge kept the count

  streetkitchen::CloseUnfinishedWindows(*kitchen, windows);
  EXPECT_EQ(soups, 0);
  EXPECT_EQ(teas, 2) << "a window without a pending check keeps its counter";
  EXPECT_FALSE(InvokePending(kitchen, kSoups.method));
  RunGameSeconds(5.0f);
  EXPECT_TRUE(judge->judged.empty()) << "the cancelled check never judges";

  streetkitchen::CountTimedServe(*kitchen, soups, kSoups);
  EXPECT_TRUE(InvokePending(kitchen, kSoups.method)) << "the next serve opens a new window";
}

}  // namespace
}  // namespace sharedtest
