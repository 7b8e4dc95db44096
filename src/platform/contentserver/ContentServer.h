#pragma once
// The local content server: serves a folder laid out like the content-delivery
// endpoint ("Game+Config+Sheets/SkuIds/Config/V_1.0/SkuIdConfig.txt",
// "CityMapAssets/Android/V_1.0/newmapasset") over plain HTTP on this machine,
// so the game runs, and its tests fetch, without the real endpoint.
//
//   platform::ContentServer server("assets/content");
//   int port = server.Start();            // 0: any free port
//   // ... http://127.0.0.1:<port>/...
//   server.Stop();
//
// It binds 127.0.0.1 only, never another interface. GET (and HEAD) of a file
// answers 200 with the file's bytes and their length; anything that is not a
// file in the folder answers 404. A path with an empty, "." or ".." segment, a
// backslash or a NUL (also when percent-encoded) is refused with 400 before
// the file system is asked, and a file reached through a link that leads out
// of the folder is not served (404): nothing outside the folder is ever read.
//
// The time service is built in: GET (and HEAD) of "/services/index.php"
// answers 200 with the JSON object {"date":"MM/dd/yyyy HH:mm:ss","timestamp":N},
// the server's current time as a UTC date and in Unix seconds, which is what
// the session service reads from the real one. Other services the game talks
// to (the account endpoints, as they are built) join through AddRoute; a
// route answers its method and exact path before the folder is looked at, and
// one added for the time service's path replaces the built-in answer.
//
// The server runs its own threads; Start and Stop are for the owning thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ContentRequest {
  std::string method;                              // "GET", "POST", ...
  std::string path;                                // decoded, starting with "/"
  std::multimap<std::string, std::string> params;  // query (and form) parameters
  std::string body;
  // The request's "Authorization" header, empty when it has none.
  std::string authorization;
};

struct ContentResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

using ContentRoute = std::function<ContentResponse(const ContentRequest&)>;

class ContentServer {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr const char* kTimeServicePath = "/services/index.php";

  explicit ContentServer(std::string root);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Before Start. method is upper-case ("GET", "POST"); path exact ("/time").
  void AddRoute(std::string method, std::string path, ContentRoute route);
  // Before Start. Where the time service takes its current Unix time in
  // seconds from; called on the server's threads. The default is the
  // machine's clock.
  void SetUnixClock(std::function<std::int64_t()> nowUnixSeconds);
  // One line per answered request ("GET /a/b 200"), from the server's threads.
  void SetLogger(std::function<void(const std::string& line)> logger);

  // Binds 127.0.0.1:port (0: a free port) and serves in the background. The
  // port in use, or 0 when the folder is missing or the port cannot be bound
  // (the reason in lastError()).
  int Start(int port = 0);
  // Stops serving and waits for the server's threads. Also on destruction.
  void Stop();

  bool running() const;
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/" while running.
  std::string baseUrl() const;
  const std::string& root() const { return root_; }
  const std::string& lastError() const { return lastError_; }

  // The time service's reply body for that instant.
  static std::string TimeServiceReply(std::int64_t unixSeconds);

  // The file a decoded request path names below root, or nothing: refused
  // (*refused set) when the path itself is not allowed, otherwise because no
  // regular file inside root answers to it.
  static std::optional<std::string> ResolvePath(const std::string& root, std::string_view requestPath,
                                                bool* refused = nullptr);

 private:
  struct Impl;
  std::string root_;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  std::string lastError_;
};

}  // namespace platform
