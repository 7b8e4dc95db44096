// The star jar's art bundle through the jar's own check: fetched at the theme
// version the weekday entry set while a run is open, its pictures kept by
// name and the event's views repainted; no theme fetches nothing; a bundle
// that is not whole leaves the default art and saves no version.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/bundles/SpriteBundle.h"
#include "content/paths/AwsUrl.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "events/kit/EventBundles.h"
#include "events/kit/EventTestKit.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarService.h"
#include "events/starjar/StarJarViewsPort.h"

namespace {

using events::starjar::StarJarService;

// The one colour served pictures carry here. The default picture is made without a colour, so
// reading this one back from the icon shows that the bundle's picture replaced it.
constexpr engine::Rgba kJarArt{40, 160, 90, 255};
constexpr int64_t kHour = 3600;
constexpr int64_t kStart = 1'704'067'200;  // 2024-01-01 00:00 UTC

// Stands in for the event's screens. The screen getters give null and the notices do nothing, so
// painting is the one call with an effect, and the tests see it through the icon.
class JarViews : public events::starjar::StarJarViewsPort {
 public:
  engine::GameObject* starCollectScreen() override { return nullptr; }
  engine::GameObject* infoScreen() override { return nullptr; }
  engine::GameObject* rewardScreen() override { return nullptr; }
  engine::GameObject* eventEndScreen() override { return nullptr; }
  void RunOpened() override {}
  void MilestoneReached(int) override {}
  void RunEnded() override {}
  void ShowEndPopup() override {}
  void CloseAllEventPopup() override {}
  // Looks up each marked image's name in the jar's own sprites at the moment of painting. Both
  // pointers must be set before a paint can come, which SetUp and NewJar see to.
  void PaintEventArt() override {
    RepaintMarkedImages(view, [this](const std::string& name) { return jar->eventSpriteDict(name); });
  }
  StarJarService* jar = nullptr;
  engine::GameObject* view = nullptr;
};

class StarJarArtTest : public event_kit::EventKitTest {
 protected:
  StarJarArtTest() : EventKitTest("starjar-art") {}
  // The base set-up comes first because the bundles need its server. The port is installed only
  // once the jar and the view exist, so a paint cannot run into a null pointer.
  void SetUp() override {
    EventKitTest::SetUp();
    bundles.emplace(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
    NewJar();
    views.view = engine::GameObject::Create("StarJarScreen");
    auto* picture = engine::GameObject::Create("Jar");
    picture->transform()->SetParent(views.view->transform());
    // The picture is hidden to show that a repaint also reaches inactive objects.
    picture->SetActive(false);
    icon = picture->AddComponent<engine::ui::Image>();
    icon->set_sprite(std::make_shared<engine::Sprite>("default jar", std::make_shared<engine::Image>(8, 8)));
    picture->AddComponent<SpriteBundle>()->spriteName = "Icon_StarJar";
    events::starjar::StarJarViewsPort::Install([this]() -> events::starjar::StarJarViewsPort* { return &views; });
    log.emplace();
  }
  // A jar over fresh preferences, as a new player's, with the record switched on.
  void NewJar() {
    // Drops the theme number an earlier jar may have saved, so a later read of -1 means that this
    // jar saved nothing.
    engine::PlayerPrefs::DeleteAll();
    events::starjar::StarHaulFirebaseDataHandler::Register();
    std::dynamic_pointer_cast<events::starjar::StarHaulFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>())
        ->ReceiveRemoteData(R"({"eventDataVersion":"V_1.0","enableFeature":true,"eventData":[]})");
    jar =
        std::make_unique<StarJarService>([this] { return now; },
                                         [] {
                                           return std::optional(events::starjar::Milestones{{{3, 5}, {6, 8}, {9, 25}}});
                                         });
    // The assignment above destroyed the previous jar, so the raw pointer in the views has to
    // follow to the new one.
    views.jar = jar.get();
  }
  // The port is cleared first so that nothing paints through the views while the jar goes, and the
  // base fixture stops last.
  void BeforeEngineStops() override {
    events::starjar::StarJarViewsPort::Install({});
    jar.reset();
    bundles.reset();
    log.reset();
    EventKitTest::BeforeEngineStops();
  }
  // This week's window with the theme of its weekday entry, and the jar's check.
  void OpenRun(int theme) {
    // The window lasts 48 hours, 172,800 seconds, and the clock stands one hour into it, so the
    // check below finds the run open.
    jar->SetStarHaulWindow({kStart, kStart + 48 * kHour, 0, false}, 48, theme);
    jar->CheckTriggerCondition();
    ASSERT_TRUE(jar->IsStarCollectEventTimerStarted());
    // Without a theme neither outcome awaited below would come. Sixty plain frames give a mistaken
    // request time to show itself.
    if (theme < 1) {
      Step(60);
      return;
    }
    // Ends on success or failure: "bundle came" is part of the failure line "No star jar bundle
    // came".
    StepUntil([&] { return jar->eventAssetDownloaded() || log->Contains("bundle came"); }, 3000, 1.0f / 60.0f,
              std::chrono::microseconds(500));
    Step(5);
  }
  static std::string Url(const std::string& version) {
    return ::Corvane::Tarvello::AWS::StarCollectBundleURL().GetURL(version);
  }
  // Falls back to the default colour when there is no sprite or image, so a missing picture fails
  // the comparison and does not crash the test.
  engine::Rgba Shown() const {
    return icon->sprite() && icon->sprite()->image() ? icon->sprite()->image()->at(3, 3) : engine::Rgba{};
  }

  std::optional<event_kit::EventBundles> bundles;
  std::unique_ptr<StarJarService> jar;
  JarViews views;
  engine::ui::Image* icon = nullptr;
  std::optional<engine::LogCapture> log;
  int64_t now = kStart + kHour;
};

TEST_F(StarJarArtTest, AnOpenRunsThemeBundleRepaintsTheJarsViewsAndIsSavedAsTheCachedTheme) {
  // Served at the address of "V2" alone, so the art can arrive only if theme 2 is turned into that
  // version text.
  bundles->Serve(Url("V2"), bundles->Make({{"Icon_StarJar", kJarArt}}));
  OpenRun(2);
  ASSERT_TRUE(jar->eventAssetDownloaded());
  ASSERT_TRUE(jar->eventSpriteDict("Icon_StarJar"));
  EXPECT_EQ(Shown(), kJarArt) << "the hidden jar picture is repainted";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("starCollectEventAssetVersion_Saved", -1), 2);
}

TEST_F(StarJarArtTest, WithoutAThemeOrWithABundleThatIsNotWholeTheJarKeepsItsDefaultArt) {
  struct Case {
    const char* what;
    int theme;
    std::optional<event_kit::Broken> broken;
  };
  const Case cases[] = {{"no theme", 0, std::nullopt},
                        {"cut off", 3, event_kit::Broken::CutOff},
                        {"not a bundle", 4, event_kit::Broken::NotABundle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewJar();
    log->Clear();
    const std::string version = "V" + std::to_string(c.theme);
    if (c.broken) {
      bundles->ServeBroken(Url(version), *c.broken, bundles->Make({{"Icon_StarJar", kJarArt}}));
    } else {
      // Theme 0 has a whole bundle waiting at "V0". If the jar asked for it, the art would arrive
      // and the checks below would fail.
      bundles->Serve(Url(version), bundles->Make({{"Icon_StarJar", kJarArt}}));
    }
    OpenRun(c.theme);
    EXPECT_FALSE(jar->eventAssetDownloaded());
    // The icon is shared by all the cases and not reset between them, so one wrong repaint would
    // show in the later cases too.
    EXPECT_EQ(icon->sprite()->name(), "default jar");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starCollectEventAssetVersion_Saved", -1), -1);
    if (c.broken) {
      EXPECT_TRUE(log->Contains("No star jar bundle came"));
    }
  }
}

}  // namespace
