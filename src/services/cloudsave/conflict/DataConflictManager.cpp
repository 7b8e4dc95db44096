/*
 * Runs a repeating check that asks the player what to do when another device saved to the cloud
 * recently. Pass reads the cloud document through callbacks, DataWithDeviceIdCheck judges its
 * DataInfo, and every outcome but a shown question schedules the next pass. The flags waiting_,
 * reading_ and asking_ mark the stage of the chain and keep a second one from starting. cloudData
 * keeps the last document read, which the Yes button writes to the device. Callbacks look the
 * manager up again through Shared() instead of holding a pointer to it.
 */
#include "services/cloudsave/conflict/DataConflictManager.h"

#include <cctype>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/system/Application.h"
#include "engine/text/Format.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "state/global/Global.h"
#include "ui/genericui/GenericUi.h"

namespace cloudsave {
namespace {

using platform::SavedGameRequestStatus;

std::string Tagged(std::string_view text) { return std::string(DataConflictManager::TAG) + " - " + std::string(text); }

// An empty text counts as blank too. The characters are taken as unsigned because isspace is
// undefined for negative values.
bool Blank(const std::string& text) {
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

// The screen host's current screen is the level.
bool PlayingLevel() {
  MenuSystem* host = engine::FindObjectOfType<MenuSystem>(true);
  return host && host->CurrentStateID() == StateID::InGameState;
}

std::string MetadataJson(const platform::SavedGameMetadata& m) {
  engine::JsonNode node = engine::JsonNode::Object();
  node.Set("Filename", m.filename);
  node.Set("IsOpen", m.isOpen);
  node.Set("Description", m.description);
  node.Set("LastModifiedTimestamp", static_cast<long long>(m.lastModifiedTimestamp));
  node.Set("TotalTimePlayed", m.totalTimePlayedSeconds);
  return node.ToString();
}

// The DataInfo of a document: the first element of its "DataInfo" array, an
// object or the text of one. Empty when the document has none.
contracts::DataInfo ReadDataInfo(const std::string& document) {
  contracts::DataInfo info;
  engine::JsonNode root;
  // Text that is empty, unparsable or not an object gives an empty DataInfo, whose blank device ID
  // makes the check try again later.
  if (document.empty() || !engine::JsonNode::TryParse(document, root) || !root.IsObject()) return info;
  const engine::JsonNode* entries = root.Find(DataConflictManager::DATA_INFO_KEY);
  if (!entries) return info;
  engine::JsonNode record = entries->IsArray() ? (*entries)[0] : *entries;
  // The record may itself be JSON stored as text, so a string element is parsed once more before
  // its fields are read.
  if (record.IsString()) {
    engine::JsonNode parsed;
    if (!engine::JsonNode::TryParse(record.text(), parsed)) return info;
    record = std::move(parsed);
  }
  if (!record.IsObject()) return info;
  info.deviceID = record["deviceID"].Value();
  info.timeWhenSaved = record["timeWhenSaved"].Value();
  info.lastTimeSaved = record["lastTimeSaved"].AsLong();
  return info;
}

// Tests the whole hierarchy, so a popup whose parent is switched off does not count as shown.
bool QuestionShown() {
  auto ui = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  return ui && ui->popup && ui->popup->gameObject()->activeInHierarchy();
}

bool OnLoadingScene() { return engine::SceneManager::GetActiveScene().name() == ServerDataHandler::kSceneName; }

bool SameSave(const contracts::DataInfo& a, const contracts::DataInfo& b) {
  // An empty device ID matches nothing, so the initial answered_ silences no save. After an answer
  // for device A at time 500, a save by A at 600 is a new one and is asked about.
  return !a.deviceID.empty() && a.deviceID == b.deviceID && a.lastTimeSaved == b.lastTimeSaved;
}

}  // namespace

// The leading :: names the global type that callers resolve; this namespace's class of the same
// name is registered as its implementation.
void DataConflictManager::Initialize() { ::DependencyResolver::Register<::DataConflictManager, DataConflictManager>(); }

std::shared_ptr<DataConflictManager> DataConflictManager::Shared() {
  // Null when the registry holds another implementation, which is why callers test the result.
  return std::dynamic_pointer_cast<DataConflictManager>(
      ::Corvane::Tarvello::Dependepncy::DataDependencies::DataConflictManager());
}

void DataConflictManager::ResetForRun() {
  cloudData.clear();
  answered_ = contracts::DataInfo{};
  waiting_ = reading_ = asking_ = false;
}

bool DataConflictManager::chainRunning() const {
  // A question whose popup went with its scene no longer holds the chain.
  return waiting_ || reading_ || (asking_ && QuestionShown());
}

void DataConflictManager::CheckDataConflict() {
  if (chainRunning()) {
    // One chain per run: the passes already under way keep checking.
    engine::Log::Info(Tagged("Check already running, no second chain started."));
    return;
  }
  // asking_ may still be set from a question that vanished with its scene; it is cleared before
  // the new chain starts.
  asking_ = false;
  Pass();
}

void DataConflictManager::Pass() {
  waiting_ = false;
  // Tested before the read, so none starts during a level, and again in DataWithDeviceIdCheck,
  // because a level may begin while the read is under way.
  if (PlayingLevel()) {
    RecheckMultiDevice(Tagged("Player is playing level, Will Check Conflict later."));
    return;
  }
  engine::Log::Info(Tagged("Checking data conflict"));
  // Set before the call because the callback can run inside it, as it does without game services.
  // Set afterwards, the flag would stay on and chainRunning() would hold off every new chain.
  reading_ = true;
  GetServerDataDeviceId([](const contracts::DataInfo& info) {
    if (auto check = Shared()) {
      // Cleared before the judgement, which moves the chain on to waiting or asking.
      check->reading_ = false;
      check->DataWithDeviceIdCheck(info);
    }
  });
}

void DataConflictManager::RecheckMultiDevice(const std::string& message) {
  engine::Log::Info(engine::Format("{0}\nWill Recheck after {1} seconds delay.", message,
                                   std::to_string(MULTI_DEVICE_RECHECK_THRESHOLD)));
  // Marks the pause between passes as part of the chain, so CheckDataConflict starts no second
  // one; Pass clears it.
  waiting_ = true;
  // Game-independent time, kept across scene loads.
  Utilities::Scheduler::Schedule(
      static_cast<float>(MULTI_DEVICE_RECHECK_THRESHOLD), {},
      [] {
        if (auto check = Shared()) check->Pass();
      },
      false, false);
}

void DataConflictManager::GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> serverData) {
  platform::GameServices* services = platform::GameServices::current();
  if (!services) {
    engine::Log::Warning("[CloudSave] - no game services, no cloud copy to read");
    // The caller still gets an answer, an empty one, so the chain goes on to its next recheck.
    if (serverData) serverData(contracts::DataInfo{});
    return;
  }
  services->OpenWithAutomaticConflictResolution(
      std::string(kSavedGameName), platform::DataSource::ReadCacheOrNetwork,
      platform::ConflictResolutionStrategy::UseMostRecentlySaved,
      [serverData](SavedGameRequestStatus status, const platform::SavedGameMetadata& metadata) {
        if (auto check = Shared()) check->OnFileOpenToLoad(status, metadata, serverData);
      });
}

void DataConflictManager::OnFileOpenToLoad(SavedGameRequestStatus status, const platform::SavedGameMetadata& metadata,
                                           std::function<void(const contracts::DataInfo&)> serverData) {
  engine::Log::Info(engine::Format("[CloudSave] - OnFileOpenToLoad, {0} >> {1}",
                                   std::string(platform::GameServices::StatusName(status)), MetadataJson(metadata)));
  platform::GameServices* services = platform::GameServices::current();
  // The services are fetched anew because they may have gone since the open request. Failure is
  // again answered with an empty DataInfo.
  if (status != SavedGameRequestStatus::Success || !services) {
    if (serverData) serverData(contracts::DataInfo{});
    return;
  }
  services->ReadBinaryData(metadata,
                           [serverData](SavedGameRequestStatus readStatus, const std::vector<uint8_t>& bytes) {
                             if (auto check = Shared()) check->OnGameLoad(readStatus, bytes, serverData);
                           });
}

void DataConflictManager::OnGameLoad(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes,
                                     std::function<void(const contracts::DataInfo&)> serverData) {
  contracts::DataInfo info;
  // A failed or empty read leaves cloudData as it was and reports an empty DataInfo.
  if (status == SavedGameRequestStatus::Success && !bytes.empty()) {
    cloudData.assign(bytes.begin(), bytes.end());
    info = ReadDataInfo(cloudData);
  }
  if (serverData) serverData(info);
}

// The tests run from cheapest reason to skip down to the question itself. With a wait of 5
// minutes, for example, another device's save from 3 minutes ago can lead to the question, while
// one from 6 minutes ago only leads to a recheck.
void DataConflictManager::DataWithDeviceIdCheck(const contracts::DataInfo& info) {
  const std::string here = engine::SystemInfo::deviceUniqueIdentifier();
  engine::Log::Info(Tagged("Current Device Id:") + "\t" + here);
  engine::Log::Info(Tagged("Loaded DataInfo DeviceID:") + "\t" + info.deviceID);
  engine::Log::Info(Tagged("Loaded DataInfo TimeWhenSaved:") + "\t" + info.timeWhenSaved);
  if (Blank(info.deviceID)) {
    RecheckMultiDevice(Tagged("Server Device Id not available."));
    return;
  }
  if (info.deviceID == here) {
    RecheckMultiDevice(Tagged("Same Device Does not require show Multi-device Popup."));
    return;
  }
  // Not completed means the other device saved within the wait time and may still be in use.
  if (!IsMultiDeviceCoolDownCompleted(info.lastTimeSaved)) {
    if (PlayingLevel()) {
      RecheckMultiDevice(Tagged("Different Device but player is playing level, Can't show Multi-device Popup."));
      return;
    }
    if (SameSave(info, answered_)) {
      RecheckMultiDevice(Tagged("Different Device, the player already chose to continue over this save."));
      return;
    }
    if (OnLoadingScene()) {
      RecheckMultiDevice(Tagged("Different Device, the loading scene asks with its own popup."));
      return;
    }
    engine::Log::Info(Tagged("Different Device, and player not playing level, showing Multi-device popup."));
    // No recheck is scheduled with the question: the chain rests until a button is pressed or
    // CheckDataConflict finds the popup gone.
    DisplayMultipleDeviceOnlinePopup(
        [] {
          if (auto check = Shared()) check->ConflictYesButtonClick();
        },
        [] {
          if (auto check = Shared()) check->ConflictNoButtonClicked();
        });
    return;
  }
  RecheckMultiDevice(
      engine::Format("{0} - Different Device but wait time of {1} min is over, not require show "
                     "Multi-device Popup.",
                     std::string(TAG), std::to_string(MULTI_DEVICE_WAIT_TIME_IN_MINUTES)));
}

bool DataConflictManager::IsMultiDeviceCoolDownCompleted(int64_t timeWhenSaved) {
  // The server clock reads as the device's local wall clock and the save's
  // time is UTC: both in UTC, or a device east of UTC would see every save as
  // hours old (never asking) and one west of it as not yet made (always asking).
  const engine::DateTime now =
      contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp().ToUniversalTime();
  // On a device at UTC+2, a local 12:03 becomes 10:03 UTC, so a save made at 10:00 UTC is 3
  // minutes old, not 123. The comparison below is strict: an age of exactly the wait time still
  // counts as recent.
  const double minutes = (now - Global::ConvertTimestampToDateTimeUTC(timeWhenSaved)).TotalMinutes();
  return minutes > static_cast<double>(MULTI_DEVICE_WAIT_TIME_IN_MINUTES);
}

bool DataConflictManager::ShowQuestion(std::function<void()> yesButton, std::function<void()> noButton) {
  auto ui = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  if (!ui) {
    engine::Log::Error(Tagged("no generic popups to ask with."));
    return false;
  }
  // A scene entered before the popup queue's set-up (a street's first visit
  // straight from the loading scene) has none yet.
  if (!ui->popup) ui->PreloadUiPopup();
  ui->ShowConfirmationPopup(std::string(MULTI_DEVICE_INFO_TEXT), false, std::move(yesButton), std::move(noButton));
  // Reports what is on the screen now, so a popup that did not appear counts as not asked.
  return QuestionShown();
}

void DataConflictManager::DisplayMultipleDeviceOnlinePopup(std::function<void()> yesButton,
                                                           std::function<void()> noButton) {
  // Set before the popup is shown because the button handlers clear it; setting it later could
  // undo an answer.
  asking_ = true;
  if (!ShowQuestion(std::move(yesButton), std::move(noButton))) {
    // This scene has no popup to ask with: the next pass asks again.
    asking_ = false;
    RecheckMultiDevice(Tagged("Question not shown."));
  }
}

// Unlike DisplayMultipleDeviceOnlinePopup, this leaves asking_ alone and schedules nothing, so the
// caller handles both the answer and a false result.
bool DataConflictManager::Ask(std::function<void()> yesButton, std::function<void()> noButton) {
  return ShowQuestion(std::move(yesButton), std::move(noButton));
}

// Lets code that asked by itself record the save it asked about, so the chain does not ask about
// the same one again.
void DataConflictManager::AnsweredFor(const contracts::DataInfo& info) { answered_ = info; }

void DataConflictManager::ConflictYesButtonClick() {
  asking_ = false;
  // Taken from the same document that WriteToLocal receives below, so the save remembered as
  // answered is the one applied.
  answered_ = ReadDataInfo(cloudData);
  engine::Log::Info(Tagged("YES button clicked. Logging in now."));
  engine::Log::Info(Tagged("Writing data to local."));
  if (CloudDataManager* manager = CloudDataManager::Instance()) manager->WriteToLocal(cloudData, false);
  // The chain goes on after a Yes, so a newer save from the other device can raise the question
  // again.
  RecheckMultiDevice(Tagged("Cloud data applied."));
}

// Nothing is stored in answered_ and no pass is scheduled, so the same save can be asked about
// again when CheckDataConflict next runs.
void DataConflictManager::ConflictNoButtonClicked() {
  asking_ = false;
  engine::Log::Info(Tagged("NO button clicked. Reloading scene now."));
  // Set before the load, so the flag is already on when the splash scene starts.
  Global::m_bIsRefreshFromSettings = true;
  engine::SceneManager::LoadScene("Splash");
}

}  // namespace cloudsave
