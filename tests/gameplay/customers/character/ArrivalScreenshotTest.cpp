// A headless screenshot of three customers arriving at the counter with their
// orders up: the frame a player would see, written as a PNG file into the
// test's temporary folder (or into $TARVELLO_SCREENSHOT_DIR, kept for a
// person to look at). The pixels are checked: each customer shows its happy
// face, its full green bar and its callout with the ordered dishes on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "CharacterTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "support/TempFolder.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

using namespace character_test;

namespace {

class ArrivalScreenshotTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    engine::RenderPipeline::ResetForTests();
    engine::Sprites::ResetForTests();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto sdl = std::make_shared<engine::SdlFontRasterizer>();
    if (!sdl->faces().empty()) engine::Painter::SetFontRasterizer(sdl);
#endif
    temp_ = std::make_unique<testing_support::TempFolder>("customers-character");
    // The colour checks below look for the placeholder colours, so the
    // packaged art is kept out: sprites come from an empty folder.
    std::filesystem::create_directories(temp_->path() + "/no-sprites");
    engine::Sprites::SetFolder(temp_->path() + "/no-sprites");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    CharacterTest::TearDown();
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    engine::Sprites::ResetForTests();
    temp_.reset();
  }

  // The pixels inside a world rectangle whose colour is within tol of c.
  int CountColour(const engine::Image& image, engine::Vector3 centre, engine::Vector2 size, engine::Color c,
                  int tol = 10) const {
    const engine::Vector3 a = camera_->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const engine::Vector3 b = camera_->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    const int r = static_cast<int>(c.r * 255 + 0.5f), g = static_cast<int>(c.g * 255 + 0.5f),
              bl = static_cast<int>(c.b * 255 + 0.5f);
    int count = 0;
    for (int y = static_cast<int>(image.height() - b.y); y < static_cast<int>(image.height() - a.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
        const engine::Rgba p = image.at(x, y);
        if (std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - bl) <= tol) ++count;
      }
    return count;
  }

  engine::Camera* camera_ = nullptr;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_F(ArrivalScreenshotTest, ThreeCustomersArriveWithTheirOrders) {
  Global::cityID = 0;
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(true);
  Global::set_isGarlicBreadOnBoardingDone(true);
  {
    engine::ConstructionScope scope;
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform()->set_position({0, 1.0f, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->orthographicSize = 4.5f;
    camera_->backgroundColor = {0.36f, 0.55f, 0.72f, 1};
    auto* counter = engine::GameObject::Create("Counter");
    counter->transform()->set_position({0, -2.4f, 0});
    counter->transform()->set_localScale({18.0f, 1.6f, 1});
    auto* counterArt = counter->AddComponent<engine::SpriteRenderer>();
    counterArt->set_sprite(engine::Sprites::Get("Kitchen_Counter"));
    counterArt->set_sortingOrder(20);
  }
  BuildStreet(3, 3);
  SetRows({"0,2,40,0,0|4", "1,3,40,1,1|7|4", "2,1,40,2,2"});
  StartLevel();
  for (auto& record : handler->customerDetails) record->isOrderedSpecialItem = false;

  // The spawn clock ticks once a second; the customers come one after another.
  for (int frame = 0; frame < 400; ++frame) {
    if (frame % 16 == 0) Spawn(frame / 16);
    Step(1, kDt);
    bool allUp = handler->cDetails.size() == 3;
    for (int id = 0; id < 3 && allUp; ++id) {
      MoveCustomer* move = MoveOf(id);
      allUp = move && !move->isComing && move->waitingBar->parent()->gameObject()->activeSelf();
    }
    if (allUp) break;
  }
  ASSERT_EQ(handler->cDetails.size(), 3u);

  Step(1, kDt);
  const std::string path = folder_ + "/customers_arriving_English.png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  engine::Image shot;
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  for (int id = 0; id < 3; ++id) {
    SCOPED_TRACE("customer " + std::to_string(id));
    MoveCustomer* move = MoveOf(id);
    ASSERT_NE(move, nullptr);
    ASSERT_FALSE(move->isComing) << "at the counter";
    const engine::Vector3 at = move->transform()->position();

    // The happy face over the standing body.
    const engine::Vector3 face = move->CustomerPrefab->transform()->Find("Face")->position();
    EXPECT_GT(CountColour(shot, face, {0.9f, 0.9f}, engine::PlaceholderColor(std::string(customer_art::kHappy))), 200);
    // The full bar in the normal colour.
    EXPECT_GT(CountColour(shot, move->waitingBar->position(), {0.15f, 1.9f}, move->color[0]), 200);
    // The callout background and, on it, a placeholder for every ordered dish.
    const engine::Vector3 bubble = move->itemBG->transform()->position();
    EXPECT_GT(CountColour(shot, bubble, {1.3f, 2.4f}, engine::PlaceholderColor(std::string(customer_art::kCallout))),
              1500);
    for (int product : *handler->customerDetailsForTotal[static_cast<size_t>(id)]->itemID)
      EXPECT_GT(CountColour(shot, bubble, {1.3f, 2.4f}, engine::PlaceholderColor("Dish_" + std::to_string(product))),
                300)
          << "dish " << product;
    EXPECT_LT(std::abs(at.x - spawner->place[static_cast<size_t>(move->placeID)]->position().x), 1e-5f);
  }
}

}  // namespace
