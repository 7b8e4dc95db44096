/*
 * Starts the run's login once the remote configuration is active and tells the rest of the game
 * how it ended. PlayfabLogIn stops early when offline or without a back end; otherwise it passes
 * the title id to BackendSession and logs in. Success can arrive from a session that exists
 * already, from the login's answer or from PlayfabIDCreated, and reported_ lets only the first
 * through to LoginSuccess. LoginCallback then carries the outcome to its listeners, among them
 * PlayfabDataHandler, which reads the inbox.
 */
#include "services/accounts/playfab/PlayfabLoginHandler.h"

#include <exception>
#include <memory>
#include <optional>

#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "core/net/NetworkUtility.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/accounts/AccountsKeys.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"
#include "services/accounts/playfab/PlayfabDataHandler.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"

namespace accounts {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

bool Online() {
  // The host's online test, else the device's reachability.
  if (std::optional<bool> online = contracts::Get<contracts::ScreenHost>().CheckInternetConnection()) return *online;
  return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection();
}

}  // namespace

PlayfabLoginHandler::PlayfabLoginHandler() {
  engine::Log::Info("[PlayFab] - Login Handler Created.");
  Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this,
                                                         &PlayfabLoginHandler::RemoteConfigActivatedSignalListener);
  Hub::Me().SubscribeSignal<PlayfabIDCreated>(this, &PlayfabLoginHandler::OnPlayfabIDCreated);
}

PlayfabLoginHandler::~PlayfabLoginHandler() {
  engine::Log::Info("[PlayFab] - Login Handler Destroyed.");
  Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this,
                                                           &PlayfabLoginHandler::RemoteConfigActivatedSignalListener);
  Hub::Me().UnsubscribeSignal<PlayfabIDCreated>(this, &PlayfabLoginHandler::OnPlayfabIDCreated);
}

// Read from storage, so it can be an id of an earlier run; IsPlayfabLoggedIn tells whether this
// run has a session.
std::string PlayfabLoginHandler::PlayfabID() { return kAccountsKeys["SavedPlayfabID"].GetString(); }

void PlayfabLoginHandler::set_PlayfabID(const std::string& id) { kAccountsKeys["SavedPlayfabID"].SetString(id); }

bool PlayfabLoginHandler::IsPlayfabLoggedIn() {
  return !BackendSession::PlayerId(BackendSession::AddressFromEnvironment()).empty();
}

// Made at the first use and owned by no handler, so listeners can be added before a login handler
// exists and removed after it is gone.
engine::Event<bool>& PlayfabLoginHandler::LoginCallback() {
  static engine::Event<bool> callback;
  return callback;
}

// Also hands the title to BackendSession. When the configuration cannot be resolved or throws, an
// empty title is passed, and the returned value is what the session then holds.
std::string PlayfabLoginHandler::TitleId() {
  std::string title;
  if (auto remote = ::DependencyResolver::Resolve<IVarWrapper>()) {
    try {
      title = remote->GetValue(kTitleIdKey).StringValue();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[PlayFab] - no title id from the remote configuration: ") + e.what());
    }
  }
  BackendSession::SetTitleId(title);
  return BackendSession::TitleId();
}

void PlayfabLoginHandler::RemoteConfigActivatedSignalListener(const RemoteConfigActivatedSignal&) {
  engine::Log::Info("[PlayFab] - RemoteConfig Completed Starting Login.");
  // The signal may come again in the same run; the login is started for the first one only.
  if (playfabLoginCalled) {
    engine::Log::Info("[PlayFab] - Login Already called, returning.");
    return;
  }
  PlayfabLogIn();
}

void PlayfabLoginHandler::PlayfabLogIn() {
  // Set before the checks below, so an attempt that ends offline counts as well and a later
  // activation does not start another.
  playfabLoginCalled = true;
  const bool loggedIn = IsPlayfabLoggedIn();
  engine::Log::Info(std::string("[PlayFab] - LogIn Status: ") + (loggedIn ? "True" : "False"));
  if (loggedIn) {
    // The run's login happened already (another feature's first contact).
    if (!reported_) LoginSuccess(false);
    return;
  }
  if (!Online()) {
    engine::Log::Info("[PlayFab] - offline: no login in this run.");
    return;
  }
  if (BackendSession::AddressFromEnvironment().empty()) {
    // A run without a back end plays offline; that is no failure.
    engine::Log::Info("[PlayFab] - no back end: no login in this run.");
    return;
  }
  // Called for its effect on the session, which needs the title before LogIn; the returned id is
  // not used.
  TitleId();
  BackendSession::LogIn(
      [this, alive = std::weak_ptr<bool>(alive_)](const std::string& ticket, const std::string& error) {
        if (alive.expired()) return;
        if (ticket.empty()) return LoginFailed(error);
        // PlayfabIDCreated may have reported this login already. It knows whether the account is
        // new, and a second report from here would set IsNewUser back to false.
        if (!reported_) LoginSuccess(false);
      });
}

void PlayfabLoginHandler::OnPlayfabIDCreated(const PlayfabIDCreated& signal) {
  if (!reported_) LoginSuccess(signal.newAccount);
}

// The listeners run inside Invoke and may read the saved id or IsNewUser, so both are set before
// it. BackendSession must know the player by now, as the id is taken from there.
void PlayfabLoginHandler::LoginSuccess(bool newUser) {
  reported_ = true;
  set_PlayfabID(BackendSession::PlayerId(BackendSession::AddressFromEnvironment()));
  engine::PlayerPrefs::Save();
  IsNewUser = newUser;
  engine::Log::Info(std::string("[PlayFab] - LogIn Status: True, new user: ") + (newUser ? "True" : "False"));
  LoginCallback().Invoke(true);
}

// Leaves reported_ and the saved id alone, so a success that comes later can still be reported and
// the last known id stays on show.
void PlayfabLoginHandler::LoginFailed(const std::string& error) {
  engine::Log::Warning("[PlayFab] - LogIn Failed, ERROR: " + error);
  LoginCallback().Invoke(false);
}

// Does without the inbox when no data handler is registered; the reward is resumed in either case.
void FetchInboxData() {
  if (auto handler = ::DependencyResolver::Resolve<::PlayfabDataHandler>()) handler->FetchInboxData();
  // The account's first-login reward is the other grant the back end holds
  // for the player until the game reports it applied.
  Corvane::Games::CvLogin::FirstLoginReward::Resume();
}

// The data handler has to be registered before it is resolved at the end. Resolving it runs its
// constructor, which adds it to LoginCallback; a login that ended before that would go unheard.
void InstallPlayfabForRun(engine::Engine& engine) {
  ::DependencyResolver::Register<::PlayfabDataHandler, PlayfabDataHandler>();
  engine.SetService<PlayfabLoginHandler>(std::make_shared<PlayfabLoginHandler>());
  // Made now, so the run's login reads the inbox.
  ::DependencyResolver::Resolve<::PlayfabDataHandler>();
}

}  // namespace accounts
