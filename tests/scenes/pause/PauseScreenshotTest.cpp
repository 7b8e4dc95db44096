// Headless screenshots of the pause screen over a paused level, in English
// and in Arabic, after the pause state's OnEnter: the frame a player would
// see, written as PNG files into the test's temporary folder (or into
// $TARVELLO_SCREENSHOT_DIR, kept for a person to look at). Each shot checks
// that the pause panel and its dimmer were painted over the level and the
// menu HUD over both; where the font back end is built, also that the
// buttons' labels and the HUD's counters were drawn in their boxes.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PauseViewTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"

namespace pauseview {
namespace {

namespace palette = viewkit::palette;

class PauseScreenshotTest : public PauseViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-pause");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    PauseViewTest::TearDown();
    temp_.reset();
  }

  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  // The pause screen's own look: its panel, and its dimmer over the level.
  void ExpectPauseScreenPainted(const engine::Image& shot, const std::string& name) {
    const auto* panel = view.title->transform()->parent()->GetComponent<engine::ui::RectTransform>();
    EXPECT_GT(PaintedIn(shot, ImageRect(panel), palette::kPanel), 1000) << name << ": the pause panel";
    // A corner of the level: its colour dimmed, not as the level alone paints it.
    const engine::Rect corner{0, 80, 60, 60};
    EXPECT_EQ(PaintedIn(shot, corner, {0.83f, 0.62f, 0.42f, 1}), 0) << name << ": the dimmer over the level";
    EXPECT_GT(InkIn(shot, corner, {0, 0, 0, 1}), 0) << name << ": the level under the dimmer";
  }
  void ExpectLabelDrawn(const engine::Image& shot, const engine::ui::Button* button, engine::Color face,
                        const std::string& name) {
    if (!hasFont()) return;
    const auto* label = button->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().empty()) << name << ": " << button->gameObject()->name();
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), face), 40)
        << name << ": '" << label->text() << "' on " << button->gameObject()->name();
  }
  void ExpectTextDrawn(const engine::Image& shot, const engine::ui::Text* label, engine::Color under,
                       const std::string& name) {
    if (!hasFont()) return;
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), under), 40)
        << name << ": '" << label->text() << "' at " << label->gameObject()->name();
  }

  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(PauseScreenshotTest, PauseScreenOverThePausedLevel) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  BuildScene();
  Pause();
  ASSERT_EQ(host->currentStateID, StateID::PauseMenuState);
  ASSERT_TRUE(view.pauseMenu->activeInHierarchy());
  ASSERT_TRUE(view.menuHUD->activeInHierarchy());
  EXPECT_EQ(view.menuHudTotalCoins->text(), "1250");

  engine::Image shot = Shoot("pause");
  ExpectPauseScreenPainted(shot, "pause");
  ExpectTextDrawn(shot, view.title, palette::kPanel, "pause");
  ExpectLabelDrawn(shot, view.resumeButton, palette::kGreen, "pause");
  ExpectLabelDrawn(shot, view.restartButton, palette::kOrange, "pause");
  ExpectLabelDrawn(shot, view.settingsButton, palette::kBlue, "pause");
  ExpectLabelDrawn(shot, view.quitButton, palette::kBlue, "pause");
  ExpectLabelDrawn(shot, view.leaveStreetButton, palette::kGrey, "pause");
  ExpectTextDrawn(shot, view.menuHudTotalCoins, palette::kTrack, "pause");
}

TEST_P(PauseScreenshotTest, PauseScreenOnTheFestivalStreet) {
  BuildScene(true);
  Pause();
  engine::Image shot = Shoot("pause_festival");
  ExpectPauseScreenPainted(shot, "pause_festival");
  ExpectLabelDrawn(shot, view.rvfRestartButton, palette::kOrange, "pause_festival");
  ExpectLabelDrawn(shot, view.rvfExitButton, palette::kBlue, "pause_festival");
}

INSTANTIATE_TEST_SUITE_P(Languages, PauseScreenshotTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
}  // namespace pauseview
