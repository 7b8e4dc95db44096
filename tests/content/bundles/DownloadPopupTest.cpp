// The download pop-up's progress as drawn, its label in English and Arabic,
// and the start-up screen's overall progress.

#include <gtest/gtest.h>

#include <cstdlib>

#include "BundleTestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/i18n/RtlText.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/RectTransform.h"

namespace {

using bundle_test::BundleTest;

// Clamps each channel to 0..1 and rounds to the nearest byte, so 0.5 becomes lround(127.5) = 128
// and 1.2 becomes 255.
engine::Rgba ToRgba(engine::Color c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Allows two steps per channel, since blending and rounding in the renderer may move a colour
// slightly. Alpha is not compared, so two pixels that differ only in opacity count as near.
bool Near(engine::Rgba a, engine::Rgba b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class DownloadPopupTest : public BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    // The painter holds the rasterizer statically, so it outlives the fixture; TearDown has to set
    // it back to null or later tests would draw with the block font.
    engine::Painter::SetFontRasterizer(std::make_shared<bundle_test::BlockFont>());
  }
  void TearDown() override {
    engine::Painter::SetFontRasterizer(nullptr);
    BundleTest::TearDown();
  }
  // Runs one frame before rendering, so progress set just before the call is in the picture.
  engine::Image Frame() {
    Frames(1);
    engine::Image frame;
    engine::RenderPipeline::Render(frame);
    return frame;
  }
  // The bar's pixel at a fraction of its length, on its middle line.
  engine::Rgba BarAt(const engine::Image& frame, float fraction) {
    // The bar is centred on x = 400, and y = 300 is the middle the offset counts from. Fraction 0
    // is the left edge; 1 would fall just past the right one, so samples stay below 1.
    const float left = 400.0f - StreetDownloadPopup::kBarWidth / 2;
    const int x = static_cast<int>(left + fraction * StreetDownloadPopup::kBarWidth);
    return At(frame, x, static_cast<int>(300.0f + StreetDownloadPopup::kBarOffsetY));
  }
};

TEST_F(DownloadPopupTest, TheBarIsDrawnFilledAsFarAsTheDownloadHasCome) {
  const engine::Rgba fill = ToRgba(StreetDownloadPopup::kBarFillColor);
  const engine::Rgba back = ToRgba(StreetDownloadPopup::kBarBackColor);
  cityMap->ShowDownloadPopup();

  game->SetDownloadProgress(0.25f);
  // The samples at 0.1 and 0.6 lie on either side of the 0.25 edge, far enough from it that
  // rounding cannot flip them.
  engine::Image quarter = Frame();
  EXPECT_TRUE(Near(BarAt(quarter, 0.1f), fill));
  EXPECT_TRUE(Near(BarAt(quarter, 0.6f), back));
  EXPECT_EQ(cityMap->popup.progressText->text(), "Progress- 25%");

  game->SetDownloadProgress(0.75f);
  engine::Image threeQuarters = Frame();
  // The point at 0.6 was background at 25% and must be fill now, which shows that the edge moved.
  EXPECT_TRUE(Near(BarAt(threeQuarters, 0.6f), fill));
  EXPECT_TRUE(Near(BarAt(threeQuarters, 0.9f), back));

  cityMap->popup.header->set_text("Oriental Street");
  game->SetDownloadProgress(0.6f);
  engine::Image shown = Frame();
  EXPECT_TRUE(shown.SavePng("/tmp/tarvello_street_download_popup.png"));

  // Hidden, the pop-up draws nothing over the map.
  cityMap->HideDownloadPopup();
  engine::Image hidden = Frame();
  EXPECT_FALSE(Near(BarAt(hidden, 0.1f), fill));
}

TEST_F(DownloadPopupTest, TheLabelShowsTheTruncatedPercentAndIsShapedForArabic) {
  struct Case {
    float value;
    const char* label;
  };
  for (const Case& c : {Case{0.0f, "Progress- 0%"}, Case{0.456f, "Progress- 45%"}, Case{0.999f, "Progress- 99%"},
                        Case{1.0f, "Progress- 100%"}, Case{1.7f, "Progress- 100%"}}) {
    // The label is compared without running a frame, so SetDownloadProgress must write it at once.
    // 0.456 gives 45 and 0.999 gives 99, so 100% shows only when the value reaches 1; 1.7 is
    // capped there.
    game->SetDownloadProgress(c.value);
    EXPECT_EQ(cityMap->popup.progressText->text(), c.label) << c.value;
  }
  // The last case passed 1.7, so the fill must be capped as well as the label.
  EXPECT_FLOAT_EQ(cityMap->popup.progressBar->fillAmount(), 1.0f);

  Global::set_oldLanguageSelected("Arabic");
  texts->texts["progress"] = "\xD8\xAA\xD9\x82\xD8\xAF\xD9\x85";  // "progress" in Arabic
  // Starts from left alignment, so the right alignment found below can only come from the progress
  // update.
  cityMap->popup.progressText->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  game->SetDownloadProgress(0.5f);
  // Word and percentage are joined first and shaped as one string; shaping the word alone could
  // give a different order.
  EXPECT_EQ(cityMap->popup.progressText->text(), engine::ArabicFixer::Fix(texts->texts["progress"] + "- 50%"));
  EXPECT_EQ(cityMap->popup.progressText->alignment(), engine::ui::TextAnchor::MiddleRight);
}

TEST_F(DownloadPopupTest, TheStartUpScreenShowsOverallProgressAndHandsOverWhenNothingIsAwaited) {
  auto* bar = engine::GameObject::Create("AllPatches", canvas->transform())->AddComponent<engine::ui::Image>();
  auto* label = engine::GameObject::Create("AllPatchesText", canvas->transform())->AddComponent<engine::ui::Text>();
  game->progressBarAllPatchDownloads = bar;
  game->progressTextAllPatchDownloads = label;
  menu->stateID = Game::kMainMenuStateID;
  menu->screen = engine::GameObject::Create("AssetDownloadingScreen");

  // Nothing counted: the screen is left alone.
  Game::downloadProgress[3] = 0.5f;
  // Street 3 already reports 0.5, yet the label must stay empty while the number of bundles to
  // update is zero.
  Frames(1);
  EXPECT_EQ(label->text(), "");

  Global::noOfAssetBundleNeedsToBeUpdated = 2;
  // Street 3 still holds 0.5, so the overall value is (0.5 + 0.25) / 2 = 0.375. The counter keeps
  // 37.5, while the label cuts it to 37%.
  Game::downloadProgress[4] = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(Game::progressCounter, 37.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.375f);
  EXPECT_EQ(label->text(), "Progress- 37%");

  engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
  // Paused beforehand, so that the unpaused state checked at the end proves the hand-over resumed
  // the sound.
  engine::AudioListener::set_pause(true);
  // One outstanding download must hold the coroutine back; three frames pass with the screen still
  // up and no play button call.
  Game::downloadCounter = 1;
  cityMap->mapScreen->SetActive(false);
  game->StartCoroutine(game->DisableLoadingBG());
  Frames(3);
  EXPECT_TRUE(menu->screen->activeSelf());
  EXPECT_TRUE(menu->playButtonCalls.empty());

  Game::downloadCounter = 0;
  Frames(1);
  EXPECT_FALSE(menu->screen->activeSelf());
  EXPECT_TRUE(cityMap->mapScreen->activeSelf());
  EXPECT_FALSE(engine::AudioListener::pause());
  // Comparing the whole vector also checks that the call came exactly once.
  EXPECT_EQ(menu->playButtonCalls, std::vector<bool>{false});
}

}  // namespace
