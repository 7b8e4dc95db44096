// Headless screenshots of coins flying to the HUD: a small kitchen with the
// coin counter at the top left, four achievement coin flights launched from
// the serving counter, one frame mid-flight and one after they have landed.
// The PNG files go to the test's temporary folder, or to
// $TARVELLO_SCREENSHOT_DIR, where they are kept for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RewardsTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "support/TempFolder.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace rewards_test {
namespace {

using engine::Color;

// The coin's face (Collectable_Coin's fill): nothing else in the frame is this colour.
bool IsCoinFace(engine::Rgba p) { return p.r > 235 && p.g > 185 && p.g < 225 && p.b < 30; }

// Adds a camera, a canvas and a backdrop to the flight scene so that real frames can be rendered,
// and offers helpers that turn world positions into picture pixels. The checks compare where a
// coin object is with what colour was painted there.
class RewardsScreenshotTest : public RewardsTest {
 protected:
  void SetUp() override {
    // Comes first because BuildKitchen moves the menu's coin text, replaces a spawner animator and
    // fills the achievements table, all of which the base creates.
    RewardsTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    // Fixed before the canvas is laid out; Shoot expects pictures of exactly this size.
    engine::Screen::SetSize(1280, 720);
    engine::ui::UiModule::Install();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    // Without a usable font face no rasterizer is set. The test still holds, since it reads the
    // counter through text() and looks for coin colour only, not for digits.
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    temp_ = std::make_unique<testing_support::TempFolder>("ui-rewards");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset and falls back to the temporary folder.
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
    BuildKitchen();
  }
  void TearDown() override {
    // The scene is taken down before the rasterizer and the pipeline it draws with, and the
    // temporary folder goes last.
    RewardsTest::TearDown();
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    temp_.reset();
  }

  static engine::SpriteRenderer* Block(const std::string& name, Vector3 at, engine::Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    // A plain white square, tinted: the kitchen is only a backdrop.
    static const engine::ImagePtr white = std::make_shared<engine::Image>(4, 4, engine::Rgba{255, 255, 255, 255});
    sr->set_sprite(std::make_shared<engine::Sprite>(name, white, 4.0f));
    sr->drawMode = engine::SpriteDrawMode::Sliced;
    sr->set_size(size);
    sr->set_color(color);
    return sr;
  }

  // Anchors and pivot all sit at the top left, so the position is the panel's own top-left corner,
  // with y negative going down. The coin bar at {24, -20} sized {300, 76} covers 24 to 324 across
  // and 20 to 96 down.
  static engine::ui::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 anchoredTopLeft,
                                  engine::Vector2 size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_pivot({0, 1});
    rect->set_anchoredPosition(anchoredTopLeft);
    rect->set_sizeDelta(size);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->set_color(color);
    return image;
  }

  void BuildKitchen() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform()->set_position({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    // Half the view's height: 10 world units over 720 rows is 72 pixels a unit, and about 17.8
    // units fit across. The backdrop's 18 units therefore fill the width, and the starts, up to x
    // 7.6, lie inside the edge at about 8.9.
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.36f, 0.22f, 0.16f, 1};

    // The kitchen: a floor, a wall, the serving counter the coins leave from.
    Block("Wall", {0, 2.2f, 5}, {18, 6}, {0.93f, 0.86f, 0.72f, 1});
    // Spans y -5.4 to -0.6 and the wall -0.8 to 5.2, so together they cover the view from -5 to 5
    // with no gap at the seam.
    Block("Floor", {0, -3.0f, 5}, {18, 4.8f}, {0.55f, 0.38f, 0.27f, 1});
    Block("ServingCounter", {5.6f, -3.4f, 4}, {5.5f, 1.6f}, {0.27f, 0.45f, 0.62f, 1});
    Block("Stove", {-4.5f, -2.6f, 4}, {3.2f, 2.2f}, {0.35f, 0.35f, 0.38f, 1});
    Block("Window", {1.5f, 2.6f, 4}, {3.5f, 2.0f}, {0.62f, 0.82f, 0.95f, 1});

    // The HUD on the main camera's canvas: the coin counter at the top left.
    GameObject* canvasObject = GameObject::Create("MenuHUDCanvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->set_renderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    // With the camera at z -10, this puts the canvas at z 0, the plane the coins fly in.
    canvas->set_planeDistance(10);
    canvas->set_sortingLayerName("CanvasLayer");
    // Gives the root its size before panels are anchored to its corner.
    canvas->UpdateRootRect();
    coinBar = Panel("CoinBar", canvasObject->transform(), {24, -20}, {300, 76}, {0.16f, 0.12f, 0.28f, 0.92f});
    Panel("GemBar", canvasObject->transform(), {344, -20}, {220, 76}, {0.16f, 0.12f, 0.28f, 0.92f});
    Panel("GemIcon", canvasObject->transform(), {352, -28}, {60, 60}, {0.2f, 0.75f, 0.36f, 1});
    Panel("XpBar", canvasObject->transform(), {584, -34}, {360, 48}, {0.3f, 0.3f, 0.55f, 1});
    Panel("XpFill", canvasObject->transform(), {588, -38}, {150, 40}, {0.45f, 0.65f, 1.0f, 1});
    // White leaves the coin sprite's own colours untouched. The icon thus shows coin-face pixels
    // inside the bar, which is why the stray count leaves the bar out.
    coinIcon = Panel("CoinIcon", coinBar->transform(), {8, -8}, {60, 60}, {1, 1, 1, 1});
    coinIcon->set_sprite(engine::Sprites::Get("Collectable_Coin"));
    auto* label = engine::ui::RectTransform::Ensure(menu->menuHudTotalCoins->gameObject());
    // Moves the label from the base's bare HUD object onto the canvas; `false` drops its old world
    // placement so that the anchors below decide.
    label->transform()->SetParent(coinBar->transform(), false);
    label->set_anchorMin({0, 0});
    label->set_anchorMax({1, 1});
    // The left inset of 80 clears the icon, which ends at 8 + 60 = 68.
    label->set_offsetMin({80, 8});
    label->set_offsetMax({-8, -8});
    menu->menuHudTotalCoins->set_fontSize(40);
    menu->menuHudTotalCoins->set_color(Color::white());
    menu->UpdateTreasury();
    // Lets a frame pass with the finished layout before the icon's world position is read.
    Step();

    const Vector3 icon = coinIcon->transform()->position();
    // The position is the icon's pivot, its top-left corner, so the flights aim there. The z is
    // set to 0 to keep them in the plane they start in.
    counter = {icon.x, icon.y, 0};
    spawner->inMenuHUDCoinAnimator = Counter("CoinBarPulse");
    // Gives 28, 30, 31 and 32 coins. Id 3 replaces the entry made by the base SetUp, and the four
    // different amounts make a lost or doubled reward show up in the sum.
    for (int id : {3, 5, 6, 7}) achievements->table[id] = {25 + id, 0, "Kitchen star"};
  }

  // The object's place in the picture (rows from the top).
  engine::Vector2 Pixel(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
  }
  bool InCoinBar(engine::Vector2 pixel) const {
    // The bounds count from the bottom of the screen and picture rows from the top, hence the
    // flip: a bar at y 624 with height 76 has its top at row 20. Right and bottom edges are
    // excluded, so a pixel just past the bar counts as outside.
    const engine::Rect bar = engine::ui::RectTransformUtility::ScreenBounds(coinBar->rectTransform(), camera);
    const float top = static_cast<float>(engine::Screen::height()) - bar.y - bar.height;
    return pixel.x >= bar.x && pixel.x < bar.x + bar.width && pixel.y >= top && pixel.y < top + bar.height;
  }

  engine::Image Shoot(const std::string& name) {
    const std::string path = folder_ + "/" + name + ".png";
    engine::Image image;
    // EXPECT is used because ASSERT cannot return from a function with a result. After a failed
    // load the picture may be empty, so callers must check its size before reading a pixel.
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  engine::Camera* camera = nullptr;
  engine::ui::Image* coinBar = nullptr;
  engine::ui::Image* coinIcon = nullptr;
  Vector3 counter{};
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_F(RewardsScreenshotTest, CoinsFlyFromTheServingCounterToTheCoinCounter) {
  const Vector3 starts[] = {{4.2f, -2.7f, 0}, {5.4f, -2.5f, 0}, {6.6f, -2.8f, 0}, {7.6f, -2.6f, 0}};
  const int ids[] = {3, 5, 6, 7};
  std::vector<engine::Ref<MoveCollectable>> coins;
  for (int i = 0; i < 4; ++i) {
    spawner->GenerateCoinsForAchievement(1, starts[i], counter, ids[i]);
    // Taken right after the launch, while this coin is still the newest; the Ref also tells later
    // whether it has landed.
    coins.emplace_back(Flyer());
    // Launches are five frames apart, so the coins are spread along the path. With the 12 frames
    // after the loop, the first has flown 32 frames and the last 17 when the picture is taken.
    Step(5, 1.0f / 60);
  }
  Step(12, 1.0f / 60);

  // Mid-flight: every coin is on its way, painted where it is.
  for (auto& coin : coins) ASSERT_TRUE(coin) << "landed too early for the picture";
  engine::Image flying = Shoot("coins_mid_flight");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("coin " + std::to_string(i));
    const Vector3 at = coins[i]->transform()->position();
    const float fromCounter = std::hypot(at.x - counter.x, at.y - counter.y);
    const float startToCounter = std::hypot(starts[i].x - counter.x, starts[i].y - counter.y);
    EXPECT_GT(fromCounter, MoveCollectable::kArrivalDistance);
    // Half a unit of progress towards the counter rules out a coin that is still standing at its
    // start.
    EXPECT_LT(fromCounter, startToCounter - 0.5f) << "has left the serving counter";
    const engine::Vector2 p = Pixel(at);
    // These must be ASSERTs: the pixel read below would otherwise fall outside the picture.
    ASSERT_GE(p.x, 0);
    ASSERT_GE(p.y, 0);
    ASSERT_LT(p.x, flying.width());
    ASSERT_LT(p.y, flying.height());
    EXPECT_FALSE(InCoinBar(p));
    EXPECT_TRUE(IsCoinFace(flying.at(static_cast<int>(p.x), static_cast<int>(p.y))))
        << "no coin painted at " << p.x << ", " << p.y;
  }
  // The reward reaches the counter on landing, not at launch.
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "0");

  // Landed: no coin left outside the counter, and the counter shows the rewards.
  FlyAll(1.0f / 60);
  // Another 30 frames give the last landing's pulse time to end; the final check expects it to be
  // off.
  engine().StepSeconds(0.5f, 1.0f / 60);
  engine::Image landed = Shoot("coins_landed");
  int strayCoinPixels = 0;
  for (int y = 0; y < landed.height(); ++y)
    for (int x = 0; x < landed.width(); ++x)
      if (IsCoinFace(landed.at(x, y)) && !InCoinBar({static_cast<float>(x), static_cast<float>(y)})) ++strayCoinPixels;
  EXPECT_EQ(strayCoinPixels, 0);
  // 121 coins in all, each of the four rewards added exactly once.
  EXPECT_EQ(menu->menuHudTotalCoins->text(), std::to_string(28 + 30 + 31 + 32));
  EXPECT_FALSE(spawner->inMenuHUDCoinAnimator->GetBool("CoinAnim"));
}

}  // namespace
}  // namespace rewards_test
