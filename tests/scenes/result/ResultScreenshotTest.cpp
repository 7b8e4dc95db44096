// A headless screenshot of the pasta street's result screen after a won
// level with three stars: the level is played until the customers come, the
// level session's end is reproduced (its three star objects lit, the level's
// counts and coins written), and the street's screen host switches to the
// result, whose star routine then runs over frames. The PNG goes into the
// test's temporary folder, or into $TARVELLO_SCREENSHOT_DIR (also
// $TARVELLO_SHOT_DIR) to keep it for a person to look at.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "contracts/Contract.h"
#include "contracts/LevelResult.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/results/LevelResultState.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "scenes/result/ResultView.h"
#include "scenes/viewkit/ViewKit.h"

namespace resultshot {
namespace {

using engine::GameObject;
using pastastreettest::kFrame;

class ResultScreenshotTest : public pastastreettest::PastaStreetTest {
 protected:
  std::string Folder() {
    for (const char* name : {"TARVELLO_SCREENSHOT_DIR", "TARVELLO_SHOT_DIR"})
      if (const char* keep = std::getenv(name); keep && *keep) {
        std::filesystem::create_directories(keep);
        return keep;
      }
    std::filesystem::create_directories(folder_.path());
    return folder_.path();
  }
  engine::Image ShootResult(const std::string& name) {
    const std::string path = Folder() + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
  }

  // Pixels of the rect near the lit star's gold.
  static int GoldIn(const engine::Image& shot, const engine::ui::RectTransform* rect) {
    const engine::Rect r = viewtest::ImageRect(rect);
    int gold = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
        const engine::Rgba p = shot.at(x, y);
        if (p.r > 220 && p.g > 170 && p.g < 230 && p.b < 110) ++gold;
      }
    return gold;
  }

  testing_support::TempFolder folder_{"result-shots"};
};

TEST_F(ResultScreenshotTest, AWonLevelWithThreeStarsOnThePastaStreet) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,2,90,0,4|1"});
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  ASSERT_NE(street.levelResult, nullptr);
  ASSERT_EQ(street.resultScreen, street.resultView.resultScreen);
  ASSERT_EQ(street.kitchen->resultScreenObject.get(), street.resultView.resultScreen)
      << "the result's panel stops the kitchen's touches";

  const engine::Image before = ShootResult("result_pasta_street_before");

  // The level session's end of a won level: its three stars lit, its counts written.
  ASSERT_EQ(street.gameManager->goldStar.size(), 3u);
  for (auto& star : street.gameManager->goldStar) star->SetActive(true);
  street.gameManager->noOfGoldAchieved = 3;
  LevelEarnings::OfThisRun().SetOutright(180);
  Global::tipEarnedInCurrentLevel = 45;
  Global::noOfCustomersServedInCurrentLevel = 2;
  Global::totalNoOfCustomers = 2;
  // The hand-over writes the coins earned through the result screen's contract.
  contracts::LevelResult& handOver = contracts::Get<contracts::LevelResult>();
  ASSERT_NE(handOver.totalBalanceLabel(), nullptr);
  handOver.totalBalanceLabel()->set_text("180");
  street.host->changeState(StateID::LevelResultState, false);
  ASSERT_EQ(street.host->currentStateID, StateID::LevelResultState);

  // The star routine: the stars one by one, then the buttons.
  Step(1, kFrame);
  EXPECT_LT(std::count_if(street.resultView.resultScreenStars.begin(), street.resultView.resultScreenStars.end(),
                          [](GameObject* s) { return s->activeSelf(); }),
            3);
  Step(12, kFrame);
  for (GameObject* star : street.resultView.resultScreenStars) EXPECT_TRUE(star->activeSelf()) << star->name();
  ASSERT_TRUE(street.resultView.buttonsParent->activeSelf());
  EXPECT_TRUE(street.resultView.bgOverlay->activeInHierarchy()) << "the level behind is dimmed";
  EXPECT_EQ(street.resultView.levelStatus->text(), "Level 25 Completed");
  EXPECT_EQ(street.resultView.tipsEarned->text(), "45");
  EXPECT_EQ(street.resultView.customersServed->text(), "2/2");
  // The coins row shows what the hand-over wrote.
  EXPECT_EQ(street.resultView.totalBalanceLabel->text(), "180");
  for (engine::ui::Text* hidden : {street.resultView.scoreLabel, street.resultView.scoreText,
                                   street.resultView.rewardAmount, street.resultView.totalBalanceText})
    EXPECT_FALSE(hidden->gameObject()->activeInHierarchy()) << hidden->gameObject()->name() << " shows a bare number";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);

  const engine::Image shot = ShootResult("result_pasta_street_three_stars");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  for (GameObject* star : street.resultView.resultScreenStars) {
    const auto* rect = star->GetComponent<engine::ui::RectTransform>();
    const engine::Rect r = viewtest::ImageRect(rect);
    EXPECT_GT(GoldIn(shot, rect), static_cast<int>(r.width * r.height * 0.15f)) << star->name() << " is drawn lit";
  }
  // The kitchen stays in sight behind the overlay, darker (read beside the mission button's
  // corner, which the result screen hides).
  const engine::Rgba was = before.at(110, 700), now = shot.at(110, 700);
  EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) * 3 / 4) << "the overlay dims the level";
  EXPECT_GT(now.r + now.g + now.b, 0);
  // The panel covers the kitchen, and each result button and row is painted on it.
  const auto* panel = street.resultView.resultScreen->GetComponent<engine::ui::RectTransform>();
  EXPECT_GT(pastastreettest::InkIn(shot, viewtest::ImageRect(panel), {1, 1, 1, 1}), 100000);
  if (hasFont()) {
    for (engine::ui::Text* text : {street.resultView.levelStatus, street.resultView.tipsEarned,
                                   street.resultView.customersServed, street.resultView.totalBalanceLabel})
      EXPECT_GT(viewtest::InkIn(shot, viewtest::ImageRect(text->rectTransform()), viewkit::palette::kPanel), 40)
          << "'" << text->text() << "'";
    for (engine::ui::Button* button :
         {street.resultView.retryButton, street.resultView.homeButton, street.resultView.nextButton}) {
      const auto* label = button->GetComponentInChildren<engine::ui::Text>();
      ASSERT_NE(label, nullptr);
      EXPECT_FALSE(label->text().empty()) << button->gameObject()->name();
    }
  }
}

// The coins the dust bin took off show for a moment over the kitchen and
// fade; a "-4" thrown a few seconds before the end of a level stayed on, and
// then sat on the result. Neither over nor under the result's dimming: gone.
TEST_F(ResultScreenshotTest, TheDustBinsDeductionIsGoneWhenTheResultShows) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  KitchenManager& k = *street.kitchen;
  ASSERT_TRUE(k.scoreDeduction);
  const engine::Image clear = ShootResult("deduction_before");
  streetkitchen::ShowDeduction(k.scoreDeduction.get(), k.scoreDeductionAnimator.get(), 4);
  Step(2, kFrame);
  const engine::Rect label = viewtest::ImageRect(k.scoreDeduction->rectTransform());
  // Pixels of the label's rect that differ from the same rect without it.
  auto ink = [&](const engine::Image& shot, const engine::Image& without) {
    int differ = 0;
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
      for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x) {
        if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
        if (pastastreettest::Distance(shot.at(x, y), without.at(x, y)) > 40) ++differ;
      }
    return differ;
  };
  const engine::Image thrown = ShootResult("deduction_thrown");
  if (hasFont()) {
    EXPECT_GT(ink(thrown, clear), 20) << "the deduction shows when the item is thrown";
  }

  Step(60 * 3, kFrame);
  const engine::Image later = ShootResult("deduction_later");
  EXPECT_EQ(ink(later, clear), 0) << "the deduction still shows three seconds later";

  street.host->changeState(StateID::LevelResultState, false);
  Step(13, kFrame);
  ASSERT_TRUE(street.resultView.bgOverlay->activeInHierarchy());
  const engine::Image result = ShootResult("deduction_result");
  // One still fading as the result comes is drawn under its dimming: none of
  // the label's own bright red is left.
  streetkitchen::ShowDeduction(k.scoreDeduction.get(), k.scoreDeductionAnimator.get(), 4);
  Step(2, kFrame);
  const engine::Image fading = ShootResult("deduction_under_the_result");
  int brightRed = 0;
  for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
    for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x) {
      if (x < 0 || y < 0 || x >= fading.width() || y >= fading.height()) continue;
      const engine::Rgba p = fading.at(x, y);
      if (p.r > 200 && p.g < 90 && p.b < 90) ++brightRed;
    }
  EXPECT_EQ(brightRed, 0) << "the deduction is drawn over the result's dimming";
}

}  // namespace
}  // namespace resultshot
