// The ad manager and its buttons in the running program: every scene gets
// its manager, the first one starts the ads, and the buttons appear where
// their screens ask CheckAdStatus: the result screen's earnings booster after
// a won level, the store's free coins when the store opens, the casino's
// free spin. The ads module's front is a recording one, so the tests choose
// which placements have an ad ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/AdsService.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/revenue/AdRevenue.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using programtest::kFrame;

class AdButtonsWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  AdButtonsWiringTest() : ProgramWithBackendTest("ad-buttons", "AdButtonsPassword#1") {}
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::manager::UseFrontForTests(&front_);
    ProgramWithBackendTest::SetUp();
    Global::isAdEnabledFromServer = true;
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // Whether the scene's ad button of that name is made and switched on
  // (its screen may be hidden: the store's full view).
  static bool ActiveSelf(const std::string& name) {
    ads::manager::AdManager* m = ads::manager::AdManager::instance();
    if (!m) return false;
    for (GameObject* go :
         {m->levelEarningBoosterObjects.adEnabledButtton.get(), m->levelEarningBoosterObjects.adDisabledButtton.get(),
          m->freeCoinObjects.adEnabledButtton.get(), m->freeCoinObjects.adDisabledButtton.get(),
          m->freeSpinObjects.adEnabledButtton.get(), m->freeSpinObjects.adDisabledButtton.get()})
      if (go && go->name() == name) return go->activeSelf();
    return false;
  }
  // Level 1 of the pasta street won with its first star.
  void WinALevel() {
    programtest::ReturningPastaPlayer(2, 3, 4);
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
    ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
    Frames(4);
    LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[0] + 5);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    for (int i = 0; i < 600 && !autoplay::ResultScreenUp(); ++i) Frames(1);
    ASSERT_TRUE(autoplay::ResultScreenUp()) << "the result screen did not come";
    Frames(60);
  }

  // The booster's "Watch & earn" once had its second line cut off at the
  // button's bottom edge: the caption, in each language, fits its box, and it
  // and the percent above it stand apart inside the button.
  static void CaptionAndPercentStayInside() {
    ads::manager::AdManager* m = ads::manager::AdManager::instance();
    ASSERT_NE(m, nullptr);
    engine::ui::Text* caption = m->levelEarningBoosterObjects.watchAndEarnText.get();
    engine::ui::Text* percent = m->levelResultStateBonusTextRef.get();
    GameObject* button = m->levelEarningBoosterObjects.adEnabledButtton.get();
    ASSERT_TRUE(caption && percent && button);
    auto bounds = [](const engine::GameObject* go) {
      return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
    };
    auto inside = [](const engine::Rect& in, const engine::Rect& out) {
      return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
             in.y + in.height <= out.y + out.height;
    };
    const engine::Rect face = bounds(button);
    const engine::Rect words = bounds(caption->gameObject());
    const engine::Rect figure = bounds(percent->gameObject());
    EXPECT_TRUE(inside(words, face)) << "the caption hangs off the button";
    EXPECT_TRUE(inside(figure, face)) << "the percent hangs off the button";
    EXPECT_TRUE(words.y >= figure.y + figure.height || figure.y >= words.y + words.height)
        << "the caption and the percent overlap";
    const std::string shown = caption->text();
    for (const char* language : {"English", "German", "Arabic"}) {
      SCOPED_TRACE(language);
      Localization::set_language(language);
      const std::string text = Localization::Get("watchAndEarn");
      caption->set_text(std::string(language) == "Arabic" ? Localization::ArabicForLabel(text, false) : text);
      EXPECT_FALSE(caption->ComputeLayout().overflowed) << "\"" << caption->text() << "\" is cut";
    }
    Localization::set_language("English");
    caption->set_text(shown);
  }

  adstest::FakeFront front_;
};

TEST_F(AdButtonsWiringTest, TheMenusManagerStartsTheAdsAndTheStoreOffersItsFreeCoinsAd) {
  ASSERT_NE(dynamic_cast<ads::AdsService*>(&contracts::Get<contracts::Ads>()), nullptr);
  front_.ready = {"Free_Coins", "Free_Spin"};
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_TRUE(contracts::Get<contracts::Ads>().HasAdManager()) << "the menu scene has no ad manager";
  // Set up once, the consent before the network's start.
  auto first = [&](const std::string& prefix) {
    for (size_t i = 0; i < front_.calls.size(); ++i)
      if (front_.calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  auto count = [&](const std::string& call) { return std::count(front_.calls.begin(), front_.calls.end(), call); };
  EXPECT_EQ(count("SetupNetwork AppLovin"), 1);
  EXPECT_EQ(count("Initialize"), 1);
  EXPECT_LT(first("SetupNetwork"), first("SetConsent"));
  EXPECT_LT(first("SetConsent"), first("SetVerboseLogging true"));
  EXPECT_LT(first("SetVerboseLogging true"), first("Initialize"));
  // The back end's player id, once its login has answered.
  auto player = [] { return BackendSession::PlayerId(BackendSession::AddressFromEnvironment()); };
  ASSERT_TRUE(StepUntil([&] { return !player().empty() && count("SetUserId " + player()) == 1; }, 600))
      << "the ads were not given the back end's player id";
  EXPECT_EQ(GameObject::Find("FreeCoinsAdButton"), nullptr) << "the store's ad button was made before the store";

  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 600));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::StoreMenuState; }, 300));
  EXPECT_TRUE(ActiveSelf("FreeCoinsAdButton")) << "the store offers no free-coins ad although one is ready";
  EXPECT_FALSE(ActiveSelf("FreeCoinsAdButtonDisabled"));

  // The casino's free spin, when the casino opens.
  MenuSystem::instance()->changeState(StateID::CasinoState, false);
  Frames(2);
  EXPECT_TRUE(ActiveSelf("FreeSpinAdButton")) << "the casino offers no free-spin ad although one is ready";
  front_.ready.clear();
  contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Free_Spin);
  EXPECT_FALSE(ActiveSelf("FreeSpinAdButton"));
  EXPECT_TRUE(ActiveSelf("FreeSpinAdButtonDisabled"));
}

TEST_F(AdButtonsWiringTest, TheResultScreensDoublingButtonShowsWhenAnAdIsReady) {
  struct Case {
    const char* what;
    bool ready;
    bool enabled;
  };
  for (const Case& c : {Case{"an ad ready", true, true}, Case{"no ad", false, false}}) {
    SCOPED_TRACE(c.what);
    front_.ready.clear();
    if (c.ready) front_.ready.insert("Level_Earning_Booster");
    WinALevel();
    EXPECT_TRUE(contracts::Get<contracts::Ads>().HasAdManager());
    EXPECT_TRUE(contracts::Get<contracts::Ads>().isAdShownOnResultScreen());
    EXPECT_EQ(ActiveSelf("LevelEarningBoosterAdButton"), c.enabled);
    EXPECT_EQ(ActiveSelf("LevelEarningBoosterAdButtonDisabled"), !c.enabled);
    if (!c.enabled) continue;
    EXPECT_TRUE(programtest::Shown("LevelEarningBoosterAdButton")) << "the button is not on screen";
    CaptionAndPercentStayInside();
    // On a phone's shape and a desktop's the button stays on the screen and
    // the bot (a player's thumb) can reach it; the screen is kept for a
    // person to look at when TARVELLO_SCREENSHOT_DIR is set.
    for (const auto& [width, height, name] : {std::tuple{1280, 720, "1280x720"}, std::tuple{600, 800, "600x800"}}) {
      SCOPED_TRACE(name);
      engine::Screen::SetSize(width, height);
      Frames(2);
      const std::vector<autoplay::Tappable> reachable = autoplay::VisibleTappables();
      EXPECT_TRUE(std::any_of(reachable.begin(), reachable.end(), [](const autoplay::Tappable& t) {
        return t.object->name() == "LevelEarningBoosterAdButton";
      })) << "the doubling button is covered or off the screen";
      if (const char* dir = std::getenv("TARVELLO_SCREENSHOT_DIR"); dir && *dir) {
        EXPECT_TRUE(engine::Screenshot::Capture(std::string(dir) + "/result-booster-" + name + ".png"));
      }
    }
    engine::Screen::SetSize(1280, 720);
  }
}

}  // namespace
