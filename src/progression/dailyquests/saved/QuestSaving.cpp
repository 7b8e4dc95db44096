// The daily quests' saved state: the mirrored keys, the saved record and
// its cloud copy.
//
// A record names the keys it writes back; only the daily quests' own keys
// and Global's mirrored daily-quest flags are written, so a record from a
// damaged or foreign copy cannot reach any other saved value.
#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/storage/BasicUtilities.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestKeys.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"

namespace dailyquests {

namespace {

using QsPrefType = contracts::e_DailyQuest_PlayerPrefType;

// Global's row of a mirrored daily-quest flag, or null.
const GlobalCatalogueEntry* QsMirroredGlobalFlag(std::string_view key) {
  // A matching key is not enough. A row with any other access is passed over, so a record cannot
  // set that Global value through this lookup.
  for (const GlobalCatalogueEntry& entry : Global::Catalogue())
    if (entry.key == key && entry.access == GlobalAccess::MirroredToDailyQuest) return &entry;
  return nullptr;
}

bool QsOwnKey(std::string_view key) { return kDailyQuestKeys.ScopeOf(key).has_value(); }

// Stream formatting keeps up to six significant digits and drops trailing zeros: 0.1f becomes
// "0.1", where std::to_string would give "0.100000".
std::string QsFloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// Decides for ReadFromStringAndUpendOnList which of a record's keys may be written back. A key
// added to the daily quests' own scope becomes restorable here unless it is refused by name or
// prefix.
bool DailyQuestManager::IsRestorableKey(const std::string& key) {
  // The saved record itself and the eligibility (recomputed at start) never
  // come from a record.
  if (key == "str_DailyQuestCurrentQuestData_v3" || key == "Quest_IsEligible_v3") return false;
  // A search limited to position 0 is a prefix test. These keys are refused even when the scope
  // below knows them.
  if (key.rfind("DailyQuest_new_", 0) == 0) return false;
  return QsOwnKey(key) || QsMirroredGlobalFlag(key) != nullptr;
}

// Takes no value: it reads what is stored under the key at this moment, so the new value must be
// saved before the call. The type picks the reader for an own key. For a mirrored Global flag the
// text is "True" or "False" whatever type is passed.
void DailyQuestManager::SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type) {
  std::string text;
  if (const GlobalCatalogueEntry* flag = QsMirroredGlobalFlag(key)) {
    const GlobalValue value = flag->get();
    text = std::holds_alternative<bool>(value) && std::get<bool>(value) ? "True" : "False";
  } else if (QsOwnKey(key)) {
    const SavedKeyName saved(key);
    switch (type) {
      case QsPrefType::intVal:
        text = std::to_string(saved.GetInt(0));
        break;
      case QsPrefType::StringVal:
        text = saved.GetString("");
        break;
      case QsPrefType::BoolVal:
        text = saved.GetFlag() ? "True" : "False";
        break;
      case QsPrefType::floatVal:
        text = QsFloatText(saved.GetFloat(0.0f));
        break;
    }
  } else {
    engine::Log::Warning("Daily quests: \"" + key + "\" is not a daily-quest key; not mirrored");
    return;
  }
  // An entry with the same type and text ends here, so repeated calls with an unchanged value
  // schedule no save.
  auto it = _playerPrefValues.find(key);
  if (it != _playerPrefValues.end() && it->second.type == type && it->second.value == text) return;
  _playerPrefValues[key] = DailyQuestPlayerPrefData{type, std::move(text)};
  SerlizeDataAndSaveInPlayerPref();
}

void DailyQuestManager::SerlizeDataAndSaveInPlayerPref() {
  // One save at the end of the frame carries every change made before it.
  if (pendingSave_.IsRunning()) return;
  // Without a running engine there is no end of frame to wait for, so the record is written at
  // once.
  if (!engine::Engine::TryCurrent()) {
    WriteRecordNow();
    return;
  }
  pendingSave_ = CoroutineScheduler::RunAfterEndOfFrame([this] {
    // The handle is cleared before the write. As long as it counts as running,
    // SerlizeDataAndSaveInPlayerPref returns early and a change made during the write would
    // schedule nothing.
    pendingSave_ = engine::Coroutine();
    WriteRecordNow();
  });
}

// Cancels the scheduled write without doing it; the values in memory stay as they are. SaveNow is
// the counterpart that writes.
void DailyQuestManager::DropPendingSave() {
  if (pendingSave_.IsRunning()) CoroutineScheduler::Stop(pendingSave_);
  pendingSave_ = engine::Coroutine();
}

// The scheduled write is stopped first, since the immediate one already carries its changes.
void DailyQuestManager::SaveNow() {
  if (pendingSave_.IsRunning()) CoroutineScheduler::Stop(pendingSave_);
  pendingSave_ = engine::Coroutine();
  WriteRecordNow();
}

// Tells whether the stored record may be overwritten: either it was read back, or there is none. A
// first run with empty text is settled at once, while a run that finds stored text waits for
// DeserlizeRoutine or LoadDailyQuestData.
bool DailyQuestManager::isRecordSettled() const { return recordRestored_ || str_DailyQuestCurrentQuestData().empty(); }

void DailyQuestManager::WriteRecordNow() {
  // Before the read-back the quest list and mirrored values in memory do not yet hold the stored
  // ones, and writing them would lose the stored quests.
  if (!isRecordSettled()) {
    engine::Log::Info("Daily quests: the saved record is not read back yet; it is kept as it is");
    return;
  }
  // On a first run the record counts as settled only because the stored text is empty. The write
  // below ends that, so without this flag the second save would be refused.
  recordRestored_ = true;
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler) {
    engine::Log::Warning("Daily quests: no server handler; the quests' record is not saved");
    return;
  }
  // The handler copies the quests through this pointer, so it has to be set before
  // SaveDataOnPBManager builds the record that is then turned into JSON.
  handler->_questList = &list_DailyQuest;
  handler->SaveDataOnPBManager();
  set_str_DailyQuestCurrentQuestData(engine::ToJson(handler->_saveData));
  ++saveCount_;
}

// A restore that is still running is left to finish; a second one would read the same record
// again.
void DailyQuestManager::DeserlizeDailyQuestDataFromPlayerpref() {
  if (restore_.IsRunning()) return;
  restore_ = CoroutineScheduler::Schedule(DeserlizeRoutine());
}

engine::Routine DailyQuestManager::DeserlizeRoutine() {
  // The module is installed before the device's preference store is: the
  // record is read from the first frame on, where the saved one is.
  co_yield nullptr;
  if (DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance()) {
    handler->ReadDailyQuestData();
    // Set once the read has been tried, with or without quests in it, and from here WriteRecordNow
    // may replace the stored text. Without a handler it stays unset and the stored record is kept.
    set_recordRestored();
    if (!handler->_quest.empty()) {
      list_DailyQuest = handler->_quest;
      SerlizeDataAndSaveInPlayerPref();
    }
  }
  co_yield engine::WaitForSecondsRealtime(0.1f);
  SetQuestDataOnGameStart();
}

// --- The server handler's side ----------------------------------------------------------------

void DailyQuestServerHandler::initialiseQuestDatas() {
  // The flag is set before the restore is asked for, so later calls start no second one.
  if (isDailyQuestInitilaised) return;
  isDailyQuestInitilaised = true;
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->DeserlizeDailyQuestDataFromPlayerpref();
}

// Keys and values are pushed together from one map, which keeps mValues[i] belonging to mKeys[i].
// A null _questList gives a record without quests.
void DailyQuestServerHandler::SaveDataOnPBManager() {
  DailyQuestPBSaveData record;
  if (_questList) record.m_Quest = *_questList;
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) {
    for (const auto& [key, value] : manager->_playerPrefValues) {
      record.mKeys.push_back(key);
      record.mValues.push_back(value);
    }
  }
  _saveData = std::move(record);
  saveBuilt_ = true;
}

std::string DailyQuestServerHandler::SaveDataJson() {
  // Before the first save of the run the record on the device is the one to
  // carry: an empty one would wipe the cloud copy's quests.
  if (!saveBuilt_) {
    DailyQuestManager* manager = DailyQuestManager::Instance();
    const std::string saved = manager ? manager->str_DailyQuestCurrentQuestData() : std::string();
    // Text that parses is returned as stored, without a round trip through the structures. Missing
    // or unreadable text falls through to a record built from memory.
    if (!saved.empty() && engine::FromJson<DailyQuestPBSaveData>(saved)) return saved;
    _questList = &DailyQuestManager::list_DailyQuest;
    SaveDataOnPBManager();
  }
  return engine::ToJson(_saveData);
}

void DailyQuestServerHandler::SaveDataOnDataPath() {
  try {
    Utilities::BasicUtilities::WriteFile("dailyQuestDataNewV3.txt", SaveDataJson(), false);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Daily quests: the record's file was not written: ") + e.what());
  }
}

bool DailyQuestServerHandler::ReadDailyQuestData() {
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (!manager) return true;
  const std::string text = manager->str_DailyQuestCurrentQuestData();
  // Once LoadDailyQuestData has taken the cloud copy in this run, the device's record no longer
  // replaces it.
  if (text.empty() || isDataLoadedFromPB) return true;
  if (!ReadFromStringAndUpendOnList(text, false)) {
    engine::Log::Error("Daily quests: the saved record cannot be read; the quest day ends now");
    kDailyQuestKeys["Quest_ResetTime_v3"].SetString(manager->Now().ToString());
    manager->SetResetTimerValue();
  }
  return true;
}

bool DailyQuestServerHandler::ReadFromStringAndUpendOnList(const std::string& dataFromFile, bool readDictionaryData) {
  (void)readDictionaryData;
  // Cleared before parsing, so after a failed read _quest is empty and does not hold the previous
  // quests.
  _quest.clear();
  std::optional<DailyQuestPBSaveData> record = engine::FromJson<DailyQuestPBSaveData>(dataFromFile);
  if (!record) return false;
  _quest = std::move(record->m_Quest);

  // Rewards follow the configuration of this run; a tier past the row's
  // rewards starts again at the first.
  auto entryOr = [](const std::vector<int>& list, size_t i, int fallback) {
    return i < list.size() ? list[i] : fallback;
  };
  for (size_t i = 0; i < _quest.size(); ++i) {
    DailyQuest& quest = _quest[i];
    const int position = quest.m_iDailyQuestArrayID;
    // The position counts from 1: with 3 rows, 1 to 3 map to rows 0 to 2, while 0 or 4 leaves the
    // quest with its saved rewards.
    if (position < 1 || position > static_cast<int>(lis_dailyQuestDatas.size())) continue;
    const DailyQuestDataFromServer* row = &lis_dailyQuestDatas[static_cast<size_t>(position - 1)];
    if (quest.m_iRepeatCount < 0 || quest.m_iRepeatCount >= static_cast<int>(row->arr_iGemReward.size()))
      quest.m_iRepeatCount = 0;
    if (quest.m_iDailyQuestSubArrayID != -1) {
      // Picked from a sub-row: the k-th sub-row of its type pays, when the
      // configuration still has it.
      int k = quest.m_iDailyQuestSubArrayID;
      const DailyQuestDataFromServer* sub = nullptr;
      // Only rows of the quest's type count down. With k = 2 the first match leaves 1 and the
      // second reaches 0 and is taken; later matches go below 0 and cannot replace it. A k below 1
      // finds nothing.
      for (const DailyQuestDataFromServer& candidate : lis_dailyQuestSubDatas)
        if (candidate.mDailyQuestType == quest.mDailyQuestType && --k == 0) sub = &candidate;
      if (!sub) continue;
      row = sub;
    }
    const size_t tier = static_cast<size_t>(quest.m_iRepeatCount);
    if (quest.m_bIsCoinReward && tier < row->arr_iCoinReward.size()) {
      quest.m_iCoinRewards = row->arr_iCoinReward[tier];
    } else if (quest.m_bIsGemReward && tier < row->arr_iGemReward.size()) {
      quest.m_iGemRewards = row->arr_iGemReward[tier] * entryOr(row->arr_iABVariantMultiplier, i, 1);
    }
  }

  DailyQuestManager* manager = DailyQuestManager::Instance();
  const size_t count = std::min(record->mKeys.size(), record->mValues.size());
  if (record->mKeys.size() != record->mValues.size())
    engine::Log::Warning("Daily quests: the record's keys and values differ in number; the extra ones are skipped");
  for (size_t i = 0; i < count; ++i) {
    const std::string& key = record->mKeys[i];
    const DailyQuestPlayerPrefData& value = record->mValues[i];
    // A refused key reaches neither the mirrored values nor the storage, and the rest of the
    // record is still read.
    if (!DailyQuestManager::IsRestorableKey(key)) {
      engine::Log::Warning("Daily quests: the record's \"" + key + "\" is no daily-quest value; skipped");
      continue;
    }
    // Kept in the dictionary too, so the next save carries the restored value on.
    if (manager) manager->_playerPrefValues[key] = value;
    if (const GlobalCatalogueEntry* flag = QsMirroredGlobalFlag(key)) {
      flag->set(GlobalValue{value.value == "True"});
      continue;
    }
    const SavedKeyName saved(key);
    switch (value.type) {
      case QsPrefType::BoolVal:
        saved.SetFlag(value.value == "True");
        break;
      case QsPrefType::StringVal:
        saved.SetString(value.value);
        break;
      case QsPrefType::intVal: {
        int parsed = 0;
        const char* first = value.value.data();
        const char* last = first + value.value.size();
        auto [end, error] = std::from_chars(first, last, parsed);
        // The whole text must be one int. "12a" stops before the end, while empty text or a number
        // too large for int reports an error; in these cases the stored value stays as it was.
        if (error != std::errc() || end != last) {
          engine::Log::Warning("Daily quests: the record's \"" + key + "\" holds no number; skipped");
          break;
        }
        saved.SetInt(parsed);
        break;
      }
      case QsPrefType::floatVal:
        break;
    }
  }

  if (manager) {
    // A record without quests, or whose first quest has no title key, gets a reset time of now,
    // stored before SetResetTimerValue runs.
    if (_quest.empty() || _quest.front().m_strTitleKey.empty())
      kDailyQuestKeys["Quest_ResetTime_v3"].SetString(manager->Now().ToString());
    manager->SetResetTimerValue();
  }
  return true;
}

// Both failure paths return before list_DailyQuest, isDataLoadedFromPB or the restored flag is
// touched, and no save is scheduled.
void DailyQuestServerHandler::LoadDailyQuestData(const std::string& json) {
  bool read = false;
  try {
    read = ReadFromStringAndUpendOnList(json, true);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Daily quests: the cloud copy's record failed: ") + e.what());
    return;
  }
  if (!read) {
    engine::Log::Error("Daily quests: the cloud copy's record cannot be read; the day's quests stay as they were");
    return;
  }
  isDataLoadedFromPB = true;
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (!_quest.empty()) DailyQuestManager::list_DailyQuest = _quest;
  if (manager) {
    // The cloud copy counts as the read-back, so the save requested next is allowed to replace the
    // device's record.
    manager->set_recordRestored();
    manager->SerlizeDataAndSaveInPlayerPref();
  }
}

void DailyQuestServerHandler::DeleteDatasOnResetGame() {
  UnloadGlobal::DeleteAllDailyQuestRelatedKeys();
  if (DailyQuestManager* manager = DailyQuestManager::Instance()) {
    manager->_playerPrefValues.clear();
    manager->_currentDayDailyQuestList.clear();
    manager->DeleteDataOnReset();
    // Dropped after the steps above, so a save scheduled before or during them does not run later.
    manager->DropPendingSave();
  }
  DailyQuestManager::list_DailyQuest.clear();
  _questList = &DailyQuestManager::list_DailyQuest;
  _quest.clear();
  // Rebuilds _saveData from the emptied list and dictionary. As this also marks the record as
  // built, SaveDataJson then returns it and not the one from before the reset.
  SaveDataOnPBManager();
}

}  // namespace dailyquests
