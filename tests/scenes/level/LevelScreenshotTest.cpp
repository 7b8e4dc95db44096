// Headless screenshots of a level start, in English and in Arabic: the goal
// popup over its overlay, over the in-level HUD and the play field, as the
// level screen shows it 0.5 s after the level's first frame. Written as PNG
// files into the test's temporary folder (or into $TARVELLO_SCREENSHOT_DIR,
// kept for a person to look at). Each shot checks that the goal panel was
// painted, that the overlay dims the HUD and the field without hiding them,
// and, where the font back end is built, that the level label, the target
// and the captions were drawn in their boxes.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "LevelViewTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "scenes/viewkit/ViewKit.h"

namespace levelview {
namespace {

namespace palette = viewkit::palette;

class LevelScreenshotTest : public LevelViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-level");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    LevelViewTest::TearDown();
    temp_.reset();
  }

  engine::Image Shoot(const std::string& name) {
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  void ExpectTextDrawn(const engine::Image& shot, const engine::ui::Text* label, engine::Color under) {
    if (!hasFont()) return;
    EXPECT_FALSE(label->text().empty()) << label->gameObject()->name();
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), under), 40)
        << "'" << label->text() << "' at " << label->gameObject()->name();
  }

  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(LevelScreenshotTest, TheGoalPopupOverTheInLevelHud) {
  BuildScene();
  EnterAndPlay(kGoalsShownFrame);
  ASSERT_TRUE(view.levelGoalDisplay->activeInHierarchy());
  ASSERT_TRUE(view.bgOverlay->activeInHierarchy());
  ASSERT_TRUE(view.inGameGameplayHUD->activeInHierarchy());
  if (GetParam() == "Arabic") {
    EXPECT_EQ(view.levelNoText->text(), Localization::ArabicFix(Localization::Get("level") + " 7", false));
    EXPECT_EQ(view.levelNoText->alignment(), engine::ui::TextAnchor::MiddleRight);
  }

  engine::Image shot = Shoot("level_goal");

  const auto* panel = view.levelGoalDisplay->GetComponent<engine::ui::RectTransform>();
  EXPECT_GT(PaintedIn(shot, ImageRect(panel), levelscene::kGoalPanelColor), 20000) << "the goal panel";

  // The field beside the panel: dimmed, not as the field alone paints it, but
  // not blacked out either.
  const engine::Rect field{1100, 420, 120, 60};
  EXPECT_EQ(PaintedIn(shot, field, levelscene::kFieldColor), 0) << "the overlay over the field";
  EXPECT_GT(InkIn(shot, field, {0, 0, 0, 1}), 1000) << "the field under the overlay";

  // The HUD's progress bar under the overlay: darker than the dimmed field around it.
  const auto dim = [](engine::Color c) {
    const float keep = 1.0f - palette::kDim.a;
    return engine::Color{c.r * keep, c.g * keep, c.b * keep, 1};
  };
  const auto* bar = view.progressBar->transform()->parent()->GetComponent<engine::ui::RectTransform>();
  const engine::Rect barRect = ImageRect(bar);
  EXPECT_GT(InkIn(shot, barRect, dim(levelscene::kFieldColor)) + InkIn(shot, barRect, dim({0.45f, 0.70f, 0.88f, 1})),
            barRect.width * barRect.height / 2)
      << "the HUD is drawn under the overlay";

  ExpectTextDrawn(shot, view.title, levelscene::kGoalPanelColor);
  ExpectTextDrawn(shot, view.levelNoText, levelscene::kGoalPanelColor);
  ExpectTextDrawn(shot, view.goalCaption, levelscene::kGoalPanelColor);
  ExpectTextDrawn(shot, view.levelGoalText, palette::kPanelLight);
}

// The demo level's goal is a sentence, not an amount: it shows whole in the
// shrunk target box, with no "Earn at least" over it and no coin beside it.
TEST_P(LevelScreenshotTest, TheDemoGoalPopupShowsItsSentenceInItsBox) {
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  BuildScene();
  EnterAndPlay(kGoalsShownFrame);
  ASSERT_TRUE(view.levelGoalDisplay->activeInHierarchy());
  const auto* demo = view.levelGoalText->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(demo->gameObject()->activeInHierarchy());
  EXPECT_FALSE(view.goalCaption->gameObject()->activeInHierarchy()) << "no \"" << view.goalCaption->text() << "\"";
  EXPECT_FALSE(view.coinImgFromLevelGoal->activeInHierarchy());

  engine::Image shot = Shoot("level_goal_demo");
  const engine::Rect box = ImageRect(view.targetObjFromLevelGoal->GetComponent<engine::ui::RectTransform>());
  const engine::Rect shown = ImageRect(demo->rectTransform());
  EXPECT_GE(shown.x, box.x);
  EXPECT_GE(shown.y, box.y);
  EXPECT_LE(shown.x + shown.width, box.x + box.width);
  EXPECT_LE(shown.y + shown.height, box.y + box.height);
  if (!hasFont()) return;
  EXPECT_FALSE(demo->ComputeLayout().overflowed) << "'" << demo->text() << "' does not fit its box";
  ExpectTextDrawn(shot, demo, palette::kPanelLight);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelScreenshotTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
}  // namespace levelview
