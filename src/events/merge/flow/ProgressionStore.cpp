/*
 * Moves the merge progression between its typed record and the JSON text kept on the device. Load
 * and Restore both parse first and then find the running event; they differ in what a text that
 * fails to parse leads to.
 */
#include "events/merge/flow/ProgressionStore.h"

#include "engine/core/Log.h"
#include "events/merge/game/MergeEventKeys.h"

namespace events::merge {

using Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression;

MergeEventProgression ProgressionStore::Load() {
  const std::string text = kProgressionKey.GetString();
  if (text.empty()) return MergeEventProgression{};
  std::optional<MergeEventProgression> read = MergeEventProgression::FromJson(text);
  if (!read) {
    // Set aside before the new record is returned, because the next Save replaces the text under
    // the main key.
    kUnreadableProgressionKey.SetString(text);
    engine::Log::Error(
        "[Merge-Event] The saved progression does not read; a new record is used and the old text is "
        "kept under \"" +
        std::string(kUnreadableProgressionKey.key()) + "\"");
    return MergeEventProgression{};
  }
  read->GetCurrentEventProgression();
  return std::move(*read);
}

void ProgressionStore::Save(const MergeEventProgression& progression) {
  kProgressionKey.SetString(progression.ToString());
}

std::optional<MergeEventProgression> ProgressionStore::Restore(const std::string& json) {
  std::optional<MergeEventProgression> read = MergeEventProgression::FromJson(json);
  if (!read) {
    engine::Log::Warning("[Merge-Event] The cloud copy's progression does not read; the device's is kept");
    return std::nullopt;
  }
  read->GetCurrentEventProgression();
  // What is kept is the parsed record written out again, not the received text.
  Save(*read);  // kept on the device; the restore asks for no upload
  return read;
}

std::string ProgressionStore::UnreadableText() { return kUnreadableProgressionKey.GetString(); }

}  // namespace events::merge
