/*
 * Turns the day's record into one saved text and back. Reading goes through Progress, which parses
 * the text, brings the values into range and returns a copy; ProgressJson builds the cloud's text
 * from that same read. Saving comes in two forms: SetProgress stores and then asks for an upload,
 * while RestoreProgress stores alone, since its text has just come from the cloud.
 */
#include "events/vored/VoredProgress.h"

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "events/vored/VoredKeys.h"

namespace events::vored::VoredProgress {

VoredEventProgressionData Progress() {
  const std::string text = kProgressKey.GetString();
  if (text.empty()) return {};
  std::optional<VoredEventProgressionData> record = engine::FromJson<VoredEventProgressionData>(text);
  if (!record) {
    // Compared first, because later reads meet the same bad text until the next write and would
    // store the copy again.
    if (kUnreadableProgressKey.GetString() != text) kUnreadableProgressKey.SetString(text);
    engine::Log::Warning("[Vored Event] the saved \"" + std::string(kProgressKey.name) + "\" is no readable record (" +
                         std::to_string(text.size()) +
                         " characters); a fresh one is used and the text is kept under \"" +
                         std::string(kUnreadableProgressKey.name) + "\"");
    return {};
  }
  record->Normalise();
  return std::move(*record);
}

void SetProgress(const VoredEventProgressionData& progress) {
  kProgressKey.SetString(engine::ToJson(progress));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::optional<std::string> ProgressJson() {
  if (!kProgressKey.Has()) return std::nullopt;
  // The cloud gets the normalised values; an unreadable text goes up as a fresh record.
  return engine::ToJson(Progress());
}

void RestoreProgress(const std::string& json) {
  std::optional<VoredEventProgressionData> record = engine::FromJson<VoredEventProgressionData>(json);
  if (!record) {
    engine::Log::Warning(
        "[Vored Event] the cloud copy's delivery progress is no readable record; the device's is kept");
    return;
  }
  if (record->Normalise()) engine::Log::Warning("[Vored Event] the cloud copy's delivery progress was out of range");
  kProgressKey.SetString(engine::ToJson(*record));
}

void DeleteAll() { kProgressKey.Delete(); }

}  // namespace events::vored::VoredProgress
