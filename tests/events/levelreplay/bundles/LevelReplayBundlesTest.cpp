// Level replay's bundles on the kit's content server, serving the bundles the
// game ships: the event bundle comes in the background on the first request,
// saves its version, draws its pictures by name and tells of each hand-over
// once; the next run opens its file, a raised version replaces it and an
// empty reply keeps the old one. A street's postcard bundle comes from the
// street's address with the street's version, shows the download popup only
// when the player asked for it, and is made once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/paths/AwsUrl.h"
#include "engine/render/Sprite.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "events/kit/EventBundles.h"
#include "events/kit/EventTestKit.h"
#include "events/levelreplay/LevelReplayBundles.h"
#include "state/global/GlobalTypes.h"

namespace events::levelreplay {
namespace {

namespace aws = ::Corvane::Tarvello::AWS;

constexpr const char* kShippedEvent = "EventAssets/LevelReplayability/EventAssets/Android/V_1.0/eventassets";

std::string ShippedPostCard(int street) {
  const std::string n = std::to_string(street);
  return "EventAssets/LevelReplayability/PostCardAssets/Android/CITY" + n + "/V_1.0/postcardcity_" + n;
}

class LevelReplayBundlesTest : public event_kit::EventKitTest {
 protected:
  LevelReplayBundlesTest() : EventKitTest("levelreplay-bundles") {}
  void SetUp() override {
    EventKitTest::SetUp();
    server.emplace(DataFile("content"), server_->baseUrl(), DataFile("bundle-src"));
    NewRun();
  }
  void BeforeEngineStops() override {
    bundles.reset();
    server.reset();
    EventKitTest::BeforeEngineStops();
  }

  // A new run of the game: nothing loaded, the files and saved versions kept.
  void NewRun() {
    bundles.reset();
    bundles = std::make_unique<LevelReplayBundles>([this] { return eventVersion; },
                                                   [this](int street) { return postCardVersion(street); });
    bundles->onEventAssetLoaded = [this] { ++eventHandOvers; };
    bundles->onPostCardLoaded = [this](int street) { loadedStreets.push_back(street); };
    bundles->showDownloadPanel = [this](int street) { panelStreets.push_back(street); };
    bundles->downloadProgress = [this](int, float value) { lastProgress = value; };
  }
  void LoadEvent() {
    const int before = eventHandOvers;
    bundles->LoadEventAssets();
    StepUntil([&] { return eventHandOvers > before; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
  }
  void LoadPostCard(int street, bool inBackground) {
    const size_t before = loadedStreets.size();
    bundles->TryLoadingPostcardAssetBundle(street, inBackground);
    StepUntil([&] { return loadedStreets.size() > before; }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
  }

  std::optional<event_kit::EventBundles> server;
  std::unique_ptr<LevelReplayBundles> bundles;
  std::string eventVersion = "V_1.0";
  std::function<std::string(int)> postCardVersion = [](int street) { return street > 15 ? "V_1.0" : "V_1.2"; };
  int eventHandOvers = 0;
  std::vector<int> loadedStreets, panelStreets;
  float lastProgress = -1;
};

TEST_F(LevelReplayBundlesTest, TheEventBundleComesInTheBackgroundThenOpensFromItsFileAndIsReplacedByANewVersion) {
  const std::string url = aws::LevelReplayabilityEventBundleURL().GetURL("V_1.0");
  server->Serve(url, event_kit::EventBundles::Shipped(kShippedEvent));
  EXPECT_EQ(engine::PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion", "V_0.1"), "V_0.1");

  LoadEvent();
  ASSERT_TRUE(bundles->IsEventAssetLoaded());
  EXPECT_EQ(eventHandOvers, 1);
  EXPECT_TRUE(panelStreets.empty()) << "the event bundle never shows the download popup";
  EXPECT_EQ(engine::PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion"), "V_1.0");
  const std::string file = bundles->GetEventAsset()->LocalBundlePath();
  EXPECT_NE(file.find("LevelReplayability/EventAssets/eventassets"), std::string::npos) << file;
  EXPECT_TRUE(engine::File::Exists(file));
  EXPECT_NE(engine::Sprites::Find("Icon_LevelReply"), nullptr) << "the HUD icon draws the bundle's picture by name";
  const auto description = bundles->GetEventAsset()->bundleData->LoadTextAsset("PostCardCityDataManager");
  ASSERT_NE(description, nullptr);
  EXPECT_NE(description->text().find("\"cityIndex\": 15"), std::string::npos) << "the ramen street's postcard";

  // Loaded and current: asking again fetches nothing and tells nothing.
  server->Withdraw(url);
  bundles->LoadEventAssets();
  Step(30);
  EXPECT_EQ(eventHandOvers, 1);

  // The next run opens the stored file and tells of it again.
  NewRun();
  LoadEvent();
  EXPECT_TRUE(bundles->IsEventAssetLoaded());
  EXPECT_EQ(eventHandOvers, 2);

  // An empty reply for a raised version is no bundle: the old art stays in
  // use and its version stays saved, so the next request fetches again.
  eventVersion = "V_1.1";
  server->ServeBroken(aws::LevelReplayabilityEventBundleURL().GetURL("V_1.1"), event_kit::Broken::Empty);
  NewRun();
  LoadEvent();
  EXPECT_TRUE(bundles->IsEventAssetLoaded());
  EXPECT_NE(bundles->GetEventAsset()->bundleData->LoadTextAsset("PostCardCityDataManager"), nullptr) << "the old art";
  EXPECT_EQ(engine::PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion"), "V_1.0");
  EXPECT_TRUE(engine::File::Exists(file));

  // Served at last, the raised version replaces it.
  server->Serve(aws::LevelReplayabilityEventBundleURL().GetURL("V_1.1"), server->Make({{"Icon_LevelReply", {}}}));
  const int before = eventHandOvers;
  LoadEvent();
  EXPECT_EQ(eventHandOvers, before + 1);
  EXPECT_EQ(bundles->GetEventAsset()->bundleData->LoadTextAsset("PostCardCityDataManager"), nullptr) << "the new art";
  EXPECT_EQ(engine::PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion"), "V_1.1");
}

TEST_F(LevelReplayBundlesTest, AStreetsPostCardBundleComesFromItsAddressAtItsVersionAndIsMadeOnce) {
  struct Case {
    int street;
    bool inBackground;
    const char* version;
  };
  const Case cases[] = {{3, false, "V_1.2"}, {15, true, "V_1.2"}, {20, false, "V_1.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    const std::string url =
        aws::LevelReplayabilityPostCardBundleURL(static_cast<CityStateID>(c.street)).GetURL(c.version);
    const std::string shipped = ShippedPostCard(c.street == 20 ? 3 : c.street);
    server->Serve(url, event_kit::EventBundles::Shipped(shipped));
    panelStreets.clear();
    LoadPostCard(c.street, c.inBackground);
    ASSERT_TRUE(bundles->IsPostCardAssetLoaded(c.street));
    EXPECT_EQ(engine::PlayerPrefs::GetString("levelReplayabilityAssetBundleVersion_" + std::to_string(c.street)),
              c.version);
    EXPECT_NE(bundles->GetPostcardAssetBundle(c.street)->LocalBundlePath().find(
                  "LevelReplayability/PostCardAssets/postcardcity_" + std::to_string(c.street)),
              std::string::npos);
    EXPECT_EQ(panelStreets.empty(), c.inBackground) << "the popup shows only for a request the player made";
    if (!c.inBackground) {
      EXPECT_EQ(panelStreets.back(), c.street);
      EXPECT_GE(lastProgress, 0.0f);
    }
    // Asked again once loaded: the same object, nothing fetched.
    server->Withdraw(url);
    const size_t before = loadedStreets.size();
    EXPECT_EQ(bundles->TryLoadingPostcardAssetBundle(c.street, false), bundles->GetPostcardAssetBundle(c.street));
    Step(30);
    EXPECT_EQ(loadedStreets.size(), before);
  }
  // The shipped postcard holds its ten coloured and ten grey pieces, the whole card and its description.
  const engine::AssetBundlePtr card = bundles->GetPostcardAssetBundle(3)->bundleData;
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(card->LoadSprite("PostCard3_Piece" + std::to_string(i)), nullptr) << i;
    EXPECT_NE(card->LoadSprite("PostCard3_GreyPiece" + std::to_string(i)), nullptr) << i;
  }
  EXPECT_NE(card->LoadSprite("PostCard3_Complete"), nullptr);
  EXPECT_NE(card->LoadTextAsset("PostCardCityData_3"), nullptr);

  EXPECT_EQ(bundles->TryLoadingPostcardAssetBundle(24, true), nullptr) << "the festival street has no postcard";
  EXPECT_EQ(bundles->TryLoadingPostcardAssetBundle(-1, true), nullptr);
  EXPECT_FALSE(bundles->HasPostcardAssetBundle(24));
}

}  // namespace
}  // namespace events::levelreplay
