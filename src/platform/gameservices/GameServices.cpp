#include "platform/gameservices/GameServices.h"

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

namespace platform {

engine::Event<bool>& GameServices::gpsStatusChanged() {
  static engine::Event<bool> event;
  return event;
}

GameServices* GameServices::current() { return engine::FindCurrentService<GameServices>(); }

// ------------------------------------------------------------------ the local client

LocalGameServices::LocalGameServices(std::string folder, GameServicesScript script) : script_(script) {
  signedIn_ = script != GameServicesScript::SignedOut;
  if (folder.empty()) return;
  file_ = folder + "/achievements.txt";
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) unlocked_.insert(line);
  }
}

void LocalGameServices::Script(GameServicesScript script) {
  script_ = script;
  signedIn_ = script != GameServicesScript::SignedOut;
}

bool LocalGameServices::IsSignedIn() { return signedIn_; }

void LocalGameServices::Ask(Done done, std::function<bool()> answer) {
  waiting_.push_back(Waiting{std::move(done), std::move(answer)});
}

bool LocalGameServices::SignIn(Done done) {
  // Signed out, this build has no platform account to sign in to.
  if (script_ == GameServicesScript::SignedOut) return false;
  Ask(std::move(done), [this] {
    if (script_ == GameServicesScript::TimingOut) return false;
    const bool ok = script_ == GameServicesScript::SignedIn;
    if (ok) signedIn_ = true;
    return ok;
  });
  return true;
}

void LocalGameServices::SignOut() {
  signedIn_ = false;
  gpsStatusChanged().Invoke(false);
}

std::string LocalGameServices::localUserId() { return signedIn_ ? "local-player" : std::string(); }

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Done done) {
  ++reports_;
  Ask(std::move(done), [this, achievementId, percent] {
    if (!signedIn_ || script_ != GameServicesScript::SignedIn) return false;
    if (percent >= 100.0 && unlocked_.insert(achievementId).second) Keep();
    return true;
  });
}

bool LocalGameServices::ShowAchievementsList() {
  if (!signedIn_ || script_ != GameServicesScript::SignedIn) return false;
  ++lists_;
  engine::Log::Info("Game services: the achievements list, " + std::to_string(unlocked_.size()) + " unlocked");
  return true;
}

void LocalGameServices::Poll(double now) {
  // Answers may ask again; they go to the next pass.
  std::vector<Waiting> pass;
  pass.swap(waiting_);
  std::vector<Waiting> still;
  for (Waiting& w : pass) {
    if (w.askedAt < 0) w.askedAt = now;
    const bool silent = script_ == GameServicesScript::TimingOut;
    if (silent && now - w.askedAt < kAnswerTimeoutSeconds) {
      still.push_back(std::move(w));
      continue;
    }
    const bool ok = silent ? false : w.answer();
    if (silent) engine::Log::Warning("Game services: no answer within the time allowed; taken as failed");
    if (w.done) w.done(ok);
  }
  for (Waiting& w : waiting_) still.push_back(std::move(w));
  waiting_ = std::move(still);
}

// Written beside and renamed over the old list, so a kill mid-write keeps the old one.
void LocalGameServices::Keep() {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
  const std::string temp = file_ + ".new";
  {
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
  if (!v.empty() && v != "signed-out")
    engine::Log::Warning("TARVELLO_GAME_SERVICES=" + std::string(v) + " is not a script; signed out");
  return GameServicesScript::SignedOut;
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
  return "InternalError";
}

// Skeleton: no saved games are kept yet; every call is refused.
void LocalGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                            ConflictResolutionStrategy, OpenDone done) {
  SavedGameMetadata game;
  game.filename = filename;
  if (done) done(SavedGameRequestStatus::InternalError, game);
}
void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                     std::vector<uint8_t>, OpenDone done) {
  if (done) done(SavedGameRequestStatus::InternalError, game);
}
void LocalGameServices::ReadBinaryData(const SavedGameMetadata&, ReadDone done) {
  if (done) done(SavedGameRequestStatus::InternalError, {});
}
void LocalGameServices::Delete(const SavedGameMetadata&) {}

// ------------------------------------------------------------------ the sign-in questions

bool GameServicesSignIn::IsSignedIn() {
  auto c = client_.lock();
  return c && c->IsSignedIn();
}
bool GameServicesSignIn::LogIn() {
  auto c = client_.lock();
  if (!c) return false;
  return c->SignIn([](bool ok) { GameServices::gpsStatusChanged().Invoke(ok); });
}
void GameServicesSignIn::SignOut() {
  if (auto c = client_.lock()) c->SignOut();
}
std::string GameServicesSignIn::localUserId() {
  auto c = client_.lock();
  return c ? c->localUserId() : std::string();
}

std::shared_ptr<GameServices> InstallGameServices(engine::Engine& engine, std::shared_ptr<GameServices> client) {
  if (!client)
    client = std::make_shared<LocalGameServices>(engine::Paths::persistentDataPath() + "/gameservices",
                                                 LocalGameServices::ScriptFromEnvironment());
  engine.SetService<GameServices>(client);
  std::weak_ptr<GameServices> weak = client;
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [weak] {
    if (auto c = weak.lock()) c->Poll(engine::Time::realtimeSinceStartupAsDouble());
  });
  return client;
}

}  // namespace platform
