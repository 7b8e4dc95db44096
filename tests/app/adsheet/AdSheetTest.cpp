// The ad sheet as the run installs it: each ad the mediation stand-in shows
// opens it over the scene with the ad's format and placement, its countdown
// runs in real time whatever the game's time scale, its close button and the
// back key end the ad early (a rewarded ad pays nothing) or at its end, a
// scene change that took it away opens it again with the time left, and at
// 1280x720 and 600x800 every part of it is on the screen, inside its panel
// and clear of the others. The screenshots go to the test's folder, or to
// $TARVELLO_SCREENSHOT_DIR, where they are kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "platform/ads/AdsTestSupport.h"
#include "support/TempFolder.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace {

namespace ads = platform::ads;
using ads_test::Recorder;
using engine::Rect;
using Lines = std::vector<std::string>;

constexpr const char* kParts[] = {"AdSheetTitle", "AdSheetClose", "AdSheetArt", "AdSheetTimer"};

class AdSheetTest : public ads_test::AdsBackendTest {
 protected:
  AdSheetTest() : AdsBackendTest("adsheet") {}

  void SetUp() override {
    AdsBackendTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Screen::SetSize(1280, 720);
    engine::ui::UiModule::Install();
    engine::InputFeed::Install();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The run's wiring: the sheet's install points the stand-in at the run's
    // back end, with the network's callback secret of the environment, and
    // presents its ads.
    ::setenv(BackendSession::kAddressVariable, backend_->baseUrl().c_str(), 1);
    ::setenv(platform::backend::ads::kNetworkSecretVariable, ads_test::kTestNetworkSecret, 1);
    adsheet::InstallForRun(engine());
    network_.seconds = 3;
    Script("*:delay=0");
  }
  void TearDown() override {
    AdsBackendTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(platform::backend::ads::kNetworkSecretVariable);
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
  }

  // An ad of `unit` on the open sheet.
  Recorder& Shown(bool rewarded = true, const std::string& placement = "Free_Coins") {
    Recorder& r = Subscribed();
    r.Clear();
    rewarded ? ads::LoadRewardedAd("u") : ads::LoadInterstitial("u");
    Await([&] { return !r.events.empty(); });
    r.Clear();
    rewarded ? ads::ShowRewardedAd("u", placement) : ads::ShowInterstitial("u", placement);
    Await([] { return adsheet::Shown() != nullptr; });
    return r;
  }
  bool Hidden(const Recorder& r) const {
    return r.Info("rewarded hidden u") != nullptr || r.Info("inter hidden u") != nullptr;
  }
  static std::string TextOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_TRUE(go) << name;
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "";
  }
  static Rect Bounds(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_TRUE(go) << name;
    if (!go) return {};
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
  }
  void Tap(const char* name) {
    const Rect r = Bounds(name);
    const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::InputFeed::PointerMove(centre);
    engine::InputFeed::PointerDown(centre);
    Step();
    engine::InputFeed::PointerUp(centre);
    Step();
  }
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step();
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step();
  }
  // Real seconds pass, a frame at a time.
  void Wait(double seconds) {
    const double until = engine::Time::realtimeSinceStartupAsDouble() + seconds;
    while (engine::Time::realtimeSinceStartupAsDouble() < until) Step();
  }
};

// The title names the kind of ad, never the game's placement id (the player
// read "Rewarded ad - Level_Earning_Booster").
TEST_F(AdSheetTest, OpensOverTheSceneNamingTheAdAndCountsItsLengthDown) {
  struct Case {
    bool rewarded;
    const char* placement;
    const char* title;
    const char* counting;
  };
  for (const Case& c : {Case{true, "Level_Earning_Booster", "Rewarded ad", "Reward in "},
                        Case{false, "LevelSelection", "Ad", "Ad ends in "}}) {
    SCOPED_TRACE(c.title);
    Script(c.rewarded ? "*:delay=0" : "*:delay=0,seconds=3");
    Recorder& r = Shown(c.rewarded, c.placement);
    EXPECT_EQ(TextOf("AdSheetTitle"), c.title);
    // The game's time scale stops the game, not the ad.
    engine::Time::set_timeScale(0);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 600 && !Hidden(r); ++frame) {
      const std::string now = TextOf("AdSheetTimer");
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      EXPECT_EQ(now, adsheet::SecondsLeft() ? c.counting + std::to_string(adsheet::SecondsLeft()) + " s"
                                            : std::string("Ad finished"));
      if (now == "Ad finished") break;
      Step();
    }
    engine::Time::set_timeScale(1);
    const std::string prefix = c.counting;
    EXPECT_EQ(seen, (Lines{prefix + "3 s", prefix + "2 s", prefix + "1 s", "Ad finished"}));
    EXPECT_FALSE(Hidden(r)) << "the ad stays up until the player closes it";
    Tap("AdSheetClose");
    Await([&] { return Hidden(r); });
    EXPECT_EQ(adsheet::Shown(), nullptr);
    EXPECT_EQ(adsheet::SecondsLeft(), 0);
    EXPECT_EQ(engine::GameObject::Find("AdSheet"), nullptr);
  }
}

TEST_F(AdSheetTest, ClosingBeforeTheEndPaysNothingAndAfterItTheRewardComes) {
  struct Case {
    const char* how;
    double after;
    bool rewarded;
  };
  const std::vector<Case> cases = {
      {"AdSheetClose", 1.0, false}, {"AdSheetClose", 3.05, true}, {"back", 0.5, false}, {"back", 3.05, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " after " + std::to_string(c.after));
    const size_t before = network_.Opened();
    Recorder& r = Shown();
    Wait(c.after);
    std::string(c.how) == "back" ? PressBack() : Tap(c.how);
    EXPECT_EQ(adsheet::Shown(), nullptr);
    Await([&] { return Hidden(r); });
    Settle();
    EXPECT_EQ(r.Info("rewarded reward u") != nullptr, c.rewarded);
    ASSERT_EQ(network_.Opened(), before + 1);
    EXPECT_EQ(network_.Completed(before), c.rewarded) << "only an ad run to its end is reported";
  }
}

TEST_F(AdSheetTest, TheBackKeyOfTheFrameTheSheetOpensBelongsToTheScreenBeneath) {
  Recorder& r = Subscribed();
  ads::LoadRewardedAd("u");
  Await([&] { return !r.events.empty(); });
  ads::ShowRewardedAd("u", "Free_Coins");
  // Held down from before the sheet opens.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Await([] { return adsheet::Shown() != nullptr; });
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  Settle();
  EXPECT_NE(adsheet::Shown(), nullptr);
  EXPECT_FALSE(Hidden(r));
}

TEST_F(AdSheetTest, ASceneChangeThatTookTheSheetAwayOpensItAgainWithTheTimeLeft) {
  Recorder& r = Shown();
  Wait(1.2);
  // The scene it was on unloads with it.
  engine::Destroy(adsheet::Shown());
  Step();
  Await([] { return adsheet::Shown() != nullptr; });
  EXPECT_EQ(TextOf("AdSheetTitle"), "Rewarded ad");
  EXPECT_EQ(TextOf("AdSheetTimer"), "Reward in 2 s");
  Wait(2);
  Tap("AdSheetClose");
  Await([&] { return Hidden(r); });
  EXPECT_NE(r.Info("rewarded reward u"), nullptr);
}

TEST_F(AdSheetTest, EveryPartIsOnScreenInsideThePanelAndClearOfTheOthers) {
  testing_support::TempFolder temp("adsheet-shots");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? keep : temp.path();
  std::filesystem::create_directories(folder);
  Shown();
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::SetSize(w, h);
    Step(2);
    const Rect screen = Bounds("AdSheetBackdrop");
    EXPECT_LE(screen.x, 0);
    EXPECT_LE(screen.y, 0);
    EXPECT_GE(screen.x + screen.width, w) << "the ad covers the screen";
    EXPECT_GE(screen.y + screen.height, h);
    const Rect panel = Bounds("AdSheetPanel");
    EXPECT_GE(panel.x, 0);
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.x + panel.width, w);
    EXPECT_LE(panel.y + panel.height, h);
    std::vector<Rect> parts;
    for (const char* part : kParts) {
      const Rect r = Bounds(part);
      EXPECT_GE(r.x, panel.x) << part;
      EXPECT_GE(r.y, panel.y) << part;
      EXPECT_LE(r.x + r.width, panel.x + panel.width) << part;
      EXPECT_LE(r.y + r.height, panel.y + panel.height) << part;
      for (const Rect& other : parts)
        EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width && r.y < other.y + other.height &&
                     other.y < r.y + r.height)
            << part << " overlaps an earlier part";
      parts.push_back(r);
    }
    const std::string path = folder + "/adsheet_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image image;
    ASSERT_TRUE(engine::Image::LoadPng(path, image));
    EXPECT_EQ(image.width(), w);
    EXPECT_EQ(image.height(), h);
  }
}

}  // namespace
