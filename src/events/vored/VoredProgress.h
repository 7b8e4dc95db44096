#pragma once
// The delivery event's saved day. Every read parses a fresh record, so a
// change counts only once it is written back; each write asks for the cloud
// copy. An unreadable progress text reads as a fresh record; the text is kept
// aside under its own key and logged, so the next write loses nothing unseen.

#include <optional>
#include <string>

#include "events/vored/VoredConfig.h"

namespace events::vored::VoredProgress {

VoredEventProgressionData Progress();
void SetProgress(const VoredEventProgressionData& progress);

// The cloud copy's slot: the saved text, or nothing before the first write.
std::optional<std::string> ProgressJson();
// A restored record, brought into range and stored without another upload;
// an unreadable one leaves the device's record.
void RestoreProgress(const std::string& json);

// The full reset's part.
void DeleteAll();

}  // namespace events::vored::VoredProgress
