#pragma once
// The silent PlayFab login by device id and the run's player id
// (PlayfabLoginHandler), and the inbox (PlayfabDataHandler,
// PlayfabDataHandler.h).
//
// The login is the run's login with the back end (BackendSession): once
// remote configuration is active (RemoteConfigActivatedSignal) the handler
// takes the title id from it ("TRV_PlayFabTitleId") and logs the device in,
// once per run and only while online; an earlier login of the run (another
// feature's first contact) counts as this one. On success the player id is
// saved under "SavedPlayfabID", LoginCallback hears true and the inbox is
// read; a failure is logged, LoginCallback hears false and the saved id stays.
// Nothing retries in the run. The player id and the session ticket are in no
// log line.
//
//   accounts::InstallPlayfabForRun(engine);   // the cloud-save module does it

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

struct RemoteConfigActivatedSignal;
struct PlayfabIDCreated;

namespace accounts {

class PlayfabLoginHandler {
 public:
  // The remote configuration's key of the PlayFab title id (a plain text);
  // the built-in title when it is empty.
  static constexpr const char* kTitleIdKey = "TRV_PlayFabTitleId";

  // Logs "[PlayFab] - Login Handler Created." and listens for the remote
  // configuration and the run's login.
  PlayfabLoginHandler();
  ~PlayfabLoginHandler();
  PlayfabLoginHandler(const PlayfabLoginHandler&) = delete;
  PlayfabLoginHandler& operator=(const PlayfabLoginHandler&) = delete;

  // The player id (saved under "SavedPlayfabID"); empty when none.
  static std::string PlayfabID();
  static void set_PlayfabID(const std::string& id);
  // The run is logged in to the back end.
  static bool IsPlayfabLoggedIn();
  // Told of each login outcome of the run: true on success, false on failure.
  static engine::Event<bool>& LoginCallback();
  // The back end made the account at this run's login (memory only).
  static inline bool IsNewUser = false;
  // The title id a login carries: the remote configuration's, else the
  // built-in one.
  static std::string TitleId();

  void RemoteConfigActivatedSignalListener(const RemoteConfigActivatedSignal&);
  // Starts the login: nothing when one was started already in this run,
  // when the client is logged in (then the login is reported, once), when
  // the game is offline or when the run has no back end (a log line says so).
  void PlayfabLogIn();
  void LoginSuccess(bool newUser);
  void LoginFailed(const std::string& error);

  bool playfabLoginCalled = false;

 private:
  void OnPlayfabIDCreated(const PlayfabIDCreated& signal);
  bool reported_ = false;
  // Gone with the handler: a login answered after the run's end is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What the back end holds for the player, read at each entry of the city
// map: PlayfabDataHandler.FetchInboxData reads the inbox and applies its
// gifts (nothing while not logged in), and the signed-in account's
// first-login reward is reported or claimed again (FirstLoginReward::Resume).
void FetchInboxData();

// Puts the PlayFab login and the inbox in place for the run.
void InstallPlayfabForRun(engine::Engine& engine);

}  // namespace accounts
