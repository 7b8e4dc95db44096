// The local content server, started in this process on 127.0.0.1 and fetched
// through the engine's web requests over libcurl. The server runs on real
// time, so waits are bounded by real time and iterations; stepping the engine
// runs the poll that finishes requests.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "engine/bundle/BundleDownload.h"
#include "engine/json/JsonNode.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Paths.h"
#include "engine/text/DateTime.h"
#include "platform/backend/ContentServer.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The plus signs are part of the folder name and must survive the request path unchanged; a server
// that decoded them as spaces would miss the file.
constexpr const char* kDataPath = "Game+Config+Sheets/SkuIds/Config/V_1.0/SkuIdConfig.txt";
constexpr const char* kBundlePath = "CityMapAssets/Android/V_1.0/newmapasset";
// Written beside the content folder, so a reply containing this text proves that a path got out of
// it.
constexpr const char* kSecret = "the secret outside the content folder";

// Builds a content folder with a text file, a binary bundle, an empty folder and a link pointing
// outside, then starts a server on it. The engine's client and the server share this process: the
// server answers by itself, while the client's requests finish through Step().
class ContentServerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    std::random_device rd;
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    temp_ = fs::temp_directory_path() / ("tarvello_content_" + std::to_string(rd()) + std::to_string(rd()));
    root_ = temp_ / "content";
    Write(root_ / kDataPath, "{\"config\":[]}");
    BundleWriter w;
    // The zero and the 0xFF byte make the asset something that string handling or text decoding
    // would cut short or alter.
    ASSERT_TRUE(w.AddText("Note", std::vector<std::uint8_t>{'h', 'i', 0, 0xFF}));
    bundle_ = w.Build();
    Write(root_ / kBundlePath, std::string(bundle_.begin(), bundle_.end()));
    fs::create_directories(root_ / "EmptyFolder");
    Write(temp_ / "secret.txt", kSecret);
    // The link's own path lies inside the folder while its target does not, so checking the text
    // of the path is not enough to catch it.
    fs::create_symlink(temp_ / "secret.txt", root_ / "link-out.txt");

    HttpService::Install(engine()).UseCurlTransport();
    server_ = std::make_unique<platform::ContentServer>(root_.string());
    // Echoes the query's zone, or "none" without one: "time?zone=utc" gives "tick utc" and plain
    // "/time" gives "tick none". The kept-connection test counts on the length of the latter.
    server_->AddRoute("GET", "/time", [](const platform::ContentRequest& req) {
      platform::ContentResponse r;
      r.body = "tick " + (req.params.count("zone") ? req.params.find("zone")->second : std::string("none"));
      return r;
    });
    // Port 0 asks for any free port. Start returns the port it got, or 0 on failure, with the
    // reason in lastError().
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
  }

  void TearDown() override {
    // The engine first: its transport closes kept-alive connections, which
    // the server would otherwise wait out before it stops.
    EngineTest::TearDown();
    server_.reset();
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of TearDown.
    fs::remove_all(temp_, ec);
  }

  static void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the whole file
    // is on disk before a request can ask for it. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << content;
  }

  // Sends one request and steps the engine until it is done or ten seconds have passed. A timeout
  // is recorded as a test failure, but the request is still returned, so callers go on to their
  // own checks.
  std::shared_ptr<WebRequest> Fetch(const std::string& pathAndQuery, const char* method = "GET") {
    auto r = WebRequest::Create(server_->baseUrl() + pathAndQuery, method);
    r->SendWebRequest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
      Step();
      // The short sleep gives the server time to work between polls; it is skipped once the
      // request is done.
      if (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(r->isDone()) << pathAndQuery;
    return r;
  }

  // The raw reply to a request line sent as is, for paths a client library
  // would tidy up before sending.
  std::string RawGet(const std::string& target) const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(server_->port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      // "Connection: close" makes the server end the connection after its reply, and that end is
      // what stops the read loop below. The target goes into the request line without any encoding
      // or tidying.
      const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
      ::send(fd, request.data(), request.size(), 0);
      char buffer[4096];
      for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Empty when the connection failed, which the callers' check for a status line then reports.
    return reply;
  }

  fs::path temp_, root_;
  std::vector<std::uint8_t> bundle_;
  std::unique_ptr<platform::ContentServer> server_;
};

TEST_F(ContentServerTest, ServesFilesByTheirEndpointPathWithTheirLength) {
  EXPECT_EQ(server_->baseUrl(), "http://127.0.0.1:" + std::to_string(server_->port()) + "/");

  auto data = Fetch(kDataPath);
  EXPECT_EQ(data->result(), WebRequestResult::Success) << data->error();
  EXPECT_EQ(data->responseCode(), 200);
  EXPECT_EQ(data->downloadHandler()->text(), "{\"config\":[]}");
  // The 13 bytes of {"config":[]}: two braces, eight for the quoted name, a colon and two
  // brackets.
  EXPECT_EQ(data->GetResponseHeader("Content-Length"), "13");
  EXPECT_EQ(data->GetResponseHeader("Content-Type"), "text/plain; charset=utf-8");

  auto bundle = Fetch(kBundlePath);
  EXPECT_EQ(bundle->result(), WebRequestResult::Success);
  EXPECT_EQ(bundle->downloadHandler()->data(), bundle_) << "binary bodies arrive byte for byte";
  EXPECT_EQ(bundle->GetResponseHeader("Content-Length"), std::to_string(bundle_.size()));

  // A file of a cloud save's size, twice on the client's kept connection.
  std::string big(300 * 1024 + 7, '\0');
  // The values run 0, 16, 32, 49 and so on, so a lost, repeated or shifted piece of the 307207
  // bytes would normally show up in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131) >> 3);
  Write(root_ / "big.bin", big);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto whole = Fetch("big.bin");
    EXPECT_EQ(whole->responseCode(), 200);
    // Compared with EXPECT_TRUE rather than EXPECT_EQ so that a mismatch prints the two sizes and
    // not hundreds of thousands of bytes.
    EXPECT_TRUE(whole->downloadHandler()->data() == std::vector<std::uint8_t>(big.begin(), big.end()))
        << "arrived " << whole->downloadHandler()->data().size() << " of " << big.size() << " bytes";
  }

  auto head = Fetch(kBundlePath, "HEAD");
  EXPECT_EQ(head->responseCode(), 200);
  // HEAD must announce the length that GET would send while the body stays empty.
  EXPECT_EQ(head->GetResponseHeader("Content-Length"), std::to_string(bundle_.size()));
  EXPECT_TRUE(head->downloadHandler()->data().empty());
}

TEST_F(ContentServerTest, ABundleDownloadThroughTheServerFillsTheCache) {
  // Moves persistent data into the fixture's temporary folder, which TearDown deletes. The setting
  // outlives this fixture's objects, hence the reset at the end of the test.
  Paths::set_persistentDataPath((temp_ / "data").string());
  const std::string url = server_->baseUrl() + kBundlePath;
  // The expected hash is read from the bundle's own bytes, so the download is asked for exactly
  // the content being served.
  const Hash128 hash = AssetBundle::Open(bundle_).bundle->hash();
  auto d = BundleDownload::Start(url, hash);
  for (int i = 0; i < 10000 && !d->isDone(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(d->isDone());
  EXPECT_EQ(d->result(), WebRequestResult::Success) << d->error();
  ASSERT_TRUE(d->bundle());
  // Four bytes: h, i, zero and 0xFF, so the asset was not cut at the zero.
  EXPECT_EQ(d->bundle()->LoadTextAsset("Note")->bytes().size(), 4u);
  EXPECT_TRUE(BundleCache().IsCached(url, hash));
  Paths::ResetForTests();
}

TEST_F(ContentServerTest, AnythingThatIsNotAFileInTheFolderIsNotFound) {
  for (const char* path :
       {"Game+Config+Sheets/SkuIds/Config/V_9.9/SkuIdConfig.txt", "EmptyFolder", "", "link-out.txt", "CityMapAssets"}) {
    // The cases are a missing file, an empty folder, the content folder itself, a link leading
    // outside and a folder with content. Folders give 404 too, not a listing.
    SCOPED_TRACE(path);
    auto r = Fetch(path);
    EXPECT_EQ(r->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(r->responseCode(), 404);
    EXPECT_EQ(r->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r->downloadHandler()->text().find(kSecret), std::string::npos);
  }
}

TEST_F(ContentServerTest, PathsThatWouldLeaveTheFolderAreRefused) {
  // Encoded forms reach the server as written; the decoded path is checked.
  for (const char* path : {"%2e%2e/secret.txt", "..%2fsecret.txt", "CityMapAssets/%2e%2e/%2e%2e/secret.txt",
                           "%2e%2e%5csecret.txt", "a/%00/b", "a//b"}) {
    // Decoded, these hold a parent segment, a backslash, a zero byte or an empty segment.
    // "..%2fsecret.txt", for one, looks like a single segment until %2f becomes a slash. They get
    // 400, unlike the 404 of a well-formed path with no file behind it.
    SCOPED_TRACE(path);
    auto r = Fetch(path);
    EXPECT_EQ(r->responseCode(), 400);
    EXPECT_EQ(r->downloadHandler()->text().find(kSecret), std::string::npos);
  }
  // Plain dot segments, which libcurl would fold away before sending.
  for (const char* target :
       {"/../secret.txt", "/CityMapAssets/../../secret.txt", "/..", "/./link-out.txt", "/%2E%2E/secret.txt"}) {
    // "/./link-out.txt" is refused for its dot segment before the link matters; asked for plainly,
    // the same link gives 404.
    SCOPED_TRACE(target);
    const std::string reply = RawGet(target);
    // rfind with position 0 tests whether the reply starts with this text. An empty reply gives
    // npos and fails as well.
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply.substr(0, 80);
    EXPECT_EQ(reply.find(kSecret), std::string::npos);
  }
}

TEST_F(ContentServerTest, RoutesAnswerBeforeTheFolderAndOtherMethodsAreNotAllowed) {
  auto time = Fetch("time?zone=utc");
  EXPECT_EQ(time->responseCode(), 200);
  EXPECT_EQ(time->downloadHandler()->text(), "tick utc");

  // The file exists, so 405 shows that the method was turned down and not the path.
  auto post = Fetch(kDataPath, "POST");
  EXPECT_EQ(post->responseCode(), 405);
}

TEST_F(ContentServerTest, PortsAreFreeOnesOrTheGivenOneAndStopFreesThem) {
  platform::ContentServer second(root_.string());
  const int port = second.Start(0);
  ASSERT_GT(port, 0);
  EXPECT_NE(port, server_->port());

  // Started twice on the same port: first while the second server holds it, then after that one
  // stops. A failed Start must therefore leave the object able to start again.
  platform::ContentServer clash(root_.string());
  EXPECT_EQ(clash.Start(port), 0) << "the port is taken";
  EXPECT_FALSE(clash.lastError().empty());

  second.Stop();
  EXPECT_FALSE(second.running());
  EXPECT_EQ(clash.Start(port), port) << "a given port, once free";
  clash.Stop();

  // A content folder that does not exist makes Start fail, even though a free port could be had.
  platform::ContentServer nowhere((temp_ / "missing").string());
  EXPECT_EQ(nowhere.Start(0), 0);
}

TEST_F(ContentServerTest, PatternRoutesGiveTheirSegmentsAndBodiesOverTheLimitAreRefused) {
  platform::ContentServer small(root_.string());
  small.SetBodyLimit(16);
  small.AddRoute("POST", "/items/{id}/notes/{note}", [](const platform::ContentRequest& req) {
    platform::ContentResponse r;
    r.body = req.pathParams.at("id") + "," + req.pathParams.at("note") + ":" + req.body;
    return r;
  });
  ASSERT_GT(small.Start(0), 0);
  // Posts a text body to the small server and steps the engine for up to 10000 rounds of at least
  // a millisecond each.
  auto post = [&](const std::string& path, const std::string& body) {
    auto r = WebRequest::Post(small.baseUrl() + path, body, "text/plain");
    r->SendWebRequest();
    for (int i = 0; i < 10000 && !r->isDone(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r;
  };
  // Exactly 16 bytes, the limit itself, so the limit is inclusive; the next body has 17 and gets
  // 413.
  auto fits = post("items/7/notes/a", "sixteen bytes ok");
  EXPECT_EQ(fits->responseCode(), 200);
  EXPECT_EQ(fits->downloadHandler()->text(), "7,a:sixteen bytes ok");
  EXPECT_EQ(post("items/7/notes/a", "seventeen bytes!!")->responseCode(), 413);
  // Without its last segment the path does not match the pattern, so the POST is treated like one
  // to any path without a route.
  EXPECT_EQ(post("items/7/notes", "x")->responseCode(), 405) << "a pattern segment is never empty or missing";
}

// A route's request line in the log names the route's pattern, never the
// segments it was sent with (a purchase token or a player's id in a path must
// not reach the log); a file's line names the file.
TEST_F(ContentServerTest, TheRequestLogNamesARoutesPatternNotItsSegments) {
  platform::ContentServer logged(root_.string());
  // The logger can be called from a thread of the server while the test reads the lines, so both
  // sides take this lock.
  std::mutex mutex;
  std::vector<std::string> lines;
  logged.SetLogger([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  logged.AddRoute("POST", "/purchases/{token}/confirm", [](const platform::ContentRequest&) {
    platform::ContentResponse r;
    r.status = 204;
    return r;
  });
  ASSERT_GT(logged.Start(0), 0);
  const std::string token = "5e1f0a9c77d24e0b9a4470fd1c2b6e83";
  for (const auto& [path, method] : std::vector<std::pair<std::string, const char*>>{
           {"purchases/" + token + "/confirm", "POST"}, {kDataPath, "GET"}}) {
    auto r = WebRequest::Create(logged.baseUrl() + path, method);
    r->SendWebRequest();
    for (int i = 0; i < 10000 && !r->isDone(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Waiting for each request before sending the next gives the two log lines a fixed order to
    // compare.
    ASSERT_TRUE(r->isDone()) << path;
  }
  // The client may have its reply before the server has logged the request, so the lines are
  // waited for separately.
  for (int i = 0; i < 2000; ++i) {
    {
      std::lock_guard lock(mutex);
      if (lines.size() >= 2) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopped before the comparison, which reads the lines without the lock.
  logged.Stop();
  EXPECT_EQ(lines, (std::vector<std::string>{"POST /purchases/{token}/confirm 204",
                                             std::string("GET /") + kDataPath + " 200"}));
}

// A game keeps its connection and sends call after call on it. Each reply
// must leave at once (the accepted socket without Nagle's algorithm, else the
// body waits about 40 ms for the client's delayed acknowledgement), and the
// connection must stay open past httplib's 5 requests.
TEST_F(ContentServerTest, AKeptConnectionCarriesManyRequestsOnSocketsThatSendAtOnce) {
  // A plain socket, because a client library could quietly open a new connection after a close and
  // hide it.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(server_->port()));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Limits each recv to five seconds, so a missing reply fails the assertion in the loop instead
  // of hanging the test.
  timeval wait{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  // With no Connection header, HTTP/1.1 keeps the connection open by default.
  const std::string request = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string body = "tick none";
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::string reply;
    char buffer[4096];
    // A reply may arrive in pieces. It is complete once the blank line ending the headers is
    // there, plus its 4 bytes and the 9 of "tick none": if the blank line starts at offset 100,
    // 113 bytes are needed.
    while (reply.find("\r\n\r\n") == std::string::npos || reply.size() < reply.find("\r\n\r\n") + 4 + body.size()) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      ASSERT_GT(n, 0) << "the server closed the kept connection after " << i << " requests";
      reply.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(reply.find("Connection: close"), std::string::npos) << reply;
  }

  // The server's end of this connection: the socket in this process whose
  // own port is the server's and whose peer is the client's end.
  sockaddr_in client{};
  socklen_t clientLength = sizeof client;
  // The system chose the client's port at connect; it is read back here to recognise the other
  // end.
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&client), &clientLength), 0);
  int accepted = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    // Each entry is named after its descriptor number. Files and other non-sockets drop out at
    // getsockname, and a listening socket at getpeername, as it has no peer.
    const int other = std::atoi(entry.path().filename().c_str());
    sockaddr_in local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (other == fd || ::getsockname(other, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
        ::getpeername(other, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
      continue;
    // Both ports are compared in network byte order, so no conversion is needed.
    if (local.sin_family != AF_INET || local.sin_port != addr.sin_port || peer.sin_port != client.sin_port) continue;
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(::getsockopt(other, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0) << "the accepted socket keeps Nagle's algorithm on";
    ++accepted;
  }
  ::close(fd);
  // Exactly one match proves that the loop found the accepted socket and really checked its
  // option.
  EXPECT_EQ(accepted, 1);
}

TEST(ContentServerPatternTest, SegmentsMatchOneForOne) {
  using platform::ContentServer;
  EXPECT_EQ(ContentServer::MatchPath("/gists/{id}", "/gists/12"), (std::map<std::string, std::string>{{"id", "12"}}));
  // A pattern without placeholders matches with an empty map, which is a different result from no
  // match.
  EXPECT_EQ(ContentServer::MatchPath("/gists", "/gists"), (std::map<std::string, std::string>{}));
  // One segment too few, an empty one at the end, one too many, a different fixed part, an empty
  // one in the middle, and no leading slash.
  for (const char* path : {"/gists", "/gists/", "/gists/12/x", "/gist/12", "/gists//12", "gists/12"})
    EXPECT_FALSE(ContentServer::MatchPath("/gists/{id}", path)) << path;
}

TEST(ContentServerPathTest, OnlyPlainPathsInsideTheFolderResolve) {
  const auto root = fs::temp_directory_path() / ("tarvello_content_paths_" + std::to_string(::getpid()));
  fs::create_directories(root / "a");
  std::ofstream(root / "a" / "b.txt") << "x";
  bool refused = false;
  // The result is the canonical path, so the expected one is made canonical too; the temporary
  // folder may itself be reached through a link.
  EXPECT_EQ(platform::ContentServer::ResolvePath(root.string(), "/a/b.txt", &refused),
            fs::canonical(root / "a" / "b.txt").string());
  EXPECT_FALSE(refused);
  for (const char* path : {"a/b.txt", "/a/../a/b.txt", "/a\\b.txt", "/a/./b.txt", "/a//b.txt"}) {
    // "/a/../a/b.txt" would end at the existing file inside the folder and is still refused: the
    // form of the path decides, not where it leads.
    EXPECT_FALSE(platform::ContentServer::ResolvePath(root.string(), path, &refused)) << path;
    EXPECT_TRUE(refused) << path;
  }
  // The explicit length of 10 keeps the zero byte and the x after the 8 characters of "/a/b.txt".
  // Without it the string would end at the zero and name the real file.
  EXPECT_FALSE(platform::ContentServer::ResolvePath(root.string(), std::string("/a/b.txt\0x", 10), &refused));
  EXPECT_TRUE(refused);
  EXPECT_FALSE(platform::ContentServer::ResolvePath(root.string(), "/a/c.txt", &refused));
  // The flag was true from the call before, so this also shows that ResolvePath clears it.
  EXPECT_FALSE(refused) << "missing is not refused, just not found";
  fs::remove_all(root);
}

}  // namespace
