/*
 * Turns the streak's two saved records into JSON text under device keys and back. Both reads share
 * one parser, which falls back to a default record and brings values into range. Callers edit
 * their own copy and write the whole record back, so a copy held across another write would undo
 * that write.
 */
#include "events/streak/StreakProgress.h"

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "events/streak/StreakKeys.h"

namespace events::streak::StreakProgress {

namespace {

// An empty text gives a default record without a warning. Corrections made here reach storage only
// when a caller writes the record back.
StreakEventProgressData Read(const SavedKey& key, bool keepAside) {
  const std::string text = key.GetString();
  if (text.empty()) return {};
  std::optional<StreakEventProgressData> record = engine::FromJson<StreakEventProgressData>(text);
  if (!record) {
    // The unreadable text stays under its key until the next write, so the comparison keeps
    // repeated reads from storing it again.
    if (keepAside && kUnreadableProgressKey.GetString() != text) kUnreadableProgressKey.SetString(text);
    engine::Log::Warning("[Streak Event] the saved \"" + std::string(key.name) + "\" is no readable record (" +
                         std::to_string(text.size()) + " characters); a fresh one is used" +
                         (keepAside ? " and the text is kept under \"" + std::string(kUnreadableProgressKey.name) + "\""
                                    : std::string()));
    return {};
  }
  record->Normalise();
  return std::move(*record);
}

}  // namespace

StreakEventProgressData Progress() { return Read(kProgressKey, true); }

void WriteOnDevice(const StreakEventProgressData& progress) { kProgressKey.SetString(engine::ToJson(progress)); }

void SetProgress(const StreakEventProgressData& progress) {
  WriteOnDevice(progress);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

StreakEventProgressData LevelStartCopy() { return Read(kLevelStartCopyKey, false); }

void SetLevelStartCopy(const StreakEventProgressData& copy) { kLevelStartCopyKey.SetString(engine::ToJson(copy)); }

// The text is parsed and serialised anew, so its values have been brought into range.
std::optional<std::string> ProgressJson() {
  if (!kProgressKey.Has()) return std::nullopt;
  return engine::ToJson(Progress());
}

void RestoreProgress(const std::string& json) {
  std::optional<StreakEventProgressData> record = engine::FromJson<StreakEventProgressData>(json);
  if (!record) {
    engine::Log::Warning("[Streak Event] the cloud copy's streak progress is no readable record; the device's is kept");
    return;
  }
  if (record->Normalise()) engine::Log::Warning("[Streak Event] the cloud copy's streak progress was out of range");
  kProgressKey.SetString(engine::ToJson(*record));
}

// A text set aside as unreadable stays under its own key. Afterwards ProgressJson gives nothing
// and Progress a default record.
void DeleteAll() {
  kProgressKey.Delete();
  kLevelStartCopyKey.Delete();
}

}  // namespace events::streak::StreakProgress
