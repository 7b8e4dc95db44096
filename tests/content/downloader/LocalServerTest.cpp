// One download through libcurl to a local cpp-httplib server on 127.0.0.1,
// with a retry after the server's first error and a disk copy.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "DownloaderTest.h"
#include "support/ListeningServer.h"

namespace {

using downloader_tests::DownloaderTest;
namespace AD = AsyncDownloader;

class LocalServerTest : public DownloaderTest {
 protected:
  void SetUp() override {
    DownloaderTest::SetUp();
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    UseCurl();
    server_.Get("/event/data.json", [this](const httplib::Request&, httplib::Response& res) {
      if (hits_++ == 0) {
        res.status = 503;
        res.set_content("busy", "text/plain");
        return;
      }
      res.set_content(R"({"event":"merge"})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = testing_support::ListenInBackground(server_);
  }
  void TearDown() override {
    // The engine first: its transport closes the kept-alive connections,
    // which the server would otherwise wait out before it stops.
    DownloaderTest::TearDown();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
};

TEST_F(LocalServerTest, DownloadIsRetriedAfterAServerErrorAndCopiedToDisk) {
  const std::string url = "http://127.0.0.1:" + std::to_string(port_) + "/event/data.json";
  auto op = AD::GitHub::DownloadTextAsync::Get(url);
  Record(op, "a");
  std::string text;
  AD::GitHub::AsyncOperationExtensions::Then<std::string>(op, [&](const std::string& t) { text = t; });
  op->CacheToDisk("Events/")->RetryIfFails(2)->Create();
  FramesUntil([&] { return std::find(journal.begin(), journal.end(), "a:cached") != journal.end(); }, 4000);
  EXPECT_EQ(hits_.load(), 2);
  EXPECT_EQ(text, R"({"event":"merge"})");
  EXPECT_EQ(ReadFile(DataFile("Events/data.json")), text);
}

}  // namespace
