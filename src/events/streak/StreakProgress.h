#pragma once
// The streak's two saved copies of the progress record: the player's
// progress (each write asks for the cloud copy) and the copy taken when a
// counted level starts (written on the device only). Every read parses a
// fresh record, so a change counts only once it is written back. An
// unreadable progress text reads as a fresh record; the text is kept aside
// under its own key and logged, so the next write loses nothing unseen.

#include <optional>
#include <string>

#include "events/streak/StreakConfig.h"

namespace events::streak::StreakProgress {

StreakEventProgressData Progress();
void SetProgress(const StreakEventProgressData& progress);
// The same without asking for the cloud copy (a caller that saves after
// several changes).
void WriteOnDevice(const StreakEventProgressData& progress);

StreakEventProgressData LevelStartCopy();
void SetLevelStartCopy(const StreakEventProgressData& copy);

// The cloud copy's slot: the saved text, or nothing before the first write.
std::optional<std::string> ProgressJson();
// A restored record, brought into range and stored without another upload;
// an unreadable one leaves the device's record.
void RestoreProgress(const std::string& json);

// The full reset: the progress and the level-start copy.
void DeleteAll();

}  // namespace events::streak::StreakProgress
