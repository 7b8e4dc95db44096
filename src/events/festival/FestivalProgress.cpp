/*
 * Reads and writes the festival's saved records, held as JSON text under one key each, and its
 * plain counters. Getters parse the stored text on each call and hand out a separate copy, so a
 * change lasts only once the matching setter has run. Most setters write to the device and then
 * ask for a cloud save, while the Restore methods, which take in a cloud copy, only write.
 */
#include "events/festival/FestivalProgress.h"

#include <algorithm>
#include <string_view>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalKeys.h"

namespace events::festival {

namespace {

constexpr std::string_view kFirstRewardDataVersion = "V_0.1";

// Called after the device write, so that the new value is already stored when the save is asked
// for.
void AskForCloudCopy() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }

// Brings a record into range; true when something changed.
bool Bound(RuvaneFestivalData& r) {
  // Keeps the old values to tell whether anything moved: a currentPhase of 7 becomes 3, and a
  // negative startTime becomes 0, which stands for no event started.
  const RuvaneFestivalData before = r;
  r.startTime = std::max<int64_t>(0, r.startTime);
  r.currentPhase = std::clamp(r.currentPhase, 0, kEventTotalPhases - 1);
  return before.startTime != r.startTime || before.currentPhase != r.currentPhase;
}
bool Bound(RvfGameData& r) { return r.Normalise(); }
bool Bound(RvfUserData& r) { return r.Normalise(); }
// Nothing is bounded here, so Restore never warns about range for this record. A new record type
// needs its own overload before Read or Restore can take it.
bool Bound(RvfEventPlayed&) { return false; }
bool Bound(LifeEnergyData& r) { return r.Normalise(); }

// The record under key: a new one for an absent or empty key; a text that is
// no such record reads as a new one too and stays stored as it is, so a
// later game that can read it still finds it.
template <class R>
R Read(const SavedKey& key) {
  const std::string text = key.GetString();
  if (text.empty()) return R{};
  std::optional<R> record = engine::FromJson<R>(text);
  if (!record) {
    engine::Log::Warning("[Festival] the saved \"" + std::string(key.name) +
                         "\" is no readable record; a new one is used and the text is kept");
    return R{};
  }
  // Bounds only the copy handed out; the stored text keeps its old values until the next write,
  // and no warning is logged.
  Bound(*record);
  return std::move(*record);
}

// Writes the record as given. Apart from the lives, the setters do not bound what they save, and
// Read does so on the way back.
template <class R>
void Write(const SavedKey& key, const R& record) {
  key.SetString(engine::ToJson(record));
}

template <class R>
void Restore(const SavedKey& key, const std::string& json) {
  // Parsed before anything is written, so an unreadable cloud text cannot replace the device's
  // record.
  std::optional<R> record = engine::FromJson<R>(json);
  if (!record) {
    engine::Log::Warning("[Festival] the cloud copy's \"" + std::string(key.name) +
                         "\" is no readable record; the device's is kept");
    return;
  }
  if (Bound(*record))
    engine::Log::Warning("[Festival] the cloud copy's \"" + std::string(key.name) +
                         "\" was out of range; brought back");
  // Unlike Read, this stores the bounded values.
  Write(key, *record);
}

}  // namespace

// Two calls give two independent copies; if both are changed and saved, the later save replaces
// the earlier one whole.
RuvaneFestivalData FestivalProgress::EventData() { return Read<RuvaneFestivalData>(kEventDataKey); }
void FestivalProgress::SetEventData(const RuvaneFestivalData& record) {
  Write(kEventDataKey, record);
  AskForCloudCopy();
}

RvfGameData FestivalProgress::GameData() { return Read<RvfGameData>(kGameDataKey); }
void FestivalProgress::SetGameData(const RvfGameData& record) {
  Write(kGameDataKey, record);
  AskForCloudCopy();
}

RvfUserData FestivalProgress::UserData() { return Read<RvfUserData>(kUserDataKey); }
void FestivalProgress::SetUserData(const RvfUserData& record) {
  Write(kUserDataKey, record);
  AskForCloudCopy();
}

RvfEventPlayed FestivalProgress::EventPlayed() { return Read<RvfEventPlayed>(kEventPlayedKey); }
void FestivalProgress::SetEventPlayed(const RvfEventPlayed& record) {
  Write(kEventPlayedKey, record);
  AskForCloudCopy();
}

LifeEnergyData FestivalProgress::LifeEnergy() { return Read<LifeEnergyData>(kLifeEnergyDataKey); }
void FestivalProgress::SetLifeEnergy(const LifeEnergyData& record) {
  // The parameter is const, so a copy is bounded and the caller's record stays as it was.
  LifeEnergyData bounded = record;
  bounded.Normalise();
  Write(kLifeEnergyDataKey, bounded);
  AskForCloudCopy();
}

int FestivalProgress::EventId() { return kEventIdKey.GetInt(kFirstEventId); }
// Asks for no cloud save itself; when a new event starts, CheckEventTimings calls SetEventData
// next, and that asks for one.
void FestivalProgress::SetEventId(int value) { kEventIdKey.SetInt(value); }

// Bounded on reading as well as on writing, so a stored -2 reads as 0.
int FestivalProgress::JukeBoxRemainingUse() { return std::max(0, kJukeBoxBoosterKey.GetInt(0)); }
void FestivalProgress::SetJukeBoxRemainingUse(int value) {
  kJukeBoxBoosterKey.SetInt(std::max(0, value));
  AskForCloudCopy();
}

int FestivalProgress::NoBurnRemainingUse() { return std::max(0, kNoBurnBoosterKey.GetInt(0)); }
void FestivalProgress::SetNoBurnRemainingUse(int value) {
  kNoBurnBoosterKey.SetInt(std::max(0, value));
  AskForCloudCopy();
}

std::string FestivalProgress::RewardDataVersion() { return kRewardDataVersionKey.GetString(kFirstRewardDataVersion); }
// Written to the device without asking for a cloud save.
void FestivalProgress::SetRewardDataVersion(const std::string& version) { kRewardDataVersionKey.SetString(version); }

// Goes through GameData rather than the stored text, so the JSON is already in range; if the
// stored text cannot be read, it describes a new record.
std::string FestivalProgress::GameDataJson() { return engine::ToJson(GameData()); }
void FestivalProgress::RestoreGameData(const std::string& json) { Restore<RvfGameData>(kGameDataKey, json); }
std::string FestivalProgress::EventDataJson() { return engine::ToJson(EventData()); }
void FestivalProgress::RestoreEventData(const std::string& json) { Restore<RuvaneFestivalData>(kEventDataKey, json); }
std::string FestivalProgress::UserDataJson() { return engine::ToJson(UserData()); }
void FestivalProgress::RestoreUserData(const std::string& json) { Restore<RvfUserData>(kUserDataKey, json); }
std::string FestivalProgress::EventPlayedJson() { return engine::ToJson(EventPlayed()); }
void FestivalProgress::RestoreEventPlayed(const std::string& json) { Restore<RvfEventPlayed>(kEventPlayedKey, json); }

void FestivalProgress::RestoreEventId(int value) { kEventIdKey.SetInt(value); }
// Differs from SetJukeBoxRemainingUse only in asking for no cloud save; a negative count is
// likewise stored as 0.
void FestivalProgress::RestoreJukeBoxRemainingUse(int value) { kJukeBoxBoosterKey.SetInt(std::max(0, value)); }
void FestivalProgress::RestoreNoBurnRemainingUse(int value) { kNoBurnBoosterKey.SetInt(std::max(0, value)); }

void FestivalProgress::DeleteAll() {
  // Only listed keys are deleted, so a new saved value has to join kFestivalKeyList or it outlives
  // this call. No cloud save is asked for afterwards.
  for (const SavedKey& key : kFestivalKeyList) key.Delete();
}

}  // namespace events::festival
