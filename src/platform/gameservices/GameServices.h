#pragma once
// The platform's game services: the local player's sign-in, achievement
// progress reports and the platform's own achievements list. Every call
// answers through its callback on a later frame, at the latest after
// kAnswerTimeoutSeconds of real time (then as failed), so no caller waits for
// ever.
//
// LocalGameServices is the client of this build: there is no platform
// account behind it, so it keeps the achievements it accepted in the player's
// data folder ("gameservices/achievements.txt", one id per line) and behaves
// as its script says. A real platform's client is another GameServices put in
// place by InstallGameServices; the game does not change.
//
// Scripts: SignedIn (accepts everything; a sign-out holds until the next
// sign-in), SignedOut (not signed in, and no account to sign in with: no
// sign-in starts), Failing (signed in, every call refused), TimingOut
// (signed in, no call ever answered). The environment variable
// TARVELLO_GAME_SERVICES ("signed-in", "signed-out", "failing",
// "timing-out") picks the program's script; signed out by default.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform {

enum class GameServicesScript { SignedIn, SignedOut, Failing, TimingOut };

class GameServices {
 public:
  static constexpr double kAnswerTimeoutSeconds = 10.0;
  using Done = std::function<void(bool ok)>;

  virtual ~GameServices() = default;
  virtual bool IsSignedIn() = 0;
  // Starts a sign-in; false when none could start.
  virtual bool SignIn(Done done) = 0;
  virtual void SignOut() = 0;
  virtual std::string localUserId() = 0;
  // Progress in per cent; 100 unlocks.
  virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
  // Opens the platform's achievements list; false when it cannot.
  virtual bool ShowAchievementsList() = 0;
  // One pass over the calls waiting for an answer, at `now` seconds of real time.
  virtual void Poll(double now) = 0;

  // Raised with the sign-in state after a sign-in attempt and after a sign-out.
  static engine::Event<bool>& gpsStatusChanged();
  // The client installed for the run; null when none is.
  static GameServices* current();
};

class LocalGameServices : public GameServices {
 public:
  // `folder` holds the accepted achievements; empty keeps them in memory only.
  explicit LocalGameServices(std::string folder, GameServicesScript script = GameServicesScript::SignedOut);

  void Script(GameServicesScript script);
  GameServicesScript script() const { return script_; }
  // The ids accepted so far (read back from the folder at start).
  const std::set<std::string>& unlocked() const { return unlocked_; }
  int reportsMade() const { return reports_; }
  int listsShown() const { return lists_; }
  size_t waiting() const { return waiting_.size(); }

  bool IsSignedIn() override;
  bool SignIn(Done done) override;
  void SignOut() override;
  std::string localUserId() override;
  void ReportProgress(const std::string& achievementId, double percent, Done done) override;
  bool ShowAchievementsList() override;
  void Poll(double now) override;

  static GameServicesScript ScriptFromEnvironment();

 private:
  struct Waiting {
    Done done;
    std::function<bool()> answer;  // what the service says, when it says anything
    double askedAt = -1;
  };
  void Ask(Done done, std::function<bool()> answer);
  void Keep();

  std::string file_;
  GameServicesScript script_;
  bool signedIn_ = false;
  std::set<std::string> unlocked_;
  std::vector<Waiting> waiting_;
  int reports_ = 0;
  int lists_ = 0;
};

// The sign-in questions of contracts::CloudSave, answered by a client (none
// while it is gone): the cloud save's one object forwards them here.
class GameServicesSignIn {
 public:
  explicit GameServicesSignIn(std::weak_ptr<GameServices> client) : client_(std::move(client)) {}
  bool IsSignedIn();
  // Starts the sign-in; gpsStatusChanged says how it went. False when none could start.
  bool LogIn();
  void SignOut();
  std::string localUserId();

 private:
  std::weak_ptr<GameServices> client_;
};

// Puts `client` in place for the run and polls it once a frame; returns it.
// Without a client, the local one over the player's data folder with the
// environment's script.
std::shared_ptr<GameServices> InstallGameServices(engine::Engine& engine,
                                                  std::shared_ptr<GameServices> client = nullptr);

}  // namespace platform
