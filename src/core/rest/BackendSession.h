#pragma once
// The game's session with the local back end (src/platform/backend/): its
// first contact, POST <root>session (a public route), makes a player and
// answers {"player":"<id>","token":"<token>"}; every route of a player then
// wants "Authorization: Bearer <token>". A client of the back end obtains its
// token here:
//
//   BackendSession::Obtain(BackendSession::AddressFromEnvironment(),
//                          [](const std::string& token, const std::string& error) { ... });
//
// One player per back end and run: the first token a root hands out is kept
// in memory and handed out again to later callers, so the run's uploads and
// records are one player's. The token is never written to the preference
// store or a file and never put in a log line. Main thread only.
//
// The back end's login: the first contact that gets a player publishes
// PlayfabIDCreated on the signal hub, and the player's id is kept beside the
// token (memory only) for PlayerId. Every first contact makes a new player,
// so the signal says the account is new.

#include <functional>
#include <string>
#include <string_view>

// A back-end login has given the run its player id (BackendSession::PlayerId).
struct PlayfabIDCreated {
  static constexpr std::string_view StaticTypeName = "PlayfabIDCreated";
  // The back end made the player for this login.
  bool newAccount = false;
};

class BackendSession {
 public:
  BackendSession() = delete;

  // The back end's root ("http://127.0.0.1:<port>/"), as scripts/play
  // exports it beside the game.
  static constexpr const char* kAddressVariable = "TARVELLO_BACKEND_URL";
  static constexpr const char* kPath = "session";

  // (token, error): the token and an empty error; or an empty token and the
  // reply status's name ("Not Found"), the transport's error, or what was
  // wrong with the reply.
  using Done = std::function<void(const std::string& token, const std::string& error)>;

  // The environment's back end root, trimmed and ending in "/"; empty when
  // none is given.
  static std::string AddressFromEnvironment();
  // The same root written either way ("http://h:1" and "http://h:1/").
  static bool SameRoot(std::string_view a, std::string_view b);

  // The run's token for the back end at root: the kept one at once, else
  // asked for by first contact, done running at the frame the reply is
  // collected. An empty root completes at once with an error.
  static void Obtain(const std::string& root, Done done);
  // The environment's back end's session, asked for once (a log line says
  // how it went); nothing without a back end address. The run's login.
  static void LogIn();
  // The player id the back end at root gave this run; empty before its first
  // contact has answered, or when its reply named none.
  static std::string PlayerId(const std::string& root);

  // Forgets the kept tokens.
  static void ResetForTests();
};
