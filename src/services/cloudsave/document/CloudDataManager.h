#pragma once
// The cloud-save document's manager: builds the whole progress as one JSON
// document {"<key>":[<value>],...} ("DataInfo", "gameData", "City_0" to
// "City_20", the features' entries), keeps the local copies in the
// persistent data folder and commits it to the game services' saved game
// "TRV_GAME_DATA"; on the loading scene it reads the saved game back, decides
// whether the cloud copy or the device wins and applies the winner.
//
// One manager per run, an engine service put in by InstallForRun; Instance()
// answers it. Everything runs on the main thread: the full save captures at
// once and builds at the end of the frame; the game services answer on later
// frames; the time-outs, the go-on delays, the delayed save and the write's
// retries are real-time deadlines looked at once a frame (each a wait on the
// wall clock while it runs: engine::RealtimeDeadline).
//
// What a kill loses: the preferences are the device's progress and are
// committed by the frame loop as before; "/TRV_GAME_DATA.txt" is replaced
// whole (written aside, then renamed), so it holds the last document built
// or the one before, never a part. A document applied from the cloud is
// checked whole first and then written under one preference hold, so a kill
// during the apply leaves the device's state as it was before it. While the
// preference commits are held (a level's result and what follows it, the
// demo's result until its hand-over) no document is built: the save waits
// for the hold's end and captures the state then, so the cloud never holds
// what the device could still lose to a kill. A cloud copy this device saved
// itself is therefore never ahead of the device: the decision keeps the
// device's own later state without a question.
//
// Nothing the player owns is dropped without their answer: when the copy the
// comparison would keep holds fewer coins or gems than the one it would
// drop, the choice popup asks, and no cloud write goes out until the player
// has chosen.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/CloudSave.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Event.h"
#include "engine/core/WallClockWaits.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/cloudsave/snapshot/RecordTexts.h"

namespace engine {
class Engine;
class JsonNode;
}  // namespace engine
namespace platform {
class GameServices;
struct SavedGameMetadata;
enum class SavedGameRequestStatus;
}  // namespace platform

class CloudDataManager {
 public:
  static constexpr std::string_view SAVE_FILE_NAME = "TRV_GAME_DATA";
  // The bytes last committed to the cloud, beside the document's local copy.
  static constexpr std::string_view kCommittedFileName = "filename-abcdefg";
  static constexpr double kLoadTimeoutSeconds = 5.0;
  static constexpr double kGoOnDelaySeconds = 0.5;
  static constexpr double kDelayedSaveSeconds = 1.0;
  // Another device's copy saved this recently (or "in the future") stops the
  // start-up at the multiple-device popup.
  static constexpr int64_t kOtherDeviceWindowSeconds = 180;
  // A failed cloud write is tried again after these real-time delays, then
  // left to the next full save.
  static constexpr double kRetryDelaysSeconds[] = {2.0, 4.0, 8.0};

  // The run's manager; null while none is installed.
  static CloudDataManager* Instance();
  // Puts a new manager in for the run (the run flag isLoadCalled starts clear).
  static void InstallForRun(engine::Engine& engine);

  explicit CloudDataManager(engine::Engine& engine);
  ~CloudDataManager();
  CloudDataManager(const CloudDataManager&) = delete;
  CloudDataManager& operator=(const CloudDataManager&) = delete;

  bool IsAuthenticated();

  // --- The save path ---
  // Full save: captures everything now and builds the document at the end
  // of the frame. Dropped while a rewarded video plays; on the start-up
  // scenes (GoogleCloudSave::IsBeforeTheGame, where the snapshot and street
  // captures leave the holder's records as they are: a cloud copy just read
  // or nothing yet) it waits for the next scene, where every capture reads
  // the live state. A kill before then loses no progress: the device's
  // preferences hold it and the next run's save carries it.
  void SaveAllDataToCloud();
  // The game's saves of changed progress (the contract's full save): the
  // capture and the local copy as the full save makes them, the upload
  // coalesced so a burst of saves in a level sends one document. Outside a
  // level the upload goes at once, as the full save's; in a level it is due
  // and goes at the level's end: the end of its result's preference hold,
  // or the scene's change, whichever comes first; the newest document due
  // stands in for the ones before it. The device's preferences and its
  // local copy hold everything meanwhile, so a kill before then loses
  // nothing; the next start's save sends it.
  void RequestSave();
  bool UploadDue() const { return pendingUpload_.has_value(); }
  // Direct captures of one entry by its owner: the entry is the latest of
  // its key for the documents built after it.
  void SavePropertiesData();
  void SaveLastPlayedCityID(int street);
  void SaveRegenPopUpData();
  // Entries of features outside the records folder. A key the records
  // capture (the city map's three among them) is theirs alone: handed over
  // here it is ignored with a warning.
  void WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& entries);
  // The entries of the document applied last, but for the feature records'
  // keys (the apply restored those), each handed out once.
  std::map<std::string, std::string, std::less<>> TakeRestoredDocumentEntries(const std::vector<std::string>& keys);

  // --- The load path ---
  void LoadFromCloud();
  // How a read and its decision ended: the device's state kept (and going to
  // the cloud), the cloud's copy applied, the choice popup open, or no copy
  // read (not signed in, a failed or timed-out read, a copy that cannot be read).
  enum class SyncOutcome { KeptDevice, AppliedCloud, ChoiceOpen, Failed };
  // The run's cloud read and decision after a sign-in away from the loading
  // scene (the city map's login), made as the loading scene makes them;
  // `done` hears how it ended, once.
  void SyncAfterSignIn(std::function<void(SyncOutcome)> done);
  void ProcessCloudData(const std::vector<uint8_t>& bytes);
  // The decision for a document (the multi-device check's Yes calls it without the check).
  void WriteToLocal(const std::string& cloudData, bool shallCheckConflict);
  // Applies a whole document: nothing of it when any entry present cannot be read.
  // True when it was applied.
  bool WriteAllCloudDataToLocal(const std::string& cloudData);
  // Applies only "RESTURANT_OFFER_DATA", when the document carries a readable one.
  void WriteResturantDataToLocal(const std::string& cloudData);
  // The decision for the local copy "/TRV_GAME_DATA.txt"; goes on at once without one.
  void ReadDataFromText();
  void DeleteSavedGame();
  // Stops the cloud read's time-out watch (the iOS receiver).
  void StopLoadTimeout();

  // A cloud call under way, or an upload due at the next quiet point.
  bool IsProcessing() const { return isProcessing_ || pendingUpload_.has_value(); }
  void set_IsProcessing(bool value) { isProcessing_ = value; }
  const std::string& LoadedData() const { return loadedData_; }
  void set_LoadedData(std::string value) { loadedData_ = std::move(value); }
  bool timeout() const { return timeout_; }

  // The body of the last document built (the entries without the braces).
  static inline std::string dataToSave;
  // A save dropped during a rewarded video was logged; the next save that
  // goes ahead clears it.
  static inline bool loggedSaveDeferredWhileVideoPlaying = false;
  // Set by any code to ask for a full save one second of real time later.
  static inline bool isMissionAchievementClaimed = false;

  // <persistent data folder>/<filename>.txt: the text and one line end, or
  // the bytes as they are. False (and a warning) when it cannot be written.
  // The path is empty while the folder is not an absolute path.
  static bool WriteDataIntoText(std::string_view fileData, std::string_view filename);
  static bool WriteByteIntoText(std::span<const uint8_t> fileData, std::string_view filename);
  static std::string LocalFilePath(std::string_view filename);

  // The "DataInfo" of a document's text; nothing when it has none or it
  // cannot be read.
  static std::optional<contracts::DataInfo> ReadDataInfo(std::string_view document);
  // Whether a document's text reads whole as the decision and the restore
  // read it before they apply anything (one JSON object of arrays, each
  // record it carries readable as its own); false with the reason in *why.
  static bool ReadsWhole(std::string_view document, std::string* why = nullptr);
  // The wipe (UnloadGlobal's reset of the player's keys): this profile's
  // saves are not its state any more; its kept save time and local copies go.
  static void ForgetOwnSaves();

  // The cloud copy a choice popup waits for, handed out once: the popup's
  // answer takes it (the cloud's copy applied, or dropped for the device's).
  // While one waits no cloud write goes out. Nothing when none waits.
  std::optional<std::string> TakeChoiceDocument();
  bool ChoiceWaits() const { return choiceDocument_.has_value(); }

  // The pieces the decision hands on to: the loading scene (going on to the
  // next scene, ServerDataHandler::LoadNextScene on the loading scene only;
  // its multiple-device question, answered by running `yes` or `no`; false
  // when it cannot ask) and the comparison and choice popup of
  // GoogleCloudSave. Empty members use the real ones; tests put their own in.
  struct DecisionParts {
    std::function<void()> goOn;
    std::function<bool(std::function<void()> yes, std::function<void()> no)> askAboutOtherDevice;
    std::function<HigherData(const PBGameData&)> compare;
    std::function<void(const PBGameData&)> openChoicePopup;
  };
  void SetDecisionPartsForTests(DecisionParts parts);

 private:
  // A document entry: its own value, or a street record's text where that
  // record's kept text stands (until the next full save writes the entries
  // again), so 200 KB of records are not copied at every save.
  struct Entry {
    std::string key;
    std::string value;
    const std::string* kept = nullptr;
    const std::string& text() const { return kept ? *kept : value; }
  };
  struct DataInfoRecord;
  struct Parsed;

  void OnFrame();
  void OnEndOfFrame();
  // The full save's gates and capture; false when it is dropped (a rewarded
  // video playing), true when it captured or waits to.
  bool Save();
  void StartFullSave();
  // A street's kitchen (or an event's level) is the active scene.
  static bool InALevel();
  void BuildAndWrite();
  void SaveTimestamp();
  void ParseDataToJSON(const std::string& key, int cityIndex);
  void Append(std::string key, std::string value);
  void KeepLatest(const std::string& key, std::string value);
  void SaveToCloud(std::string document);
  void OnFileOpenToSave(uint64_t attempt, platform::SavedGameRequestStatus status,
                        const platform::SavedGameMetadata& game);
  void OnGameSave(uint64_t attempt, platform::SavedGameRequestStatus status);
  void ScheduleRetry();
  // The write under way answered (written or not): the newest document
  // saved meanwhile goes now, or with the retry.
  void WriteEnded(bool written);
  void StartRead();
  void OpenToLoad(uint64_t read);
  void OnGameLoad(uint64_t read, platform::SavedGameRequestStatus status, const std::vector<uint8_t>& bytes);
  void GoOnLater();
  void GoOnNow();
  // Another device saved moments ago: the player is asked whether to go on
  // here (the copy then goes through the comparison) or start the loading over.
  void AskAboutOtherDevice(const std::string& cloudData, const contracts::DataInfo& info);
  bool AskOnTheLoadingScene(std::function<void()> yes, std::function<void()> no);
  // Whether the copy is one this profile saved, or an earlier save of this
  // device than the last this profile made: the device's state is then later.
  // The latest save time this profile built is kept across runs (a run's
  // server clock may start behind the last run's); profiles of before it
  // kept one have their local copies to tell.
  static bool IsOwnEarlierCopy(const contracts::DataInfo& cloud);
  void OpenChoice(const std::string& cloudData, const PBGameData& cloud);
  bool ApplyChecked(const Parsed& document);
  void StartMultiDeviceCheckOnce();

  engine::Engine& engine_;
  std::shared_ptr<bool> alive_;
  int frameSystem_ = -1;
  // The save time of the document the full save under way captured.
  int64_t capturedSaveTime_ = 0;
  int endSystem_ = -1;

  bool isProcessing_ = false;
  // A write to the cloud under way (the open or the commit), and the newest
  // document saved while it was: written once it ends, so the cloud is not
  // left on the older copy until some later save.
  bool writing_ = false;
  std::optional<std::string> waitingDocument_;
  std::string loadedData_;
  bool timeout_ = false;
  std::vector<Entry> appData_;
  // Each street's record as it was last written into a document, with its
  // text: a save writes again only the records that changed since.
  std::map<int, cloudsave::KeptText<SaveCityForPB>> streetTexts_;
  std::map<int, cloudsave::KeptText<SaveCityAfterBubbleTeaForPB>> laterStreetTexts_;
  // The snapshot's text, written field by field as the JSON writer writes
  // it, its long per-level and per-street lists kept (by field) while they
  // stay the same: the coins and experience change at every save, the stars
  // and attempts of some 600 levels at a level's end.
  std::string GameDataText(const PBGameData& data);
  size_t gameDataTextSize_ = 0;
  std::map<size_t, cloudsave::KeptText<std::vector<int>>> snapshotLists_;
  std::map<size_t, cloudsave::KeptText<std::optional<std::vector<int>>>> snapshotOptionalLists_;
  // The latest entry of each key handed over by a feature or a direct
  // capture; a full save's own capture of the key wins over it.
  std::map<std::string, std::string, std::less<>> latest_;
  // The entries of the document applied last, but for the feature records'
  // keys, handed out once per key.
  std::map<std::string, std::string, std::less<>> restored_;

  bool buildDue_ = false;
  // The next build is a save of the game's, its upload coalesced; the
  // newest such document waiting for a quiet point; what this and the last
  // frame saw of the scenes and the hold.
  bool uploadCoalesced_ = false;
  // A direct full save asked for its upload at once (it wins over a coalesced one).
  bool uploadAtOnce_ = false;
  std::optional<std::string> pendingUpload_;
  uint64_t sceneChanges_ = 0;
  uint64_t sceneChangesSeen_ = 0;
  bool heldLastFrame_ = false;
  bool quietNow_ = false;
  engine::Connection sceneChanged_;
  bool saveWaitsForScene_ = false;
  // A save asked for (or a write due) while the preference commits were held.
  bool saveWaitsForHold_ = false;
  std::optional<std::string> choiceDocument_;
  // Deadlines of real time: while one runs, the game waits on the wall clock.
  engine::RealtimeDeadline delayedSave_;
  engine::RealtimeDeadline loadDeadline_;
  engine::RealtimeDeadline goOnAt_;
  bool openToLoadDue_ = false;
  uint64_t readSerial_ = 0;
  uint64_t writeSerial_ = 0;
  engine::RealtimeDeadline retryAt_;
  size_t retriesMade_ = 0;
  bool conflictCheckStarted_ = false;
  DecisionParts parts_;
  // The sync after a sign-in waiting for its read's end, and how it is deciding.
  std::function<void(SyncOutcome)> syncDone_;
  SyncOutcome decided_ = SyncOutcome::Failed;
};

namespace cloudsave {
// The cloud document's own saved flags.
inline constexpr SavedKey kCloudDocumentKeyList[] = {
    {"clickNoInternet", SavedKeyScope::DeviceOnly},
    {"isNoSyncClicked", SavedKeyScope::DeviceOnly},
    // The latest save time (whole seconds, as "DataInfo" has it) of the
    // documents this profile built; the wipe forgets it.
    {"cloudLastOwnSave", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kCloudDocumentKeys{"CloudDocument", kCloudDocumentKeyList};
}  // namespace cloudsave

// The game services' run flags of the cloud read (GooglePlayServices).
namespace GooglePlayServices {
// Set once the run's cloud read was answered or the saved game deleted; no
// cloud write happens before it. Clear at the start of every run.
bool isLoadCalled();
void set_isLoadCalled(bool value);
// Saved flags "isResetDone", "clickNoInternet" and "isNoSyncClicked" (the
// city map's login popup closed without signing in).
bool isResetDone();
void set_isResetDone(bool value);
bool clickNoInternet();
void set_clickNoInternet(bool value);
bool isNoSyncClicked();
void set_isNoSyncClicked(bool value);
}  // namespace GooglePlayServices
