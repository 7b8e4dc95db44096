// The real window on a virtual display: mouse and key events that SDL
// delivers reach the engine's input as the game polls it (the mouse is the
// finger), the window paints frames, and closing it ends the loop. ctest runs
// this under xvfb-run; without a display it skips.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

class SdlWindowUnderXvfbTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!engine::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
    std::string error;
    window_ = engine::SdlWindow::Open({640, 360, "Tarvello test"}, error);
    if (!window_) GTEST_SKIP() << "no window: " << error;
    window_->Attach(engine());
    // The display's own first events (the pointer entering where it rests,
    // focus, exposure) come first, so the test's events are the last word.
    for (int i = 0; i < 20 && window_->PumpEvents(); ++i) SDL_Delay(5);
    Step();
  }
  void TearDown() override {
    engine_.reset();  // the window's paint system points at the window
    window_.reset();
    engine::InputFeed::ResetForTests();
    EngineTest::TearDown();
  }

  // Queues an event as the display would, then runs one frame.
  void Deliver(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    ASSERT_TRUE(window_->PumpEvents());
    Step();
    window_->Present();
  }
  static SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }

  std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(SdlWindowUnderXvfbTest, TheMouseIsTheFingerEscapeIsTheBackKeyAndClosingEndsTheLoop) {
  EXPECT_EQ(engine::Screen::width(), window_->pixelWidth());
  EXPECT_EQ(engine::Screen::height(), window_->pixelHeight());
  const float sx = static_cast<float>(window_->pixelWidth()) / 640.0f;

  // Press near the top-left corner: the screen's origin is bottom-left.
  Deliver(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::touchCount(), 1);
  EXPECT_NEAR(engine::Input::mousePosition().x, 100 * sx, 1.0f);
  EXPECT_GT(engine::Input::mousePosition().y, engine::Screen::height() / 2.0f);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 300;
  move.motion.y = 200;
  move.motion.state = SDL_BUTTON_LMASK;
  Deliver(move);
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_NEAR(engine::Input::mousePosition().x, 300 * sx, 1.0f);
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);

  Deliver(Button(SDL_MOUSEBUTTONUP, 300, 200));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(engine::Input::touchCount(), 0);

  Deliver(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  Deliver(Key(SDL_KEYUP, SDLK_ESCAPE));
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_FALSE(window_->PumpEvents());
}

// A window the player resizes (or a desktop that gives it another shape)
// sizes the screen anew, and what fits itself to the screen follows at the
// next frame: a portrait window gets a portrait canvas, not the old one
// letterboxed or stretched.
TEST_F(SdlWindowUnderXvfbTest, AResizedWindowSizesTheScreenAndTheCanvasFollows) {
  SDL_Window* sdl = nullptr;
  for (Uint32 id = 1; id < 64 && !sdl; ++id) sdl = SDL_GetWindowFromID(id);
  ASSERT_NE(sdl, nullptr);
  engine::GameObject* go = engine::GameObject::Create("Canvas");
  go->AddComponent<engine::ui::Canvas>();
  auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  Step();
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(go);
  ASSERT_GT(rect->rect().width, rect->rect().height) << "a landscape window at first";

  SDL_SetWindowSize(sdl, 300, 400);
  for (int i = 0; i < 200 && window_->pixelWidth() >= window_->pixelHeight(); ++i) {
    ASSERT_TRUE(window_->PumpEvents());
    SDL_Delay(5);
  }
  ASSERT_LT(window_->pixelWidth(), window_->pixelHeight()) << "the display never resized the window";
  EXPECT_EQ(engine::Screen::width(), window_->pixelWidth());
  EXPECT_EQ(engine::Screen::height(), window_->pixelHeight());
  Step();
  window_->Present();
  EXPECT_LT(rect->rect().width, rect->rect().height) << "the canvas takes the window's new shape";
  EXPECT_NEAR(rect->rect().width * go->transform()->localScale().x, window_->pixelWidth(), 1.0f);
}

}  // namespace
