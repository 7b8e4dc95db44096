// The dust bin: when it reacts, opening and its delayed close, leaving, and
// the one bin of a scene.

#include <gtest/gtest.h>

#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/appliances/items/DustBinAnimation.h"

namespace {

using appliancekit::Shown;

// `bin` stays null until a test assigns the result of `MakeBin`, and `Open` and `Closed` may be
// called only after that.
class DustBinTest : public appliancekit::ApplianceTest {
 protected:
  void SetUp() override {
    ApplianceTest::SetUp();
    DustBinAnimation::ResetForTests();
    UseScreen();
  }
  void TearDown() override {
    ApplianceTest::TearDown();
    // The registered bin is static, so it is reset after the test as well as before it, and no
    // later test inherits it.
    DustBinAnimation::ResetForTests();
  }
  DustBinAnimation* MakeBin(const std::string& name = "DustBin") {
    engine::GameObject* go = engine::GameObject::Create(name);
    DustBinAnimation* made = go->AddComponent<DustBinAnimation>();
    made->openBin = engine::GameObject::Create("open", go->transform());
    made->closeBin = engine::GameObject::Create("close", go->transform());
    Frame();  // its start: closed
    return made;
  }
  // Both pictures are checked, so a bin showing both or neither counts as neither open nor closed.
  bool Open() const { return Shown(bin->openBin.get()) && !Shown(bin->closeBin.get()); }
  bool Closed() const { return !Shown(bin->openBin.get()) && Shown(bin->closeBin.get()); }

  DustBinAnimation* bin = nullptr;
};

TEST_F(DustBinTest, AnItemOverTheBinOpensItForHalfASecond) {
  bin = MakeBin();
  EXPECT_TRUE(Closed());
  bin->OnTriggerEnter(nullptr);
  EXPECT_TRUE(Open());
  ASSERT_TRUE(RunGameSeconds(0.25f));
  bin->OnTriggerEnter2D(nullptr);  // entering the open bin schedules nothing more
  EXPECT_TRUE(Open());
  ASSERT_TRUE(RunUntil([this] { return Closed(); }));
  // The first entry comes after the one frame in `MakeBin`, so the close is due at 1/64 + 0.5 s. A
  // close rescheduled by the second entry would fall near 0.77 s, far outside the two-frame
  // tolerance.
  EXPECT_NEAR(Now(), 0.5f + appliancekit::kFrame, 2 * appliancekit::kFrame);
  EXPECT_FALSE(bin->IsInvoking("CloseDustBin")) << "one close for the two entries";
}

TEST_F(DustBinTest, LeavingClosesTheBinAtOnce) {
  bin = MakeBin();
  bin->OnTriggerEnter(nullptr);
  Frame();
  bin->OnTriggerExit(nullptr);
  EXPECT_TRUE(Closed());
  bin->OnTriggerExit2D(nullptr);  // leaving a closed bin
  EXPECT_TRUE(Closed());
}

// The bin opens only on the level screen, and during a lesson only once the burnt lesson has
// begun. The last row shows that the wrong screen keeps it closed even then.
TEST_F(DustBinTest, TheBinStaysClosedOffTheLevelScreenAndInTheEarlyLessons) {
  const struct {
    StateID screen;
    bool lesson;
    bool burntLessonBegun;
    bool opens;
  } rows[] = {
      {StateID::InGameState, false, false, true},        {StateID::MainMenuState, false, false, false},
      {StateID::InGameState, true, false, false},        {StateID::InGameState, true, true, true},
      {StateID::LevelSelectionState, true, true, false},
  };
  bin = MakeBin();
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.screen) << " " << row.lesson << row.burntLessonBegun);
    // Each row starts from a closed bin, so an opening left by the row before cannot satisfy this
    // one.
    bin->CloseDustBin();
    SetScreen(row.screen);
    tutorial->playing = row.lesson;
    tutorial->burnedPasta = row.burntLessonBegun;
    bin->OnTriggerEnter(nullptr);
    EXPECT_EQ(Open(), row.opens);
  }
}

TEST_F(DustBinTest, ASecondBinRemovesItselfAndTheFirstStaysRegistered) {
  bin = MakeBin();
  EXPECT_EQ(DustBinAnimation::instance(), bin);
  // The reference turns empty when its object is destroyed, so it can still be tested after the
  // frame below; a raw pointer would dangle.
  engine::Ref<DustBinAnimation> second = engine::GameObject::Create("DustBin (1)")->AddComponent<DustBinAnimation>();
  EXPECT_EQ(DustBinAnimation::instance(), bin);
  Frame();
  EXPECT_FALSE(second) << "the second bin and its object are gone";
  EXPECT_EQ(engine::GameObject::Find("DustBin (1)"), nullptr);
  EXPECT_EQ(DustBinAnimation::instance(), bin);
  // Destroying the registered bin must also clear the static instance, which leaves room for a new
  // one.
  engine::GameObject* host = bin->gameObject();
  engine::Destroy(host);
  Frame();
  EXPECT_EQ(DustBinAnimation::instance(), nullptr);
}

}  // namespace
