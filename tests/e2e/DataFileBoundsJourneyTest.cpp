// Data files answered with 100 MB each, as the built program meets them: the
// back end in this process (remote configuration, sessions) and a content
// server in front of it whose every data file (the sheets under
// "Game+Config+Sheets/", "QuestData1.txt") is a 100 MB reply of no announced
// length; the time service and the bundles pass through to the back end. Each
// such download is refused once it passes the data files' bound
// (WebRequest::kDataFile, 32 MB), so the program reads no more than that of
// any of them, stays under 150 MB and still wins its levels: a new player's
// journey and the same player's return past the city map. They used to be read whole under the content bundles' bound
// (512 MB): 197 s to the main menu and a 646 MB peak.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "JourneyFixture.h"
#include "engine/net/WebRequest.h"
#include "support/ListeningServer.h"

namespace e2e {
namespace {

constexpr std::uint64_t kHugeReply = 100u << 20;
// What loopback's socket buffers may hold beyond what the program took.
constexpr std::uint64_t kBufferSlack = 16u << 20;

// The content server: data files answered with kHugeReply bytes, in chunks,
// counting what each request's connection took; the rest from the back end.
class HugeDataFiles {
 public:
  explicit HugeDataFiles(int backEndPort) : backEndPort_(backEndPort) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      if (IsDataFile(req.path)) return Huge(req.path, res);
      httplib::Client backEnd("127.0.0.1", backEndPort_);
      backEnd.set_read_timeout(10, 0);
      if (auto reply = backEnd.Get(req.target)) {
        res.status = reply->status;
        res.set_content(reply->body, reply->get_header_value("Content-Type"));
      } else {
        res.status = 502;
      }
    });
    server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = testing_support::ListenInBackground(server_);
  }
  ~HugeDataFiles() {
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  // The bytes each data file's requests took, by path.
  std::map<std::string, std::uint64_t> Taken() {
    std::lock_guard lock(mutex_);
    return taken_;
  }

 private:
  static bool IsDataFile(const std::string& path) {
    return path.rfind("/Game+Config+Sheets/", 0) == 0 || path == "/QuestData1.txt";
  }
  void Huge(const std::string& path, httplib::Response& res) {
    {
      std::lock_guard lock(mutex_);
      taken_.emplace(path, 0);
    }
    res.set_chunked_content_provider("text/plain",
                                     [this, path, sent = std::uint64_t{0}](size_t, httplib::DataSink& sink) mutable {
                                       static const std::string chunk(256u << 10, 'x');
                                       if (sent >= kHugeReply) {
                                         sink.done();
                                         return true;
                                       }
                                       if (!sink.write(chunk.data(), chunk.size())) return false;
                                       sent += chunk.size();
                                       std::lock_guard lock(mutex_);
                                       taken_[path] = std::max(taken_[path], sent);
                                       return true;
                                     });
  }

  int backEndPort_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::uint64_t> taken_;
};

TEST_F(E2E, EachDataFileAnsweredWith100MBIsRefusedAtItsKindsBoundAndTheJourneysStillWinTheirLevels) {
  ServeTheRealContent();
  HugeDataFiles content(server_->port());
  ASSERT_GT(content.port(), 0);
  env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  UseContentUrl(LoopbackUrl(content.port()));

  // A new player's first minutes, then the same player's return, past the
  // city map.
  for (const char* run : {"a new player", "the player back"}) {
    SCOPED_TRACE(run);
    auto child = Start("journey");
    const Journey j = Read(*child);
    ASSERT_EQ(j.exitCode, 0) << j.output;
    ASSERT_FALSE(j.levels.empty()) << j.output;
    EXPECT_GE(j.levels.rbegin()->second.stars, 1);
    EXPECT_LT(child->peakMemoryKb(), 150 * 1024) << "the program's peak memory";
    if (std::string(run) == "the player back") {
      EXPECT_TRUE(j.Passed("city map")) << j.output;
    }
  }

  const std::map<std::string, std::uint64_t> taken = content.Taken();
  EXPECT_GE(taken.size(), 8u) << "the journey asked for next to no data file";
  EXPECT_EQ(taken.count("/Game+Config+Sheets/PartyBus/V_1.0/PartyBus_Sheet.txt"), 1u)
      << "the city map's party-bus sheet was not asked for";
  for (const auto& [path, bytes] : taken) {
    SCOPED_TRACE(path);
    EXPECT_LT(bytes, engine::WebRequest::kDataFile.bytes + kBufferSlack)
        << "read on past the data files' bound (" << bytes << " bytes)";
  }
}

}  // namespace
}  // namespace e2e
