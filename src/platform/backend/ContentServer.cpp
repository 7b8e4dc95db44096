#include "platform/backend/ContentServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Big enough for any bundle the reader accepts.
constexpr std::uintmax_t kMaxServedBytes = 512ull << 20;

std::string ContentTypeOf(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  return "application/octet-stream";
}

bool IsInside(const fs::path& root, const fs::path& file) {
  const std::string r = root.generic_string();
  const std::string f = file.generic_string();
  return f.size() > r.size() && f.compare(0, r.size(), r) == 0 && (r.back() == '/' || f[r.size()] == '/');
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string ContentRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return {};
}

bool ContentRequest::HasHeader(std::string_view name) const {
  for (const auto& entry : headers)
    if (SameName(entry.first, name)) return true;
  return false;
}

struct ContentServerRouteEntry {
  std::string method;
  std::string path;
  ContentRoute route;
};

struct ContentServer::Impl {
  httplib::Server server;
  std::thread thread;
  std::vector<ContentServerRouteEntry> routes;
  std::function<void(const std::string&)> logger;
  std::mutex loggerMutex;
  std::atomic<bool> listenEnded{false};
  // The listening socket, once httplib has made it (its options callback).
  int listening = -1;
};

ContentServer::ContentServer(std::string root) : root_(std::move(root)), impl_(std::make_unique<Impl>()) {}

ContentServer::~ContentServer() { Stop(); }

void ContentServer::AddRoute(std::string method, std::string path, ContentRoute route) {
  for (ContentServerRouteEntry& entry : impl_->routes) {
    if (entry.method == method && entry.path == path) {
      entry.route = std::move(route);
      return;
    }
  }
  impl_->routes.push_back({std::move(method), std::move(path), std::move(route)});
}

std::optional<std::map<std::string, std::string>> ContentServer::MatchPath(std::string_view pattern,
                                                                           std::string_view path) {
  std::map<std::string, std::string> params;
  while (!pattern.empty() || !path.empty()) {
    if (pattern.empty() || path.empty() || pattern.front() != '/' || path.front() != '/') return std::nullopt;
    pattern.remove_prefix(1);
    path.remove_prefix(1);
    const std::string_view want = pattern.substr(0, pattern.find('/'));
    const std::string_view have = path.substr(0, path.find('/'));
    if (want.size() > 2 && want.front() == '{' && want.back() == '}') {
      if (have.empty()) return std::nullopt;
      params[std::string(want.substr(1, want.size() - 2))] = std::string(have);
    } else if (want != have) {
      return std::nullopt;
    }
    pattern.remove_prefix(want.size());
    path.remove_prefix(have.size());
  }
  return params;
}

void ContentServer::SetLogger(std::function<void(const std::string& line)> logger) {
  impl_->logger = std::move(logger);
}

std::optional<std::string> ContentServer::ResolvePath(const std::string& root, std::string_view requestPath,
                                                      bool* refused) {
  if (refused) *refused = false;
  auto refuse = [&]() -> std::optional<std::string> {
    if (refused) *refused = true;
    return std::nullopt;
  };
  if (requestPath.empty() || requestPath.front() != '/') return refuse();
  const std::string_view relative = requestPath.substr(1);
  if (relative.empty()) return std::nullopt;  // the folder itself: no listings
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return refuse();
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = relative.find('/', start);
    const std::string_view segment =
        relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return refuse();
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }

  // The path is plain now; links inside the folder may still lead out of it.
  std::error_code ec;
  const fs::path base = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  const fs::path file = fs::canonical(base / fs::path(std::string(relative)), ec);
  if (ec || !IsInside(base, file) || !fs::is_regular_file(file, ec)) return std::nullopt;
  return file.string();
}

int ContentServer::Start(int port) {
  if (running()) return port_;
  lastError_.clear();
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) {
    lastError_ = "not a folder: " + root_;
    return 0;
  }
  // A fresh server each time: httplib's cannot listen again after stop().
  auto routes = std::move(impl_->routes);
  auto logger = std::move(impl_->logger);
  impl_ = std::make_unique<Impl>();
  impl_->logger = std::move(logger);
  impl_->routes = std::move(routes);
  Impl& impl = *impl_;
  httplib::Server& server = impl.server;
  // Short, so Stop never waits long on a client that keeps its connection open.
  server.set_keep_alive_timeout(1);
  server.set_read_timeout(5);
  server.set_payload_max_length(bodyLimit_);
  // The game keeps its connection and sends call after call on it; httplib
  // would close it after 5 and make the next call pay a new handshake.
  server.set_keep_alive_max_count(kKeepAliveRequests);
  // httplib gives every open connection a worker of its own for as long as it
  // is kept alive: with its default pool (8 or so) the ninth kept connection
  // waits for one of the others to close.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // httplib's default also sets SO_REUSEPORT, which would let a second server
  // share a port that is already serving: a given port must be ours alone.
  // TCP_NODELAY, which every accepted socket takes from the listening one:
  // httplib sends the headers and the body in two writes, and with Nagle's
  // algorithm on, the body would wait for the client's delayed
  // acknowledgement (about 40 ms) on every reply of a kept-alive connection.
  server.set_socket_options([&impl](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    impl.listening = sock;
  });

  const std::string root = root_;
  const std::size_t bodyLimit = bodyLimit_;
  auto handle = [&impl, root, bodyLimit](const httplib::Request& req, httplib::Response& res) {
    if (req.body.size() > bodyLimit) {
      res.status = 413;
      res.set_content("Payload Too Large", "text/plain");
      return;
    }
    const std::string method = req.method == "HEAD" ? "GET" : req.method;
    const ContentRoute* answerWith = nullptr;
    std::map<std::string, std::string> pathParams;
    for (const ContentServerRouteEntry& entry : impl.routes) {
      if (entry.method != method) continue;
      if (auto params = MatchPath(entry.path, req.path)) {
        answerWith = &entry.route;
        pathParams = std::move(*params);
        break;
      }
    }
    if (answerWith) {
      // The body moves to the route (a cloud save is a few hundred
      // kilobytes); httplib reads nothing of it after its handler, and the
      // request it hands over is its own, not a const object.
      std::string body = std::move(const_cast<httplib::Request&>(req).body);
      ContentRequest request{req.method,
                             req.path,
                             {req.params.begin(), req.params.end()},
                             std::move(body),
                             req.get_header_value("Authorization"),
                             req.get_header_value("Idempotency-Key"),
                             req.get_header_value("Content-Type"),
                             std::move(pathParams),
                             {req.headers.begin(), req.headers.end()}};
      ContentResponse answer = (*answerWith)(request);
      res.status = answer.status;
      for (auto& [name, value] : answer.headers) res.set_header(name, value);
      // What set_content does, with the body moved rather than copied.
      res.body = std::move(answer.body);
      res.headers.erase("Content-Type");
      res.set_header("Content-Type", answer.contentType);
      return;
    }
    if (req.method != "GET" && req.method != "HEAD") {
      res.status = 405;
      res.set_content("Method Not Allowed", "text/plain");
      return;
    }
    bool refused = false;
    const std::optional<std::string> file = ResolvePath(root, req.path, &refused);
    if (refused) {
      res.status = 400;
      res.set_content("Bad Request", "text/plain");
      return;
    }
    std::error_code sizeError;
    const std::uintmax_t size = file ? fs::file_size(*file, sizeError) : 0;
    if (!file || size > kMaxServedBytes || sizeError) {
      res.status = 404;
      res.set_content("Not Found", "text/plain");
      return;
    }
    // Read in one call at the size it has (a character at a time, a bundle's
    // few hundred kilobytes cost more than sending them), and to its end if it
    // grew since.
    std::ifstream in(*file, std::ios::binary);
    std::string body(static_cast<std::size_t>(size), '\0');
    in.read(body.data(), static_cast<std::streamsize>(body.size()));
    body.resize(static_cast<std::size_t>(in.gcount()));
    if (in) body.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
      res.status = 500;
      res.set_content("Internal Server Error", "text/plain");
      return;
    }
    res.status = 200;
    res.set_content(std::move(body), ContentTypeOf(*file).c_str());
  };
  server.Get(".*", handle);
  server.Post(".*", handle);
  server.Put(".*", handle);
  server.Delete(".*", handle);
  // A route's path segments may carry what a log must not (a purchase token,
  // a player's id, a slot's name): its line names the route's pattern
  // ("/store/v1/purchases/{token}/confirm"), a file's line the file.
  // The line is made before the lock: every worker logs every request.
  server.set_logger([&impl](const httplib::Request& req, const httplib::Response& res) {
    if (!impl.logger) return;
    const std::string method = req.method == "HEAD" ? "GET" : req.method;
    std::string path = req.path;
    for (const ContentServerRouteEntry& entry : impl.routes) {
      if (entry.method == method && MatchPath(entry.path, req.path)) {
        path = entry.path;
        break;
      }
    }
    const std::string line = req.method + " " + path + " " + std::to_string(res.status);
    std::lock_guard lock(impl.loggerMutex);
    impl.logger(line);
  });

  const int bound =
      port == 0 ? server.bind_to_any_port(host_.c_str()) : (server.bind_to_port(host_.c_str(), port) ? port : -1);
  if (bound <= 0) {
    lastError_ = "cannot listen on " + host_ + ":" + std::to_string(port);
    return 0;
  }
  // httplib listens with a backlog of 5: a burst of new connections (a game's
  // start fetches several files at once) would be refused or retried after a
  // second. Listening again on the bound socket only raises the backlog.
  if (impl.listening >= 0) ::listen(impl.listening, kListenBacklog);
  port_ = bound;
  impl.thread = std::thread([&impl] {
    impl.server.listen_after_bind();
    impl.listenEnded = true;
  });
  // httplib's stop() does nothing until the listening loop has begun, so a
  // Stop right after Start would otherwise leave the thread serving forever.
  while (!server.is_running() && !impl.listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void ContentServer::Stop() {
  if (!impl_) return;
  if (impl_->thread.joinable()) {
    impl_->server.stop();
    impl_->thread.join();
  }
  port_ = 0;
}

bool ContentServer::running() const { return impl_ && impl_->thread.joinable(); }

std::string ContentServer::baseUrl() const {
  if (!running()) return {};
  const bool v6 = host_.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

}  // namespace platform
