/*
 * Plays the part of a platform's game services on this machine, with a script that decides whether
 * calls succeed, fail, come late or get no answer. Requests do not call back at once: they join
 * one of two queues, and Poll, run each frame by the system that InstallGameServices adds,
 * delivers the answers. Sign-ins and achievement reports work out their answer during the poll,
 * while saved-game calls are checked when asked and then filled in by the slot store. Unlocked
 * achievements live in a text file; GameServicesSignIn wraps a client that may already be gone.
 */
#include "platform/gameservices/GameServices.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Paths.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"
#include "platform/gameservices/AccountStore.h"
#include "platform/gameservices/SavedGameSlots.h"

namespace platform {

// One event serves the whole process, so listeners stay subscribed when the client is replaced.
engine::Event<bool>& GameServices::gpsStatusChanged() {
  static engine::Event<bool> event;
  return event;
}

GameServices* GameServices::current() { return engine::FindCurrentService<GameServices>(); }

// ------------------------------------------------------------------ the local client

struct LocalGameServices::SavedGameCall {
  // Runs once, from PollSavedGames, with the store's answer, a refusal or a time-out.
  std::function<void(const SavedGameAnswer&)> deliver;
  std::optional<SavedGameAnswer> answer;  // once the store (or a refusal) gave it
  std::string filename;
  bool silent = false;  // the script never answers
  bool late = false;    // the script holds the answer back
  // Negative until the first poll sees the call; waiting time counts from that poll, not from the
  // request.
  double askedAt = -1;
};

namespace {
LocalGameServicesSettings FolderSettings(std::string folder, GameServicesScript script) {
  LocalGameServicesSettings settings;
  settings.folder = std::move(folder);
  settings.script = script;
  return settings;
}
}  // namespace

LocalGameServices::LocalGameServices(std::string folder, GameServicesScript script)
    : LocalGameServices(FolderSettings(std::move(folder), script)) {}

LocalGameServices::LocalGameServices(LocalGameServicesSettings settings)
    : settings_(std::move(settings)), script_(settings_.script) {
  // Every script except SignedOut begins signed in, even Failing and TimingOut, so their calls get
  // past the sign-in check and fail in their own way.
  signedIn_ = script_ != GameServicesScript::SignedOut;
  if (!settings_.nowMillis)
    settings_.nowMillis = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  if (settings_.account.empty()) settings_.account = kDefaultAccount;
  // A back-end address takes precedence over the folder for saved games. Achievements stay in the
  // folder either way.
  slots_ = settings_.backendUrl.empty()
               ? FolderSlots(settings_.folder.empty() ? std::string() : settings_.folder + "/savedgames")
               : BackendSlots(settings_.backendUrl, settings_.account, AccountStore(settings_.accountStore));
  // With no folder file_ stays empty, which makes Keep do nothing: unlocks then last only as long
  // as this object.
  if (settings_.folder.empty()) return;
  file_ = settings_.folder + "/achievements.txt";
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) unlocked_.insert(line);
  }
}

LocalGameServices::~LocalGameServices() = default;

// Changing the script also resets the sign-in state, but raises no status event. Saved-game calls
// already queued keep the behaviour they were asked under.
void LocalGameServices::Script(GameServicesScript script) {
  script_ = script;
  signedIn_ = script != GameServicesScript::SignedOut;
}

bool LocalGameServices::IsSignedIn() { return signedIn_; }

// The scripts that take calls as a signed-in platform does.
bool LocalGameServices::Accepting() const {
  // Failing and TimingOut are left out although a client can be signed in under them, which is why
  // other methods test signedIn_ as well.
  return script_ == GameServicesScript::SignedIn || script_ == GameServicesScript::OpenFails ||
         script_ == GameServicesScript::ReadFails || script_ == GameServicesScript::Late;
}

// The answer is a function run at the poll, so it sees the script and sign-in state of that
// moment, not those of the request. Callbacks therefore never run inside the call that asked.
void LocalGameServices::Ask(Done done, std::function<bool()> answer) {
  waiting_.push_back(Waiting{std::move(done), std::move(answer)});
}

bool LocalGameServices::SignIn(Done done) {
  // Signed out, this build has no platform account to sign in to.
  if (script_ == GameServicesScript::SignedOut) return false;
  // signedIn_ changes only when the poll runs this, so localUserId right after SignIn still gives
  // the old state.
  Ask(std::move(done), [this] {
    if (script_ == GameServicesScript::TimingOut) return false;
    const bool ok = Accepting();
    if (ok) signedIn_ = true;
    return ok;
  });
  return true;
}

// Takes effect at once, unlike SignIn. Reports still in the queue will find signedIn_ false and
// fail.
void LocalGameServices::SignOut() {
  signedIn_ = false;
  gpsStatusChanged().Invoke(false);
}

std::string LocalGameServices::localUserId() { return signedIn_ ? settings_.account : std::string(); }

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Done done) {
  // Counts every report made, including those later answered with false.
  ++reports_;
  Ask(std::move(done), [this, achievementId, percent] {
    if (!signedIn_ || !Accepting()) return false;
    // insert reports true only for an id not yet in the set, so repeated reports do not rewrite
    // the file. Progress below 100 is answered with true but not stored: 99.5 leaves no trace.
    if (percent >= 100.0 && unlocked_.insert(achievementId).second) Keep();
    return true;
  });
}

bool LocalGameServices::ShowAchievementsList() {
  if (!signedIn_ || !Accepting()) return false;
  ++lists_;
  engine::Log::Info("Game services: the achievements list, " + std::to_string(unlocked_.size()) + " unlocked");
  return true;
}

bool LocalGameServices::ShowLeaderboards() {
  if (!signedIn_ || !Accepting()) return false;
  ++leaderboards_;
  engine::Log::Info("Game services: the leaderboards");
  return true;
}

// Call with a clock that does not run backwards, as waiting times are differences between the
// values of now.
void LocalGameServices::Poll(double now) {
  // Answers may ask again; they go to the next pass.
  std::vector<Waiting> pass;
  // Emptying the queue first lets a callback add new requests without disturbing the loop over
  // this pass.
  pass.swap(waiting_);
  std::vector<Waiting> still;
  for (Waiting& w : pass) {
    if (w.askedAt < 0) w.askedAt = now;
    // The present script decides here, so a request made under TimingOut is answered at the next
    // poll once the script has changed. Saved-game calls differ: their silence is fixed when they
    // are asked.
    const bool silent = script_ == GameServicesScript::TimingOut;
    if (silent && now - w.askedAt < kAnswerTimeoutSeconds) {
      still.push_back(std::move(w));
      continue;
    }
    const bool ok = silent ? false : w.answer();
    if (silent) engine::Log::Warning("Game services: no answer within the time allowed; taken as failed");
    if (w.done) w.done(ok);
  }
  // By now waiting_ holds only what callbacks added during this pass. It goes behind the older
  // requests, which keeps the order of asking.
  for (Waiting& w : waiting_) still.push_back(std::move(w));
  waiting_ = std::move(still);
  PollSavedGames(now);
}

// Written beside and renamed over the old list, so a kill mid-write keeps the old one.
void LocalGameServices::Keep() {
  if (file_.empty()) return;
  std::error_code ec;
  // An error here is not reported on its own; if the folder is missing, opening the temporary file
  // fails and that is logged.
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
  const std::string temp = file_ + ".new";
  {
    // The inner block closes the stream, and so writes out what it still buffers, before the
    // rename below.
    std::ofstream out(temp, std::ios::trunc);
    for (const std::string& id : unlocked_) out << id << '\n';
    if (!out) {
      engine::Log::Warning("Game services: the unlocked achievements could not be written to " + temp);
      return;
    }
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) engine::Log::Warning("Game services: " + file_ + " could not be replaced: " + ec.message());
}

GameServicesScript LocalGameServices::ScriptFromEnvironment() {
  const char* value = std::getenv("TARVELLO_GAME_SERVICES");
  const std::string_view v = value ? value : "";
  if (v == "signed-in") return GameServicesScript::SignedIn;
  if (v == "failing") return GameServicesScript::Failing;
  if (v == "timing-out") return GameServicesScript::TimingOut;
  if (v == "open-fails") return GameServicesScript::OpenFails;
  if (v == "read-fails") return GameServicesScript::ReadFails;
  if (v == "late") return GameServicesScript::Late;
  // Unset, empty and "signed-out" all give SignedOut silently; any other unknown word does so with
  // a warning.
  if (!v.empty() && v != "signed-out")
    engine::Log::Warning("TARVELLO_GAME_SERVICES=" + std::string(v) + " is not a script; signed out");
  return GameServicesScript::SignedOut;
}

std::string LocalGameServices::AccountFromEnvironment() {
  const char* value = std::getenv("TARVELLO_GAME_SERVICES_ACCOUNT");
  return value && *value ? std::string(value) : std::string(kDefaultAccount);
}

LocalGameServicesSettings LocalGameServices::SettingsFromEnvironment(std::string folder) {
  LocalGameServicesSettings settings;
  settings.folder = std::move(folder);
  settings.script = ScriptFromEnvironment();
  settings.account = AccountFromEnvironment();
  settings.accountStore = AccountStore::FolderFromEnvironment();
  // Trims blanks at both ends and surplus slashes, then adds exactly one: " host// " becomes
  // "host/". A value of only blanks or slashes leaves backendUrl empty, and the saved games stay
  // in the folder.
  if (const char* url = std::getenv("TARVELLO_BACKEND_URL")) {
    std::string root = url;
    while (!root.empty() && std::isspace(static_cast<unsigned char>(root.back()))) root.pop_back();
    while (!root.empty() && std::isspace(static_cast<unsigned char>(root.front()))) root.erase(0, 1);
    while (!root.empty() && root.back() == '/') root.pop_back();
    if (!root.empty()) settings.backendUrl = root + "/";
  }
  return settings;
}

// ------------------------------------------------------------------ the saved games

std::string_view GameServices::StatusName(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success:
      return "Success";
    case SavedGameRequestStatus::TimeoutError:
      return "TimeoutError";
    case SavedGameRequestStatus::InternalError:
      return "InternalError";
    case SavedGameRequestStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError:
      return "BadInputError";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler point
  // out a status added later without a name.
  return "InternalError";
}

// Queues the call in every case and returns it only when the store is to be asked. A null result
// means the call is already refused or will stay silent; the caller must then leave the store
// alone, and the poll still delivers. The order of checks decides which status wins: signed out
// with a bad name gives AuthenticationError, not BadInputError.
std::shared_ptr<LocalGameServices::SavedGameCall> LocalGameServices::AskSavedGame(
    const std::string& filename, bool opened, SavedGameAsk ask, std::function<void(const SavedGameAnswer&)> deliver) {
  auto call = std::make_shared<SavedGameCall>();
  call->deliver = std::move(deliver);
  call->filename = filename;
  savedGameCalls_.push_back(call);
  const auto refuse = [&](SavedGameRequestStatus status) {
    // The refusal is stored rather than delivered, so even an immediate failure reaches the caller
    // through the poll.
    call->answer = SavedGameAnswer{};
    call->answer->status = status;
    call->answer->game.filename = filename;
    return nullptr;
  };
  // Comes before the sign-in and name checks, so under this script even a bad request times out
  // instead of being refused.
  if (script_ == GameServicesScript::TimingOut) {
    call->silent = true;
    return nullptr;
  }
  if (!signedIn_) return refuse(SavedGameRequestStatus::AuthenticationError);
  // opened is the caller's isOpen flag; opening itself passes true, as it needs no earlier open.
  if (!backend::savedgames::IsSlotName(filename) || !opened) {
    engine::Log::Warning("Game services: \"" + filename + "\" is not an open saved game");
    return refuse(SavedGameRequestStatus::BadInputError);
  }
  if (script_ == GameServicesScript::Failing) return refuse(SavedGameRequestStatus::InternalError);
  if (script_ == GameServicesScript::OpenFails && ask == SavedGameAsk::Open)
    return refuse(SavedGameRequestStatus::InternalError);
  // OpenFails and ReadFails each hit one kind of request, so under ReadFails a game can still be
  // opened and committed.
  if (script_ == GameServicesScript::ReadFails && ask == SavedGameAsk::Read)
    return refuse(SavedGameRequestStatus::InternalError);
  // Only calls that pass every check are held back; refusals under Late arrive at the next poll.
  call->late = script_ == GameServicesScript::Late;
  return call;
}

// True while some request needs time to pass, or a store to finish, before it can be answered.
// InstallGameServices hands this to the engine's wall-clock waits.
bool LocalGameServices::WaitsOnTheWallClock() const {
  // A call that already holds its answer gets it at the next poll.
  if (script_ == GameServicesScript::TimingOut && !waiting_.empty()) return true;
  return std::any_of(savedGameCalls_.begin(), savedGameCalls_.end(),
                     [](const std::shared_ptr<SavedGameCall>& c) { return !c->answer || c->silent || c->late; });
}

void LocalGameServices::PollSavedGames(double now) {
  // Answers may ask again; those calls go to the next pass.
  std::vector<std::shared_ptr<SavedGameCall>> pass;
  pass.swap(savedGameCalls_);
  std::vector<std::shared_ptr<SavedGameCall>> still;
  for (auto& call : pass) {
    if (call->askedAt < 0) call->askedAt = now;
    const double waited = now - call->askedAt;
    // The delay and the time-out below both count from the call's first poll, however early the
    // store answered.
    const bool held = call->late && waited < kLateAnswerSeconds;
    // Ready means an answer is there, the script is not silent and the delay is over. This is
    // tested before the time-out, so an answer present at the deadline is still delivered.
    if (call->answer && !call->silent && !held) {
      if (call->deliver) call->deliver(*call->answer);
      continue;
    }
    if (waited >= kAnswerTimeoutSeconds) {
      engine::Log::Warning("Game services: no answer about the saved game " + call->filename +
                           " within the time allowed; TimeoutError");
      // A fresh answer is built instead of using the call's own, so the caller gets the file name
      // and the status but no saved data.
      SavedGameAnswer timedOut;
      timedOut.status = SavedGameRequestStatus::TimeoutError;
      timedOut.game.filename = call->filename;
      if (call->deliver) call->deliver(timedOut);
      continue;  // an answer the store gives later goes nowhere
    }
    still.push_back(std::move(call));
  }
  // Calls made by callbacks in this pass follow the older ones still waiting.
  for (auto& call : savedGameCalls_) still.push_back(std::move(call));
  savedGameCalls_ = std::move(still);
}

void LocalGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                            ConflictResolutionStrategy, OpenDone done) {
  // The one copy a slot holds is always the most recently saved (the stores
  // keep the later commit), so every strategy reads the same copy.
  auto call = AskSavedGame(filename, true, SavedGameAsk::Open, [done](const SavedGameAnswer& a) {
    if (done) done(a.status, a.game);
  });
  // The store's callback only fills in the answer and shares ownership of the call, so it may run
  // after the call has timed out and left the queue.
  if (call) slots_->Open(filename, [call](SavedGameAnswer a) { call->answer = std::move(a); });
}

// The file name and the isOpen flag both come from the metadata, so pass what an open returned.
// The commit is stamped with nowMillis, which the settings can replace with another clock.
void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                     std::vector<uint8_t> bytes, OpenDone done) {
  auto call = AskSavedGame(game.filename, game.isOpen, SavedGameAsk::Commit, [done](const SavedGameAnswer& a) {
    if (done) done(a.status, a.game);
  });
  if (call)
    slots_->Commit(game.filename, update, std::move(bytes), settings_.nowMillis(),
                   [call](SavedGameAnswer a) { call->answer = std::move(a); });
}

// Follows the same path as CommitUpdate, but hands the store a view of the caller's bytes instead
// of a vector it takes over.
void LocalGameServices::CommitUpdateFrom(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                         std::span<const uint8_t> bytes, OpenDone done) {
  auto call = AskSavedGame(game.filename, game.isOpen, SavedGameAsk::Commit, [done](const SavedGameAnswer& a) {
    if (done) done(a.status, a.game);
  });
  if (call)
    slots_->CommitFrom(game.filename, update, bytes, settings_.nowMillis(),
                       [call](SavedGameAnswer a) { call->answer = std::move(a); });
}

// done receives the bytes by way of the answer; after a refusal or a time-out they are empty.
void LocalGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadDone done) {
  auto call = AskSavedGame(game.filename, game.isOpen, SavedGameAsk::Read, [done](const SavedGameAnswer& a) {
    if (done) done(a.status, a.bytes);
  });
  if (call) slots_->Read(game.filename, [call](SavedGameAnswer a) { call->answer = std::move(a); });
}

// No answer: a delete the script or the sign-in refuses only leaves a log line.
void LocalGameServices::Delete(const SavedGameMetadata& game) {
  // Tested at once and not at a poll, as no callback waits for the outcome. OpenFails, ReadFails
  // and Late let the delete through.
  if (!signedIn_ || !Accepting()) {
    engine::Log::Warning("Game services: the saved game " + game.filename + " was not deleted (not signed in)");
    return;
  }
  if (!backend::savedgames::IsSlotName(game.filename) || !game.isOpen) {
    engine::Log::Warning("Game services: \"" + game.filename + "\" is not an open saved game; nothing deleted");
    return;
  }
  slots_->Delete(game.filename);
}

// ------------------------------------------------------------------ the sign-in questions

bool GameServicesSignIn::IsSignedIn() {
  // The wrapper holds the client weakly; once it is gone, the player counts as signed out.
  auto c = client_.lock();
  return c && c->IsSignedIn();
}
// The platform's sign-in with the log lines the support team reads in a
// player's log: the state it started from, then the answer.
bool GameServicesSignIn::LogIn(GameServices::Done answered) {
  auto c = client_.lock();
  // False, here or from SignIn, means that answered will never be called and no status event
  // follows, so the caller must deal with the failure itself.
  if (!c) return false;
  const bool already = c->IsSignedIn();
  engine::Log::Info(already ? "[GPGS] Authenticated - LogIn()" : "[GPGS] Not Authenticated - LogIn()");
  engine::Log::Info("GPS ============ 1");
  engine::Log::Info(already ? " GPS ============ 3.1" : "GPS ============ 2.1");
  const bool started = c->SignIn([answered = std::move(answered)](bool ok) {
    engine::Log::Info(" GPS ============ 2.2");
    // Listeners hear of the new state before the caller's own callback runs.
    GameServices::gpsStatusChanged().Invoke(ok);
    engine::Log::Info(ok ? " GPS ============ 2.3" : " GPS ============ 2.4");
    if (answered) answered(ok);
  });
  engine::Log::Info("Social.localUser.id => " + c->localUserId());
  return started;
}
void GameServicesSignIn::SignOut() {
  // A client tells the sign-in button as it signs out; without one, this does.
  if (auto c = client_.lock()) return c->SignOut();
  GameServices::gpsStatusChanged().Invoke(false);
}
std::string GameServicesSignIn::localUserId() {
  auto c = client_.lock();
  return c ? c->localUserId() : std::string();
}

// Makes the given client the engine's service, or builds a local one from the environment when
// given null, and hooks its poll into the frame.
std::shared_ptr<GameServices> InstallGameServices(engine::Engine& engine, std::shared_ptr<GameServices> client) {
  if (!client)
    client = std::make_shared<LocalGameServices>(
        LocalGameServices::SettingsFromEnvironment(engine::Paths::persistentDataPath() + "/gameservices"));
  engine.SetService<GameServices>(client);
  // The hooks below hold the client weakly, so they do not keep it alive; after it is gone they do
  // nothing.
  std::weak_ptr<GameServices> weak = client;
  // The wait lives as long as the poll that answers it.
  engine::WallClockWaits::Handle wait = engine.wallClockWaits().Add([weak] {
    auto c = weak.lock();
    return c && c->WaitsOnTheWallClock();
  });
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [weak, wait] {
    if (auto c = weak.lock()) c->Poll(engine::Time::realtimeSinceStartupAsDouble());
  });
  return client;
}

}  // namespace platform
