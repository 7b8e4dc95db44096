#pragma once
// What one module of the back end gives it: its name, its routes and the
// migrations of its tables. A module stands in for one outside service the
// game talks to and answers that service's request and reply shapes, so a
// client pointed at the real address needs no change. The program lists its
// modules once (modules/Modules.cpp); Backend (Backend.h) puts their routes
// on the server.
//
//   BackendModule{"logupload",
//                 {{"POST", "/gists", Access::Player, Body::Json, &CreateGist}},
//                 {{1, "CREATE TABLE gists (...)"}}};
//
// A route of a player (Access::Player) answers only a request that carries a
// session token ("Authorization: Bearer <token>", issued by the public route
// POST /session); its handler is told whose it is and reads and writes only
// that player's rows. Its handler runs inside one transaction: what it wrote
// commits with an answer below 500 and is rolled back with 500 and above or
// when it throws (the client then gets 500). A request with an
// "Idempotency-Key" gets the first answer to that key again, and changes
// nothing. A public route sees no player and no stored replays.
//
// With Body::Json the body must be one JSON object, nested at most
// Backend::kMaxJsonDepth deep; anything else answers 400 with the reason
// (the route's refuseBody shapes that answer as its service does), before
// the handler runs, and the handler gets the object parsed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/ContentServer.h"
#include "platform/backend/Database.h"

namespace platform::backend {

struct BackendSettings;

enum class Access { Public, Player };
enum class Body { None, Json };
// What a route does with the data: Writes runs in the one write transaction
// at a time; Reads in a read transaction beside every other (and beside the
// write), its first statement that would write stopping it before it runs, to
// run it again as a write: for a route that reads, or writes only now and
// then (a row made on first use).
enum class Data { Writes, Reads };

struct BackendCall {
  const ContentRequest& request;
  // The player the token belongs to; empty on a public route.
  std::string player;
  // The parsed body of a Body::Json route.
  nlohmann::json json;
  // The server's "http://<host>:<port>/", for addresses in replies.
  std::string baseUrl;
  Database::Statements& sql;
  // The back end's own log (what Backend::SetLogger was given, else
  // standard error); a module logs nothing a player typed or was issued.
  std::function<void(const std::string& line)> log = {};
  // The settings the back end was started with.
  const BackendSettings* settings = nullptr;
};

using BackendHandler = std::function<ContentResponse(BackendCall&)>;

struct BackendRoute {
  std::string method;  // "GET", "POST", ...
  std::string path;    // exact, or with "{name}" segments
  Access access = Access::Player;
  Body body = Body::None;
  BackendHandler handler;
  // The 400 of a Body::Json route whose body is not a JSON object, given the
  // reason; empty: {"message":"Problems parsing JSON","reason":"<reason>"}
  // (or "Body should be a JSON object" for JSON that is not an object).
  std::function<ContentResponse(const std::string& reason)> refuseBody = {};
  Data data = Data::Writes;
};

struct BackendModule {
  std::string name;
  std::vector<BackendRoute> routes;
  // Numbered 1, 2, ... in the order they apply; never edit one that shipped,
  // add the next.
  std::vector<Migration> migrations;
  // Runs once at each start, after the migrations, in its own transaction
  // (rolled back when it throws): a module that serves authored data loads it
  // from the content folder here, and one that keeps files of its own puts
  // them in the back end's data folder. Each text it adds to `warnings` is
  // logged.
  std::function<void(Database::Statements& sql, const std::string& contentRoot, const std::string& dataFolder,
                     std::vector<std::string>& warnings)>
      onStart = {};
};

// A JSON reply: the body is value's text.
ContentResponse JsonReply(int status, const nlohmann::json& value);
// An error's JSON reply: {"message":"<message>"}.
ContentResponse MessageReply(int status, const std::string& message);
// The wall clock in milliseconds since 1970-01-01 UTC.
std::int64_t SystemMillis();

// `bytes` random bytes from OpenSSL as hex; throws when OpenSSL has none.
std::string RandomHex(std::size_t bytes);
// Where a module's one-time codes go instead of being sent: the hook a test
// sets, and the outbox file the back end was started with (one line, made
// with its folder if missing, readable by its owner only: mode 0600; a
// failure to write it is logged under the module's name).
class OneTimeCodeOutbox {
 public:
  using Hook = std::function<void(const std::string& reference, const std::string& code)>;
  explicit OneTimeCodeOutbox(const char* module) : module_(module) {}
  void SetHook(Hook hook);
  void Deliver(const std::string& reference, const std::string& code, const BackendCall& call);

 private:
  const char* module_;
  std::mutex mutex_;
  Hook hook_;
};
// The token of "Authorization: Bearer <token>" (or GitHub's older "token"
// scheme), empty when there is none. For a module that issues tokens of its own.
std::string BearerToken(const std::string& authorization);

}  // namespace platform::backend
