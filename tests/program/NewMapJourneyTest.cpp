// The city map's second map in the running program, as a player meets it: the
// arrow on the first map, the first crossing that fetches the islands' art
// with the download pop-up while the truck drives off under a blocker, the
// islands with their art, the arrow back to the streets; a crossing tried
// offline and given up with the pop-up's close, after which the streets and
// the arrow take taps again; and a returning player who left the game on the
// islands, whose art comes from the copy on the device.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "content/islands/AssetBundleUnit.h"
#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "content/paths/AwsUrl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"
#include "support/NewMapAfresh.h"

// Named: the test programs build as one unit, whose unnamed namespaces meet.
namespace new_map_journey {

namespace NM = Corvane::Tarvello::NewMapExpansion;
using programtest::Screen;
using programtest::Shown;

constexpr float kFrame = 1.0f / 30.0f;

// Shown, and not under anything that takes the tap (the curtain, the blocker).
bool Reachable(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go || !go->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
      if (at->gameObject() == go) return true;
  return false;
}

bool ShownObject(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// A finger's tap on the middle of the object.
bool TapObject(engine::GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
  return engine::ui::UiDriver::TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

std::string BundleBytes() {
  std::ifstream in(engine::Paths::assetsPath() + "/content/CityMapAssets/Android/V_1.0/newmapasset", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NewMapJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  NewMapJourneyTest() : ProgramInProcessTest("new-map-journey", "NewMapJourneyPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    // The test's own network from the program's first frame: a request the
    // test gives no reply fails at once, on the frames the test steps, not
    // at a moment of the wall clock as the device's network would answer.
    engine::HttpService* http = engine::HttpService::Find();
    ASSERT_NE(http, nullptr);
    network_ = &http->UseFakeTransport();
    testing_support::StartTheNewMapAfresh();
    SetOnline(true);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void TearDown() override {
    NM::Ui::NewMapUnit::ResetForTests();
    ProgramInProcessTest::TearDown();
  }

  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Reachable(name)) engine::ui::UiDriver::Tap(name);
      AwaitTheBundleFile();
      engine_.Step(kFrame);
    }
    return done();
  }
  // A fetched bundle is written to the device by a worker thread while its
  // fetch looks for the end frame by frame: time of this machine, which the
  // test's frames (1/30 s of game time each, stepped without waiting) would
  // count as game time, more of it the busier the machine. While that write
  // is all the fetch waits for, the frames take no game time (for at most
  // 30 s of real time).
  void AwaitTheBundleFile() {
    const auto writing = [this] {
      auto data = NM::NewMapDependency::NewMapAssetBundleDataHandler();
      auto bundle = data ? data->newMapAsset : nullptr;
      return bundle && bundle->bundleDownloadHandler &&
             bundle->bundleDownloadHandler->bundleStatus == NM::AssetBundles::BundleStatus::InProgress &&
             network_->activeTransfers() == 0;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (writing() && std::chrono::steady_clock::now() < until) {
      engine_.Step(0.0f);
      std::this_thread::yield();
    }
  }
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    const bool reached = RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
    if (!reached)
      ADD_FAILURE() << "stuck on screen " << static_cast<int>(Screen()) << " in "
                    << engine::SceneManager::GetActiveScene().name();
    // The map's delayed entry steps; the Zuze introduction opens over the
    // map on a player's first visit, and the player takes its OK.
    engine_.StepSeconds(4.0f, kFrame);
    if (Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      engine_.StepSeconds(1.0f, kFrame);
    }
    return reached;
  }
  // The player drags the map along (toward the road's end, or back to its
  // start) until the object can be tapped.
  bool ScrollUntilReachable(const char* name, bool towardTheEnd) {
    for (int drag = 0; drag < 6; ++drag) {
      if (RunUntil([name] { return Reachable(name); }, 0.5f)) return true;
      engine::Vector2 at;
      if (!engine::ui::UiDriver::ScreenCenterOf("NewMapArrow", at)) return false;  // on the road
      const float w = static_cast<float>(engine::Screen::width());
      const float from = towardTheEnd ? 0.85f : 0.15f;
      engine::ui::UiDriver::Drag({w * from, at.y}, {w * (1.0f - from), at.y}, 8);
    }
    return RunUntil([name] { return Reachable(name); }, 1);
  }
  bool ScrollToTheArrow() { return ScrollUntilReachable("NewMapArrow", true); }
  // The content server's answer with the islands' bundle.
  void ServeTheBundle() {
    const std::string bytes = BundleBytes();
    ASSERT_FALSE(bytes.empty()) << "the new map's built bundle is missing from assets/content";
    network_->AddReply(
        Corvane::Tarvello::AWS::NewMapExpansionAssetBundleURL().GetURL(NM::NewMapConstants::AssetBundleVersion),
        {.status = 200, .body = bytes, .bodyChunks = 4});
  }
  engine::FakeHttpTransport* network_ = nullptr;
  // The map of that number, as the city map shows it.
  static engine::GameObject* MapScreen(size_t map) {
    CitySelectionState* city = CitySelectionState::instance();
    return city && map < city->CityMapScreenCanvas.size() ? city->CityMapScreenCanvas[map].get() : nullptr;
  }
  static bool OnMap(size_t map) {
    engine::GameObject* shown = MapScreen(map);
    engine::GameObject* other = MapScreen(1 - map);
    return shown && shown->activeInHierarchy() && other && !other->activeInHierarchy();
  }
  // Each island shows its own picture from the bundle, no placeholder.
  static void ExpectTheIslandsArt() {
    engine::GameObject* screen = MapScreen(1);
    ASSERT_NE(screen, nullptr);
    for (std::string_view name : NM::NewMapConstants::MapAssetObjName) {
      SCOPED_TRACE(std::string(name));
      engine::Transform* island = screen->transform()->Find(name);
      ASSERT_NE(island, nullptr);
      auto* image = island->gameObject()->GetComponent<engine::ui::Image>();
      ASSERT_TRUE(image && image->sprite());
      EXPECT_EQ(image->sprite()->name(), name);
      EXPECT_FALSE(image->sprite()->isPlaceholder());
    }
  }
  // With $TARVELLO_SCREENSHOT_DIR set, the frame as the player sees it, wide
  // and tall, for a person to look at.
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("TARVELLO_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(w, h);
      engine_.Step(kFrame);
      EXPECT_TRUE(engine::Screenshot::Capture(std::string(folder) + "/" + name + "_" + std::to_string(w) + "x" +
                                              std::to_string(h) + ".png"));
    }
    engine::Screen::SetSize(width, height);
    engine_.Step(kFrame);
  }
  // The first street's play button opens its stat screen: the streets take taps.
  bool StreetsTakeTaps() {
    if (!ScrollUntilReachable("Play_City1", false)) return false;
    engine::ui::UiDriver::Tap("Play_City1");
    CitySelectionState* city = CitySelectionState::instance();
    return RunUntil([city] { return city && ShownObject(city->stats.statScreen.get()); }, 3);
  }
};

TEST_F(NewMapJourneyTest, TheArrowTakesTheTruckToTheIslandsAndTheOtherArrowBack) {
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(OnMap(0));
  EXPECT_FALSE(Reachable("NewMapArrow")) << "the map opens on its first screen, the road's end out of sight";
  ASSERT_TRUE(ScrollToTheArrow()) << "the arrow shows where the first map's road ends";
  Shoot("new_map_arrow");
  ServeTheBundle();
  auto manager = NM::NewMapDependency::NewMapManager();
  auto data = NM::NewMapDependency::NewMapAssetBundleDataHandler();
  ASSERT_TRUE(manager && data);
  EXPECT_FALSE(manager->IsAssetDownloadingDoneOnce());

  engine::ui::UiDriver::Tap("NewMapArrow");
  // The truck drives off under the blocker: the streets cannot be tapped.
  ASSERT_TRUE(RunUntil([] { return Shown("Canvas_MapCrossing"); }, 10)) << "the crossing begins";
  EXPECT_TRUE(data->IsNewMapAssetsLoaded());
  EXPECT_TRUE(manager->IsAssetDownloadingDoneOnce());
  EXPECT_TRUE(std::filesystem::exists(engine::Paths::persistentDataPath() + "/" +
                                      std::string(NM::NewMapConstants::NewMapExpansionABName)));
  engine::GameObject* truck = engine::GameObject::Find("NewMapArrowTruck");
  ASSERT_NE(truck, nullptr);
  EXPECT_TRUE(truck->GetComponent<engine::Animator>()->GetBool("TruckExit"));
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    ADD_FAILURE() << "tappable under the blocker: " << t.path;

  ASSERT_TRUE(RunUntil([] { return OnMap(1) && Reachable("FirstMapArrow"); }, 12)) << "the islands, the arrow back";
  EXPECT_EQ(Global::CurrentMap(), 1);
  EXPECT_FALSE(Shown("Canvas_MapCrossing"));
  EXPECT_FALSE(MenuSystem::instance()->switchingMaps);
  EXPECT_FALSE(truck->GetComponent<engine::Animator>()->GetBool("TruckExit")) << "the truck back in its first pose";
  ExpectTheIslandsArt();
  Shoot("new_map_islands");

  engine::ui::UiDriver::Tap("FirstMapArrow");
  ASSERT_TRUE(RunUntil([] { return OnMap(0) && !Shown("Canvas_MapCrossing"); }, 12)) << "back on the streets";
  EXPECT_EQ(Global::CurrentMap(), 0);
  EXPECT_TRUE(StreetsTakeTaps());
}

TEST_F(NewMapJourneyTest, ACrossingTriedOfflineAndClosedLeavesTheStreetsAndTheArrowWorking) {
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(ScrollToTheArrow());
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_NE(city, nullptr);
  SetOnline(false);
  engine::ui::UiDriver::Tap("NewMapArrow");
  ASSERT_TRUE(RunUntil([city] { return ShownObject(city->noInternetDownloadCityPopup.get()); }, 3))
      << "the download pop-up says there is no internet";
  engine::Transform* close = city->downloadCityPopup->transform()->Find("Panel/CloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(TapObject(close->gameObject()));
  ASSERT_TRUE(RunUntil([city] { return !ShownObject(city->downloadCityPopup.get()); }, 2));
  EXPECT_TRUE(OnMap(0));
  EXPECT_FALSE(NM::Ui::NewMapUnit::tappedOnMapArrow);
  EXPECT_TRUE(StreetsTakeTaps());
  city->OnClickHideStatButton();
  ASSERT_TRUE(RunUntil([city] { return !ShownObject(city->stats.statScreen.get()); }, 3));
  ASSERT_TRUE(ScrollToTheArrow());

  SetOnline(true);
  ServeTheBundle();
  engine::ui::UiDriver::Tap("NewMapArrow");
  ASSERT_TRUE(RunUntil([] { return OnMap(1) && Reachable("FirstMapArrow"); }, 20)) << "the arrow crosses once online";
  ExpectTheIslandsArt();
}

TEST_F(NewMapJourneyTest, APlayerWhoLeftOnTheIslandsComesBackToThemWithTheArtFromTheDevice) {
  // A crossing made in an earlier run: the bundle file of the current
  // version on the device, the islands the map shown.
  const std::filesystem::path file =
      std::filesystem::path(engine::Paths::persistentDataPath()) / NM::NewMapConstants::NewMapExpansionABName;
  std::filesystem::create_directories(file.parent_path());
  {
    const std::string bytes = BundleBytes();
    ASSERT_FALSE(bytes.empty());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  Global::CatalogueKey(NM::NewMapConstants::NewMapExpansionAssetBundleVersionPP)
      .SetString(std::string(NM::NewMapConstants::AssetBundleVersion));
  Global::CatalogueKey(NM::NewMapConstants::IsAssetDownloadingDoneOncePP).SetFlag(true);
  Global::set_CurrentMap(1);

  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(RunUntil([] { return OnMap(1) && Reachable("FirstMapArrow"); }, 5));
  auto manager = NM::NewMapDependency::NewMapManager();
  ASSERT_TRUE(RunUntil([manager] { return manager && manager->isAllAssignmentDone; }, 5)) << "the art from the file";
  ExpectTheIslandsArt();
}

}  // namespace new_map_journey
