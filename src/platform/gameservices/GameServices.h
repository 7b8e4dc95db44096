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
// Its saved games are the account's slots (one per name) in the local back
// end's saved-games module when TARVELLO_BACKEND_URL names one, so two
// profiles or two devices on one account share them; without a back end
// they live in the profile's data folder ("gameservices/savedgames/<name>").
// The account is TARVELLO_GAME_SERVICES_ACCOUNT ("local-player" when unset),
// which localUserId() answers while signed in; it proves itself to the back
// end with the credential the platform's account store on this machine keeps
// for it (AccountStore.h: outside the profile, so every profile and device of
// the player there shares it, and another player's is refused). A commit is stamped with the
// device's clock; the most recently saved copy wins.
//
// Scripts: SignedIn (accepts everything; a sign-out holds until the next
// sign-in), SignedOut (not signed in, and no account to sign in with: no
// sign-in starts), Failing (signed in, every call refused), TimingOut
// (signed in, no call ever answered: after kAnswerTimeoutSeconds they fail,
// the saved games with TimeoutError), OpenFails (as SignedIn, but a saved
// game's open answers InternalError), ReadFails (as SignedIn, but reading a
// saved game answers InternalError) and Late (as SignedIn, but no saved-game
// answer comes before kLateAnswerSeconds of real time). The environment
// variable TARVELLO_GAME_SERVICES ("signed-in", "signed-out", "failing",
// "timing-out", "open-fails", "read-fails", "late") picks the program's
// script; signed out by default.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}  // namespace engine

namespace platform {

struct SavedGameAnswer;

enum class GameServicesScript { SignedIn, SignedOut, Failing, TimingOut, OpenFails, ReadFails, Late };

// The saved games' answers, with the platform's names (StatusName).
enum class SavedGameRequestStatus {
  Success = 1,
  TimeoutError = -1,
  InternalError = -2,
  AuthenticationError = -3,
  BadInputError = -4
};
// Where an open reads the saved game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which copy an open keeps when the platform holds two.
enum class ConflictResolutionStrategy { UseMostRecentlySaved, UseLongestPlaytime, UseOriginal };

// One saved game as an open answers it.
struct SavedGameMetadata {
  std::string filename;
  bool isOpen = false;
  std::string description;
  // Seconds since 1970-01-01 UTC; 0 when never saved.
  int64_t lastModifiedTimestamp = 0;
  double totalTimePlayedSeconds = 0;
};
// The change a commit makes to a saved game's metadata; all empty changes nothing.
struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
  std::optional<double> playedTimeSeconds;
};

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
  // Opens the platform's leaderboards; false when it cannot (a client
  // without leaderboards never can).
  virtual bool ShowLeaderboards() { return false; }
  // One pass over the calls waiting for an answer, at `now` seconds of real time.
  virtual void Poll(double now) = 0;
  // True while a call waits for an answer that comes on the wall clock
  // (a reply, a time-out of real time), not at the next poll.
  virtual bool WaitsOnTheWallClock() const { return false; }

  // --- The saved games (one slot per name and account) ---
  using OpenDone = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ReadDone = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
  // Opens (creating when missing) the saved game `filename`.
  virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                   ConflictResolutionStrategy strategy, OpenDone done) = 0;
  // Writes `bytes` to a saved game an open answered; done with its new metadata.
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            std::vector<uint8_t> bytes, OpenDone done) = 0;
  // The same from bytes the caller keeps, read before the call returns: a
  // client that sends them on at once takes no copy of them (a cloud save
  // is some 200 KB). Others copy them into CommitUpdate.
  virtual void CommitUpdateFrom(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                std::span<const uint8_t> bytes, OpenDone done) {
    CommitUpdate(game, update, std::vector<uint8_t>(bytes.begin(), bytes.end()), std::move(done));
  }
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadDone done) = 0;
  virtual void Delete(const SavedGameMetadata& game) = 0;
  // "Success", "TimeoutError", ...
  static std::string_view StatusName(SavedGameRequestStatus status);

  // Raised with the sign-in state after a sign-in attempt and after a sign-out.
  static engine::Event<bool>& gpsStatusChanged();
  // The client installed for the run; null when none is.
  static GameServices* current();
};

class SavedGameSlots;

struct LocalGameServicesSettings {
  // Holds the accepted achievements and, without a back end, the saved games;
  // empty keeps them in memory only.
  std::string folder;
  GameServicesScript script = GameServicesScript::SignedOut;
  // The back end's root ("http://host:port/"); empty keeps the saved games in the folder.
  std::string backendUrl;
  std::string account = "local-player";
  // The platform's account store (AccountStore.h): the folder where the
  // account's credential for the back end's sign-in is kept; empty keeps it
  // in this process's memory.
  std::string accountStore;
  // The device's clock for a commit's lastModified, in milliseconds since
  // 1970-01-01 UTC; empty for the system's.
  std::function<int64_t()> nowMillis;
};

class LocalGameServices : public GameServices {
 public:
  static constexpr double kLateAnswerSeconds = 6.0;
  static constexpr const char* kDefaultAccount = "local-player";

  // `folder` holds the accepted achievements; empty keeps them in memory only.
  explicit LocalGameServices(std::string folder, GameServicesScript script = GameServicesScript::SignedOut);
  explicit LocalGameServices(LocalGameServicesSettings settings);
  ~LocalGameServices() override;

  void Script(GameServicesScript script);
  GameServicesScript script() const { return script_; }
  // The ids accepted so far (read back from the folder at start).
  const std::set<std::string>& unlocked() const { return unlocked_; }
  int reportsMade() const { return reports_; }
  int listsShown() const { return lists_; }
  int leaderboardsShown() const { return leaderboards_; }
  size_t waiting() const { return waiting_.size() + savedGameCalls_.size(); }
  const std::string& account() const { return settings_.account; }

  bool IsSignedIn() override;
  bool SignIn(Done done) override;
  void SignOut() override;
  std::string localUserId() override;
  void ReportProgress(const std::string& achievementId, double percent, Done done) override;
  bool ShowAchievementsList() override;
  bool ShowLeaderboards() override;
  void Poll(double now) override;
  bool WaitsOnTheWallClock() const override;
  void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenDone done) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                    OpenDone done) override;
  void CommitUpdateFrom(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                        std::span<const uint8_t> bytes, OpenDone done) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadDone done) override;
  void Delete(const SavedGameMetadata& game) override;

  static GameServicesScript ScriptFromEnvironment();
  // TARVELLO_GAME_SERVICES_ACCOUNT, or kDefaultAccount.
  static std::string AccountFromEnvironment();
  // The settings of the program's client: the folder, the environment's
  // script, account, account store and back end (TARVELLO_BACKEND_URL).
  static LocalGameServicesSettings SettingsFromEnvironment(std::string folder);

 private:
  struct Waiting {
    Done done;
    std::function<bool()> answer;  // what the service says, when it says anything
    double askedAt = -1;
  };
  // One saved-game call: its answer, once the store has given it, waits here
  // for the poll that hands it over.
  struct SavedGameCall;
  void Ask(Done done, std::function<bool()> answer);
  void Keep();
  bool Accepting() const;
  enum class SavedGameAsk { Open, Commit, Read };
  // Puts a saved-game call on `filename` in line. Refused by the sign-in, the
  // script or a bad name, it already holds its answer and null comes back;
  // else the caller asks the store, which answers into the call returned.
  std::shared_ptr<SavedGameCall> AskSavedGame(const std::string& filename, bool opened, SavedGameAsk ask,
                                              std::function<void(const SavedGameAnswer&)> deliver);
  void PollSavedGames(double now);

  LocalGameServicesSettings settings_;
  std::unique_ptr<SavedGameSlots> slots_;
  std::vector<std::shared_ptr<SavedGameCall>> savedGameCalls_;
  std::string file_;
  GameServicesScript script_;
  bool signedIn_ = false;
  std::set<std::string> unlocked_;
  std::vector<Waiting> waiting_;
  int reports_ = 0;
  int lists_ = 0;
  int leaderboards_ = 0;
};

// The sign-in questions of contracts::CloudSave, answered by a client (none
// while it is gone): the cloud save's one object forwards them here.
class GameServicesSignIn {
 public:
  explicit GameServicesSignIn(std::weak_ptr<GameServices> client) : client_(std::move(client)) {}
  bool IsSignedIn();
  // Starts the sign-in; gpsStatusChanged, then `answered`, say how it went.
  // False when none could start (then neither is called).
  bool LogIn(GameServices::Done answered = {});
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
