#pragma once
// The local back end: one server that stands in for every outside service the
// game talks to. It serves the content folder (ContentServer.h) and the
// routes of its modules (BackendModule.h), keeps their data in one SQLite
// file in its data folder (Database.h), and issues and checks the players'
// session tokens. scripts/play runs it as the program tarvello_backend, on
// the port kept in its data folder; tests run it in their own process on
// port 0.
//
//   platform::backend::Backend backend({.contentRoot = "assets/content",
//                                       .dataFolder = dir,
//                                       .modules = platform::backend::Modules({})});
//   int port = backend.Start(0);
//
// What every route gets from it, before its module's handler runs:
// - Bodies over the limit answer 413, before any route sees them.
// - First contact: POST /session (public) makes a new player and answers 201
//   {"player":"<id>","token":"<token>"}. The token is 32 random bytes from
//   OpenSSL as hex; the file keeps only its SHA-256, and no log line carries
//   it. A player's route without a known token answers 401
//   {"message":"Bad credentials"}.
// - A Body::Json route whose body is not JSON (a number out of range, too
//   deep a nesting among the reasons) answers 400
//   {"message":"Problems parsing JSON","reason":"<the reason>"}, and JSON
//   that is not an object 400 {"message":"Body should be a JSON object",
//   "reason":...}, unless the route shapes its refusal itself (refuseBody).
//   A handler's failure is 500 "Internal error"; no body a client sends is
//   meant to reach one.
// - An "Idempotency-Key" (at most 255 characters, else 400) on a player's
//   route: the first answer to that player's key is stored with the request
//   it answered; the same request again gets that answer (with the header
//   "Idempotent-Replayed: true") and runs nothing; another request under the
//   same key answers 422. Answers of 500 and above are not stored, so a retry
//   after a failure runs again. Public routes ignore the header: the first
//   contact's answer carries a token, which is never stored in the clear.
// - One transaction per request (BackendModule.h); a route that reads
//   (Data::Reads) runs in a read transaction beside the others, and as a
//   write only when it turns out to write.
//
// Each module's routes are its own: Start refuses a method and path that two
// modules (or a module and the back end itself) both claim.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/BackendModule.h"
#include "platform/backend/ContentServer.h"
#include "platform/backend/Database.h"

namespace platform::backend {

struct BackendSettings {
  std::string contentRoot;
  std::string dataFolder;
  std::string host = ContentServer::kHost;
  // The largest request body, in bytes (a log upload of a long session fits).
  std::size_t bodyLimit = ContentServer::kDefaultBodyLimit;
  // Where the account module also writes the latest one-time code (one
  // line, mode 0600), for a person or the bot; empty: only the log and the
  // in-process hook get it (cvaccounts/CvAccountsModule.h).
  std::string oneTimeCodeFile = {};
  std::vector<BackendModule> modules;
};

class Backend {
 public:
  static constexpr const char* kSessionPath = "/session";
  static constexpr std::size_t kMaxIdempotencyKey = 255;
  // The deepest nesting of objects and arrays a JSON body may have: far more
  // than any request of the game, and little enough that no handler's
  // copy or dump of it runs out of stack.
  static constexpr int kMaxJsonDepth = 64;

  // One route as the back end serves it.
  struct RouteEntry {
    std::string method;
    std::string path;
    std::string module;
    Access access = Access::Player;
    Body body = Body::None;
  };

  explicit Backend(BackendSettings settings);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Before Start: one line per answered request ("POST /gists 201").
  void SetLogger(std::function<void(const std::string& line)> logger);

  // Start's port for the one kept in the data folder (the file "port", the
  // number alone): the first start on a folder takes a free port and keeps
  // it, and every later start on the folder listens on it again, so a game
  // still running when the back end restarts finds it at the address it was
  // given. When the kept port is taken, a free one, kept from then on, with a
  // log line that says a game of the old address will not find it.
  static constexpr int kKeptPort = -1;
  static constexpr const char* kPortFileName = "port";

  // Opens the data file, applies the migrations and serves on host:port (0:
  // a free port; kKeptPort: the data folder's). The port, or 0 with the
  // reason in lastError().
  int Start(int port = 0);
  // Only opens the data file, applies the migrations and runs the modules'
  // starts, without serving: for a command that writes a row and exits.
  // False with the reason in lastError().
  bool OpenData();
  // Stops serving and closes the file. Also on destruction.
  void Stop();

  // Answers one request in this process as the server answers it over HTTP
  // (the first route of its method and path, with its "{name}" segments; a
  // body over the limit 413), without a socket: for tests and fuzz targets.
  // A request no route answers is 404 (the content folder is served only over
  // HTTP). The data must be open (OpenData or Start); else 503.
  ContentResponse Handle(ContentRequest request);

  int port() const { return server_.port(); }
  std::string baseUrl() const { return server_.baseUrl(); }
  const std::string& lastError() const { return lastError_; }
  Database& database() { return database_; }

  // The back end's own module: first contact, sessions and stored replies.
  static BackendModule SessionModule();
  // Inside a module's handler: a new player's id (its row made), and a new
  // session token of a player (only its SHA-256 kept). A module that logs a
  // player in another way (an account by device) issues sessions so.
  static std::string NewPlayer(Database::Statements& sql);
  static std::string NewSession(Database::Statements& sql, const std::string& player);
  // Every route of the back end and its modules as "METHOD path module", in
  // the order they are served; the same method and path twice is an error
  // (the first one in *duplicate). Routes gives the same table with each
  // route's access and body.
  static std::vector<std::string> RouteTable(const std::vector<BackendModule>& modules,
                                             std::string* duplicate = nullptr);
  static std::vector<RouteEntry> Routes(const std::vector<BackendModule>& modules, std::string* duplicate = nullptr);

 private:
  ContentResponse Answer(const BackendRoute& route, const ContentRequest& request);
  // A Body::Json route's body as read, or why it was refused.
  struct ParsedBody {
    nlohmann::json value;
    std::string refusal;
  };
  // The request's answer in `answer`; true when what it wrote is to commit.
  // Takes the body's value.
  bool Serve(const BackendRoute& route, const ContentRequest& request, Database::Statements& sql,
             ContentResponse& answer, ParsedBody& body);
  int StartOnKeptPort();
  void Log(const std::string& line);

  BackendSettings settings_;
  // The back end's own routes and its modules', in the order they are served
  // (set by OpenData).
  std::vector<BackendRoute> routes_;
  ContentServer server_;
  Database database_;
  std::function<void(const std::string&)> logger_;
  std::mutex logMutex_;
  std::string lastError_;
};

}  // namespace platform::backend
