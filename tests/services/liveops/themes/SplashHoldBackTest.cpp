// The splash art held back until a theme bundle already on the device is in,
// and never for longer than the bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "services/liveops/themes/ThemesTestSupport.h"

namespace themes_test {
namespace {

using TA::Manager::SplashUIHandler;

class SplashHoldBackTest : public ThemesTest {
 protected:
  // The splash scene's order: the hold-back, the sprite manager (whose
  // creation runs the check), then the art's replacer. The art starts shown.
  // `managerFirst`: the manager wakes before the hold-back.
  void BuildSplash(bool managerFirst = false) {
    StartTheme();
    if (managerFirst) MakeManager();
    splash = engine::GameObject::Create("SplashUIHandler")->AddComponent<SplashUIHandler>();
    engine::GameObject* art = engine::GameObject::Create("Logo", canvas->transform());
    art->AddComponent<engine::ui::Image>()->set_sprite(engine::Sprites::Get("Logo"));
    splash->splashObejct = art;
    if (!managerFirst) MakeManager();
    splash->splashReplacer = art->AddComponent<ThemeSpriteReplacer>();
    // What the player sees each time the art goes from hidden to shown.
    shows = 0;
    wasShown = art->activeSelf();
    shownAtCheck = wasShown;
  }
  // One frame; notes the sprite the art had when it was shown.
  void Frame() {
    Frames(1);
    const bool now = splash->splashObejct->activeSelf();
    if (now && !wasShown) {
      ++shows;
      firstShownWith = splash->splashObejct->GetComponent<engine::ui::Image>()->sprite();
    }
    wasShown = now;
  }
  bool ArtShown() const { return splash->splashObejct->activeSelf(); }

  SplashUIHandler* splash = nullptr;
  int shows = 0;
  bool wasShown = false;
  bool shownAtCheck = false;
  engine::SpritePtr firstShownWith;
};

TEST_F(SplashHoldBackTest, TheArtShowsAtTheCheckUnlessAThemeBundleIsOnTheDevice) {
  struct Case {
    const char* name;
    const char* record;  // null: nothing cached
    bool bundleOnDevice;
    bool shownAtCheck;
  };
  for (const Case& c :
       {Case{"no theme", nullptr, false, true}, Case{"theme off", R"({"isThemeEnabled":false})", true, true},
        Case{"theme on, bundle still to fetch", kThemeOn, false, true},
        Case{"theme on, bundle on the device", kThemeOn, true, false}}) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(DataFile("Themes"));
    if (c.record) CacheRecord(c.record);
    if (c.bundleOnDevice) PutBundleOnDevice();
    BuildSplash();
    EXPECT_EQ(ArtShown(), c.shownAtCheck);
    EXPECT_EQ(splash->IsHoldingBack(), !c.shownAtCheck);
    engine::Destroy(splash->gameObject());
    engine::Destroy(splash->splashObejct);
    engine::Destroy(ThemeSpriteManager::Existing()->gameObject());
    engine::Destroy(TA::Manager::ThemesABManager::Me()->gameObject());
    Frames(1);
    ::DependencyResolver::ResetForTests();
  }
}

TEST_F(SplashHoldBackTest, WithTheBundleOnTheDeviceTheArtIsFirstShownThemedWhicheverWakesFirst) {
  for (bool managerFirst : {false, true}) {
    SCOPED_TRACE(managerFirst ? "the manager wakes first" : "the hold-back wakes first");
    ::DependencyResolver::ResetForTests();
    std::filesystem::remove_all(DataFile("Themes"));
    CacheRecord(kThemeOn);
    PutBundleOnDevice();
    {
      // As a scene is built: nothing wakes until the whole scene is there.
      engine::ConstructionScope scope;
      BuildSplash(managerFirst);
    }
    ASSERT_FALSE(ArtShown());
    for (int i = 0; i < 60 && shows == 0; ++i) Frame();
    ASSERT_EQ(shows, 1);
    ASSERT_TRUE(bundles->GetSprite("Logo"));
    EXPECT_EQ(firstShownWith, bundles->GetSprite("Logo")) << "never shown with the game's own art first";
    EXPECT_FALSE(splash->IsHoldingBack());
    engine::Destroy(splash->gameObject());
    engine::Destroy(splash->splashObejct);
    engine::Destroy(ThemeSpriteManager::Existing()->gameObject());
    engine::Destroy(TA::Manager::ThemesABManager::Me()->gameObject());
    Frames(1);
  }
}

TEST_F(SplashHoldBackTest, ABundleThatNeverLoadsHoldsTheArtBackOnlyUntilTheBoundAndSaysSo) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  BuildSplash();
  ASSERT_TRUE(splash->IsHoldingBack());
  // Let go before its assets are in: no loaded event will come.
  bundles->UnloadBundle();
  const int boundFrames = static_cast<int>(SplashUIHandler::kHoldBackSeconds / kFrame);
  for (int i = 0; i < boundFrames - 3; ++i) Frame();
  EXPECT_FALSE(ArtShown()) << "held back until the bound";
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(ArtShown());
  EXPECT_FALSE(splash->IsHoldingBack());
  EXPECT_EQ(firstShownWith, engine::Sprites::Get("Logo")) << "the plain art";
  EXPECT_TRUE(log().Contains("[Splash] The theme bundle did not load within"));
}

TEST_F(SplashHoldBackTest, EnteringTheSplashAgainWithTheBundleInShowsTheThemedArtAtOnce) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  BuildSplash();
  for (int i = 0; i < 60 && shows == 0; ++i) Frame();
  ASSERT_EQ(shows, 1);
  engine::Destroy(splash->gameObject());
  engine::Destroy(splash->splashObejct);
  engine::Destroy(ThemeSpriteManager::Existing()->gameObject());
  Frames(1);

  // The same run: the theme objects stay, the bundle is in, no load follows.
  splash = engine::GameObject::Create("SplashUIHandler")->AddComponent<SplashUIHandler>();
  engine::GameObject* art = engine::GameObject::Create("Logo", canvas->transform());
  art->AddComponent<engine::ui::Image>()->set_sprite(engine::Sprites::Get("Logo"));
  splash->splashObejct = art;
  MakeManager();
  splash->splashReplacer = art->AddComponent<ThemeSpriteReplacer>();
  EXPECT_TRUE(art->activeSelf());
  EXPECT_EQ(art->GetComponent<engine::ui::Image>()->sprite(), bundles->GetSprite("Logo"));
}

}  // namespace
}  // namespace themes_test
