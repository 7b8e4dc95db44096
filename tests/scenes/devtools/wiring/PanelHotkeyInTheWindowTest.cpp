// The developer panel in the program's window: the program starts as it does
// for a developer (its own start, the window's back ends, the first scene),
// the Tab key comes as SDL delivers a key from the desktop, and the panel the
// program made at its first scene opens and closes with it. Opening it over a
// long log lays the log list out once: the list used to be laid out again
// after every row it listed, which froze the window for seconds at each Tab
// before the panel showed. The rows past the list's foot stay inside it.

#include <gtest/gtest.h>

#if defined(TARVELLO_HAVE_SDL_WINDOW)

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/devtools/DebugTool.h"
#include "app/devtools/PanelLogView.h"
#include "core/crypto/CipherSettings.h"
#include "core/devtools/DevTools.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "program/Backends.h"
#include "program/Program.h"
#include "program/Scenes.h"
#include "support/TempFolder.h"

namespace {

// Counts each time a layout pass asks its row for its width; it has no
// opinion on the row's size.
class LayoutAsks : public engine::Behaviour, public engine::ui::ILayoutElement {
  TRV_COMPONENT(LayoutAsks, "LayoutAsks")

 public:
  int* asks = nullptr;
  void CalculateLayoutInputHorizontal() override {
    if (asks) ++*asks;
  }
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return -1; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return -1; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return -1; }
};

// One environment value for the test's life, the earlier one back after it.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    setenv(name, value, 1);
  }
  ~EnvironmentValue() {
    if (was_)
      setenv(name_, was_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

class PanelHotkeyInTheWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"PanelWiringPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    program::ForgetTheEarlierRuns();
    program::Register(engine_);
    program::ProgramOptions options;
    options.headless = false;
    backends_ = program::InstallBackends(engine_, options);
    if (std::string(backends_->name()) != "window") GTEST_SKIP() << "SDL opens no window on its dummy driver here";
    engine::SceneManager::LoadScene(program::kFirstScene);
    // The display's own first events (focus, exposure) and the first scene.
    Frames(20);
  }
  void TearDown() override {
    engine_.Quit();
    DevTools::DevTools::Uninstall();
    engine::Application::ResetForTests();
    engine::Paths::ResetForTests();
  }

  // One frame as the program runs it: the window's events, the step, the paint.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      float delta = 0;
      ASSERT_TRUE(backends_->BeginFrame(delta));
      engine_.Step(delta);
      backends_->EndFrame();
    }
  }
  // A key pressed and let go on the desktop, a frame each.
  void PressKey(SDL_Keycode sym) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = sym;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.common.timestamp = SDL_GetTicks();
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
      Frames(1);
    }
  }

  // SDL's dummy driver: a window in memory, whatever display the machine has.
  EnvironmentValue video_{"SDL_VIDEODRIVER", "dummy"};
  EnvironmentValue audio_{"SDL_AUDIODRIVER", "dummy"};
  testing_support::TempFolder data_{"panel-window"};
  // Past the engine, as the program keeps them: the window's paint is one of
  // the engine's systems.
  std::unique_ptr<program::Backends> backends_;
  engine::Engine engine_;
};

TEST_F(PanelHotkeyInTheWindowTest, TabOpensThePanelOverALongLogLayingTheListOutOnceAndClosesIt) {
  DebugTool* tool = DebugTool::instance();
  ASSERT_NE(tool, nullptr) << "the program makes the panel at its first scene";
  engine::GameObject* panel = tool->debugParent.get();
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->activeInHierarchy());
  auto* logPage = tool->gameObject()->GetComponentInChildren<DevTools::PopulateLogs>(/*includeInactive=*/true);
  ASSERT_NE(logPage, nullptr);
  int asks = 0;
  logPage->Element->AddComponent<LayoutAsks>()->asks = &asks;
  // A long log, as a while of play leaves it.
  for (int i = 0; i < 300; ++i) engine::Log::Info("a line of the game's log, number " + std::to_string(i));

  PressKey(SDLK_TAB);
  ASSERT_TRUE(panel->activeInHierarchy()) << "Tab from the window opens the panel";
  const int rows = logPage->rowCount();
  ASSERT_GE(rows, 300) << "the log page lists the log";
  EXPECT_LE(asks, 3 * rows) << "the list is laid out again for each row it lists";
  // Laid out once, the rows still stand one under the other, oldest on top.
  engine::Transform* list = logPage->LogParent->transform();
  for (int i = 2; i < list->childCount(); ++i) {
    const float above = engine::ui::RectTransform::Of(list->GetChild(i - 1)->gameObject())->anchoredPosition().y;
    const float below = engine::ui::RectTransform::Of(list->GetChild(i)->gameObject())->anchoredPosition().y;
    ASSERT_LT(below, above) << "row " << i;
  }

  // The rows past the list's foot stay inside it: below it, the game shows
  // and no row's white.
  engine::Image frame;
  engine::RenderPipeline::Render(frame);
  const auto corners = engine::ui::RectTransform::Of(logPage->LogParent.get())->GetWorldCorners();
  const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
  const int foot = frame.height() - 1 - static_cast<int>(corners[0].y);
  int whiteBelow = 0;
  for (int y = foot + 2; y < frame.height(); ++y) whiteBelow += frame.at(x, y) == engine::Rgba{255, 255, 255, 255};
  EXPECT_EQ(whiteBelow, 0) << "the log's rows spill out of the list below " << foot;

  PressKey(SDLK_TAB);
  EXPECT_FALSE(panel->activeInHierarchy()) << "Tab again closes it";
  PressKey(SDLK_TAB);
  EXPECT_TRUE(panel->activeInHierarchy()) << "and opens it again";
}

}  // namespace

#endif  // TARVELLO_HAVE_SDL_WINDOW
