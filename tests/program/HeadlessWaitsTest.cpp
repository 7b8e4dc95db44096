// The headless back ends' frames while the game waits on the wall clock: a
// reply of a server on this machine, and a deadline of real time (the cloud
// read's time-out, the loading scene's go-on delay). The frames used to
// follow each other with no waiting all the same, so the game clock raced
// through an hour for every second waited (a new player's journey met the
// demo level after 3,800 s of game time); now the game steps only as far as
// a player's frames would in the wall time waited.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/WallClockWaits.h"
#include "engine/net/WebRequest.h"
#include "program/Backends.h"
#include "program/ProgramOptions.h"
#include "program/ThrowawayProfile.h"
#include "support/ListeningServer.h"

namespace {

using WaitWall = std::chrono::steady_clock;

constexpr double kPlayerFrameSeconds = 1.0 / 60.0;
// A wait of a quarter of a second takes 15 frames of a player's; the frames
// stepped are bounded far above that, where a race runs through them in
// a few milliseconds.
constexpr int kWaitFrameBound = 600;

class HeadlessWaits : public programtest::ThrowawayProfileTest {
 protected:
  HeadlessWaits() : ThrowawayProfileTest("headless-waits") {}
  void SetUp() override {
    ThrowawayProfileTest::SetUp();
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    program::ProgramOptions options;
    options.headless = true;
    backends_ = program::Backends::Choose(options);
    engine::EngineOptions eo;
    eo.clock = std::make_shared<engine::SystemClock>();  // the program's clock, as a journey runs on it
    engine_ = std::make_unique<engine::Engine>(eo);
    backends_->Install(*engine_);
  }
  void TearDown() override {
    engine_->Quit();
    engine_.reset();
    backends_.reset();
    ThrowawayProfileTest::TearDown();
  }

  // The program's frames until `done`, at most kWaitFrameBound of them.
  struct Waited {
    bool done = false;
    int frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
  };
  Waited FramesUntil(const std::function<bool()>& done) {
    Waited w;
    const float gameStart = engine_->time().time;
    const WaitWall::time_point start = WaitWall::now();
    float delta = 0;
    while (!(w.done = done()) && w.frames < kWaitFrameBound && backends_->BeginFrame(delta)) {
      engine_->Step(delta);
      backends_->EndFrame();
      ++w.frames;
    }
    w.wallSeconds = std::chrono::duration<double>(WaitWall::now() - start).count();
    w.gameSeconds = engine_->time().time - gameStart;
    return w;
  }
  // No further than a player's frames: one for each frame's worth of the
  // wall time waited, the one whose poll starts the transfer (nothing waits
  // on the wall clock before it) and the one under way when the wait ended.
  static void ExpectAPlayersFrames(const Waited& w) {
    ASSERT_TRUE(w.done) << "the wait did not end in " << kWaitFrameBound << " frames (" << w.wallSeconds
                        << " s of the wall clock): the frames raced through it";
    EXPECT_LE(w.frames, static_cast<int>(std::ceil(w.wallSeconds / kPlayerFrameSeconds)) + 2)
        << w.wallSeconds << " s waited";
    EXPECT_LE(w.gameSeconds, w.wallSeconds + 2 * kPlayerFrameSeconds + 1e-3);
  }

  std::unique_ptr<program::Backends> backends_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(HeadlessWaits, ADeadlineOfRealTimeTakesAPlayersFramesOfTheWallTimeItLasts) {
  engine::RealtimeDeadline goOn;
  goOn.Start(0.25);
  const Waited w = FramesUntil([&] { return goOn.Passed(); });
  ExpectAPlayersFrames(w);
  EXPECT_GE(w.gameSeconds, 0.25 - kPlayerFrameSeconds) << "the frames keep coming while the game waits";
}

TEST_F(HeadlessWaits, AReplyThatTakesAQuarterOfASecondTakesAPlayersFramesOfIt) {
  httplib::Server server;
  // One request a connection: the stop need not wait out a kept-alive one.
  server.set_keep_alive_max_count(1);
  server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    res.set_content("late", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listening = testing_support::ListenInBackground(server);

  auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/slow");
  request->SendWebRequest();
  const Waited w = FramesUntil([&] { return request->isDone(); });
  server.stop();
  listening.join();
  ExpectAPlayersFrames(w);
  EXPECT_EQ(request->result(), engine::WebRequestResult::Success) << request->error();
  EXPECT_EQ(request->downloadHandler()->text(), "late");
}

}  // namespace
