// The purchase's screens over the main menu as a player meets them, in a
// headless screenshot at a landscape and a portrait screen (kept in
// $TARVELLO_SCREENSHOT_DIR when set): the store screen the coin counter's
// plus opens, the store's purchase sheet over the purchase loading screen
// after a tap on a coin pack's buy button in the full view, the loading screen alone while
// the store does not answer, and the failure popup after a failed payment.
// Every button the player needs lies on the screen where a tap reaches it,
// and each screen can be left: the failure popup closes back to the store,
// the loading screen closes by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

struct Size {
  int width;
  int height;
  const char* name;
};

class StoreScreensShot : public programtest::ProgramWithBackendTest, public ::testing::WithParamInterface<Size> {
 protected:
  StoreScreensShot() : ProgramWithBackendTest("store-shots", "StoreScreensShot#1") {}

  void SetUp() override {
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : data_.path() + "/shots";
    std::filesystem::create_directories(folder_);
    programtest::ReturningPastaPlayer(1, 2, 1);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    platform::store::SetScript(std::nullopt);
    ProgramWithBackendTest::TearDown();
  }

  void Shoot(const std::string& name) {
    engine_.Step(1.0f / 60.0f);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
  }

  // Whether a tap at the middle of the named object reaches it (it shows,
  // lies on the screen and nothing covers it).
  static bool Reachable(std::string_view name) {
    const std::vector<autoplay::Tappable> shown = autoplay::VisibleTappables();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const autoplay::Tappable& t) { return t.object->name() == name; });
  }
  static std::string Listed() {
    std::string names;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) names += t.path + "; ";
    return names;
  }
  static bool LoadingShown() {
    engine::GameObject* loading = contracts::Get<contracts::Store>().thanksGivingLoadingScreen();
    return loading && loading->activeInHierarchy();
  }
  // The first close or ok button that a tap reaches.
  static engine::GameObject* PopupButton() {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      const std::string& name = t.object->name();
      if (name.rfind("OkButton", 0) == 0 || name.rfind("CloseButton", 0) == 0) return t.object;
    }
    return nullptr;
  }

  // The plus opens the store on its short view, where the coin packs' row
  // shows only their tops; the more button shows the full view, where the
  // first coin pack's buy button starts the purchase, as a player goes.
  void BuyThroughTheStore() {
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil([] { return Reachable("CoinPlusButton"); }, 600)) << Listed();
    coins_ = GameManagerWallet::TC();
    ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
    ASSERT_TRUE(StepUntil([] { return Reachable("StoreCloseButton"); }, 300)) << "no store: " << Listed();
    Shoot("store_screen");
    for (const char* button : {"StoreCloseButton", "StoreMoreButton"})
      EXPECT_TRUE(Reachable(button)) << button << " is covered or off the screen: " << Listed();
    ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreMoreButton"));
    ASSERT_TRUE(StepUntil([] { return Reachable(kBuy); }, 120)) << "no reachable coin pack: " << Listed();
    ASSERT_TRUE(engine::ui::UiDriver::Tap(kBuy));
  }
  static constexpr const char* kBuy = "StoreBuy_com.corvane.tarvello.coin_pack_1";

  // The named object lies wholly on the screen.
  static bool WhollyOnScreen(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) return false;
    engine::ui::UiModule::UpdateLayoutIfDue();
    engine::ui::Canvas* canvas = engine::ui::UiModule::NearestCanvas(go);
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go),
                                                                          canvas ? canvas->eventCamera() : nullptr);
    const float w = static_cast<float>(GetParam().width);
    const float h = static_cast<float>(GetParam().height);
    return r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f;
  }

  std::string folder_;
  int coins_ = 0;
};

TEST_P(StoreScreensShot, TheSheetOverTheLoadingScreenThenTheFailurePopupThatClosesBackToTheMenu) {
  platform::store::SetScript(platform::store::StoreScript{});  // the sheet waits for the player
  ASSERT_NO_FATAL_FAILURE(BuyThroughTheStore());
  ASSERT_TRUE(StepUntil([] { return Reachable("StoreSheetFail"); })) << "no purchase sheet: " << Listed();
  Shoot("purchase_sheet");
  for (const char* button : {"StoreSheetBuy", "StoreSheetCancel", "StoreSheetFail"})
    EXPECT_TRUE(Reachable(button)) << button << " is covered or off the screen: " << Listed();

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreSheetFail"));
  ASSERT_TRUE(StepUntil([] { return PopupButton() != nullptr && !LoadingShown(); }))
      << "no failure popup to close: " << Listed();
  Shoot("purchase_failed");
  ASSERT_TRUE(engine::ui::UiDriver::Tap(PopupButton()->name()));
  EXPECT_TRUE(StepUntil([] { return PopupButton() == nullptr; }, 300)) << "the failure popup stays: " << Listed();
  EXPECT_EQ(programtest::Screen(), StateID::StoreMenuState) << "the player is not back in the store";
  EXPECT_EQ(GameManagerWallet::TC(), coins_);
  EXPECT_TRUE(Reachable("StoreCloseButton")) << Listed();
}

TEST_P(StoreScreensShot, TheLoadingScreenWhileTheStoreDoesNotAnswerClosesByItself) {
  platform::store::StoreScript hold;
  hold.buy = platform::store::StoreScript::Buy::Hold;
  platform::store::SetScript(hold);
  ASSERT_NO_FATAL_FAILURE(BuyThroughTheStore());
  ASSERT_TRUE(StepUntil([] { return LoadingShown(); }, 600)) << "no loading screen: " << Listed();
  // The purchase's request is out; the store keeps it and does not answer.
  StepUntil([] { return false; }, 120);
  ASSERT_TRUE(LoadingShown());
  Shoot("purchase_loading");
  EXPECT_FALSE(Reachable("StoreCloseButton")) << "the loading screen does not cover the store";
  // The no-answer guard gives up after 30 counted seconds: 40 s of game
  // time and of the wall clock are enough whichever it counts.
  const auto start = std::chrono::steady_clock::now();
  float played = 0;
  while (LoadingShown() && (played < 40 || std::chrono::steady_clock::now() - start < std::chrono::seconds(40))) {
    engine_.Step(1.0f / 60.0f);
    played += 1.0f / 60.0f;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(LoadingShown()) << "the loading screen never closes";
  if (engine::GameObject* button = PopupButton()) {
    Shoot("purchase_no_answer");
    ASSERT_TRUE(engine::ui::UiDriver::Tap(button->name()));
    StepUntil([] { return PopupButton() == nullptr; }, 300);
  }
  EXPECT_TRUE(StepUntil([] { return Reachable("StoreCloseButton"); }, 300)) << Listed();
  EXPECT_EQ(GameManagerWallet::TC(), coins_) << "a purchase that was not answered paid";
}

// The store itself: its panel wholly on the screen in both views, the view
// switch and the close button where a tap reaches them, and the close back
// to the menu with nothing bought.
TEST_P(StoreScreensShot, TheStorePanelFitsTheScreenInBothViewsAndClosesBackToTheMenu) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Reachable("CoinPlusButton"); }, 600)) << Listed();
  const StateID menu = programtest::Screen();
  coins_ = GameManagerWallet::TC();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
  ASSERT_TRUE(StepUntil([] { return Reachable("StoreMoreButton"); }, 300)) << "no store: " << Listed();
  EXPECT_TRUE(WhollyOnScreen("StorePanel"));
  EXPECT_TRUE(Reachable("StoreCloseButton")) << Listed();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreMoreButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreFullView"); }, 60));
  Shoot("store_full_view");
  EXPECT_TRUE(WhollyOnScreen("StorePanel"));
  EXPECT_TRUE(WhollyOnScreen("StoreCloseButton"));
  EXPECT_TRUE(Reachable("StoreCloseButton")) << Listed();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
  EXPECT_TRUE(StepUntil([] { return Reachable("CoinPlusButton"); }, 300)) << Listed();
  EXPECT_EQ(programtest::Screen(), menu);
  EXPECT_EQ(GameManagerWallet::TC(), coins_);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreScreensShot,
                         ::testing::Values(Size{1280, 720, "1280x720"}, Size{600, 800, "600x800"}),
                         [](const ::testing::TestParamInfo<Size>& p) { return std::string(p.param.name); });

}  // namespace
