#pragma once
// The game's session with the local back end (src/platform/backend/): its
// first contact is the account login, POST <root>Client/LoginWithAndroidDeviceID
// (a public route) with the title id and this device's id, which answers the
// device's player (the same one every time; a new one for a new device) and
// a session ticket; every route of a player then wants
// "Authorization: Bearer <ticket>". A client of the back end obtains its
// ticket here:
//
//   BackendSession::Obtain(BackendSession::AddressFromEnvironment(),
//                          [](const std::string& token, const std::string& error) { ... });
//
// One login per back end and run: the first ticket a root hands out is kept
// in memory and handed out again to later callers, so the run's uploads,
// records and inbox are the account's; callers that come while the login is
// on its way hear its answer (a second login would find the player the first
// made, and say it was no new account). The ticket is never written to the
// preference store or a file and never put in a log line. Main thread only.
//
// The first login that gets a player publishes PlayfabIDCreated on the signal
// hub (newAccount when the back end made the player for it), and the player's
// id is kept beside the ticket (memory only) for PlayerId.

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
  static constexpr const char* kPath = "Client/LoginWithAndroidDeviceID";
  // This device's id for the login, overriding the system's (a test run or a
  // second simulated device).
  static constexpr const char* kDeviceVariable = "TARVELLO_DEVICE_ID";
  // The title id a login carries until the remote configuration names one.
  static constexpr const char* kDefaultTitleId = "TRV";

  // (token, error): the token and an empty error; or an empty token and the
  // reply status's name ("Not Found"), the transport's error, or what was
  // wrong with the reply.
  using Done = std::function<void(const std::string& token, const std::string& error)>;

  // The environment's back end root, trimmed and ending in "/"; empty when
  // none is given.
  static std::string AddressFromEnvironment();
  // The same root written either way ("http://h:1" and "http://h:1/").
  static bool SameRoot(std::string_view a, std::string_view b);

  // The device id a login carries: TARVELLO_DEVICE_ID (trimmed) when it is
  // set, else the system's device identifier.
  static std::string DeviceId();
  // The title id a login carries (kDefaultTitleId until one is set; an empty
  // one keeps the default).
  static std::string TitleId();
  static void SetTitleId(std::string_view titleId);

  // The run's token for the back end at root: the kept one at once, else
  // asked for by first contact, done running at the frame the reply is
  // collected. An empty root completes at once with an error.
  static void Obtain(const std::string& root, Done done);
  // The environment's back end's session, asked for once (a log line says
  // how it went); nothing without a back end address. The run's login. Done,
  // when given, hears how it went: at once without a back end or when the
  // login has been answered already (the kept ticket, or an error), else
  // with the login's answer.
  static void LogIn(Done done = {});
  // The player id the back end at root gave this run; empty before its first
  // contact has answered, or when its reply named none.
  static std::string PlayerId(const std::string& root);

  // Forgets the kept tokens.
  static void ResetForTests();
};
