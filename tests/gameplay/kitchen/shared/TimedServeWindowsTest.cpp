// Timed serve windows on the driven clock: the first serve of a window
// schedules its check by name, later serves only count, the judge sees the
// window's count when it closes, a missing judge closes it unjudged, and a
// check registers itself when no start-up did.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/MethodRegistry.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

// A street's two windows as its record names them: soups judged after 4 s,
// teas after 2 s, each by a missions' operation, counted in Global fields.
constexpr const char* kSoupAndTeaRecord = R"({"timedChecks": {
  "CheckNoOfSoupsServedIn4Seconds": {"seconds": 4, "judge": "Missions.ChecknoOfCoffeeServedIn3Seconds",
                                     "counter": "noOfCoffeeServedIn3Seconds"},
  "CheckNoOfTeasServedIn2Seconds": {"seconds": 2, "judge": "Missions.ChecknoOfCoffeeServedIn5Seconds",
                                    "counter": "noOfCoffeeServedIn5Seconds"}}})";

int& soups = Global::noOfCoffeeServedIn3Seconds;
int& teas = Global::noOfCoffeeServedIn5Seconds;

// The feature that judges both windows: it writes down the count it was
// handed and closes the window.
class RecordingJudge : public contracts::Missions {
 public:
  std::vector<std::string> judged;
  bool ChecknoOfCoffeeServedIn3Seconds() override {
    judged.push_back("soups:" + std::to_string(soups));
    soups = 0;
    return true;
  }
  bool ChecknoOfCoffeeServedIn5Seconds() override {
    judged.push_back("teas:" + std::to_string(teas));
    teas = 0;
    return true;
  }
};

class WindowKitchen : public engine::Behaviour {
  TRV_COMPONENT(WindowKitchen, "sharedtest.WindowKitchen")
};

class TimedServeWindowsTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    engine::MethodRegistry::ResetForTests();
    soups = 0;
    teas = 0;
    kitchen = scene.Object("Kitchen")->AddComponent<WindowKitchen>();
  }
  const streetkitchen::TimedCheck& Soups() const { return record.Get("CheckNoOfSoupsServedIn4Seconds"); }
  const streetkitchen::TimedCheck& Teas() const { return record.Get("CheckNoOfTeasServedIn2Seconds"); }
  void TearDown() override {
    SharedKitchenTest::TearDown();
    engine::MethodRegistry::ResetForTests();
    soups = 0;
    teas = 0;
  }
  std::shared_ptr<RecordingJudge> InstallJudge() {
    return kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<RecordingJudge>());
  }

  const streetkitchen::TimedCheckRecord record = streetkitchen::TimedCheckRecord::Shipped(kSoupAndTeaRecord, "[test] ");
  WindowKitchen* kitchen = nullptr;
};

TEST_F(TimedServeWindowsTest, TheFirstServeOpensTheWindowAndTheJudgeSeesEveryServeInIt) {
  auto judge = InstallJudge();
  streetkitchen::RegisterTimedChecks<WindowKitchen>(record);

  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(InvokePending(kitchen, Soups().method));
  RunGameSeconds(1.0f);
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  streetkitchen::CountTimedServe(*kitchen, teas, Teas());  // another window, its own clock
  RunGameSeconds(2.5f);
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_EQ(soups, 3);

  RunGameSeconds(0.4f);  // 3.9 s into the soup window
  EXPECT_EQ(judge->judged, std::vector<std::string>{"teas:1"}) << "the tea window closed 2 s after its serve";
  RunGameSeconds(0.2f);
  EXPECT_EQ(judge->judged, (std::vector<std::string>{"teas:1", "soups:3"})) << "one check for the whole window";

  // The judge closed the window: the next serve opens a new one.
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(InvokePending(kitchen, Soups().method));
  RunGameSeconds(4.1f);
  EXPECT_EQ(judge->judged.back(), "soups:1");
}

TEST_F(TimedServeWindowsTest, WindowsRunOnGameTime) {
  auto judge = InstallJudge();
  streetkitchen::CountTimedServe(*kitchen, teas, Teas());
  SetTimeScale(0.0f);
  Step(600);  // ten real seconds of a stopped game
  EXPECT_TRUE(judge->judged.empty());
  SetTimeScale(1.0f);
  EXPECT_TRUE(RunUntilInvoked(kitchen, Teas().method));
  EXPECT_EQ(judge->judged, std::vector<std::string>{"teas:1"});
}

TEST_F(TimedServeWindowsTest, ACheckTheStartUpDidNotRegisterRegistersItselfWhenItsWindowOpens) {
  auto judge = InstallJudge();
  EXPECT_FALSE(engine::MethodRegistry::Has(kitchen, Soups().method));
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(engine::MethodRegistry::Has(kitchen, Soups().method));
  EXPECT_FALSE(engine::MethodRegistry::Has(kitchen, Teas().method)) << "only what was asked for";
  EXPECT_TRUE(RunUntilInvoked(kitchen, Soups().method, 400));
  EXPECT_EQ(judge->judged, std::vector<std::string>{"soups:1"});
}

TEST_F(TimedServeWindowsTest, WithoutItsJudgeAWindowClosesUnjudgedSoTheNextServeOpensANewOne) {
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(RunUntilInvoked(kitchen, Soups().method, 400));
  EXPECT_EQ(soups, 0);
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(InvokePending(kitchen, Soups().method)) << "a counter left counting would never open one again";
}

// The scene closes with the soup window open: its check can never run, so it
// is cancelled and its counter set back; the tea window, already judged
// (counter kept by its judge), stays as it was.
TEST_F(TimedServeWindowsTest, AWindowThatCannotFinishIsClosedAndItsCounterSetBack) {
  auto judge = InstallJudge();
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  teas = 2;  // a window judged earlier whose judge kept the count

  streetkitchen::CloseUnfinishedWindows(*kitchen, record);
  EXPECT_EQ(soups, 0);
  EXPECT_EQ(teas, 2) << "a window without a pending check keeps its counter";
  EXPECT_FALSE(InvokePending(kitchen, Soups().method));
  RunGameSeconds(5.0f);
  EXPECT_TRUE(judge->judged.empty()) << "the cancelled check never judges";

  streetkitchen::CountTimedServe(*kitchen, soups, Soups());
  EXPECT_TRUE(InvokePending(kitchen, Soups().method)) << "the next serve opens a new window";
}

}  // namespace
}  // namespace sharedtest
