#include "services/cloudsave/document/CloudDataManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "app/menusystem/LevelScenes.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"

namespace {

using platform::SavedGameRequestStatus;

constexpr std::string_view kDocDataInfoKey = "DataInfo";
constexpr std::string_view kDocGameDataKey = "gameData";
constexpr std::string_view kDocCityKeyPrefix = "City_";
constexpr std::string_view kDocResturantOfferKey = "RESTURANT_OFFER_DATA";
constexpr std::string_view kDocDailyQuestKey = "DAILY_QUEST_DATA_V3";
constexpr std::string_view kDocPropertiesKey = "PROPERTIES_DATA";
constexpr std::string_view kDocLastPlayedKey = "LAST_PLAYED_LOCATION";
constexpr std::string_view kDocRegenPopUpKey = "REGEN_POPUP_DATA";
// The first street kept in the later street record.
constexpr int kDocFirstLaterStreet = 12;

// The feature records' place in the document; a key handed over by another
// feature ranks after them all.
size_t DocFeatureRank(std::string_view key) {
  const std::vector<std::string_view>& order = cloudsave::records::DocumentOrder();
  return static_cast<size_t>(std::find(order.begin(), order.end(), key) - order.begin());
}

std::string DocCityKey(int street) { return std::string(kDocCityKeyPrefix) + std::to_string(street); }

platform::GameServices* DocClient() { return platform::GameServices::current(); }

bool DocSignedIn() {
  platform::GameServices* client = DocClient();
  return client && client->IsSignedIn();
}

std::string DocStatusText(SavedGameRequestStatus status) {
  return std::string(platform::GameServices::StatusName(status));
}

GameData* DocHolder() { return GameData::instance.get(); }

// The keys the feature records capture and restore themselves.
bool DocIsFeatureRecord(std::string_view key) {
  return DocFeatureRank(key) < cloudsave::records::DocumentOrder().size();
}

// The purchase history a restore keeps: a copy without purchases never
// replaces a stored history that has some.
void DocKeepPurchaseHistory(PBGameData& incoming) {
  if (const IapData* stored = contracts::Get<contracts::Store>().PurchaserIapData();
      !IapData::RestoredReplaces(incoming.iapData, stored)) {
    incoming.iapData = *stored;
    return;
  }
  if (GameData* holder = DocHolder();
      holder && !IapData::RestoredReplaces(incoming.iapData, &holder->pBGameData.iapData))
    incoming.iapData = holder->pBGameData.iapData;
}

// A save time kept as decimal text; nothing when there is none or it does not read.
std::optional<int64_t> DocParseSeconds(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The run flag isLoadCalled.
bool& DocLoadCalled() {
  static bool loadCalled = false;
  return loadCalled;
}

}  // namespace

// A document read and checked whole: each entry's first element as JSON
// text, and the records the restore writes, read before anything is written.
// "DataInfo" as the document writes it.
struct CloudDataManager::DataInfoRecord {
  TRV_JSON_FIELDS(DataInfoRecord, deviceID, timeWhenSaved, lastTimeSaved)
  std::string deviceID;
  std::string timeWhenSaved;
  int64_t lastTimeSaved = 0;
};

struct CloudDataManager::Parsed {
  std::map<std::string, std::string, std::less<>> entries;
  std::optional<DataInfoRecord> dataInfo;
  std::optional<PBGameData> gameData;
  std::vector<std::pair<int, SaveCityForPB>> cities;
  std::vector<std::pair<int, SaveCityAfterBubbleTeaForPB>> laterCities;

  bool Has(std::string_view key) const { return entries.find(key) != entries.end(); }

  // False with `why` when the text is not one JSON object of arrays, or an
  // entry the restore or the decision reads does not read as its record.
  bool Read(std::string_view text, std::string& why) {
    engine::JsonNode root;
    std::string error;
    if (!engine::JsonNode::ParseStrict(text, root, &error) || !root.IsObject()) {
      why = error.empty() ? "it is not a JSON object" : error;
      return false;
    }
    for (size_t i = 0; i < root.Count(); ++i) {
      const std::string& key = root.KeyAt(i);
      const engine::JsonNode& value = root.items()[i];
      if (!value.IsArray()) {
        why = "\"" + key + "\" is not an array";
        return false;
      }
      // An empty array is a record that was absent when it was captured.
      if (value.Count() == 0) continue;
      entries[key] = value[size_t{0}].Dump();
    }
    if (!ReadRecord(kDocDataInfoKey, dataInfo, why)) return false;
    if (!ReadRecord(kDocGameDataKey, gameData, why)) return false;
    for (int street = 0; street <= Global::totalCitiesImplemented; ++street) {
      const std::string key = DocCityKey(street);
      if (!Has(key)) continue;
      if (street < kDocFirstLaterStreet) {
        std::optional<SaveCityForPB> city;
        if (!ReadRecord(key, city, why)) return false;
        cities.emplace_back(street, std::move(*city));
      } else {
        std::optional<SaveCityAfterBubbleTeaForPB> city;
        if (!ReadRecord(key, city, why)) return false;
        laterCities.emplace_back(street, std::move(*city));
      }
    }
    for (std::string_view key : cloudsave::records::RestoreOrder()) {
      if (key == kDocDailyQuestKey && !Global::isDailyQuestEnabledFromSwrve) continue;
      const auto at = entries.find(key);
      if (at == entries.end()) continue;
      if (!cloudsave::records::CanRestore(key, at->second)) {
        why = "\"" + std::string(key) + "\" does not read as its record";
        return false;
      }
    }
    return true;
  }

 private:
  template <class T>
  bool ReadRecord(std::string_view key, std::optional<T>& out, std::string& why) const {
    const auto at = entries.find(key);
    if (at == entries.end()) return true;
    engine::JsonNode node;
    T record{};
    if (!engine::JsonNode::ParseStrict(at->second, node) || !node.IsObject() || !engine::FromJsonNode(node, record)) {
      why = "\"" + std::string(key) + "\" does not read as its record";
      return false;
    }
    out = std::move(record);
    return true;
  }
};

// ------------------------------------------------------------------ the run's manager

CloudDataManager* CloudDataManager::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<CloudDataManager>() : nullptr;
}

void CloudDataManager::InstallForRun(engine::Engine& engine) {
  // A wipe (the settings' reset, the demo's end) leaves the device's saves behind it.
  const engine::Delegate<> forget(&CloudDataManager::ForgetOwnSaves);
  UnloadGlobal::onResetAllPlayerPrefData.Remove(forget);
  UnloadGlobal::onResetAllPlayerPrefData.Add(forget);
  GooglePlayServices::set_isLoadCalled(false);
  isMissionAchievementClaimed = false;
  loggedSaveDeferredWhileVideoPlaying = false;
  dataToSave.clear();
  engine.SetService<CloudDataManager>(std::make_shared<CloudDataManager>(engine));
}

void CloudDataManager::ForgetOwnSaves() {
  cloudsave::kCloudDocumentKeys["cloudLastOwnSave"].Delete();
  for (std::string_view name : {SAVE_FILE_NAME, kCommittedFileName}) {
    const std::string path = LocalFilePath(name);
    if (!path.empty()) engine::File::Delete(path);
  }
}

CloudDataManager::CloudDataManager(engine::Engine& engine) : engine_(engine), alive_(std::make_shared<bool>(true)) {
  const std::weak_ptr<bool> alive = alive_;
  frameSystem_ = engine_.AddSystem(engine::FramePhase::PostLateUpdate, [this, alive] {
    if (alive.lock()) OnFrame();
  });
  endSystem_ = engine_.AddSystem(engine::FramePhase::EndOfFrame, [this, alive] {
    if (alive.lock()) OnEndOfFrame();
  });
  sceneChanged_ = engine::Connection(engine_.activeSceneChanged, engine::Delegate<engine::Scene&, engine::Scene&>(
                                                                     [this, alive](engine::Scene&, engine::Scene&) {
                                                                       if (alive.lock()) ++sceneChanges_;
                                                                     }));
}

CloudDataManager::~CloudDataManager() {
  *alive_ = false;
  engine_.RemoveSystem(frameSystem_);
  engine_.RemoveSystem(endSystem_);
}

bool CloudDataManager::IsAuthenticated() { return DocSignedIn(); }

void CloudDataManager::SetDecisionPartsForTests(DecisionParts parts) { parts_ = std::move(parts); }

void CloudDataManager::OnFrame() {
  if (saveWaitsForScene_ && !GoogleCloudSave::IsBeforeTheGame()) {
    saveWaitsForScene_ = false;
    // The start's save of the device's state. A new player's first scene is
    // the demo level, whose own save at its end carries it.
    if (InALevel()) {
      uploadAtOnce_ = false;
      uploadCoalesced_ = true;
    }
    Save();
  }
  if (saveWaitsForHold_ && !engine::PreferenceCommitsHeld()) {
    saveWaitsForHold_ = false;
    Save();
  }
  // A quiet point: a hold's end (a level's result), a scene change, or any
  // frame outside a level. The upload due goes now, unless a save builds a
  // newer document at this frame's end (that one goes up in its place).
  const bool held = engine::PreferenceCommitsHeld();
  const bool sceneChanged = sceneChanges_ != sceneChangesSeen_;
  sceneChangesSeen_ = sceneChanges_;
  quietNow_ = !held && (heldLastFrame_ || sceneChanged || !InALevel());
  heldLastFrame_ = held;
  if (pendingUpload_ && quietNow_ && !buildDue_) {
    std::string document = std::move(*pendingUpload_);
    pendingUpload_.reset();
    SaveToCloud(std::move(document));
  }
  if (isMissionAchievementClaimed) {
    isMissionAchievementClaimed = false;
    if (!delayedSave_.running()) delayedSave_.Start(kDelayedSaveSeconds);
  }
  if (delayedSave_.Passed()) {
    delayedSave_.Stop();
    SaveAllDataToCloud();
  }
  if (openToLoadDue_) {
    openToLoadDue_ = false;
    OpenToLoad(readSerial_);
  }
  if (loadDeadline_.Passed()) {
    loadDeadline_.Stop();
    timeout_ = true;
    // The read may still answer; its answer is ignored, and the busy flag
    // does not keep the run's later writes out.
    isProcessing_ = false;
    engine::Log::Warning("CLD:: the cloud read did not answer within 5 seconds; going on without the cloud copy");
    GoOnNow();
  }
  if (goOnAt_.Passed()) {
    goOnAt_.Stop();
    GoOnNow();
  }
  if (retryAt_.Passed()) {
    retryAt_.Stop();
    if (!loadedData_.empty()) SaveToCloud(loadedData_);
  }
}

void CloudDataManager::OnEndOfFrame() {
  if (!buildDue_) return;
  buildDue_ = false;
  // A hold taken in this frame after the captures: they may carry what it
  // holds, so the save starts over once it ends.
  if (engine::PreferenceCommitsHeld()) {
    saveWaitsForHold_ = true;
    return;
  }
  BuildAndWrite();
}

// ------------------------------------------------------------------ the save path

void CloudDataManager::SaveAllDataToCloud() {
  uploadAtOnce_ = true;
  if (!Save()) uploadAtOnce_ = false;
}

void CloudDataManager::RequestSave() {
  uploadCoalesced_ = true;
  if (!Save()) uploadCoalesced_ = false;
}

bool CloudDataManager::Save() {
  if (Global::isVideoPlaying) {
    if (!loggedSaveDeferredWhileVideoPlaying) {
      loggedSaveDeferredWhileVideoPlaying = true;
      engine::Log::Info("[CloudDataManager] SaveAllDataToCloud skipped: Global.isVideoPlaying (rewarded ad active).");
    }
    return false;
  }
  loggedSaveDeferredWhileVideoPlaying = false;
  // What the held commits carry is not the device's yet (a kill loses it):
  // the save waits for the hold's end and captures what stands then.
  if (engine::PreferenceCommitsHeld()) {
    saveWaitsForHold_ = true;
    return true;
  }
  // On the start-up scenes the captures would carry the holder's records as
  // they are (a cloud copy just read, not the device's progress): the save
  // waits for the next scene, where they read the live state.
  if (GoogleCloudSave::IsBeforeTheGame()) {
    saveWaitsForScene_ = true;
    return true;
  }
  StartFullSave();
  return true;
}

bool CloudDataManager::InALevel() { return menusystem::IsLevelScene(engine::SceneManager::GetActiveScene().name()); }

void CloudDataManager::StartFullSave() {
  appData_.clear();
  appData_.shrink_to_fit();
  SaveTimestamp();
  GoogleCloudSave* cloud = GoogleCloudSave::instance();
  if (cloud) cloud->SavePBGameDataToCloud();
  ParseDataToJSON(std::string(kDocGameDataKey), -1);
  for (int street = 0; street <= Global::totalCitiesImplemented; ++street) {
    if (cloud) cloud->SaveCityDataOnCloud(street);
    ParseDataToJSON(DocCityKey(street), street);
  }
  for (auto& [key, value] : cloudsave::records::CaptureFeatureRecords()) KeepLatest(key, std::move(value));
  buildDue_ = true;
}

void CloudDataManager::SaveTimestamp() {
  const engine::DateTime now = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  DataInfoRecord info;
  info.deviceID = engine::SystemInfo::deviceUniqueIdentifier();
  info.timeWhenSaved = now.ToString();
  // The server time is the device's local wall clock: its instant in
  // seconds since 1970-01-01 UTC, without the local offset.
  info.lastTimeSaved = now.Kind() == engine::DateTimeKind::Utc
                           ? engine::DateTime::SpecifyKind(now, engine::DateTimeKind::Utc).ToUnixTimeSeconds()
                           : engine::DateTime::SpecifyKind(now, engine::DateTimeKind::Local).ToUnixTimeSeconds();
  capturedSaveTime_ = info.lastTimeSaved;
  Append(std::string(kDocDataInfoKey), engine::ToJson(info));
}

void CloudDataManager::ParseDataToJSON(const std::string& key, int cityIndex) {
  GameData* holder = DocHolder();
  if (!holder) {
    Append(key, {});
    return;
  }
  if (cityIndex == -1) {
    Append(key, GameDataText(holder->pBGameData));
  } else if (cityIndex < kDocFirstLaterStreet) {
    appData_.push_back(Entry{key, {}, &streetTexts_[cityIndex].Of(holder->city)});
  } else if (cityIndex <= Global::totalCitiesImplemented) {
    appData_.push_back(Entry{key, {}, &laterStreetTexts_[cityIndex].Of(holder->saveCityAfterBubbleTeaForPB)});
  } else {
    Append(key, {});
  }
}

std::string CloudDataManager::GameDataText(const PBGameData& data) {
  // Room for the text as long as the last one (a new player's first is some
  // 26 KB), so it is not copied as it grows.
  std::string out;
  out.reserve(gameDataTextSize_ > 0 ? gameDataTextSize_ : size_t{32} << 10);
  out += '{';
  size_t field = 0;
  PBGameData::TrvJsonVisit(data, [&](std::string_view name, const auto& value) {
    using Field = std::decay_t<decltype(value)>;
    if (field > 0) out += ',';
    engine::AppendJsonString(out, name);
    out += ':';
    if constexpr (std::is_same_v<Field, std::vector<int>>) {
      out += snapshotLists_[field].Of(value);
    } else if constexpr (std::is_same_v<Field, std::optional<std::vector<int>>>) {
      out += snapshotOptionalLists_[field].Of(value);
    } else {
      engine::AppendJson(out, value);
    }
    ++field;
  });
  out += '}';
  gameDataTextSize_ = out.size();
  return out;
}

void CloudDataManager::Append(std::string key, std::string value) {
  appData_.push_back(Entry{std::move(key), std::move(value)});
}

void CloudDataManager::KeepLatest(const std::string& key, std::string value) { latest_[key] = std::move(value); }

void CloudDataManager::SavePropertiesData() {
  if (auto value = cloudsave::records::CaptureFeatureRecord(kDocPropertiesKey))
    KeepLatest(std::string(kDocPropertiesKey), *value);
}

void CloudDataManager::SaveLastPlayedCityID(int street) {
  KeepLatest(std::string(kDocLastPlayedKey), std::to_string(street));
}

void CloudDataManager::SaveRegenPopUpData() {
  if (auto value = cloudsave::records::CaptureFeatureRecord(kDocRegenPopUpKey))
    KeepLatest(std::string(kDocRegenPopUpKey), *value);
}

void CloudDataManager::WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, value] : entries) {
    if (DocIsFeatureRecord(key)) {
      engine::Log::Warning("CLD:: \"" + key +
                           "\" is captured by the feature records; the entry handed over is ignored");
      continue;
    }
    KeepLatest(key, value);
  }
}

std::map<std::string, std::string, std::less<>> CloudDataManager::TakeRestoredDocumentEntries(
    const std::vector<std::string>& keys) {
  std::map<std::string, std::string, std::less<>> out;
  for (const std::string& key : keys) {
    auto at = restored_.find(key);
    if (at == restored_.end()) continue;
    out.emplace(key, std::move(at->second));
    restored_.erase(at);
  }
  return out;
}

void CloudDataManager::BuildAndWrite() {
  // The entries in document order, each where it is kept (nothing copied
  // until the document's text is laid down once).
  struct Piece {
    const std::string* key;
    const std::string* value;
  };
  std::vector<Piece> entries;
  entries.reserve(appData_.size() + latest_.size());
  for (const Entry& e : appData_) entries.push_back(Piece{&e.key, &e.text()});
  const size_t firstFeature = entries.size();
  for (const auto& [key, value] : latest_) {
    if (key == kDocDailyQuestKey && !Global::isDailyQuestEnabledFromSwrve) continue;
    entries.push_back(Piece{&key, &value});
  }
  std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(firstFeature), entries.end(),
                   [](const Piece& a, const Piece& b) { return DocFeatureRank(*a.key) < DocFeatureRank(*b.key); });

  size_t size = 2;
  for (const Piece& e : entries) size += e.key->size() + e.value->size() + 6;
  dataToSave.clear();
  dataToSave.reserve(size);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) dataToSave += ',';
    dataToSave += '"';
    dataToSave += *entries[i].key;
    dataToSave += "\":[";
    dataToSave += *entries[i].value;
    dataToSave += ']';
  }
  // The local copy is the document and one line end, written as it stands.
  std::string document;
  document.reserve(dataToSave.size() + 3);
  document += '{';
  document += dataToSave;
  document += "}\n";
  if (const std::string path = LocalFilePath(SAVE_FILE_NAME); !path.empty()) engine::File::WriteAllText(path, document);
  document.pop_back();
  // This profile's latest save, kept with the frame's commit like the state it carries.
  const SavedKey& own = cloudsave::kCloudDocumentKeys["cloudLastOwnSave"];
  const std::optional<int64_t> kept = DocParseSeconds(own.GetString());
  if (!kept || *kept < capturedSaveTime_) own.SetString(std::to_string(capturedSaveTime_));
  // A save of the game's waits for the next quiet point, the newest
  // document standing in for the ones before it.
  const bool coalesced = std::exchange(uploadCoalesced_, false) && !std::exchange(uploadAtOnce_, false);
  uploadAtOnce_ = false;
  if (coalesced && !quietNow_) {
    pendingUpload_ = std::move(document);
    return;
  }
  pendingUpload_.reset();
  // A new document supersedes a write waiting to be tried again.
  retryAt_.Stop();
  retriesMade_ = 0;
  SaveToCloud(std::move(document));
}

void CloudDataManager::SaveToCloud(std::string document) {
  if (writing_) {
    waitingDocument_ = std::move(document);
    return;
  }
  if (!GooglePlayServices::isLoadCalled() || isProcessing_ || !DocSignedIn()) return;
  // The cloud copy the player is choosing about stays as it is until they have chosen.
  if (choiceDocument_) return;
  if (engine::PreferenceCommitsHeld()) {
    saveWaitsForHold_ = true;
    return;
  }
  loadedData_ = std::move(document);
  isProcessing_ = true;
  writing_ = true;
  const uint64_t attempt = ++writeSerial_;
  const std::weak_ptr<bool> alive = alive_;
  DocClient()->OpenWithAutomaticConflictResolution(
      std::string(SAVE_FILE_NAME), platform::DataSource::ReadCacheOrNetwork,
      platform::ConflictResolutionStrategy::UseMostRecentlySaved,
      [this, alive, attempt](SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
        if (alive.lock()) OnFileOpenToSave(attempt, status, game);
      });
}

void CloudDataManager::OnFileOpenToSave(uint64_t attempt, SavedGameRequestStatus status,
                                        const platform::SavedGameMetadata& game) {
  if (attempt != writeSerial_) return;
  platform::GameServices* client = DocClient();
  if (status != SavedGameRequestStatus::Success || !client) {
    engine::Log::Warning("CLD:: opening the saved game to write failed: " + DocStatusText(status));
    WriteEnded(false);
    return;
  }
  // The document's own bytes, read by the client as it commits (the 200 KB
  // were copied into bytes of their own for it).
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(loadedData_.data()), loadedData_.size());
  WriteByteIntoText(bytes, kCommittedFileName);
  engine::Log::Info("CLD:: committing " + std::to_string(bytes.size()) + " bytes to the saved game");
  const std::weak_ptr<bool> alive = alive_;
  client->CommitUpdateFrom(game, platform::SavedGameMetadataUpdate{}, bytes,
                           [this, alive, attempt](SavedGameRequestStatus answer, const platform::SavedGameMetadata&) {
                             if (alive.lock()) OnGameSave(attempt, answer);
                           });
}

void CloudDataManager::OnGameSave(uint64_t attempt, SavedGameRequestStatus status) {
  if (attempt != writeSerial_) return;
  engine::Log::Warning("OnGameSave -> status  : " + DocStatusText(status));
  if (status != SavedGameRequestStatus::Success) engine::Log::Warning("Error Saving" + DocStatusText(status));
  WriteEnded(status == SavedGameRequestStatus::Success);
}

void CloudDataManager::WriteEnded(bool written) {
  isProcessing_ = false;
  writing_ = false;
  std::optional<std::string> newer = std::move(waitingDocument_);
  waitingDocument_.reset();
  if (written) {
    retriesMade_ = 0;
    if (newer) SaveToCloud(std::move(*newer));
    return;
  }
  // The retry carries the newest document saved meanwhile.
  if (newer) loadedData_ = std::move(*newer);
  ScheduleRetry();
}

void CloudDataManager::ScheduleRetry() {
  if (retriesMade_ >= std::size(kRetryDelaysSeconds)) {
    engine::Log::Warning("CLD:: the cloud write failed " + std::to_string(retriesMade_ + 1) +
                         " times; the next save tries again");
    retriesMade_ = 0;
    return;
  }
  retryAt_.Start(kRetryDelaysSeconds[retriesMade_++]);
}

bool CloudDataManager::WriteDataIntoText(std::string_view fileData, std::string_view filename) {
  const std::string path = LocalFilePath(filename);
  if (path.empty()) return false;
  std::string text(fileData);
  text += '\n';
  return engine::File::WriteAllText(path, text);
}

bool CloudDataManager::WriteByteIntoText(std::span<const uint8_t> fileData, std::string_view filename) {
  const std::string path = LocalFilePath(filename);
  return !path.empty() && engine::File::WriteAllBytes(path, fileData);
}

std::string CloudDataManager::LocalFilePath(std::string_view filename) {
  const std::string folder = engine::Paths::persistentDataPath();
  // Never a name relative to the working folder or at the file system's root.
  if (folder.empty() || !engine::Path::IsPathRooted(folder)) {
    engine::Log::Warning("CLD:: the persistent data folder is not an absolute path; no local cloud copy is kept");
    return {};
  }
  return engine::Path::Combine(folder, std::string(filename) + ".txt");
}

// ------------------------------------------------------------------ the load path

void CloudDataManager::SyncAfterSignIn(std::function<void(SyncOutcome)> done) {
  StartRead();
  // Set after the start: a read that cannot start answers at once.
  if (!loadDeadline_.running()) {
    if (done) done(SyncOutcome::Failed);
    return;
  }
  syncDone_ = std::move(done);
}

void CloudDataManager::LoadFromCloud() {
  // The loading scene's read: it goes on to the next scene, whatever sync waited before.
  syncDone_ = nullptr;
  StartRead();
}

void CloudDataManager::StartRead() {
  decided_ = SyncOutcome::Failed;
  if (!DocSignedIn() || isProcessing_) {
    // The loading scene waits for this read to go on: without one it goes on now.
    engine::Log::Warning(std::string("CLD:: no cloud read: ") +
                         (isProcessing_ ? "another call is in flight" : "not signed in"));
    GoOnNow();
    return;
  }
  timeout_ = false;
  loadDeadline_.Start(kLoadTimeoutSeconds);
  isProcessing_ = true;
  ++readSerial_;
  openToLoadDue_ = true;
}

void CloudDataManager::OpenToLoad(uint64_t read) {
  platform::GameServices* client = DocClient();
  if (!client) return;
  const std::weak_ptr<bool> alive = alive_;
  client->OpenWithAutomaticConflictResolution(
      std::string(SAVE_FILE_NAME), platform::DataSource::ReadCacheOrNetwork,
      platform::ConflictResolutionStrategy::UseMostRecentlySaved,
      [this, alive, read](SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
        if (!alive.lock() || read != readSerial_ || timeout_) return;
        if (status != SavedGameRequestStatus::Success) {
          // The time-out lets the scene go on; nothing keeps the run's writes out.
          engine::Log::Warning("CLD:: opening the saved game to read failed: " + DocStatusText(status));
          isProcessing_ = false;
          return;
        }
        engine::Log::Info("[Google Play Game Services] - Trying to Read Data from Saved Game.");
        platform::GameServices* again = DocClient();
        if (!again) return;
        again->ReadBinaryData(game,
                              [this, alive, read](SavedGameRequestStatus answer, const std::vector<uint8_t>& bytes) {
                                if (alive.lock() && read == readSerial_) OnGameLoad(read, answer, bytes);
                              });
      });
}

void CloudDataManager::OnGameLoad(uint64_t, SavedGameRequestStatus status, const std::vector<uint8_t>& bytes) {
  loadDeadline_.Stop();
  if (timeout_) {
    timeout_ = false;
    return;
  }
  isProcessing_ = false;
  engine::Log::Info("CLD:: OnGameLoad -> status  : " + DocStatusText(status));
  if (status == SavedGameRequestStatus::Success) {
    engine::Log::Info("CLD:: Calling Process Cloud Data");
    ProcessCloudData(bytes);
    return;
  }
  engine::Log::Error("CLD:: Error Saving" + DocStatusText(status));
  GoOnNow();
}

void CloudDataManager::StopLoadTimeout() {
  loadDeadline_.Stop();
  timeout_ = false;
}

void CloudDataManager::ProcessCloudData(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) {
    engine::Log::Error("CLD:: --->>> No Data saved to the cloud");
    GooglePlayServices::set_isLoadCalled(true);
    decided_ = SyncOutcome::KeptDevice;
    GoOnLater();
    return;
  }
  std::string text = engine::File::DecodeText(bytes);
  if (text.empty()) {
    engine::Log::Info("CLD:: --->>> Empty data loaded from the cloud");
    GooglePlayServices::set_isLoadCalled(true);
    decided_ = SyncOutcome::KeptDevice;
    GoOnLater();
    return;
  }
  // The document is the player's whole progress: its size and save stamp
  // say which copy came, its text stays out of the log.
  const std::optional<contracts::DataInfo> stamp = ReadDataInfo(text);
  engine::Log::Info("CLD:: Data loaded from Cloud: " + std::to_string(text.size()) + " bytes, saved " +
                    (stamp ? stamp->timeWhenSaved + " (" + std::to_string(stamp->lastTimeSaved) + ")"
                           : std::string("at an unknown time")));
  loadedData_ = std::move(text);
  // A copy this build cannot read is kept in the cloud: no write of this run
  // replaces it (isLoadCalled stays clear).
  Parsed check;
  std::string why;
  if (!check.Read(loadedData_, why)) {
    engine::Log::Error("CLD:: the cloud copy cannot be read (" + why + "); nothing of it is applied and it is kept");
    GoOnLater();
    return;
  }
  GooglePlayServices::set_isLoadCalled(true);
  WriteToLocal(loadedData_, true);
}

void CloudDataManager::StartMultiDeviceCheckOnce() {
  if (conflictCheckStarted_) return;
  conflictCheckStarted_ = true;
  if (auto check = cloudsave::DataConflictManager::Shared()) check->CheckDataConflict();
}

void CloudDataManager::WriteToLocal(const std::string& cloudData, bool shallCheckConflict) {
  if (cloudData.empty()) {
    engine::Log::Info("CLD:: CLoud Data is null inside WriteToLocal Function");
    if (shallCheckConflict) GoOnLater();
    return;
  }
  Parsed document;
  std::string why;
  if (!document.Read(cloudData, why)) {
    engine::Log::Error("CLD:: the cloud copy cannot be read (" + why + "); nothing of it is applied");
    if (shallCheckConflict) GoOnLater();
    return;
  }

  std::optional<contracts::DataInfo> savedBy;
  if (document.dataInfo) {
    const DataInfoRecord& info = *document.dataInfo;
    savedBy = contracts::DataInfo{info.deviceID, info.timeWhenSaved, info.lastTimeSaved};
    const std::string thisDevice = engine::SystemInfo::deviceUniqueIdentifier();
    engine::Log::Info("CLD:: CloudData contains DataInfo");
    engine::Log::Info("[Conflict] - Current Device Id:\t" + thisDevice);
    engine::Log::Info("[Conflict] - Loaded DataInfo DeviceID:\t" + info.deviceID);
    engine::Log::Info("[Conflict] - Loaded DataInfo TimeWhenSaved:\t" + info.timeWhenSaved);
    if (shallCheckConflict) {
      StartMultiDeviceCheckOnce();
      if (info.deviceID != thisDevice) {
        const engine::DateTime now = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
        const int64_t nowSeconds =
            engine::DateTime::SpecifyKind(
                now, now.Kind() == engine::DateTimeKind::Utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Local)
                .ToUnixTimeSeconds();
        const int64_t age = nowSeconds - info.lastTimeSaved;
        engine::Log::Info("[Conflict] Details - timeWhenSaved : " + info.timeWhenSaved + ", span : " +
                          std::to_string(age) + " s, CurrentTimeFromServerViaTimestamp : " + now.ToString() +
                          ", lastTimeSaved : " + std::to_string(info.lastTimeSaved));
        if (age <= kOtherDeviceWindowSeconds) {
          engine::Log::Error("Multiple device popup needs to be shown here  :>");
          AskAboutOtherDevice(cloudData, *savedBy);
          return;
        }
      }
    }
  } else {
    engine::Log::Info("CLD:: CloudData does not contain DataInfo");
  }

  if (document.gameData) {
    engine::Log::Info("CLD:: CloudData contains gameData");
    PBGameData cloud = *document.gameData;
    DocKeepPurchaseHistory(cloud);
    if (GameData* holder = DocHolder()) holder->pBGameData = cloud;
    GooglePlayServices::set_isLoadCalled(true);
    GoogleCloudSave* compare = GoogleCloudSave::instance();
    // The player properties count both copies' history, as the device has it now.
    if (compare) compare->SetProperties(cloud);
    if (savedBy && IsOwnEarlierCopy(*savedBy)) {
      // This device saved that copy and has gone on since (a write that did
      // not go out, a kill, play offline): its state is the later one.
      engine::Log::Info("CLD:: the cloud copy is this device's own earlier save (" + savedBy->timeWhenSaved +
                        "); the device's state stays and goes to the cloud");
      SaveAllDataToCloud();
      if (compare) compare->SetPropertiesAfterConflictDone();
      decided_ = SyncOutcome::KeptDevice;
      GoOnLater();
      return;
    }
    // Without the comparison the device's state stays.
    const HigherData higher = parts_.compare ? parts_.compare(cloud)
                              : compare      ? compare->ReturnHigherData(cloud)
                                             : HigherData::noHigherData;
    engine::Log::Info("CLD:: WriteToLocal  > higherData  : " + std::to_string(static_cast<int>(higher)));
    if (GoogleCloudSave::AsksBeforeKeepingOneCopy(higher, cloud)) {
      OpenChoice(cloudData, cloud);
      return;
    }
    switch (higher) {
      case HigherData::cloudXP:
        decided_ = WriteAllCloudDataToLocal(cloudData) ? SyncOutcome::AppliedCloud : SyncOutcome::Failed;
        break;
      case HigherData::deviceXP:
      case HigherData::noHigherData:
      // (The wallets differ: asked above.)
      case HigherData::cloudGC:
      case HigherData::deviceGC:
        WriteResturantDataToLocal(cloudData);
        SaveAllDataToCloud();
        decided_ = SyncOutcome::KeptDevice;
        break;
    }
    if (compare) compare->SetPropertiesAfterConflictDone();
  } else {
    engine::Log::Info("CLD:: CloudData does not contain gameData");
    decided_ = SyncOutcome::KeptDevice;
  }
  GoOnLater();
}

void CloudDataManager::OpenChoice(const std::string& cloudData, const PBGameData& cloud) {
  engine::Log::Info("CLD:: the copies differ in what the player owns; the player chooses which to keep");
  // No write goes out until the player has chosen: the other copy is theirs too.
  choiceDocument_ = cloudData;
  decided_ = SyncOutcome::ChoiceOpen;
  // The popup goes on by itself: a sync waiting for the decision hears of it now.
  if (syncDone_) std::exchange(syncDone_, nullptr)(decided_);
  if (parts_.openChoicePopup) {
    parts_.openChoicePopup(cloud);
  } else if (GoogleCloudSave* choice = GoogleCloudSave::instance()) {
    choice->SetResetSyncPopUpForPB(cloud);
  } else {
    // Nothing to ask with: the device's copy stays and the cloud's is kept as it is.
    engine::Log::Warning("CLD:: no choice popup in this run; the device's copy stays and the cloud copy is kept");
    GoOnLater();
  }
}

std::optional<std::string> CloudDataManager::TakeChoiceDocument() {
  std::optional<std::string> document = std::move(choiceDocument_);
  choiceDocument_.reset();
  return document;
}

bool CloudDataManager::IsOwnEarlierCopy(const contracts::DataInfo& cloud) {
  const std::string here = engine::SystemInfo::deviceUniqueIdentifier();
  if (cloud.deviceID.empty() || cloud.deviceID != here) return false;
  if (const std::optional<int64_t> latest =
          DocParseSeconds(cloudsave::kCloudDocumentKeys["cloudLastOwnSave"].GetString());
      latest && *latest >= cloud.lastTimeSaved)
    return true;
  // The last document this profile built, and the last bytes it committed:
  // another profile on this device (a reinstall) has neither.
  for (std::string_view name : {SAVE_FILE_NAME, kCommittedFileName}) {
    const std::string path = LocalFilePath(name);
    if (path.empty()) continue;
    std::optional<std::string> text = engine::File::TryReadAllText(path);
    if (!text) continue;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    const std::optional<contracts::DataInfo> own = ReadDataInfo(*text);
    if (own && own->deviceID == here && own->lastTimeSaved >= cloud.lastTimeSaved) return true;
  }
  return false;
}

bool CloudDataManager::WriteAllCloudDataToLocal(const std::string& cloudData) {
  Parsed document;
  std::string why;
  if (!document.Read(cloudData, why)) {
    engine::Log::Error("CLD:: the cloud copy cannot be read (" + why + "); nothing of it is applied");
    return false;
  }
  return ApplyChecked(document);
}

bool CloudDataManager::ApplyChecked(const Parsed& document) {
  // The whole document becomes durable in one commit, or not at all.
  engine::HoldPreferenceCommits();
  engine::Log::Info("CLD:: applying the cloud copy");
  bool applied = true;
  try {
    GoogleCloudSave* cloud = GoogleCloudSave::instance();
    GameData* holder = DocHolder();
    if (document.gameData) {
      PBGameData snapshot = *document.gameData;
      DocKeepPurchaseHistory(snapshot);
      if (holder) holder->pBGameData = snapshot;
      if (cloud) cloud->WriteCloudPBGameDataToLocal(holder ? holder->pBGameData : snapshot);
    }
    for (const auto& [street, city] : document.cities) {
      if (holder) holder->city = city;
      if (cloud) cloud->WriteCloudCityDataToLocal(holder ? holder->city : city, street);
    }
    for (const auto& [street, city] : document.laterCities) {
      if (holder) holder->saveCityAfterBubbleTeaForPB = city;
      if (cloud)
        cloud->WriteCloudCityAfterBubbleTeaDataToLocal(holder ? holder->saveCityAfterBubbleTeaForPB : city, street);
    }
    for (std::string_view key : cloudsave::records::RestoreOrder()) {
      if (key == kDocDailyQuestKey && !Global::isDailyQuestEnabledFromSwrve) continue;
      const auto at = document.entries.find(key);
      if (at != document.entries.end()) cloudsave::records::RestoreFeatureRecord(key, at->second);
    }
    // The features that apply their entries themselves take them from here
    // (what the records restored above is not handed out again); the
    // document's entries are now the latest of their keys.
    for (const auto& [key, value] : document.entries) {
      if (DocIsFeatureRecord(key))
        latest_[key] = value;
      else
        restored_[key] = value;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("CLD:: applying the cloud copy stopped: ") + e.what());
    applied = false;
  }
  engine::ReleasePreferenceCommits();
  engine::PlayerPrefs::Save();
  return applied;
}

void CloudDataManager::WriteResturantDataToLocal(const std::string& cloudData) {
  engine::JsonNode root;
  if (!engine::JsonNode::ParseStrict(cloudData, root) || !root.IsObject()) return;
  const engine::JsonNode* entry = root.Find(kDocResturantOfferKey);
  if (!entry || !entry->IsArray() || entry->Count() == 0) return;
  const std::string value = (*entry)[size_t{0}].Dump();
  if (!cloudsave::records::CanRestore(kDocResturantOfferKey, value)) {
    engine::Log::Error("CLD:: \"RESTURANT_OFFER_DATA\" of the cloud copy does not read as its record; not applied");
    return;
  }
  cloudsave::records::RestoreFeatureRecord(kDocResturantOfferKey, value);
}

void CloudDataManager::ReadDataFromText() {
  const std::string path = LocalFilePath(SAVE_FILE_NAME);
  std::optional<std::string> text = path.empty() ? std::nullopt : engine::File::TryReadAllText(path);
  if (!text) {
    GoOnNow();
    return;
  }
  // The file ends with one line end after the document.
  while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
  loadedData_ = *text;
  WriteToLocal(*text, true);
}

void CloudDataManager::DeleteSavedGame() {
  if (DocSignedIn()) {
    GooglePlayServices::set_isLoadCalled(true);
    DocClient()->OpenWithAutomaticConflictResolution(
        std::string(SAVE_FILE_NAME), platform::DataSource::ReadCacheOrNetwork,
        platform::ConflictResolutionStrategy::UseMostRecentlySaved,
        [](SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
          platform::GameServices* client = DocClient();
          if (status == SavedGameRequestStatus::Success && client) client->Delete(game);
        });
  }
  engine::Log::Warning(std::string("iCloud:: DeleteSavedGame -> isLoadCalled TRUE   ") +
                       (GooglePlayServices::isLoadCalled() ? "True" : "False"));
}

std::optional<contracts::DataInfo> CloudDataManager::ReadDataInfo(std::string_view document) {
  engine::JsonNode root;
  if (!engine::JsonNode::ParseStrict(document, root) || !root.IsObject()) return std::nullopt;
  const engine::JsonNode* entry = root.Find(kDocDataInfoKey);
  if (!entry || !entry->IsArray() || entry->Count() == 0) return std::nullopt;
  DataInfoRecord info;
  const engine::JsonNode& node = (*entry)[size_t{0}];
  if (!node.IsObject() || !engine::FromJsonNode(node, info)) return std::nullopt;
  return contracts::DataInfo{info.deviceID, info.timeWhenSaved, info.lastTimeSaved};
}

bool CloudDataManager::ReadsWhole(std::string_view document, std::string* why) {
  Parsed parsed;
  std::string reason;
  const bool read = parsed.Read(document, reason);
  if (why) *why = std::move(reason);
  return read;
}

// ------------------------------------------------------------------ going on from the loading scene

void CloudDataManager::GoOnLater() { goOnAt_.Start(kGoOnDelaySeconds); }

void CloudDataManager::GoOnNow() {
  if (syncDone_) {
    // The sync after a sign-in: the player stays where they are.
    if (decided_ == SyncOutcome::KeptDevice) SaveAllDataToCloud();
    std::exchange(syncDone_, nullptr)(decided_);
    return;
  }
  if (parts_.goOn) {
    parts_.goOn();
    return;
  }
  // Only the loading scene waits for the cloud copy; elsewhere (the
  // multi-device check's Yes) the player stays where they are.
  if (engine::SceneManager::GetActiveScene().name() != ServerDataHandler::kSceneName) return;
  if (ServerDataHandler* loading = ServerDataHandler::instance()) loading->LoadNextScene();
}

void CloudDataManager::AskAboutOtherDevice(const std::string& cloudData, const contracts::DataInfo& info) {
  const std::weak_ptr<bool> alive = alive_;
  auto yes = [this, alive, cloudData, info] {
    if (!alive.lock()) return;
    engine::Log::Info("CLD:: the player goes on on this device; the other device's copy goes to the comparison");
    // The check does not ask about this save again.
    if (auto check = cloudsave::DataConflictManager::Shared()) check->AnsweredFor(info);
    WriteToLocal(cloudData, false);
  };
  auto no = [this, alive] {
    engine::Log::Info("CLD:: the player does not go on on this device; the loading starts over");
    if (alive.lock()) syncDone_ = nullptr;
    ServerDataHandler::RestartLoading();
  };
  const bool asked = parts_.askAboutOtherDevice ? parts_.askAboutOtherDevice(yes, no) : AskOnTheLoadingScene(yes, no);
  if (asked) return;
  // A decision away from the loading scene asks with this scene's popups.
  if (auto check = cloudsave::DataConflictManager::Shared(); check && check->Ask(yes, no)) return;
  // Nowhere to ask: the start-up never stops for good; the comparison decides.
  engine::Log::Warning("CLD:: the multiple-device question cannot be shown here; the comparison decides");
  yes();
}

bool CloudDataManager::AskOnTheLoadingScene(std::function<void()> yes, std::function<void()> no) {
  if (engine::SceneManager::GetActiveScene().name() != ServerDataHandler::kSceneName) return false;
  ServerDataHandler* loading = ServerDataHandler::instance();
  return loading && loading->AskMultipleDevice(std::move(yes), std::move(no));
}

// ------------------------------------------------------------------ the game services' run flags

namespace GooglePlayServices {
bool isLoadCalled() { return DocLoadCalled(); }
void set_isLoadCalled(bool value) { DocLoadCalled() = value; }
bool isResetDone() { return Global::isResetDone(); }
void set_isResetDone(bool value) { Global::set_isResetDone(value); }
bool clickNoInternet() { return cloudsave::kCloudDocumentKeys["clickNoInternet"].GetFlag(); }
void set_clickNoInternet(bool value) { cloudsave::kCloudDocumentKeys["clickNoInternet"].SetFlag(value); }
bool isNoSyncClicked() { return cloudsave::kCloudDocumentKeys["isNoSyncClicked"].GetFlag(); }
void set_isNoSyncClicked(bool value) { cloudsave::kCloudDocumentKeys["isNoSyncClicked"].SetFlag(value); }
}  // namespace GooglePlayServices
