// Coins turned into the in-level display: the bar, the three stars with their
// bursts and sounds, the challenge ticket, the festival heart, and the reset.

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace {

using session_test::SessionTest;

// Starts a level that stays open, so that coins can be raised and lowered at will. Time and
// customers are set before StartLevel, since the base class leaves the start to the test.
class StarsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A single customer who neither comes nor goes, so the level cannot end for want of customers.
    customers->live = {{false, false}};
    LevelData::levelTimer = 600.0f;  // the level never runs out here
    StartLevel();
  }
  // Sets the level's coins and runs frames until the bar has settled.
  int Earn(int coins) {
    LevelEarnings::OfThisRun().SetOutright(coins);
    int frames = 0;
    // Runs at least one frame, because preCoinsCollected can already equal the new coins before
    // the display has been refreshed. It catches up when the bar has arrived; at 0.005 a frame a
    // full climb takes about 200 frames, well inside the limit of 1000.
    do {
      Step(1, kFrame);
      ++frames;
    } while (manager->preCoinsCollected != LevelEarnings::OfThisRun().coins() && frames < 1000);
    return frames;
  }
  std::vector<engine::AudioClipPtr> StarSounds(std::initializer_list<int> stars) const {
    std::vector<engine::AudioClipPtr> clips;
    for (int s : stars) clips.push_back(StarClip(s));
    return clips;
  }
};

TEST_F(StarsTest, AJumpPastTwoTargetsLightsBothStarsWithOneBurstAndOneSound) {
  LevelEarnings::OfThisRun().SetOutright(150);
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 0.005f) << "the bar climbs a step a frame";
  // The 1 is the frame stepped above, before Earn began to count.
  const int frames = 1 + Earn(150);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(manager->noOfGoldAchieved, 2);
  EXPECT_TRUE(Bursting(manager->goldStar[1].get()));
  EXPECT_FALSE(Bursting(manager->goldStar[0].get()));
  // 150 passes 120 and 147 in one go, so the second star's sound stands for both.
  EXPECT_EQ(PlayedClips(), StarSounds({1})) << "only the sound of the level reached";

  // About 163 steps of 0.005 to 150 / 184, then it settles there.
  EXPECT_GE(frames, 163);
  // 150 / 184 is about 0.8152, or 163.04 steps; the few frames of room cover the last partial step
  // and the settling.
  EXPECT_LE(frames, 166);
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 150.0f / 184.0f);
  EXPECT_EQ(manager->currentEarnLabel->text(), "150");
}

TEST_F(StarsTest, FallingBelowATargetHidesItsStarsAndLetsTheirSoundsPlayAgain) {
  Earn(130);
  ASSERT_EQ(PlayedClips(), StarSounds({0}));
  // 110 is below the first target of 120, so the star goes out and its sound flag is cleared with
  // it.
  Earn(110);
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(manager->noOfGoldAchieved, 0);
  EXPECT_EQ(manager->isStarSoundPlayed, (std::array<bool, 3>{false, false, false}));
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 110.0f / 184.0f) << "a bar ahead is lowered at once";

  Earn(120);  // exactly the target reaches it
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(manager->noOfGoldAchieved, 1);
  EXPECT_EQ(PlayedClips(), StarSounds({0, 0}));

  // Going from 120 to 184 passes the second target of 147 as well, yet the third star's sound
  // alone is added.
  Earn(184);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(manager->noOfGoldAchieved, 3);
  EXPECT_EQ(PlayedClips(), StarSounds({0, 0, 2}));
}

TEST_F(StarsTest, TheScoreLabelShowsTheCoinsWithoutTheLevelsTips) {
  Global::tipEarnedInCurrentLevel = 8;
  Install<contracts::Ads>();
  Earn(5);
  // 5 coins less 8 of tips give -3: the label is not held at zero here, and the ad booster is
  // asked with the same negative amount.
  EXPECT_EQ(recorder->scoreLabel, "-3") << "even when the tips are more";
  EXPECT_EQ(recorder->adRewards.back(), -3);
  Earn(40);
  EXPECT_EQ(recorder->scoreLabel, "32");
  GameManager::coinsLost = 40;
  Step(3, kFrame);
  EXPECT_EQ(recorder->scoreLabel, "0");
}

// On street 14 the demo bar is measured against the third target instead: 92 / 184 = 0.5.
TEST_F(StarsTest, TheDemoBarIsFullAt29CoinsExceptOnStreet14) {
  Demo(true);
  Earn(29);
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 1.0f);

  Global::cityID = 14;
  Earn(92);
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 0.5f);
}

// The first target is the whole scale of a challenge: 119 coins fill 119 / 120 of the bar, and 200
// coins still count as one gold. The ticket borrows the third star's sound.
TEST_F(StarsTest, AChallengeLightsOneTicketAtItsOnlyTarget) {
  Global::isChallengeEnabled[0] = true;
  Global::isChallangeUnlocked[0] = true;
  Earn(119);
  EXPECT_FALSE(manager->goldTicketEnable->activeSelf());
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 119.0f / 120.0f);

  Earn(200);
  EXPECT_TRUE(manager->goldTicketEnable->activeSelf());
  EXPECT_TRUE(inGameTicket->activeSelf()) << "the in-game screen's ticket too";
  EXPECT_TRUE(Bursting(manager->goldTicketEnable.get()));
  EXPECT_FALSE(Shown(0)) << "no stars in a challenge";
  EXPECT_EQ(manager->noOfGoldAchieved, 1);
  EXPECT_EQ(PlayedClips(), StarSounds({2}));

  // Dropping below 120 puts out both tickets and lets the sound play again when 120 is reached
  // once more.
  Earn(60);
  EXPECT_FALSE(manager->goldTicketEnable->activeSelf());
  EXPECT_FALSE(inGameTicket->activeSelf());
  EXPECT_EQ(manager->noOfGoldAchieved, 0);
  Earn(120);
  EXPECT_EQ(PlayedClips(), StarSounds({2, 2}));
}

TEST_F(StarsTest, ResettingTheLabelClearsTheWholeDisplay) {
  Earn(184);
  // A level with stars does not light the tickets, so they are switched on by hand to give the
  // reset something to clear.
  manager->goldTicketEnable->SetActive(true);
  inGameTicket->SetActive(true);
  // The checks follow without a frame in between, because the next frame would write the counts
  // back.
  manager->ResetCoinLabel();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
  EXPECT_FALSE(manager->goldTicketEnable->activeSelf());
  EXPECT_FALSE(inGameTicket->activeSelf());
  EXPECT_EQ(manager->progressBar->fillAmount(), 0.0f);
  EXPECT_EQ(manager->currentEarnLabel->text(), "0");
  EXPECT_EQ(manager->remainingTimeLabel->text(), "");
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), "");
}

// The HUD's counts follow the level at every frame, also after something
// else wrote over them.
TEST_F(StarsTest, TheHudsCountsComeBackOverWhateverWasWrittenOnThem) {
  Earn(184);
  Step(1, kFrame);
  // The count is remembered and not written out, so the test holds for whatever number the session
  // shows.
  const std::string customersLeft = manager->totalCustomerRemainingLabel->text();
  ASSERT_FALSE(customersLeft.empty());
  EXPECT_EQ(manager->currentEarnLabel->text(), "184");
  manager->ResetCoinLabel();
  manager->totalCustomerRemainingLabel->set_text("x");
  Step(1, kFrame);
  EXPECT_EQ(manager->currentEarnLabel->text(), "184");
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), customersLeft);
  Earn(1207);
  EXPECT_EQ(manager->currentEarnLabel->text(), "1207");
}

// The street is chosen before StartLevel, because the start is what swaps the stars for the heart.
// The targets are counted in hearts here.
class FestivalTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    Global::cityID = 24;
    LevelData::levelTimer = 600.0f;
    LevelData::levelTarget = {10, 15, 20};
    customers->live = {{false, false}};
    StartLevel();
  }
};

TEST_F(FestivalTest, HeartsReplaceCoinsAndTurnTheHeartRedAtTheTarget) {
  for (const auto& star : manager->goldStar) EXPECT_FALSE(star->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(manager->greyHeart->activeSelf());
  EXPECT_FALSE(manager->redHeart->activeSelf());

  // 77 coins would pass all three targets of 10, 15 and 20, so any coin that still counted would
  // show up as a star or in the label.
  LevelEarnings::OfThisRun().SetOutright(77);
  recorder->hearts = 10;
  // 250 frames are 62.5 seconds: time enough for the bar to climb to its end, and far from the
  // level's 600.
  Step(250, kFrame);
  EXPECT_EQ(manager->currentEarnLabel->text(), "10");
  EXPECT_FALSE(manager->greyHeart->activeSelf());
  EXPECT_TRUE(manager->redHeart->activeSelf());
  // The first target is the full bar: 10 of 10 hearts fill it, although the third target is 20.
  EXPECT_FLOAT_EQ(manager->progressBar->fillAmount(), 1.0f);
  EXPECT_EQ(manager->preHeartCollected, 10);
  EXPECT_FALSE(Shown(0)) << "coins light no stars here";

  recorder->hearts = 4;
  Step(1, kFrame);
  EXPECT_TRUE(manager->greyHeart->activeSelf());
  EXPECT_FALSE(manager->redHeart->activeSelf());
  // One frame is enough on the way down: the progress drops straight to 4 and does not sink step
  // by step.
  EXPECT_FLOAT_EQ(manager->heartsProgress, 4.0f);
}

}  // namespace
