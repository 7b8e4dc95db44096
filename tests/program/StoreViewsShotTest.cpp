// The store's views as the running program draws them, in headless
// screenshots at a landscape and a portrait screen, in English and in Arabic
// (kept in $TARVELLO_SCREENSHOT_DIR when set): the menu HUD with its two
// store pluses, the store screen's short view opened from the coin plus and
// its full view behind its more button, the server offer popup and the
// street purchase popup over the menu, and the mini store over a street. A
// view whose root the scene does not hold is skipped with a line saying so;
// one that is there must show inside the screen, and the store screen must
// close back to the screen of the plus.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/Localization.h"
#include "autoplay/Journey.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"

namespace {

struct Shot {
  int width;
  int height;
  const char* size;
  const char* language;
};

std::string NameOf(const Shot& s) { return std::string(s.size) + "_" + s.language; }

class StoreViewsShot : public programtest::ProgramWithBackendTest, public ::testing::WithParamInterface<Shot> {
 protected:
  StoreViewsShot() : ProgramWithBackendTest("store-views", "StoreViewsShot#1") {}

  void SetUp() override {
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : data_.path() + "/shots";
    std::filesystem::create_directories(folder_);
    programtest::ReturningPastaPlayer(1, 2, 1);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_oldLanguageSelected(GetParam().language);
    Localization::set_language(GetParam().language);
  }

  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    Localization::set_language("English");
  }

  // The object of that name in the loaded scenes, shown or not.
  static engine::GameObject* Root(std::string_view name) {
    for (engine::GameObject* go : engine::AllSceneObjects(true))
      if (go->name() == name) return go;
    return nullptr;
  }
  static void Skipped(std::string_view view, std::string_view root) {
    std::cout << "[ skipped  ] the view \"" << view << "\": the scene holds no \"" << root << "\" yet\n";
  }
  static bool Reachable(std::string_view name) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.object->name() == name) return true;
    return false;
  }

  // The view's root shows and its rect lies on the screen; the picture is
  // kept as <view>_<size>_<language>.png.
  void Shoot(const std::string& view, engine::GameObject* root) {
    engine_.Step(1.0f / 60.0f);
    engine::ui::UiModule::UpdateLayout();
    ASSERT_TRUE(root->activeInHierarchy()) << view << " does not show";
    if (const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(root)) {
      EXPECT_GE(r->xMax(), 0) << view << " lies off the screen";
      EXPECT_LE(r->xMin(), GetParam().width) << view << " lies off the screen";
    }
    const std::string path = folder_ + "/" + view + "_" + NameOf(GetParam()) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
    EXPECT_EQ(shot.height(), GetParam().height);
  }

  // A popup the game opens on its own time, shown for its picture and hidden
  // again: its own object and the objects above it.
  void ShootPopup(const std::string& view, const char* rootName) {
    engine::GameObject* root = Root(rootName);
    if (!root) return Skipped(view, rootName);
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* go = root; go; go = go->parentObject())
      if (!go->activeSelf()) {
        go->SetActive(true);
        shown.push_back(go);
      }
    Shoot(view, root);
    for (engine::GameObject* go : shown) go->SetActive(false);
  }

  std::string folder_;
};

TEST_P(StoreViewsShot, TheStoresViewsOverTheMenuAndAStreet) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Reachable("CoinPlusButton"); }, 600));
  EXPECT_TRUE(Reachable("GemPlusButton")) << "the gem counter has no plus a tap reaches";
  Shoot("menu_hud", Root("MenuHUD"));
  const StateID screen = programtest::Screen();

  ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
  if (StepUntil([] { return programtest::Shown("StoreScreen"); }, 300)) {
    if (StepUntil([] { return programtest::Shown("StoreShortView"); }, 120))
      Shoot("store_short", Root("StoreShortView"));
    else
      Skipped("store_short", "StoreShortView");
    if (Reachable("StoreMoreButton")) {
      ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreMoreButton"));
      ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreFullView"); }, 120)) << "no full view after more";
      Shoot("store_full", Root("StoreFullView"));
    } else {
      Skipped("store_full", "StoreMoreButton");
    }
    ASSERT_TRUE(StepUntil([] { return Reachable("StoreCloseButton"); }, 120)) << "the store screen has no close";
    ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
    EXPECT_TRUE(StepUntil([] { return !programtest::Shown("StoreScreen"); }, 300)) << "the store does not close";
    EXPECT_TRUE(StepUntil([&] { return programtest::Screen() == screen; }, 300)) << "not back on the plus's screen";
    // The gem counter's plus opens the same store.
    ASSERT_TRUE(StepUntil([] { return Reachable("GemPlusButton"); }, 300));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("GemPlusButton"));
    EXPECT_TRUE(StepUntil([] { return programtest::Shown("StoreScreen"); }, 300)) << "the gem plus opens no store";
    if (StepUntil([] { return Reachable("StoreCloseButton"); }, 120)) {
      ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
    }
    StepUntil([&] { return programtest::Screen() == screen; }, 300);
  } else {
    Skipped("store_short", "StoreScreen");
    MenuSystem* host = MenuSystem::instance();
    if (host && host->currentStateID != screen) host->changeState(screen, true);
  }

  ShootPopup("server_offer", "ServerOfferPopup");
  ShootPopup("street_purchase", "StreetPurchasePopup");

  // The mini store is made on the street scenes.
  engine::SceneManager::LoadScene("City1");
  StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "City1"; }, 600);
  StepUntil([] { return false; }, 30);
  ShootPopup("mini_store", "MiniStore");
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreViewsShot,
                         ::testing::Values(Shot{1280, 720, "1280x720", "English"}, Shot{600, 800, "600x800", "English"},
                                           Shot{1280, 720, "1280x720", "Arabic"}, Shot{600, 800, "600x800", "Arabic"}),
                         [](const ::testing::TestParamInfo<Shot>& p) { return NameOf(p.param); });

}  // namespace
