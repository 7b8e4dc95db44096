// The purchase sheet as the run installs it: a purchase that waits for the
// player opens it over the scene, each button and the back key answer the
// purchase and close it, a scene change that took it away opens it again,
// and at 1280x720 and 600x800 every part of it is on the screen, inside its
// panel and clear of the others. The screenshots go to the test's folder, or
// to $TARVELLO_SCREENSHOT_DIR, where they are kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/storesheet/StoreSheet.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "platform/store/StoreTestSupport.h"
#include "support/TempFolder.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace {

namespace store = platform::store;
using engine::Rect;
using store_test::Recorder;

// The names the sheet gives its objects. Tests find the parts by them, so a renamed part fails in
// Bounds as not found.
constexpr const char* kParts[] = {"StoreSheetTitle", "StoreSheetPrice", "StoreSheetBuy", "StoreSheetCancel",
                                  "StoreSheetFail"};

class StoreSheetTest : public store_test::StoreBackendTest {
 protected:
  StoreSheetTest() : StoreBackendTest("storesheet") {}

  void SetUp() override {
    StoreBackendTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Screen::SetSize(1280, 720);
    engine::ui::UiModule::Install();
    engine::InputFeed::Install();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    // With no font face found on the machine, the painter keeps the rasterizer it has.
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    // The scene beneath: every scene of the game has its event system.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The run's wiring: the sheet's install points the store at the run's back end.
    ::setenv(BackendSession::kAddressVariable, backend_->baseUrl().c_str(), 1);
    // Has to come after the address variable is set, since this call is what connects the store to
    // the test's back end.
    storesheet::InstallForRun(engine());
  }
  void TearDown() override {
    StoreBackendTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    // The environment variable and the rasterizer are both global to the process; left in place,
    // they would carry over into whichever test runs next.
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
  }

  // A purchase of the coins waiting on the open sheet.
  Recorder& Waiting() {
    Recorder& r = Started("buy=sheet");
    r.controller->InitiatePurchase("coinpack_5.1");
    // The sheet does not open within the purchase call, so this waits for it; callers can use its
    // buttons at once.
    Await([] { return storesheet::Shown() != nullptr; });
    return r;
  }

  // A missing object is reported as a failure but does not stop the test: the caller gets an empty
  // rectangle at 0,0 and goes on.
  static Rect Bounds(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_TRUE(go) << name;
    if (!go) return {};
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
  }
  // Goes through real pointer input, so it also checks that the button can be hit where it is
  // drawn. A part at x 100 with width 200 is tapped at x 200. Press and release fall in separate
  // frames, as a player's would.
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
};

TEST_F(StoreSheetTest, EachButtonAnswersTheWaitingPurchaseAndClosesTheSheet) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"StoreSheetBuy", "purchase coinpack_5.1 GPA.1"},
      {"StoreSheetCancel", "failed coinpack_5.1 UserCancelled"},
      {"StoreSheetFail", "failed coinpack_5.1 PaymentDeclined"},
  };
  for (const auto& [button, answer] : cases) {
    SCOPED_TRACE(button);
    Recorder& r = Waiting();
    auto* title = engine::GameObject::Find("StoreSheetTitle")->GetComponent<engine::ui::Text>();
    auto* price = engine::GameObject::Find("StoreSheetPrice")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(title->text(), "Pile of Coins");
    EXPECT_EQ(price->text(), "$4.99");
    // Gives a premature answer time to arrive; without it, the empty list would prove little.
    Settle();
    EXPECT_TRUE(r.events.empty()) << "the sheet waits for the player";
    Tap(button);
    // The sheet closes with the tap itself, while the answer has to come back from the store and
    // is waited for.
    EXPECT_EQ(storesheet::Shown(), nullptr);
    Await([&] { return !r.events.empty(); });
    // Waits on after the first answer, so that a second one for the same purchase would show up in
    // the comparison.
    Settle();
    EXPECT_EQ(r.events, std::vector<std::string>{answer});
    EXPECT_EQ(engine::GameObject::Find("StoreSheetBuy"), nullptr);
    // The back end's list is shared, hence the lock. Clearing it lets the next button buy the same
    // product afresh. The lock lasts to the end of the loop body, so nothing that waits for the
    // back end may follow it.
    std::lock_guard lock(fake_.mutex);
    fake_.purchases.clear();
  }
}

// Gives the same answer as the cancel button, so the store can't tell the two apart.
TEST_F(StoreSheetTest, TheBackKeyCancels) {
  Recorder& r = Waiting();
  PressBack();
  EXPECT_EQ(storesheet::Shown(), nullptr);
  Await([&] { return !r.events.empty(); });
  EXPECT_EQ(r.events, std::vector<std::string>{"failed coinpack_5.1 UserCancelled"});
}

TEST_F(StoreSheetTest, ASceneChangeThatTookTheSheetAwayOpensItAgain) {
  Recorder& r = Waiting();
  // The scene it was on unloads with it.
  engine::Destroy(storesheet::Shown());
  // Lets the destruction take effect first; otherwise the wait below could be satisfied by the old
  // sheet.
  Step();
  Await([] { return storesheet::Shown() != nullptr; });
  Tap("StoreSheetBuy");
  Await([&] { return !r.events.empty(); });
  // One purchase and one answer, although two sheets were shown for it.
  EXPECT_EQ(r.events, std::vector<std::string>{"purchase coinpack_5.1 GPA.1"});
}

TEST_F(StoreSheetTest, EveryPartIsOnScreenInsideThePanelAndClearOfTheOthers) {
  testing_support::TempFolder temp("storesheet-shots");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // An unset variable and an empty one both fall back to the temporary folder.
  const std::string folder = keep && *keep ? keep : temp.path();
  std::filesystem::create_directories(folder);
  // One sheet stays open for both sizes, so the second pass checks that an open sheet adapts to a
  // new screen size.
  Waiting();
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::SetSize(w, h);
    Step(2);
    const Rect panel = Bounds("StoreSheetPanel");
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
      // Compares each part with those before it, so every pair is checked once. The comparisons
      // are strict: a part that ends at 100 and one that starts at 100 touch but do not overlap.
      for (const Rect& other : parts)
        EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width && r.y < other.y + other.height &&
                     other.y < r.y + r.height)
            << part << " overlaps an earlier part";
      parts.push_back(r);
    }
    const std::string path = folder + "/storesheet_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image image;
    // Reading the file back shows that a valid picture of the full screen size was written, not
    // merely that the capture reported success.
    ASSERT_TRUE(engine::Image::LoadPng(path, image));
    EXPECT_EQ(image.width(), w);
    EXPECT_EQ(image.height(), h);
  }
}

}  // namespace

namespace {

TEST_F(StoreSheetTest, ASheetWhoseStoreIsGoneClosesAndBlocksNoLaterPurchase) {
  Recorder& gone = Waiting();
  // Drops the controller and its listeners while the purchase still waits. Nobody is left to take
  // an answer, so the sheet has to close with no tap.
  gone.controller.reset();
  listeners_.clear();
  Await([] { return storesheet::Shown() == nullptr; });

  // A new store whose purchases succeed without a sheet: its single event shows that the abandoned
  // purchase neither holds up this one nor adds an answer to it.
  Recorder& next = Started("buy=succeed");
  next.controller->InitiatePurchase("gempack_2");
  Await([&] { return !next.events.empty(); });
  EXPECT_EQ(next.events, std::vector<std::string>{"purchase gempack_2 GPA.1"});
}

}  // namespace
