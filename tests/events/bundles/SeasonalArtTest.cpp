// The seasonal event's art bundle through the event's own request: fetched
// from its address while the event is announced or live, its pictures
// joining the event's sprites by name (the first of a name stays) and the
// marked images of the event's views repainted, hidden ones too; nothing
// asked for outside the event's windows; a bundle that is not whole (cut
// off, no bundle, a changed byte the content hash catches) or a version text
// that is not an event version leaves the default art, with the log saying
// so and no version saved.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/SpriteBundle.h"
#include "content/paths/AwsUrl.h"
#include "core/registry/DependencyResolver.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "events/kit/EventBundles.h"
#include "events/kit/EventTestKit.h"
#include "events/seasonal/SeasonalArt.h"
#include "events/seasonal/SeasonalConfig.h"
#include "events/seasonal/SeasonalEventService.h"
#include "events/seasonal/SeasonalViewsPort.h"
#include "state/global/Global.h"

namespace {

using events::seasonal::SeasonalEventService;

constexpr engine::Rgba kSecond{200, 30, 30, 255};
constexpr engine::Rgba kFirst{30, 30, 200, 255};
const engine::DateTime kSeasonStart(2027, 1, 10, 14, 0, 0);

std::string Record(const std::string& version) {
  return R"({"enableFeature":true,"eventStartDate":"2027-01-10 14:00:00","eventFinalEndDate":"2027-01-24 14:00:00",)"
         R"("assetBundleVersion":")" +
         version + "\"}";
}

engine::SpritePtr PlainPicture(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, std::make_shared<engine::Image>(8, 8, engine::Rgba{90, 90, 90, 255}));
}

engine::Rgba ArtColour(const engine::SpritePtr& sprite) {
  return sprite && sprite->image() ? sprite->image()->at(3, 3) : engine::Rgba{};
}

// The event's views as the popups' library stands for them: a view with
// marked images, repainted from the serving object's sprites.
class TestViews : public events::seasonal::SeasonalViewsPort {
 public:
  engine::GameObject* announcementPopup() override { return nullptr; }
  engine::GameObject* participatePopup() override { return nullptr; }
  engine::GameObject* endPopup() override { return nullptr; }
  void Open(engine::GameObject*, bool) override {}
  void AnnouncementDue() override {}
  void Refresh() override {}
  void PaintEventArt() override {
    ++paints;
    RepaintMarkedImages(view, [this](const std::string& name) { return event->spriteDictForEvent(name); });
  }
  SeasonalEventService* event = nullptr;
  engine::GameObject* view = nullptr;
  int paints = 0;
};

class SeasonalArtTest : public event_kit::EventKitTest {
 protected:
  SeasonalArtTest() : EventKitTest("seasonal-art") {}
  void SetUp() override {
    EventKitTest::SetUp();
    bundles.emplace(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
    Global::set_isPastaOnBoardingDone(true);
    events::seasonal::SeasonalEventFirebaseDataHandler::Register();
    events::seasonal::SeasonalViewsPort::Install([this]() -> events::seasonal::SeasonalViewsPort* { return &views; });
    BuildView();
    log.emplace();
  }
  void BeforeEngineStops() override {
    events::seasonal::SeasonalViewsPort::Install({});
    event.reset();
    bundles.reset();
    log.reset();
    EventKitTest::BeforeEngineStops();
  }
  void Serve(const std::string& record) {
    std::dynamic_pointer_cast<events::seasonal::SeasonalEventFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::SeasonalEventFirebaseDataHandler>())
        ->ReceiveRemoteData(record);
  }
  // The event's manager at that moment, after its start-up check.
  void StartAt(engine::DateTime at) {
    now = at;
    events::seasonal::SeasonalClock clock;
    clock.now = [this] { return now; };
    clock.online = [] { return true; };
    event = std::make_unique<SeasonalEventService>(clock);
    event->RunStartCheck();
    views.event = event.get();
  }
  // Asks for the art and runs frames until the bundle's request ends.
  void AskForArt() {
    event->SeasonalAssetsDownload();
    StepUntil(
        [&] {
          return event->Bundle().handedOver || log->Contains("bundle came") || log->Contains("not an event version");
        },
        3000, 1.0f / 60.0f, std::chrono::microseconds(500));
    Step(5);
  }
  // A panel with its icon, a hidden part holding a marked candy, an image
  // whose name the bundle lacks and a marker on an object without an image.
  void BuildView() {
    auto* panel = engine::GameObject::Create("SeasonalPanel");
    views.view = panel;
    icon = Marked(panel, "Icon", "Icon_SeasonalEvent");
    auto* hidden = engine::GameObject::Create("HiddenPart");
    hidden->transform()->SetParent(panel->transform());
    hidden->SetActive(false);
    hiddenCandy = Marked(hidden, "Candy", "CandyRed");
    unnamed = Marked(panel, "Other", "NotInTheBundle");
    auto* bare = engine::GameObject::Create("NoImage");
    bare->transform()->SetParent(panel->transform());
    bare->AddComponent<SpriteBundle>()->spriteName = "CandyRed";
  }
  static engine::ui::Image* Marked(engine::GameObject* parent, const char* name, const char* sprite) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    auto* image = go->AddComponent<engine::ui::Image>();
    image->set_sprite(PlainPicture(std::string("default ") + sprite));
    go->AddComponent<SpriteBundle>()->spriteName = sprite;
    return image;
  }
  static std::string Url(const std::string& version) {
    return ::Corvane::Tarvello::AWS::SeasonalEventBundleURL().GetURL(version);
  }

  std::optional<event_kit::EventBundles> bundles;
  std::unique_ptr<SeasonalEventService> event;
  TestViews views;
  engine::DateTime now;
  std::optional<engine::LogCapture> log;
  engine::ui::Image* icon = nullptr;
  engine::ui::Image* hiddenCandy = nullptr;
  engine::ui::Image* unnamed = nullptr;
};

TEST_F(SeasonalArtTest, TheAnnouncedEventsBundleFillsItsSpritesFirstOfANameAndRepaintsTheMarkedImages) {
  Serve(Record("V_1.1"));
  // Two entries of one name: the first in the bundle stays.
  bundles->Serve(Url("V_1.1"),
                 bundles->Make({{"a/CandyRed", kFirst}, {"b/CandyRed", kSecond}, {"Icon_SeasonalEvent", kFirst}}));
  StartAt(kSeasonStart.AddDays(-2));
  ASSERT_TRUE(event->canShowAnnouncementTimer());

  AskForArt();
  EXPECT_EQ(ArtColour(event->spriteDictForEvent("CandyRed")), kFirst);
  EXPECT_EQ(ArtColour(event->spriteDictForEvent("Icon_SeasonalEvent")), kFirst);
  EXPECT_EQ(ArtColour(icon->sprite()), kFirst);
  EXPECT_EQ(ArtColour(hiddenCandy->sprite()), kFirst) << "a hidden part of a view is repainted too";
  ASSERT_TRUE(unnamed->sprite());
  EXPECT_EQ(unnamed->sprite()->name(), "default NotInTheBundle") << "a name the bundle lacks keeps its picture";
  EXPECT_EQ(engine::PlayerPrefs::GetString("SeasonalEventAssetBundleVersion"), "V_1.1");

  // Asked again (the city map entered once more): repainted, nothing fetched.
  bundles->Withdraw(Url("V_1.1"));
  icon->set_sprite(PlainPicture("rebuilt"));
  const int paints = views.paints;
  event->SeasonalAssetsDownload();
  Step(10);
  EXPECT_GT(views.paints, paints);
  EXPECT_EQ(ArtColour(icon->sprite()), kFirst);
}

TEST_F(SeasonalArtTest, OutsideTheAnnouncementAndTheRunNothingIsAskedFor) {
  Serve(Record("V_1.1"));
  bundles->Serve(Url("V_1.1"), bundles->Make({{"CandyRed", kFirst}}));
  StartAt(kSeasonStart.AddDays(-5));
  ASSERT_FALSE(event->canShowAnnouncementTimer());
  ASSERT_FALSE(event->isSeasonalEventRunning());
  event->SeasonalAssetsDownload();
  Step(60);
  EXPECT_FALSE(event->spriteDictForEvent("CandyRed"));
  EXPECT_EQ(views.paints, 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SeasonalEventAssetBundleVersion"));
}

TEST_F(SeasonalArtTest, ABundleThatIsNotWholeOrAVersionThatIsNoEventVersionLeavesTheDefaultArt) {
  struct Case {
    const char* what;
    std::string version;
    std::optional<event_kit::Broken> broken;
    bool changedByte;
    const char* logged;
  };
  const Case cases[] = {
      {"cut off", "V_1.1", event_kit::Broken::CutOff, false, "No seasonal bundle came"},
      {"not a bundle", "V_1.2", event_kit::Broken::NotABundle, false, "No seasonal bundle came"},
      {"empty", "V_1.3", event_kit::Broken::Empty, false, "No seasonal bundle came"},
      {"a changed byte", "V_1.4", std::nullopt, true, "No seasonal bundle came"},
      {"a path for a version", "../V_1.5", std::nullopt, false, "is not an event version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log->Clear();
    Serve(Record(c.version));
    std::vector<std::uint8_t> bytes = bundles->Make({{"CandyRed", kFirst}, {"Icon_SeasonalEvent", kFirst}});
    if (c.broken) {
      bundles->ServeBroken(Url(c.version), *c.broken, bytes);
    } else if (c.changedByte) {
      bytes[bytes.size() - 8] ^= 0x5a;  // inside the last picture's data
      bundles->Serve(Url(c.version), bytes);
    }
    StartAt(kSeasonStart.AddDays(-1));
    ASSERT_TRUE(event->canShowAnnouncementTimer());
    AskForArt();
    EXPECT_TRUE(log->Contains(c.logged));
    EXPECT_FALSE(event->spriteDictForEvent("CandyRed"));
    ASSERT_TRUE(icon->sprite());
    EXPECT_EQ(icon->sprite()->name(), "default Icon_SeasonalEvent");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SeasonalEventAssetBundleVersion")) << "nothing came, nothing saved";
  }
}

TEST(SeasonalArtBound, TheShippedBundleIsWithinTheBoundAndHoldsEveryNameTheScreensAskFor) {
  const std::vector<std::uint8_t> shipped =
      event_kit::EventBundles::Shipped("EventAssets/SeasonalEvent/Android/V_1.0/seasonaleventbundle");
  ASSERT_FALSE(shipped.empty());
  EXPECT_LE(shipped.size(), events::seasonal::kMaxSeasonalBundleBytes);
  const engine::BundleLoadResult opened = engine::AssetBundle::Open(shipped);
  ASSERT_TRUE(opened.bundle) << "the shipped bundle opens whole";
  for (const char* name :
       {"Icon_SeasonalEvent", "CandyBlank", "CandyPrize", "CandyRed", "Seasonal_CandyGrey", "Seasonal_CandyCol",
        "SeasonalLevelButton_Closed", "SeasonalLevelButton_Cleared", "SeasonalLevelButton_Open"})
    EXPECT_TRUE(opened.bundle->LoadSprite(name)) << name;
}

}  // namespace
