// The result screen's scene references outlive the objects they name: a
// scene change or a torn-down popup can destroy the panel while the
// component stays. Once the frame that destroyed them ends, every reference
// must read as gone and the screen must carry on without them, never reading
// the freed objects (AddressSanitizer reports such a read in the dev build).

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "progression/results/ResultsTestSupport.h"

namespace results_test {
namespace {

class ResultHandlesTest : public ResultTest {
 protected:
  // Destroys the panel (its stars, buttons and labels with it) and the
  // overlay, and lets the frames that free them pass.
  void DestroyPanelAndOverlay() {
    engine::Destroy(panel);
    engine::Destroy(result->bgOverlay);
    Step(2);
    panel = nullptr;
  }
  void ExpectEveryPanelReferenceGone() {
    EXPECT_EQ(result->resultScreen, nullptr);
    EXPECT_EQ(result->bgOverlay, nullptr);
    EXPECT_EQ(result->buttonsParent, nullptr);
    EXPECT_EQ(result->ChallengeResultTicketEnb, nullptr);
    EXPECT_EQ(result->resultScreenNextButton, nullptr);
    EXPECT_EQ(result->missionButton, nullptr);
    EXPECT_EQ(result->retryButton, nullptr);
    EXPECT_EQ(result->homeButton, nullptr);
    EXPECT_EQ(result->bonusHelpButton, nullptr);
    EXPECT_EQ(result->scoreLabel, nullptr);
    EXPECT_EQ(result->totalBalanceLabel, nullptr);
    ASSERT_EQ(result->resultScreenStars.size(), 3u);
    for (const auto& star : result->resultScreenStars) EXPECT_EQ(star, nullptr);
  }
};

TEST_F(ResultHandlesTest, PanelDestroyedBeforeTheLevelEndsIsSkippedByTheEntry) {
  DestroyPanelAndOverlay();
  ExpectEveryPanelReferenceGone();

  LightStars(3);
  Enter();
  Step(600);  // the star routine, the buttons and the per-frame update

  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_EQ(result->starAchieved, 3);
}

TEST_F(ResultHandlesTest, PanelDestroyedWhileShownIsSkippedOnReturnAndExit) {
  LightStars(2);
  Enter();
  Step(120);
  ASSERT_TRUE(engine::IsAlive(result->resultScreen));

  DestroyPanelAndOverlay();
  ExpectEveryPanelReferenceGone();

  ReEnter();  // a screen opened over the result returns to it
  Step(600);
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_EQ(over->entered, 1);

  result->OnExit();
  EXPECT_EQ(result->starAchieved, 2);
}

}  // namespace
}  // namespace results_test
