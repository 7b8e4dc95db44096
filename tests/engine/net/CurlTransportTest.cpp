// Web requests through libcurl against a local server on 127.0.0.1. The
// server runs on real time, so waits are bounded by real time and iterations;
// the engine is stepped in between, which is what runs the service's poll.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/SharedLibrary.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"
#include "support/ListeningServer.h"

using namespace engine;

namespace {

// Gives the server and the checks the same predictable body of length n. The step of 7 shares no
// factor with 26, so the text runs through all 26 letters (a, h, o, v, c, ...) before it repeats,
// and a shift by anything but a multiple of 26 bytes changes it.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
  return s;
}

// A port on 127.0.0.1 that nothing listens on (bound, then released).
int ClosedPort() {
  // The socket is bound but never put into listening state, so once it is closed a connection to
  // its port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below writes the pick back into addr.
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  // The port sits in addr in network byte order and has to be turned into host order before it
  // goes into an address.
  return ntohs(addr.sin_port);
}

// Runs a real HTTP server on its own thread beside an engine that uses the curl transport. Server
// handlers run on the server's threads and share only stopping_ (under mutex_) and slowEntered_
// (atomic) with the test thread; everything else is touched by the test thread while it steps
// frames.
class CurlTransportTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Loopback traffic must never go through a proxy of the test machine.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    // A plain pointer to the service installed in the engine, so it is good only while that
    // service stays installed.
    http_ = &HttpService::Install(engine());
    http_->UseCurlTransport();

    // Sends back what arrived on the wire: method, length and custom header as reply headers, the
    // body as the body. Tests can thus check what the server received instead of what the client
    // meant to send.
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Method", req.method);
      res.set_header("X-Got-Length", req.get_header_value("Content-Length"));
      res.set_header("X-Got-Custom", req.get_header_value("X-Custom"));
      res.set_content(req.body, req.get_header_value("Content-Type").c_str());
    };
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Delete("/echo", echo);
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Test", "yes");
      res.set_content("hello world", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Pattern(1 << 20), "application/octet-stream");
    });
    // The number in the path becomes the status, so /status/404 answers 404 with the body "server
    // says 404".
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("server says " + std::string(req.matches[1]), "text/plain");
    });
    // Counts down by one per hop: /redirect/3 leads to 2, 1 and 0, which makes three 302 replies
    // before the 200 with "arrived".
    server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int left = std::stoi(req.matches[1]);
      if (left == 0) {
        res.set_content("arrived", "text/plain");
        return;
      }
      // Only the redirecting replies carry X-Hop. The final one has none, so finding it on a
      // finished request would mean that headers of an earlier hop were kept.
      res.set_header("X-Hop", std::to_string(left));
      res.set_redirect("/redirect/" + std::to_string(left - 1), 302);
    });
    server_.Get("/to-file",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname", 302); });
    // Answers after `ms` milliseconds, or at once when the test ends.
    server_.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
      // Counted before the wait, so a test can tell that its request reached the server while the
      // reply is still held back.
      ++slowEntered_;
      const int ms = std::stoi(req.get_param_value("ms"));
      std::unique_lock lock(mutex_);
      // The wait gives up the mutex while it sleeps and tests stopping_ under it, so a stop
      // announced before the wait began is noticed as well.
      stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    // One byte every half second for as long as the test runs: fast enough
    // never to count as a stall.
    server_.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
      // A chunked reply has no Content-Length, and the provider is called again and again until it
      // returns false or reports that it is done.
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        // True here means that the test is ending, not that half a second went by; returning false
        // breaks off the reply.
        if (stopCv_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stopping_; })) return false;
        // Writing can block on a slow client, so the mutex is released first; TearDown and the
        // other waiting handlers need it.
        lock.unlock();
        return sink.write("x", 1);
      });
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // The count lives inside the provider, and a new provider is made for each request, so every
      // reply starts from zero.
      res.set_chunked_content_provider("application/octet-stream",
                                       [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                         // Sixteen parts of 64 KiB make exactly 1 MiB, after which
                                         // done() closes the chunked body properly.
                                         if (sent >= (1u << 20)) {
                                           sink.done();
                                           return true;
                                         }
                                         // Each part starts again at 'a', and 65536 is not a
                                         // multiple of 26, so the joined body differs from
                                         // Pattern(1 << 20). Compare its size, not its text.
                                         const std::string part = Pattern(64 * 1024);
                                         sent += part.size();
                                         return sink.write(part.data(), part.size());
                                       });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // A failed bind leaves SetUp here, before the server thread exists; TearDown copes with that
    // through its joinable() test.
    ASSERT_GT(port_, 0);
    serverThread_ = testing_support::ListenInBackground(server_);
  }

  void TearDown() override {
    {
      // The flag is set under the mutex so that it cannot change between a handler's look at it
      // and the start of that handler's wait, which would lose the wake-up.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopCv_.notify_all();
    // The engine first: its transport closes the kept-alive connections,
    // which the server would otherwise wait out before it stops.
    EngineTest::TearDown();
    server_.stop();
    // The thread uses server_ and the handlers use mutex_ and stopCv_, so it must be over before
    // the fixture's members are destroyed.
    if (serverThread_.joinable()) serverThread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Steps frames until the request is done, for at most `seconds` of real time.
  bool WaitDone(const WebRequest& r, double seconds = 10.0) {
    // The steady clock is used because a change of the system time must not stretch or cut the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // With at least 1 ms of sleep per unfinished round, 100000 rounds take 100 s or more, so at
    // the usual limits the deadline is what ends a hopeless wait.
    for (int i = 0; i < 100000 && !r.isDone() && std::chrono::steady_clock::now() < deadline; ++i) {
      Step();
      // Gives the server thread and the network time to work instead of spinning; skipped once the
      // request is done.
      if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.isDone();
  }

  // Sends and waits in one go. A time-out is recorded as a failure but the request is still
  // returned, so the caller's own checks run and show the state it was left in.
  std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> r) {
    r->SendWebRequest();
    EXPECT_TRUE(WaitDone(*r)) << r->url();
    return r;
  }

  HttpService* http_ = nullptr;
  httplib::Server server_;
  std::thread serverThread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable stopCv_;
  // Guarded by mutex_, and never set back: each test has a fixture object of its own.
  bool stopping_ = false;
  // Atomic because server threads raise it while the test thread polls it without the mutex.
  std::atomic<int> slowEntered_{0};
};

TEST_F(CurlTransportTest, GetReturnsBodyStatusAndHeaders) {
  auto r = WebRequest::Get(Url("/hello"));
  int calls = 0;
  r->SendWebRequest()->OnCompleted([&](AsyncOperation&) { ++calls; });
  // Sending must not call back by itself; the callback belongs to a later frame.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(WaitDone(*r));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->downloadHandler()->text(), "hello world");
  // The server wrote "X-Test"; the lookup must ignore case.
  EXPECT_EQ(r->GetResponseHeader("x-test"), "yes");
  EXPECT_EQ(r->GetResponseHeader("Content-Type"), "text/plain");
  // "hello world" is 11 bytes long.
  EXPECT_EQ(r->GetResponseHeader("content-length"), "11");
  EXPECT_EQ(r->downloadProgress(), 1.0f);
  EXPECT_EQ(http_->inFlightCount(), 0u);
}

TEST_F(CurlTransportTest, MethodsSendTheirBodiesWithTheRealLength) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<WebRequest>()> make;
    std::string method;
    std::string body;
    std::string contentType;
  };
  // The lambdas in the table capture url and form by reference, so both are declared before it and
  // outlive the loop.
  const std::string url = Url("/echo");
  WebForm form;
  // The blank and the ampersand need escaping in a form body: the table expects
  // player=Tarv+%26+co.
  form.AddField("player", "Tarv & co");
  const Case cases[] = {
      {"POST", [&] { return WebRequest::Post(url, std::string_view("{\"a\":1}"), "application/json"); }, "POST",
       "{\"a\":1}", "application/json"},
      {"PUT", [&] { return WebRequest::Put(url, std::string_view("put body"), "text/plain"); }, "PUT", "put body",
       "text/plain"},
      {"POST form", [&] { return WebRequest::Post(url, form); }, "POST", "player=Tarv+%26+co",
       "application/x-www-form-urlencoded"},
      {"DELETE", [&] { return WebRequest::Delete(url); }, "DELETE", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = c.make();
    r->SetRequestHeader("X-Custom", "abc");
    // If this value reached the wire, the server would wait for 999 bytes that never come, or
    // report 999 in X-Got-Length.
    if (!c.body.empty()) r->SetRequestHeader("Content-Length", "999");  // wrong on purpose
    Fetch(r);
    EXPECT_EQ(r->result(), WebRequestResult::Success) << r->error() << " " << r->errorDetail();
    EXPECT_EQ(r->GetResponseHeader("X-Method"), c.method);
    EXPECT_EQ(r->downloadHandler()->text(), c.body);
    EXPECT_EQ(r->GetResponseHeader("X-Got-Custom"), "abc");
    // The DELETE case sends no body, so there is no length or content type to compare.
    if (!c.body.empty()) {
      EXPECT_EQ(r->GetResponseHeader("X-Got-Length"), std::to_string(c.body.size()));
      EXPECT_EQ(r->GetResponseHeader("Content-Type"), c.contentType);
    }
  }
}

// The same address gives an 11-byte body on GET, so an empty handler here comes from the method
// alone.
TEST_F(CurlTransportTest, HeadHasHeadersButNoBody) {
  auto r = Fetch(WebRequest::Head(Url("/hello")));
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->GetResponseHeader("X-Test"), "yes");
  EXPECT_TRUE(r->downloadHandler()->data().empty());
}

// A reply with an error status is a complete reply: code and body stay readable, and the error
// text is built from the status line. The server has no handler for /nothing-here, so that 404 has
// no body.
TEST_F(CurlTransportTest, ErrorStatusesAreProtocolErrorsWithTheirBody) {
  struct Case {
    std::string path;
    std::int64_t code;
    std::string error;
    std::string body;
  };
  const Case cases[] = {
      {"/status/500", 500, "HTTP/1.1 500 Internal Server Error", "server says 500"},
      {"/status/404", 404, "HTTP/1.1 404 Not Found", "server says 404"},
      {"/nothing-here", 404, "HTTP/1.1 404 Not Found", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = Fetch(WebRequest::Get(Url(c.path)));
    EXPECT_EQ(r->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(r->responseCode(), c.code);
    EXPECT_EQ(r->error(), c.error);
    EXPECT_EQ(r->downloadHandler()->text(), c.body);
  }
}

// The limit counts redirects followed. /redirect/3 needs three, so 3 is enough while 2 stops at
// the third 302 and reports that code. A limit of 0 fails at the first redirect, and -1 lifts the
// limit, shown with 40 hops.
TEST_F(CurlTransportTest, RedirectsAreFollowedUpToTheLimit) {
  struct Case {
    const char* name;
    int limit;
    std::string path;
    WebRequestResult result;
    std::int64_t code;
    std::string body;
  };
  const Case cases[] = {
      {"default limit", WebRequest::kDefaultRedirectLimit, "/redirect/3", WebRequestResult::Success, 200, "arrived"},
      {"exactly at the limit", 3, "/redirect/3", WebRequestResult::Success, 200, "arrived"},
      {"one over the limit", 2, "/redirect/3", WebRequestResult::ConnectionError, 302, ""},
      {"redirects off", 0, "/redirect/1", WebRequestResult::ConnectionError, 302, ""},
      {"no limit", -1, "/redirect/40", WebRequestResult::Success, 200, "arrived"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = WebRequest::Get(Url(c.path));
    r->set_redirectLimit(c.limit);
    Fetch(r);
    EXPECT_EQ(r->result(), c.result);
    EXPECT_EQ(r->responseCode(), c.code);
    EXPECT_EQ(r->downloadHandler()->text(), c.body);
    if (c.result == WebRequestResult::Success) {
      EXPECT_EQ(r->GetResponseHeader("X-Hop"), "") << "headers are those of the final reply only";
    } else {
      EXPECT_EQ(r->error(), "Redirect limit exceeded");
    }
  }
}

// /to-file answers with a 302 to a file: address. The request has to end as a connection error
// with no data, whether or not that file exists on the machine.
TEST_F(CurlTransportTest, ServerCannotRedirectToALocalFile) {
  auto r = Fetch(WebRequest::Get(Url("/to-file")));
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(r->downloadHandler()->data().empty());
}

TEST_F(CurlTransportTest, OwnTimeOutEndsASlowReplyAsAConnectionError) {
  // The server would hold the reply for 20 s. TearDown wakes the handler, so the test does not
  // have to sit that out.
  auto r = WebRequest::Get(Url("/slow?ms=20000"));
  r->set_timeout(0.3);
  r->SendWebRequest();
  ASSERT_TRUE(WaitDone(*r, 5.0)) << "the time-out must end the request long before the server answers";
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request timeout");
  // No status line had arrived when the time ran out.
  EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(CurlTransportTest, DefaultTimeOutEndsAReplyThatNeverComes) {
  // Set on the service, while the request itself carries no time of its own.
  http_->set_defaultTimeoutSeconds(1);
  auto r = WebRequest::Get(Url("/slow?ms=20000"));
  r->SendWebRequest();
  ASSERT_TRUE(WaitDone(*r, 8.0));
  EXPECT_EQ(r->error(), "Request timeout");
}

// A server that takes a connection and then writes its reply's status line
// and headers a byte every half second, never finishing them: what no
// ordinary HTTP server library does on purpose.
class SlowHeaderServer {
 public:
  SlowHeaderServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // If any of these fails, port_ stays 0 and no thread is started; callers test port() before
    // they use the server. Port 0 in addr asks for a free port, which getsockname then reads back.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port_ = ntohs(addr.sin_port);
    // Started last, when the listener is ready and the port is known.
    thread_ = std::thread([this] { Serve(); });
  }
  ~SlowHeaderServer() {
    // The order matters: the flag ends the sending loop, shutdown wakes a thread still blocked in
    // accept, and the listener is closed only after the join, when nothing uses the descriptor any
    // more.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  // Serves a single connection, so one instance is good for one request.
  void Serve() {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    // There is no blank line at the end, so the headers stay unfinished. At 225 bytes and half a
    // second each, sending them takes close to two minutes, far beyond the bounds the test sets.
    const std::string reply = "HTTP/1.1 200 OK\r\nX-Slow: " + std::string(200, 'a');
    for (size_t i = 0; i < reply.size() && !stopping_; ++i) {
      // A client that gave up closes the connection. MSG_NOSIGNAL turns that into an error return
      // instead of a SIGPIPE, which would kill the test process.
      if (::send(client, reply.data() + i, 1, MSG_NOSIGNAL) != 1) break;
      // Half a second in 50 slices of 10 ms, so the destructor waits for a slice and not for the
      // whole pause.
      for (int k = 0; k < 50 && !stopping_; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Whatever the server does, a request ends within its bounds: here the
// service's default of 1.5 s, which a request without bounds of its own has.
TEST_F(CurlTransportTest, EveryServerFaultEndsWithinTheRequestsTime) {
  // Only the time is set here; the size bound keeps its default.
  http_->set_defaultBounds({.seconds = 1.5});
  SlowHeaderServer slowHeaders;
  // Zero would mean that the helper could not open its socket, and the case below would test
  // nothing.
  ASSERT_NE(slowHeaders.port(), 0);
  struct Case {
    const char* name;
    std::string url;
    std::string error;
  };
  // The first three accept the connection and then stall in different phases: before any reply,
  // within the body, within the headers. The last one fails at connecting, so it has an error text
  // of its own.
  const Case cases[] = {
      {"silent", Url("/slow?ms=20000"), "Request timeout"},
      {"dripping a byte every half second", Url("/drip"), "Request timeout"},
      {"slow headers", "http://127.0.0.1:" + std::to_string(slowHeaders.port()) + "/", "Request timeout"},
      {"refusing", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "Cannot connect to destination host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = WebRequest::Get(c.url);
    r->SendWebRequest();
    ASSERT_TRUE(WaitDone(*r, 10.0)) << "the request must end long before the server gives up";
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->error(), c.error) << r->errorDetail();
  }
}

// Both addresses send 1048576 bytes against a bound of 100000. /big announces its length, while
// /big-chunked does not, so there the excess shows only as the bytes come in.
TEST_F(CurlTransportTest, AReplyOverItsBoundFailsAndNothingIsStored) {
  const auto dir = std::filesystem::temp_directory_path() / "tarvello_curl_bound";
  std::filesystem::remove_all(dir);
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    auto inMemory = WebRequest::Get(Url(path));
    inMemory->set_maxResponseBytes(100000);
    Fetch(inMemory);
    EXPECT_EQ(inMemory->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(inMemory->error(), "Reply too large") << inMemory->errorDetail();
    EXPECT_TRUE(inMemory->downloadHandler()->data().empty());

    const auto target = dir / "copy.bin";
    auto toFile = WebRequest::Get(Url(path));
    toFile->set_maxResponseBytes(100000);
    toFile->set_downloadHandler(std::make_shared<DownloadHandlerFile>(target.string()));
    Fetch(toFile);
    EXPECT_EQ(toFile->error(), "Reply too large");
    // is_empty throws for a folder that does not exist, so this also needs the file handler to
    // have created dir after the remove_all above.
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "neither the file nor a temporary one is left";

    auto enough = WebRequest::Get(Url(path));
    // Exactly the size of the body: the bound itself is still allowed.
    enough->set_maxResponseBytes(1u << 20);
    Fetch(enough);
    EXPECT_EQ(enough->result(), WebRequestResult::Success) << enough->errorDetail();
    EXPECT_EQ(enough->downloadHandler()->data().size(), 1u << 20);
  }
  std::filesystem::remove_all(dir);
}

// The scheme is recognised in any letter case. Going from http to https is allowed, the way down
// from https to http is not.
TEST(CurlRedirectTest, AnHttpsAddressIsOnlyEverRedirectedToHttps) {
  EXPECT_STREQ(RedirectProtocols("https://cdn.example/a"), "https");
  EXPECT_STREQ(RedirectProtocols("HTTPS://cdn.example/a"), "https");
  EXPECT_STREQ(RedirectProtocols("http://cdn.example/a"), "http,https");
}

// A run that never sends a request must not pay at its start for libcurl and
// the libraries it pulls in: the transport opens it at its first transfer. A
// process of its own, so no earlier case has loaded it.
using CurlTransportDeathTest = CurlTransportTest;
TEST_F(CurlTransportDeathTest, LibcurlIsOpenedByTheFirstTransferNotByTheTransport) {
  // This style starts the test program afresh for the child, which then runs SetUp itself. A plain
  // fork would copy only the calling thread and leave the child without a running server.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each exit code names a stage: 2 means the library was loaded before any transfer, 3 a wrong
  // reply, 4 not loaded even after the transfer. SetUp has already chosen the curl transport by
  // then, so 0 also shows that creating it loads nothing.
  EXPECT_EXIT(
      {
        if (SharedLibrary::IsLoaded("libcurl.so.4")) std::_Exit(2);
        auto r = Fetch(WebRequest::Get(Url("/hello")));
        if (r->downloadHandler()->text() != "hello world") std::_Exit(3);
        std::_Exit(SharedLibrary::IsLoaded("libcurl.so.4") ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(CurlTransportTest, ClosedPortIsAConnectionErrorWithoutStatus) {
  auto r = Fetch(WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_EQ(r->error(), "Cannot connect to destination host");
  EXPECT_FALSE(r->errorDetail().empty());
}

TEST_F(CurlTransportTest, AbortMidFlightEndsTheRequestAtTheNextFrame) {
  auto r = WebRequest::Get(Url("/slow?ms=20000"));
  int calls = 0;
  r->SendWebRequest()->OnCompleted([&](AsyncOperation&) { ++calls; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Frames have to be stepped here, since the transfer advances in the service's poll; aborting
  // before the server saw the request would test a different case.
  while (slowEntered_ == 0 && std::chrono::steady_clock::now() < deadline) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(slowEntered_, 1) << "the server never saw the request";
  r->Abort();
  EXPECT_EQ(http_->transport()->activeTransfers(), 0u) << "the transfer stops at once";
  // The transfer is gone but the request still reads as running, because results and callbacks are
  // handed out by the frame's poll.
  EXPECT_FALSE(r->isDone());
  Step();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
}

// Adds a folder per test to the curl fixture. It is named after the running test, so cases that
// run side by side do not share files, and it is cleared before and after in case an earlier run
// was cut short.
class CurlDownloadFileTest : public CurlTransportTest {
 protected:
  void SetUp() override {
    CurlTransportTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvello_curl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    CurlTransportTest::TearDown();
  }
  // Counts the regular files at every depth, temporary ones included. A missing folder counts as
  // zero; without the exists() test the iterator would throw.
  std::size_t FileCount() const {
    std::size_t n = 0;
    if (std::filesystem::exists(dir_))
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) n += e.is_regular_file();
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(CurlDownloadFileTest, DownloadsIntoAFileAndLeavesNoneOnFailure) {
  // The folder "bundles" does not exist yet; the handler has to make it.
  const auto target = dir_ / "bundles" / "big.bin";
  auto r = WebRequest::Get(Url("/big"));
  r->set_downloadHandler(std::make_shared<DownloadHandlerFile>(target.string()));
  Fetch(r);
  ASSERT_EQ(r->result(), WebRequestResult::Success) << r->errorDetail();
  EXPECT_EQ(testing_support::ReadFile(target), Pattern(1 << 20));
  EXPECT_EQ(r->downloadedBytes(), 1u << 20);
  EXPECT_EQ(FileCount(), 1u);

  // The 500 reply has a body ("server says 500"), which must not end up on disk.
  auto failed = WebRequest::Get(Url("/status/500"));
  failed->set_downloadHandler(std::make_shared<DownloadHandlerFile>((dir_ / "other.bin").string()));
  Fetch(failed);
  EXPECT_EQ(failed->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(FileCount(), 1u) << "neither the target nor a temporary file may be left";

  auto overwrite = WebRequest::Get(Url("/status/503"));
  overwrite->set_downloadHandler(std::make_shared<DownloadHandlerFile>(target.string()));
  Fetch(overwrite);
  EXPECT_EQ(testing_support::ReadFile(target), Pattern(1 << 20)) << "a failed download keeps the earlier copy";
}

TEST_F(CurlDownloadFileTest, FileUrlsReadLocalFiles) {
  std::filesystem::create_directories(dir_);
  const auto path = dir_ / "disk copy.txt";  // the blank must be escaped on the way
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // request reads it.
  std::ofstream(path, std::ios::binary) << "cached text";

  auto r = Fetch(WebRequest::GetLocalFile(path.string()));
  EXPECT_EQ(r->result(), WebRequestResult::Success) << r->errorDetail();
  // A local file that was read reports 200 like a web reply, so callers need no special case; the
  // missing file below reports 0.
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->downloadHandler()->text(), "cached text");

  auto missing = Fetch(WebRequest::GetLocalFile((dir_ / "missing.txt").string()));
  EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(missing->responseCode(), 0);
  EXPECT_EQ(missing->error(), "Cannot read file");

  // The same file by an address from anywhere else is never read.
  auto fromElsewhere = Fetch(WebRequest::Get("file://" + path.string()));
  EXPECT_EQ(fromElsewhere->error(), "Unsupported protocol");
  EXPECT_TRUE(fromElsewhere->downloadHandler()->data().empty());
}

// Writes a self-signed certificate for 127.0.0.1 and its key: what a
// man-in-the-middle would present. Returns false if OpenSSL refused.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // Carries the outcome through the steps below, so both objects are released at the one exit
  // whichever step failed.
  bool ok = key && cert;
  if (ok) {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so the certificate cannot be turned down for
    // its dates, only for who signed it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key signs itself below: that makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    // Returns the size of the signature, or 0 on failure. It must come after all fields are set,
    // since it covers them.
    ok = X509_sign(cert, key, EVP_sha256()) > 0;
  }
  if (ok) {
    FILE* c = std::fopen(certPath.c_str(), "wb");
    FILE* k = std::fopen(keyPath.c_str(), "wb");
    // Stops at the first failure, so nothing is written through a null file pointer; the lines
    // below close whichever file did open.
    ok = c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
  }
  // Both free functions accept null, so this also holds when creating one of the objects failed.
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

TEST_F(CurlTransportTest, UntrustedCertificateIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() / "tarvello_curl_tls";
  std::filesystem::create_directories(dir);
  const std::string certPath = (dir / "cert.pem").string(), keyPath = (dir / "key.pem").string();
  ASSERT_TRUE(WriteSelfSignedCertificate(certPath, keyPath));
  httplib::SSLServer server(certPath.c_str(), keyPath.c_str());
  // The server reports a certificate or key it could not load here; the refusal tested below would
  // otherwise prove nothing.
  ASSERT_TRUE(server.is_valid());
  server.Get("/secret",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serverThread = testing_support::ListenInBackground(server);

  auto r = Fetch(WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/secret"));
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(r->error(), "Unable to complete SSL connection") << r->errorDetail();
  EXPECT_TRUE(r->downloadHandler()->data().empty()) << "nothing from an untrusted server may reach the game";

  // The local server has to be stopped and joined before it goes out of scope, since its thread is
  // still using it.
  server.stop();
  serverThread.join();
  std::filesystem::remove_all(dir);
}

}  // namespace
