// Headless screenshots of a starter-pack popup built from the shipped bundle,
// at a landscape and a portrait screen: the title, the countdown and the
// close cross lie on the screen and inside the panel, and the close cross
// closes it. The PNG files go to the test's folder, or to
// $TARVELLO_SCREENSHOT_DIR, where they are kept for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"
#include "services/offers/starterpack/popups/StarterPackPopupsTestSupport.h"
#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace starterpack_test {
namespace {

// The name ends up in both the gtest case name and the PNG file name, so 600 by 800 gives
// StarterPackPopup_600x800.png.
struct Shot {
  int width;
  int height;
  const char* name;
};

// The screen size is set before any test body builds a scene, so the popup is laid out at the size
// under test from the start.
class StarterPackShotTest : public StarterPackTest, public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    StarterPackTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::ui::UiModule::Install();
    Localization::set_language("English");
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    // A rasterizer that found no font faces is not installed.
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable and an empty one both fall back to the test's own folder.
    folder_ = keep && *keep ? keep : DataFile("shots");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The rasterizer is set through a static call and would otherwise carry over into later tests.
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    StarterPackTest::TearDown();
  }

  // Returns the first object of that name that is active along with all its parents. A hidden
  // namesake is passed over, and the result is null when none shows.
  engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  void ExpectInside(engine::GameObject* root, const std::string& name, const engine::Rect& box) {
    engine::GameObject* go = Named(root, name);
    ASSERT_TRUE(go) << name << " does not show";
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    ASSERT_TRUE(r) << name;
    // Each limit is the tighter of the box and the screen, with one pixel of slack. On a 600 pixel
    // wide screen, a box from -20 to 620 allows -1 to 601.
    EXPECT_GE(r->xMin(), std::max(0.0f, box.xMin()) - 1) << name << " leaves the panel or the screen";
    EXPECT_LE(r->xMax(), std::min(static_cast<float>(GetParam().width), box.xMax()) + 1) << name;
    EXPECT_GE(r->yMin(), std::max(0.0f, box.yMin()) - 1) << name;
    EXPECT_LE(r->yMax(), std::min(static_cast<float>(GetParam().height), box.yMax()) + 1) << name;
  }

  std::string folder_;
};

TEST_P(StarterPackShotTest, TheStarterPackPopupShowsInsideTheScreenAndCloses) {
  PutBundleOnDevice("V_1.0");
  source->offers = {Offer(1, "StarterPackPopup_1", "StarterPackHudIcon")};
  BuildMenuScene(StateID::CitySelectionState);
  // The visit is marked before the contents load, because the popup is expected to be open as soon
  // as loading returns.
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_TRUE(LoadContents());
  engine::GameObject* popup = popups->ShownOfferPopup();
  ASSERT_TRUE(popup) << "the first city-map visit opens the starter pack";
  EXPECT_EQ(popup->name(), "StarterPackPopup_1");
  Frames(2);
  // Layout is brought up to date before any rectangle is measured.
  engine::ui::UiModule::UpdateLayout();

  engine::GameObject* panel = Named(popup, "Panel");
  ASSERT_TRUE(panel);
  const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(panel);
  ASSERT_TRUE(box);
  for (const char* part : {"StarterPackTitle", "StarterPackTimer", "StarterPackSlots"}) ExpectInside(popup, part, *box);
  // The close cross is held to the screen alone, so it may stick out over the panel's edge.
  const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  ExpectInside(popup, "StarterPackCloseButton", screen);

  const std::string path = folder_ + "/StarterPackPopup_" + GetParam().name + ".png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  engine::Image picture;
  ASSERT_TRUE(engine::Image::LoadPng(path, picture));
  EXPECT_EQ(picture.width(), GetParam().width);
  EXPECT_EQ(picture.height(), GetParam().height);

  // Press is called on the component itself, not through a tap at a screen position, so this
  // doesn't show whether something covers the cross.
  Named(popup, "StarterPackCloseButton")->GetComponent<engine::ui::Button>()->Press();
  EXPECT_FALSE(popup->activeSelf()) << "the popup can be left";
  EXPECT_FALSE(BackgroundShown());
}

// gtest allows only letters, digits and underscores in these names, which is why the sizes are
// joined with an x.
INSTANTIATE_TEST_SUITE_P(Screens, StarterPackShotTest,
                         ::testing::Values(Shot{1280, 720, "1280x720"}, Shot{600, 800, "600x800"}),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.name); });

}  // namespace
}  // namespace starterpack_test
