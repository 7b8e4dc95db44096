// A bundled street tapped on the city map while the content server is down:
// the street's art is fetched for real (over loopback, from a port nothing
// listens on), every fetch fails, and the stat screen's wait for the art must
// end with the player back on the map, told what happened, and the download
// no longer retrying behind the map.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CityMapTestSupport.h"
#include "content/bundles/Game.h"
#include "content/paths/AwsConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"

namespace citymap_test {
namespace {

namespace fs = std::filesystem;

// A loopback port that was free a moment ago: a connection to it is refused.
int ClosedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = 1;
  if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (s >= 0) ::close(s);
  return port;
}

class StreetArtDownloadTest : public CityMapTest {
 protected:
  void SetUp() override {
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    root_ = fs::temp_directory_path() / ("tarvello-street-art-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath(root_.string());
    CityMapTest::SetUp();
    log_ = std::make_unique<engine::LogCapture>();
    engine::InstallSystemServices(engine());
    engine::HttpService::Install(engine()).UseCurlTransport();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  }

  void TearDown() override {
    log_.reset();
    CityMapTest::TearDown();
    engine::ThreadPool::ShutdownShared();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Paths::ResetForTests();
    fs::remove_all(root_);
  }

  // Frames of 1/16 s with a moment of real time between them, so refused
  // connections are seen long before the wait's own deadline.
  bool FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    const double until = engine::Time::realtimeSinceStartupAsDouble() + maxSeconds;
    while (engine::Time::realtimeSinceStartupAsDouble() < until) {
      if (done()) return true;
      Step(1, 1.0f / 16.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  fs::path root_;
  std::unique_ptr<engine::LogCapture> log_;
};

TEST_F(StreetArtDownloadTest, ContentServerDownSendsThePlayerBackToTheMapWithANoticeAndStopsTheFetch) {
  constexpr int kTexMex = 2;
  Unlock(kTexMex);
  BuildAndEnter();
  Game* game = GameObject::Create("Game")->AddComponent<Game>();
  ASSERT_NE(game, nullptr);

  const double tapped = engine::Time::realtimeSinceStartupAsDouble();
  map->SetStatScreen(kTexMex);
  ASSERT_TRUE(FramesUntil([&] { return menu->notificationPopUp->activeSelf(); }, 60.0))
      << "the wait for the street's art never ended";
  // Failed fetches end the wait, not its 30 s deadline.
  EXPECT_LT(engine::Time::realtimeSinceStartupAsDouble() - tapped, 20.0);

  EXPECT_EQ(menu->notificationTitleText->text(), "Oops!");
  EXPECT_EQ(menu->notificationText->text(), Localization::Get("streetDownloadFailed"));
  EXPECT_NE(Localization::Get("streetDownloadFailed"), Localization::Get("checkInternetConnection1"));
  EXPECT_FALSE(Shown(map->stats.statScreen));
  EXPECT_FALSE(Shown(map->downloadCityPopup));
  EXPECT_TRUE(Shown(mapCanvas)) << "the player is back on the map";
  EXPECT_FALSE(map->isInteractedWithCity()) << "another street can be tapped";
  EXPECT_EQ(Game::myBundle[kTexMex], nullptr);
  EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "could not be fetched"));

  // Nothing goes on fetching behind the map.
  EXPECT_FALSE(Game::isCoroutineRunning[kTexMex]);
  const int failures = Game::failedFetchesInARow[kTexMex];
  FramesUntil([] { return false; }, 30.0);
  EXPECT_EQ(Game::failedFetchesInARow[kTexMex], failures);
  EXPECT_FALSE(Game::isCoroutineRunning[kTexMex]);
  EXPECT_FALSE(Shown(map->stats.statScreen));

  // Tapped again, the street tries again (and fails again the same way).
  menu->notificationPopUp->SetActive(false);
  map->SetStatScreen(kTexMex);
  EXPECT_TRUE(FramesUntil([&] { return menu->notificationPopUp->activeSelf(); }, 60.0));
  EXPECT_GT(Game::failedFetchesInARow[kTexMex], 0);
  EXPECT_FALSE(Game::isCoroutineRunning[kTexMex]);
}

// A player tapping the street again and again while its art is being
// opened: each tap used to start the opening over, so the fetch never began
// for as long as the taps came quicker than its first moment's wait.
TEST_F(StreetArtDownloadTest, TapsAgainWhileTheArtIsOpenedLeaveItsFetchUnderWay) {
  constexpr int kBakery = 3;
  Unlock(kBakery);
  BuildAndEnter();
  ASSERT_NE(GameObject::Create("Game")->AddComponent<Game>(), nullptr);
  auto fetchBegan = [] { return Game::isCoroutineRunning[kBakery] || Game::failedFetchesInARow[kBakery] > 0; };
  const double until = engine::Time::realtimeSinceStartupAsDouble() + 2.0;
  while (!fetchBegan() && engine::Time::realtimeSinceStartupAsDouble() < until) {
    map->SetStatScreen(kBakery);
    Step(1, 1.0f / 16.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(fetchBegan()) << "the street's fetch never began";
}

}  // namespace
}  // namespace citymap_test
