/*
 * Connects the code under test to a real download path on one side and to recording fakes on the
 * other. SetUp starts the engine and the server, registers the fakes as engine services and
 * creates the Game that uses them. A test usually packs sprites with MakeBundle, publishes them
 * with Serve, steps frames until a condition holds, and then reads the fakes' call lists, Hits and
 * Reports. Much of the state is static, so it is reset on both sides of a test, and the order of
 * steps in SetUp and TearDown matters.
 */
#pragma once
// Fixture of the content-bundle tests: a fresh engine on a manual clock that
// fetches over real HTTP (libcurl) from the local content server on
// 127.0.0.1, a private persistent data folder, a city map screen with the
// download pop-up, and recording stand-ins for the menus, the text table and
// analytics. Also builds small bundles of solid-colour sprites.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/analytics/AnalyticsManagerLink.h"
#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "content/bundles/ContentLinks.h"
#include "content/bundles/Game.h"
#include "content/bundles/StreetDownloadPopup.h"
#include "content/paths/AwsConstants.h"
#include "contracts/CityMapLive.h"
#include "contracts/MainMenu.h"
#include "contracts/ScreenHost.h"
#include "contracts/TextTable.h"
#include "contracts/events/Festival.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "platform/backend/ContentServer.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace bundle_test {

namespace fs = std::filesystem;

// Every glyph a solid box half as wide as it is tall, so labels read as bars
// of their length in a screenshot.
class BlockFont : public engine::FontRasterizer {
 public:
  // At pixel size 20 each byte gets a cell 10 wide, so "ab c" gives a 40 x 20 mask with its
  // baseline at 15. The first box fills columns 1 to 8 and rows 4 to 15; the space leaves its cell
  // empty.
  engine::TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override {
    engine::TextBitmap out;
    const int w = MeasureLine(utf8, pixelSize, bold, italic);
    // An empty string measures 0 wide, so the width is raised to 1 to avoid an image without
    // columns.
    out.mask = engine::Image(std::max(w, 1), LineHeight(pixelSize));
    out.baseline = pixelSize * 3 / 4;
    const int glyph = pixelSize / 2;
    // The loop runs over bytes, not characters: a two-byte UTF-8 letter draws two boxes.
    // MeasureLine counts the same way, so drawn and measured widths agree.
    for (size_t i = 0; i < utf8.size(); ++i) {
      if (utf8[i] == ' ') continue;
      for (int y = pixelSize / 5; y < pixelSize * 4 / 5; ++y)
        for (int x = static_cast<int>(i) * glyph + 1; x < static_cast<int>(i + 1) * glyph - 1 && x < w; ++x)
          out.mask.at(x, y) = {255, 255, 255, 255};
    }
    return out;
  }
  // The halving is an integer division done before multiplying, exactly as for the glyph cell in
  // RenderLine: size 15 gives 7 per byte, so three bytes measure 21, not 22.
  int MeasureLine(const std::string& utf8, int pixelSize, bool, bool) override {
    return static_cast<int>(utf8.size()) * (pixelSize / 2);
  }
  int LineHeight(int pixelSize) override { return pixelSize; }
};

// The city map's screen: a map canvas with the download pop-up on top.
class FakeCityMap : public contracts::CityMapLive {
 public:
  explicit FakeCityMap(engine::ui::Canvas* canvas) {
    // The map behind the pop-up: a placeholder picture covering the screen.
    engine::GameObject* screen = engine::GameObject::Create("CityMapScreen", canvas->transform());
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Ensure(screen);
    // Anchors at opposite corners with zero offsets make the rectangle follow its parent's size
    // instead of a fixed one.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin({0, 0});
    rect->set_offsetMax({0, 0});
    screen->AddComponent<engine::ui::Image>()->set_sprite(engine::Sprites::Get("CityMap"));
    mapScreen = screen;
    popup = StreetDownloadPopup::Build(canvas);
  }

  engine::GameObject* downloadCityPopup() override { return popup.popup.get(); }
  engine::GameObject* internetDownloadCityPopup() override { return popup.internetLook.get(); }
  engine::GameObject* noInternetDownloadCityPopup() override { return popup.noInternetLook.get(); }
  engine::ui::Text* downloadPopupHeader() override { return popup.header.get(); }
  // The constructor creates neither the locked pop-up nor the stats heading; these getters pass on
  // whatever a test stores in the two fields.
  engine::GameObject* cityLockedPopUp() override { return lockedPopUp.get(); }
  engine::GameObject* statsScreenHeading() override { return statsScreen.get(); }

  bool canTapOnCityButton() override { return canTap; }
  void set_canTapOnCityButton(bool value) override { canTap = value; }
  bool tappedOnCityButton() override { return tappedCity; }
  void set_tappedOnCityButton(bool value) override { tappedCity = value; }
  bool isInteractedWithCity() override { return interacted; }
  void set_isInteractedWithCity(bool value) override { interacted = value; }

  void SortDownloadPopupOnTop() override { calls.push_back("SortOnTop"); }
  // Only enableState is recorded and applied; onlyCanvas leaves no trace in the call list.
  void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) override {
    calls.push_back(enableState ? "MapScreenOn" : "MapScreenOff");
    mapScreen->SetActive(enableState);
  }
  void OnDownloadCityLoadCityName() override {
    calls.push_back("CityName");
    // The city id is read at the time of the call, so with cityID 3 the header becomes "Street 3"
    // and stays so until the next call that sets it.
    popup.header->set_text("Street " + std::to_string(Global::cityID));
  }
  void SetNMEHeaderText() override {
    calls.push_back("NMEHeader");
    popup.header->set_text("MAP EXPANSION");
  }
  void ShowDownloadPopup() override {
    calls.push_back("ShowDownloadPopup");
    Show(true, true, false);
  }
  void ShowNoInternetPopup() override {
    calls.push_back("ShowNoInternetPopup");
    Show(true, false, true);
  }
  void HideDownloadPopup() override {
    calls.push_back("HideDownloadPopup");
    Show(false, false, false);
  }
  // Unlike HideDownloadPopup, this leaves the panel and the pop-up object as they are and switches
  // off only the online look.
  void HideDownloadProgress() override {
    calls.push_back("HideDownloadProgress");
    popup.internetLook->SetActive(false);
  }
  void SwitchMaps() override { calls.push_back("SwitchMaps"); }
  void ShowMapArrivalTutorial() override { calls.push_back("ArrivalTutorial"); }

  // The three checks ask for activity in the hierarchy, so a look that is itself active still
  // counts as hidden while a parent is inactive.
  bool PanelShows() const { return popup.panel->activeInHierarchy(); }
  bool InternetLookShows() const { return popup.internetLook->activeInHierarchy(); }
  bool NoInternetLookShows() const { return popup.noInternetLook->activeInHierarchy(); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  engine::Ref<engine::GameObject> mapScreen;
  StreetDownloadPopup popup;
  engine::Ref<engine::GameObject> lockedPopUp;
  engine::Ref<engine::GameObject> statsScreen;
  bool canTap = true, tappedCity = false, interacted = false;
  // Calls are kept in the order they arrive, so tests can check sequence as well as number. The
  // names are matched as exact strings by Count.
  std::vector<std::string> calls;

 private:
  // A look is switched on when asked for, and switched off only when the whole panel closes.
  // Showing the offline look after the online one therefore leaves the online look's own flag as
  // it was; a caller that wants just one has to hide the other.
  void Show(bool panel, bool internet, bool offline) {
    popup.panel->SetActive(panel);
    popup.popup->SetActive(panel);
    if (internet || !panel) popup.internetLook->SetActive(internet);
    if (offline || !panel) popup.noInternetLook->SetActive(offline);
  }
};

// One object plays both interfaces, so what arrives through either ends up in the same record.
struct FakeMenu : contracts::ScreenHost, contracts::MainMenu {
  int currentStateID() override { return stateID; }
  void CloudStateTransition(int stateIndex) override { clouds.push_back(stateIndex); }
  void set_switchingMaps(bool value) override { switchingMaps = value; }
  engine::GameObject* assetDownloadingScreen() override { return screen.get(); }
  engine::GameObject* assetDownloadingScreenWithInternet() override { return withInternet.get(); }
  engine::GameObject* assetDownloadingScreenNoInternet() override { return noInternet.get(); }
  void OnClickPlayButton(bool flag) override { playButtonCalls.push_back(flag); }

  // Starts on the city selection state; a test assigns another id to make the game see a different
  // screen.
  int stateID = Game::kCitySelectionStateID;
  engine::Ref<engine::GameObject> screen, withInternet, noInternet;
  std::vector<bool> playButtonCalls;
  // The curtain's transitions and the map-switch flag, as the new map sets them.
  std::vector<int> clouds;
  bool switchingMaps = false;
};

struct FakeTexts : contracts::TextTable {
  // An unknown key comes back marked, for example "missing" as "#missing", so an absent text shows
  // up in a label or comparison instead of passing as blank.
  std::string Get(const std::string& key) override {
    auto found = texts.find(key);
    return found == texts.end() ? "#" + key : found->second;
  }
  std::map<std::string, std::string> texts{{"progress", "Progress"}, {"orientalStreet", "Oriental Street"}};
};

// Keeps every value set, not just the last, so a test can tell a repeated call from a single one.
struct FakeFestival : contracts::Festival {
  void set_DisableStore(bool value) override { disableStoreCalls.push_back(value); }
  std::vector<bool> disableStoreCalls;
};

// One analytics report as the handler's slots held it.
struct Report {
  std::string outcome, bundle, message;
};

class BundleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep parallel runs apart. Clearing the folder first removes
    // what an aborted run with the same name and id may have left.
    root_ = fs::temp_directory_path() /
            ("tarvello-bundles-" + testing_support::FolderSafe(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "served");
    engine::Paths::ResetForTests();
    // The data path is set before the engine starts, so nothing done during start-up touches the
    // real data folder.
    engine::Paths::set_persistentDataPath((root_ / "data").string());
    ResetStatics();
    EngineTest::SetUp();
    log_ = std::make_unique<engine::LogCapture>();
    engine::InstallSystemServices(engine());
    http_ = &engine::HttpService::Install(engine());
    http_->UseCurlTransport();
    server_ = std::make_unique<platform::ContentServer>((root_ / "served").string());
    // The logger may be called from a server thread while the test reads the log, hence the lock.
    server_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(serverLogMutex_);
      serverLog_.push_back(line);
    });
    AddRoutes(*server_);
    // Port 0 lets the system choose a free port, so the base URL can only be passed on after the
    // start. A failure here skips the test body, but TearDown still runs.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(server_->baseUrl());

    Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency::Initialize();
    analytics_ = std::make_shared<AnalyticsEventRecorder>();
    engine().SetService<contracts::Analytics>(analytics_);

    engine::Screen::SetSize(800, 600);
    engine::ui::UiModule::Install();
    canvasObject_ = engine::GameObject::Create("CityMapCanvas");
    canvas = canvasObject_->AddComponent<engine::ui::Canvas>();
    canvas->UpdateRootRect();
    cityMap = std::make_shared<FakeCityMap>(canvas);
    engine().SetService<contracts::CityMapLive>(cityMap);
    menu = std::make_shared<FakeMenu>();
    // The service is registered once under each interface. Both casts share ownership with menu,
    // so the test and the game work on the same object.
    engine().SetService<contracts::ScreenHost>(std::static_pointer_cast<contracts::ScreenHost>(menu));
    engine().SetService<contracts::MainMenu>(std::static_pointer_cast<contracts::MainMenu>(menu));
    texts = std::make_shared<FakeTexts>();
    engine().SetService<contracts::TextTable>(texts);
    festival = std::make_shared<FakeFestival>();
    engine().SetService<contracts::Festival>(festival);

    // Game comes after the services and the pop-up, because it is given the pop-up's own progress
    // widgets.
    game = engine::GameObject::Create("Game")->AddComponent<Game>();
    game->progressBar = cityMap->popup.progressBar;
    game->progressText = cityMap->popup.progressText;
    SetOnline(true);
  }

  void TearDown() override {
    // Coroutines go first, so none is resumed while the engine and the objects it uses are being
    // taken down.
    CoroutineScheduler::ResetForTests();
    log_.reset();
    // The engine first: its transport closes the kept-alive connections,
    // which the server would otherwise wait out before it stops.
    EngineTest::TearDown();
    // Raised before Stop, so that a route handler holding back its reply until this flag is set
    // can finish and not delay the stop.
    stopStalling_ = true;
    server_->Stop();
    // Pool work may still be writing to the data folder, so the pool is shut down before the
    // folder is removed.
    engine::ThreadPool::ShutdownShared();
    ResetStatics();
    engine::Paths::ResetForTests();
    fs::remove_all(root_);
  }

  // Routes are added before the server starts.
  virtual void AddRoutes(platform::ContentServer&) {}

  // Runs before the engine starts and again after it stops, since these statics outlive a single
  // test in the same process.
  static void ResetStatics() {
    Game::ResetForTests();
    Global::ResetForTests();
    CoroutineScheduler::ResetForTests();
    DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
    engine::Sprites::ResetForTests();
    engine::RenderPipeline::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }

  // Changes only the reachability the engine reports. The server keeps answering, so an offline
  // test exercises the game's own check rather than a failed connection.
  void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }

  // Frames of 0.25 s (exact in binary), so deadlines never hinge on rounding.
  void Frames(int n) { Step(n, 0.25f); }

  // Steps frames until done() holds; replies and disk writes get a moment of
  // real time between frames. Fails the test instead of hanging.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 4000) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // default limit of 4000 frames is 1000 s of engine time but only about 4 s of sleeping.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, 0.25f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
    return false;
  }
  // Frames of 1/64 s with real pauses: lets replies arrive without moving the
  // engine's clock past a retry pause.
  void SettleFrames(int n) {
    // 64 of these frames move the engine's clock by 1 s and sleep for at least 128 ms, while the
    // same engine time in FramesUntil sleeps for only about 4 ms.
    for (int i = 0; i < n; ++i) {
      Step(1, 1.0f / 64.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // A bundle of solid 8 x 8 sprites, by entry name ("Board", "signs/Board").
  std::vector<uint8_t> MakeBundle(const std::map<std::string, engine::Rgba>& sprites) {
    // A new numbered folder for each bundle, "src-1" first, keeps sprites of an earlier bundle out
    // of the next. It lies beside "served", not in it, so the loose pictures cannot be downloaded.
    const fs::path folder = root_ / ("src-" + std::to_string(++bundleCount_));
    for (const auto& [name, color] : sprites) {
      // An entry name may contain folders: "signs/Board" becomes signs/Board.png, so the parent is
      // created for each file.
      const fs::path file = folder / (name + ".png");
      fs::create_directories(file.parent_path());
      engine::Image(8, 8, color).SavePng(file.string());
    }
    engine::BundlePackResult packed = engine::PackFolder(folder.string());
    // An ASSERT cannot be used in a function that returns a value, so a packing failure is
    // recorded and the test goes on.
    EXPECT_TRUE(packed.ok()) << packed.error;
    return packed.bytes;
  }
  // Puts a file on the content server at a path below its root.
  void Serve(const std::string& relative, const std::vector<uint8_t>& bytes) {
    WriteFile(root_ / "served" / relative, bytes);
  }
  static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    // Opening the stream empties an existing file, so serving the same path twice replaces the
    // content.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  static std::vector<uint8_t> ReadFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty vector, the same as an empty file; check that
    // it exists where the difference matters.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path DataFile(const std::string& relative) const { return root_ / "data" / relative; }

  // GET requests the server answered for a path ("/StreetAssets/...").
  int Hits(const std::string& path) {
    std::lock_guard lock(serverLogMutex_);
    int n = 0;
    // The space after the path makes the match end there: a count for "/a/Board" leaves out a line
    // for "/a/Board2".
    for (const auto& line : serverLog_)
      if (line.rfind("GET " + path + " ", 0) == 0) ++n;
    return n;
  }

  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const auto& e : analytics_->EventsNamed(contracts::AnalyticsEventName::asset_bundle)) {
      Report r;
      // A report may carry fewer than three attributes; the missing ones stay empty strings. Two
      // attributes give an outcome and a bundle with no message.
      if (e.attributes.size() > 0) r.outcome = e.attributes[0];
      if (e.attributes.size() > 1) r.bundle = e.attributes[1];
      if (e.attributes.size() > 2) r.message = e.attributes[2];
      out.push_back(r);
    }
    return out;
  }

  // A screen point (origin bottom-left) of a frame.
  static engine::Rgba At(const engine::Image& frame, int x, int y) { return frame.at(x, frame.height() - 1 - y); }

  fs::path root_;
  // This pointer, like canvas and game, refers to an object created through the engine; the
  // fixture never deletes it, and it must not be used once the engine has been torn down.
  engine::HttpService* http_ = nullptr;
  std::unique_ptr<platform::ContentServer> server_;
  // Atomic because a route handler may read it on a server thread while TearDown sets it.
  std::atomic<bool> stopStalling_{false};
  std::mutex serverLogMutex_;
  std::vector<std::string> serverLog_;
  std::unique_ptr<engine::LogCapture> log_;
  std::shared_ptr<AnalyticsEventRecorder> analytics_;
  engine::Ref<engine::GameObject> canvasObject_;
  engine::ui::Canvas* canvas = nullptr;
  std::shared_ptr<FakeCityMap> cityMap;
  std::shared_ptr<FakeMenu> menu;
  std::shared_ptr<FakeTexts> texts;
  std::shared_ptr<FakeFestival> festival;
  Game* game = nullptr;
  int bundleCount_ = 0;
};

}  // namespace bundle_test
