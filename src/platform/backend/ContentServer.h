#pragma once
// The back end's HTTP front: serves a folder laid out like the
// content-delivery endpoint ("Game+Config+Sheets/SkuIds/Config/V_1.0/SkuIdConfig.txt",
// "CityMapAssets/Android/V_1.0/newmapasset") over plain HTTP, and answers the
// routes added to it, so the game runs, and its tests fetch, without the real
// endpoints. The back end (Backend.h) puts its modules' routes here; tests add
// routes of their own to play a faulty server.
//
//   platform::ContentServer server("assets/content");
//   int port = server.Start();            // 0: any free port
//   // ... http://127.0.0.1:<port>/...
//   server.Stop();
//
// It binds 127.0.0.1 unless SetHost names another address. GET (and HEAD)
// of a file answers 200 with the file's bytes and their length; anything that
// is not a file in the folder answers 404. A path with an empty, "." or ".."
// segment, a backslash or a NUL (also when percent-encoded) is refused with
// 400 before the file system is asked, and a file reached through a link that
// leads out of the folder is not served (404): nothing outside the folder is
// ever read. A request body over the limit (SetBodyLimit) is refused with 413
// before any route sees it.
//
// A route answers its method and path before the folder is looked at (a
// route for GET also answers HEAD). A path is exact ("/gists") or has
// "{name}" segments that match any one non-empty segment ("/gists/{id}"), given
// to the route in ContentRequest::pathParams. Adding a route for a method and
// path that already has one replaces it.
//
// Every accepted socket runs with TCP_NODELAY (a reply is sent whole, at
// once), a kept-alive connection carries up to kKeepAliveRequests requests,
// and up to kWorkers connections are served at once.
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
  // The request's "Authorization", "Idempotency-Key" and "Content-Type"
  // headers, each empty when it has none.
  std::string authorization;
  std::string idempotencyKey;
  std::string contentType;
  // The values of the route's "{name}" segments.
  std::map<std::string, std::string> pathParams;
  // Every header of the request, as sent.
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name, the name's case ignored; empty when the
  // request has none.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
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
  static constexpr std::size_t kDefaultBodyLimit = 1 << 20;
  // Requests one kept-alive connection may carry before the server closes it.
  static constexpr std::size_t kKeepAliveRequests = 100000;
  // Connections served at the same time (each kept-alive one holds a worker);
  // one more waits for a worker.
  static constexpr std::size_t kWorkers = 128;
  // Connections the kernel holds until a worker accepts them.
  static constexpr int kListenBacklog = 1024;

  explicit ContentServer(std::string root);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Before Start. method is upper-case ("GET", "POST"); path as above.
  void AddRoute(std::string method, std::string path, ContentRoute route);
  // Before Start. The address to listen on (kHost unless set).
  void SetHost(std::string host) { host_ = std::move(host); }
  // Before Start. The largest request body taken, in bytes.
  void SetBodyLimit(std::size_t bytes) { bodyLimit_ = bytes; }
  // One line per answered request ("GET /a/b 200"), from the server's threads;
  // a route's request is named by its pattern ("POST /gists/{id} 200"), so no
  // path segment it was sent with is written.
  void SetLogger(std::function<void(const std::string& line)> logger);

  // Binds host:port (0: a free port) and serves in the background. The
  // port in use, or 0 when the folder is missing or the port cannot be bound
  // (the reason in lastError()).
  int Start(int port = 0);
  // Stops serving and waits for the server's threads. Also on destruction.
  void Stop();

  bool running() const;
  int port() const { return port_; }
  // "http://<host>:<port>/" while running.
  std::string baseUrl() const;
  const std::string& root() const { return root_; }
  const std::string& host() const { return host_; }
  const std::string& lastError() const { return lastError_; }

  // The values of pattern's "{name}" segments in path, or nothing when the
  // path does not match.
  static std::optional<std::map<std::string, std::string>> MatchPath(std::string_view pattern, std::string_view path);

  // The file a decoded request path names below root, or nothing: refused
  // (*refused set) when the path itself is not allowed, otherwise because no
  // regular file inside root answers to it.
  static std::optional<std::string> ResolvePath(const std::string& root, std::string_view requestPath,
                                                bool* refused = nullptr);

 private:
  struct Impl;
  std::string root_;
  std::string host_ = kHost;
  std::size_t bodyLimit_ = kDefaultBodyLimit;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  std::string lastError_;
};

}  // namespace platform
