/*
 * Answers the game's HTTP requests from routes that modules supply, with their data in one
 * database. OpenData collects the routes and migrations, the built-in session module first, and
 * Start registers each route with the content server. A request from the server or from Handle
 * reaches Answer, which parses the body and picks a read or a write run, and then Serve, which
 * checks the session, a stored reply and the body before it calls the route's handler. Serve
 * returns true only when a handler ran and answered below 500, and a write run passes that result
 * to the database.
 */
#include "platform/backend/Backend.h"

#include <fcntl.h>
#include <malloc.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/crypto/Crypto.h"
#include "platform/backend/JsonBody.h"

namespace platform::backend {
namespace {

// Every cloud save that comes in or goes out is a few hundred kilobytes in
// several buffers (the body, the row's text, the reply), and the C library
// gives a buffer that large pages of its own and hands them back when it is
// freed, or hands back the top of a worker's heap once that much is free: so
// each request faulted its buffers' pages in again (each page zeroed by the
// kernel), and each unmap stopped every core running one of the process's
// threads to drop the pages from its view, which with a worker per kept
// connection made the requests wait on one another (the download's time at
// 64 clients). Buffers of that size stay in the heaps, and the heaps keep what
// they grew to; what the process holds is what the busiest moment needed.
constexpr int kLargeBufferBytes = 32 << 20;
// 256 << 20 is 256 MiB of free heap top before any is given back. The 32 MiB above is the highest
// mmap threshold glibc accepts on 64-bit systems; a larger one would be refused, leaving the
// setting as it was.
constexpr int kKeptHeapBytes = 256 << 20;

// These settings belong to the whole process, not to one Backend, so they are made once however
// many are started.
void KeepLargeBuffersInTheHeaps() {
  static std::once_flag once;
  std::call_once(once, [] {
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  });
}

std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What a stored reply answers: the same method, path, query and body.
std::string RequestFingerprint(const ContentRequest& request) {
  // POST /a with x=1 gives "POST\n/a\nx=1&\n" followed by the body. The player is not part of it,
  // because stored replies are already looked up per player.
  std::string text = request.method + "\n" + request.path + "\n";
  for (const auto& [name, value] : request.params) text += name + "=" + value + "&";
  return engine::crypto::Sha256Hex(text + "\n" + request.body);
}

// A module with its own error format supplies refuseBody; the others get the plain 400 with the
// parser's reason.
ContentResponse RefusedBody(const BackendRoute& route, const std::string& message, const std::string& reason) {
  if (route.refuseBody) return route.refuseBody(reason);
  return JsonReply(400, {{"message", message}, {"reason", reason}});
}

// The player row goes in first because the session row refers to it. This reply is the one place
// the token itself appears: the table holds just its hash.
ContentResponse IssueSession(BackendCall& call) {
  const std::string player = Backend::NewPlayer(call.sql);
  const std::string token = Backend::NewSession(call.sql, player);
  return JsonReply(201, {{"player", player}, {"token", token}});
}

}  // namespace

std::string Backend::NewPlayer(Database::Statements& sql) {
  const std::string player = RandomHex(16);
  sql.Execute("INSERT INTO players (id, created_at) VALUES (?1, ?2)", {player, NowUnixSeconds()});
  return player;
}

// 32 random bytes make a token of 64 hex digits. Serve hashes the token a request brings in the
// same way to find the row, so a change of hash here must be made there too, and would end the
// sessions already stored.
std::string Backend::NewSession(Database::Statements& sql, const std::string& player) {
  const std::string token = RandomHex(32);
  sql.Execute("INSERT INTO sessions (token_hash, player, created_at) VALUES (?1, ?2, ?3)",
              {engine::crypto::Sha256Hex(token), player, NowUnixSeconds()});
  return token;
}

ContentResponse MessageReply(int status, const std::string& message) {
  return JsonReply(status, {{"message", message}});
}

std::int64_t SystemMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

ContentResponse JsonReply(int status, const nlohmann::json& value) {
  ContentResponse r;
  r.status = status;
  r.contentType = "application/json; charset=utf-8";
  // Replaced, not thrown: a parser's reason may quote bytes that are not UTF-8.
  r.body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return r;
}

namespace {

// A failure is logged and not thrown, so the request that asked for the code still gets its
// answer. The file is truncated each time and holds the latest code alone.
void WriteCodeFile(const std::string& path, const std::string& code, const BackendCall& call, const char* module) {
  std::error_code ignored;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The mode given to open counts only when the file is created; fchmod also narrows one that
  // already existed with wider rights, before the code is written into it.
  bool written = fd >= 0 && ::fchmod(fd, 0600) == 0;
  if (written) {
    const std::string line = code + "\n";
    written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  // Taken before close, which may set errno itself.
  const int reason = errno;
  if (fd >= 0) ::close(fd);
  if (!written && call.log)
    call.log("[" + std::string(module) + "] could not write the one-time code file " + path + ": " +
             std::strerror(reason));
}

}  // namespace

void OneTimeCodeOutbox::SetHook(Hook hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

void OneTimeCodeOutbox::Deliver(const std::string& reference, const std::string& code, const BackendCall& call) {
  {
    // The hook runs with the lock held, so a SetHook from another thread returns only when no
    // delivery is still inside the old hook. The file is written after the lock is released.
    std::lock_guard lock(mutex_);
    if (hook_) hook_(reference, code);
  }
  if (call.settings && !call.settings->oneTimeCodeFile.empty())
    WriteCodeFile(call.settings->oneTimeCodeFile, code, call, module_);
}

std::string RandomHex(std::size_t bytes) {
  engine::crypto::Bytes buffer(bytes);
  // RAND_bytes gives 1 on success. Anything else throws, since ids and session tokens made from an
  // unfilled buffer could be guessed. The result has two hex digits per byte.
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
    throw std::runtime_error("OpenSSL could not give random bytes");
  return engine::crypto::ToHex(buffer);
}

// The token of "Authorization: Bearer <token>" (or GitHub's older "token"
// scheme), empty when there is none.
std::string BearerToken(const std::string& authorization) {
  // "BEARER  abc " gives "abc": the scheme is compared in lower case and spaces around the token
  // are dropped. A bare "abc" has no scheme and gives the empty text, which Serve answers with
  // 401.
  const std::size_t space = authorization.find(' ');
  if (space == std::string::npos) return {};
  std::string scheme = authorization.substr(0, space);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "bearer" && scheme != "token") return {};
  std::string token = authorization.substr(space + 1);
  while (!token.empty() && token.front() == ' ') token.erase(0, 1);
  while (!token.empty() && token.back() == ' ') token.pop_back();
  return token;
}

BackendModule Backend::SessionModule() {
  // The one route here is public and takes no body, since a new player has no token yet. Stored
  // replies are keyed by player and key together, so two players may use the same Idempotency-Key
  // without meeting each other's replies.
  return {"session",
          {{"POST", kSessionPath, Access::Public, Body::None, &IssueSession}},
          {{1,
            "CREATE TABLE players (id TEXT PRIMARY KEY NOT NULL, created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE sessions ("
            " token_hash TEXT PRIMARY KEY NOT NULL,"
            " player TEXT NOT NULL REFERENCES players (id),"
            " created_at INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE idempotent_replies ("
            " player TEXT NOT NULL REFERENCES players (id),"
            " key TEXT NOT NULL,"
            " request TEXT NOT NULL,"
            " status INTEGER NOT NULL,"
            " content_type TEXT NOT NULL,"
            " headers TEXT NOT NULL,"
            " body TEXT NOT NULL,"
            " PRIMARY KEY (player, key)) WITHOUT ROWID"}}};
}

std::vector<Backend::RouteEntry> Backend::Routes(const std::vector<BackendModule>& modules, std::string* duplicate) {
  std::vector<RouteEntry> entries;
  std::set<std::pair<std::string, std::string>> claimed;
  std::vector<BackendModule> all{SessionModule()};
  all.insert(all.end(), modules.begin(), modules.end());
  for (const BackendModule& module : all) {
    for (const BackendRoute& route : module.routes) {
      // The insert must stay first in the condition, because it also records the claim. Only the
      // first clash is reported, and both entries stay in the list; with the session module in
      // front, a module that claims its route is the one named.
      if (!claimed.insert({route.method, route.path}).second && duplicate && duplicate->empty())
        *duplicate = route.method + " " + route.path + " " + module.name;
      entries.push_back({route.method, route.path, module.name, route.access, route.body});
    }
  }
  return entries;
}

std::vector<std::string> Backend::RouteTable(const std::vector<BackendModule>& modules, std::string* duplicate) {
  std::vector<std::string> lines;
  for (const RouteEntry& entry : Routes(modules, duplicate))
    lines.push_back(entry.method + " " + entry.path + " " + entry.module);
  return lines;
}

// The server reads settings_ and not the parameter, which has been moved from by then; settings_
// therefore has to be declared before server_ in the class.
Backend::Backend(BackendSettings settings) : settings_(std::move(settings)), server_(settings_.contentRoot) {}

Backend::~Backend() { Stop(); }

// Start hands the server a copy, so a logger set while it runs reaches only the lines this class
// logs.
void Backend::SetLogger(std::function<void(const std::string& line)> logger) { logger_ = std::move(logger); }

// Also lets Handle work without a listening server. Calling it again while the data is open does
// nothing and succeeds; on failure lastError_ tells why.
bool Backend::OpenData() {
  if (database_.open()) return true;
  lastError_.clear();
  std::string duplicate;
  // Called for the duplicate alone; the lines it returns are not used.
  RouteTable(settings_.modules, &duplicate);
  if (!duplicate.empty()) {
    lastError_ = "a route is claimed twice: " + duplicate;
    return false;
  }
  std::vector<BackendModule> all{SessionModule()};
  all.insert(all.end(), settings_.modules.begin(), settings_.modules.end());
  // An earlier attempt may have filled the routes and then failed to open the database.
  routes_.clear();
  for (const BackendModule& module : all) routes_.insert(routes_.end(), module.routes.begin(), module.routes.end());
  std::vector<std::pair<std::string, std::vector<Migration>>> migrations;
  std::set<std::string> names;
  for (const BackendModule& module : all) {
    migrations.emplace_back(module.name, module.migrations);
    // The database gets each module's migrations under its name, so two modules may not share one.
    if (!names.insert(module.name).second) {
      lastError_ = "two modules are named \"" + module.name + "\"";
      return false;
    }
  }
  if (!database_.Open(settings_.dataFolder, migrations, &lastError_)) return false;
  for (const BackendModule& module : all) {
    if (!module.onStart) continue;
    std::vector<std::string> warnings;
    // Each module starts in a run of its own. One that throws leaves a warning, and the modules
    // after it still start and the back end still opens.
    try {
      database_.Run([&](Database::Statements& sql) {
        module.onStart(sql, settings_.contentRoot, settings_.dataFolder, warnings);
        return true;
      });
    } catch (const std::exception& e) {
      warnings.push_back(std::string("its start failed and changed nothing: ") + e.what());
    }
    for (const std::string& warning : warnings) Log("[" + module.name + "] " + warning);
  }
  return true;
}

// Requests are answered on several threads; the lock lets one line through at a time, so a logger
// need not guard itself against these calls.
void Backend::Log(const std::string& line) {
  std::lock_guard lock(logMutex_);
  if (logger_)
    logger_(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Returns the port in use, or 0 with the reason in lastError. While the server runs, the asked
// port is ignored and the current one returned.
int Backend::Start(int port) {
  if (server_.running()) return server_.port();
  if (!OpenData()) return 0;
  KeepLargeBuffersInTheHeaps();

  server_.SetHost(settings_.host);
  server_.SetBodyLimit(settings_.bodyLimit);
  if (logger_) server_.SetLogger(logger_);
  for (const BackendRoute& route : routes_) {
    // The route is copied into the callback, but this is only pointed to, so the Backend must not
    // be moved or destroyed while the server runs; the destructor stops it first.
    server_.AddRoute(route.method, route.path,
                     [this, route](const ContentRequest& request) { return Answer(route, request); });
  }
  const int bound = port == kKeptPort ? StartOnKeptPort() : server_.Start(port);
  if (bound == 0) {
    lastError_ = server_.lastError();
    // Closed again so that a failed start leaves nothing open, and a later one goes through
    // OpenData in full.
    database_.Close();
  }
  return bound;
}

// Keeps the same address across restarts. With 8123 in the file it tries 8123; if that is taken it
// asks for a free port, say 40001, and writes that one down for next time. Without a file it takes
// a free port straight away and logs nothing.
int Backend::StartOnKeptPort() {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(settings_.dataFolder) / kPortFileName;
  int kept = 0;
  if (std::ifstream in(file); in) {
    std::string text;
    std::getline(in, text);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole line must be a number from 1 to 65535: "8080x" stops at the x, and "0" and "70000"
    // are out of range, so each counts as no port.
    if (!text.empty() && end && *end == '\0' && value > 0 && value <= 65535)
      kept = static_cast<int>(value);
    else
      Log("the port file " + file.string() + " does not hold a port; a free one is taken and kept");
  }
  int bound = kept ? server_.Start(kept) : 0;
  if (kept && bound == 0)
    Log("the port " + std::to_string(kept) + " kept in " + file.string() +
        " is taken; serving on another, kept from now on: a game given the old address will not find this back end");
  if (bound == 0) bound = server_.Start(0);
  // Nothing to write when no port was bound or the file already names this one.
  if (bound == 0 || bound == kept) return bound;
  // Written beside the file and renamed over it, so a kill keeps the old one.
  const fs::path temp = file.string() + ".new";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << bound << "\n";
    out.flush();
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  // Only a file that was written in full replaces the old one. If keeping the port fails, that is
  // logged and the server goes on serving on it.
  if (!ec) fs::rename(temp, file, ec);
  if (ec) Log("the port " + std::to_string(bound) + " could not be kept in " + file.string() + ": " + ec.message());
  return bound;
}

// Answers a request without a socket, and so applies the body limit and the route matching itself.
// The request is taken by value because the matched path parameters are written into it.
ContentResponse Backend::Handle(ContentRequest request) {
  if (!database_.open()) return MessageReply(503, "The back end's data is not open");
  if (request.body.size() > settings_.bodyLimit) return MessageReply(413, "Payload Too Large");
  // HEAD finds the GET route, but request.method stays HEAD, and that is what the handler and the
  // log see.
  const std::string method = request.method == "HEAD" ? "GET" : request.method;
  for (const BackendRoute& route : routes_) {
    if (route.method != method) continue;
    // The first match wins, in module order and then in route order within a module.
    if (auto params = ContentServer::MatchPath(route.path, request.path)) {
      request.pathParams = std::move(*params);
      return Answer(route, request);
    }
  }
  return MessageReply(404, "Not Found");
}

void Backend::Stop() {
  // The server goes first: a request it still took after the close would find no database.
  server_.Stop();
  database_.Close();
}

ContentResponse Backend::Answer(const BackendRoute& route, const ContentRequest& request) {
  ContentResponse answer;
  // A stored reply is a write; a reading route without one runs beside the
  // others, and again as a write only when it turns out to need one.
  const bool keyed = route.access == Access::Player && !request.idempotencyKey.empty();
  // The body is read before any transaction: a cloud save's few hundred
  // kilobytes would otherwise hold up every write waiting behind it.
  ParsedBody body;
  // A refusal is only noted here and answered in Serve after the session check, so broken JSON
  // without a valid token gets 401, not 400.
  auto parse = [&] {
    if (route.body == Body::Json) body.refusal = ParseJsonBody(request.body, body.value, kMaxJsonDepth);
  };
  parse();
  try {
    if (route.data == Data::Reads && !keyed) {
      try {
        // Serve's result is dropped here, as a read run has no writes to decide about.
        database_.Read([&](Database::Statements& sql) { Serve(route, request, sql, answer, body); });
        return answer;
      } catch (const Database::WriteNeeded&) {
        // The first run may have filled part of the answer before it found that it had to write;
        // headers left from it would otherwise be added to those of the second run.
        answer = {};
        parse();  // the first run took the value
      }
    }
    database_.Run([&](Database::Statements& sql) { return Serve(route, request, sql, answer, body); });
  } catch (const std::exception& e) {
    // The exception's text goes to the log alone. The client gets a plain 500, which also replaces
    // whatever Serve had put into the answer.
    Log(request.method + " " + request.path + " failed: " + e.what());
    answer = MessageReply(500, "Internal error");
  }
  return answer;
}

// The order of the checks is part of the behaviour: session, then key, then body, then handler.
// Each refusal returns false before anything is stored under the key, so a client may correct a
// refused body and send it again with the same key.
bool Backend::Serve(const BackendRoute& route, const ContentRequest& request, Database::Statements& sql,
                    ContentResponse& answer, ParsedBody& body) {
  BackendCall call{request, {}, {}, server_.baseUrl(), sql, [this](const std::string& line) { Log(line); }, &settings_};
  const bool players = route.access == Access::Player;
  if (players) {
    const std::string token = BearerToken(request.authorization);
    // A missing token skips the query; no rows means 401 whether the token was absent or unknown.
    const auto rows = token.empty() ? std::vector<SqlRow>{}
                                    : sql.Execute("SELECT player FROM sessions WHERE token_hash = ?1",
                                                  {engine::crypto::Sha256Hex(token)});
    if (rows.empty()) {
      answer = MessageReply(401, "Bad credentials");
      return false;
    }
    call.player = std::get<std::string>(rows[0][0]);
  }

  // A public route has no player to store a reply under, so an Idempotency-Key sent to one has no
  // effect.
  const bool keyed = players && !request.idempotencyKey.empty();
  const std::string fingerprint = keyed ? RequestFingerprint(request) : std::string();
  if (keyed) {
    if (request.idempotencyKey.size() > kMaxIdempotencyKey) {
      answer = MessageReply(400, "Idempotency-Key is longer than " + std::to_string(kMaxIdempotencyKey));
      return false;
    }
    const auto stored = sql.Execute(
        "SELECT request, status, content_type, headers, body FROM idempotent_replies"
        " WHERE player = ?1 AND key = ?2",
        {call.player, request.idempotencyKey});
    if (!stored.empty()) {
      // Sending key k1 with {"a":1} and later with {"a":2} gives two fingerprints and so 422,
      // instead of the first request's reply to the second.
      if (std::get<std::string>(stored[0][0]) != fingerprint) {
        answer = MessageReply(422, "Idempotency-Key was used for another request");
        return false;
      }
      // A repeat gets the first answer back with one extra header, and the handler does not run
      // again. That is what lets a client resend after a lost reply without doing the work twice.
      answer.status = static_cast<int>(std::get<std::int64_t>(stored[0][1]));
      answer.contentType = std::get<std::string>(stored[0][2]);
      const nlohmann::json headers = nlohmann::json::parse(std::get<std::string>(stored[0][3]));
      for (const auto& [name, value] : headers.items()) answer.headers.emplace_back(name, value.get<std::string>());
      answer.body = std::get<std::string>(stored[0][4]);
      answer.headers.emplace_back("Idempotent-Replayed", "true");
      return false;
    }
  }

  if (route.body == Body::Json) {
    call.json = std::move(body.value);
    if (const std::string& reason = body.refusal; !reason.empty()) {
      answer = RefusedBody(route, "Problems parsing JSON", reason);
      return false;
    }
    if (!call.json.is_object()) {
      answer = RefusedBody(route, "Body should be a JSON object",
                           std::string("the body is ") + call.json.type_name() + ", not an object");
      return false;
    }
  }

  answer = route.handler(call);
  // A server error is not stored, so a retry with the same key runs the handler again. A handler's
  // 4xx answer is stored and replayed like a success.
  if (answer.status >= 500) return false;
  if (keyed) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : answer.headers) headers[name] = value;
    // Written in the same run as the handler's own changes, so the reply and the work it reports
    // are stored together.
    sql.Execute(
        "INSERT INTO idempotent_replies (player, key, request, status, content_type, headers, body)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {call.player, request.idempotencyKey, fingerprint, std::int64_t{answer.status}, answer.contentType,
         headers.dump(), answer.body});
  }
  return true;
}

}  // namespace platform::backend
