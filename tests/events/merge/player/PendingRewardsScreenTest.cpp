// The pending rewards screen: the rewards are paid as it opens, one card per
// kind, and Collect (pressed twice, or then the back key) hands over once,
// after the cards have gone; with nothing pending it hands over a second
// after Collect. Pictures at 1280 x 720 and 600 x 800.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "scenes/mergeviews/PendingRewardsScreen.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace mergeplayer {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using Merge::Progression::Modals::RewardStatus;

// Shared state for the screen's tests: an event with three coin milestones and one sticker, the
// progression that says which of them are pending, and the counters the screen's callbacks write
// to. SetUp fills event_ before a test calls Open, which copies it into the screen's setup. The
// setup also carries a pointer to progression_ and lambdas over this fixture.
class PendingRewardsScreenTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    viewtest::ViewTest::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    event_.id = 3;
    int id = 1;
    // The milestones get ids 1, 2 and 3, the same ids Open unlocks, and their coins add up to 350.
    for (int coins : {100, 200, 50}) {
      Merge::MilestoneReward m;
      m.id = id++;
      m.category = Merge::RewardCategory::Consumables;
      m.counts = coins;
      event_.rewards.milestones.push_back(m);
    }
    Merge::SpecialReward sticker;
    // The id has to match the 20 that Open passes to AddNewEvent and CollectSpecialReward.
    sticker.id = 20;
    event_.rewards.special.push_back(sticker);
  }
  // With false the event still runs and event_ still lists its rewards, but none is unlocked, so
  // the screen finds nothing to pay.
  mergeviews::PendingRewardsScreen& Open(bool withRewards = true) {
    auto& running = progression_.AddNewEvent(3, {1, 2, 3}, {20});
    if (withRewards) {
      for (int m : {1, 2, 3}) running.UnlockMilestone(m);
      running.CollectSpecialReward(20, RewardStatus::Unclaimed);
    }
    mergeviews::PendingRewardsSetup setup;
    setup.progression = &progression_;
    setup.event = event_;
    setup.grant.give = [this](const Merge::MilestoneReward& m) { wallet_ += m.counts; };
    // Counts the calls whatever the flag says.
    setup.grant.save = [this](bool) { ++saves_; };
    setup.onDone = [this] { ++handedOver_; };
    auto* screen = mergeviews::OpenPendingRewards(std::move(setup));
    // One frame passes before the tests look at the screen.
    Step(1);
    return *screen;
  }

  Merge::EventMeta event_;
  Merge::Progression::Modals::MergeEventProgression progression_;
  int64_t wallet_ = 0;
  int saves_ = 0, handedOver_ = 0;
};

TEST_F(PendingRewardsScreenTest, ThePaymentComesAsItOpensAndCollectHandsOverOnce) {
  auto& screen = Open();
  // 100 + 200 + 50 = 350, already in the wallet although no button was tapped.
  EXPECT_EQ(wallet_, 350) << "before any button";
  EXPECT_EQ(saves_, 1);
  ASSERT_EQ(screen.Lines().size(), 2u) << "the coins in one card, the sticker in another";
  EXPECT_EQ(screen.Lines()[0].count, 350);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CollectButton"));
  // A second request while the cards are still leaving. It must not add a second hand-over.
  screen.OnBack();
  // 30 steps of 0.05 are 1.5 seconds, too early for the hand-over. It has come by 3 seconds, and
  // the 60 steps after that would show a late second one.
  Step(30, 0.05f);
  EXPECT_EQ(handedOver_, 0) << "the cards leave first";
  Step(30, 0.05f);
  EXPECT_EQ(handedOver_, 1);
  Step(60, 0.05f);
  EXPECT_EQ(handedOver_, 1);
  EXPECT_EQ(wallet_, 350);
}

TEST_F(PendingRewardsScreenTest, WithNothingPendingCollectHandsOverAfterASecond) {
  auto& screen = Open(false);
  EXPECT_TRUE(screen.Lines().empty());
  EXPECT_EQ(saves_, 0);
  screen.Collect();
  // 18 steps of 0.05 make 0.9 seconds, just short of the wait. The next 4 bring it to 1.1.
  Step(18, 0.05f);
  EXPECT_EQ(handedOver_, 0);
  Step(4, 0.05f);
  EXPECT_EQ(handedOver_, 1);
}

TEST_F(PendingRewardsScreenTest, Pictures) {
  testing_support::TempFolder temp("merge-pending-shot");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // An unset or empty variable falls back to the temporary folder. The null test has to come
  // before the dereference.
  const std::string folder = keep && *keep ? keep : temp.path();
  Open();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(w, h);
    // The new size needs its frames and a layout pass before the capture, so that the picture
    // shows the screen laid out for that size.
    Step(2);
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder + "/merge-pending_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot));
    EXPECT_EQ(shot.width(), w);
  }
}

}  // namespace
}  // namespace mergeplayer
