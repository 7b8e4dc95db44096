/*
 * Turns the test panel's text fields into changes of the progression, then saves them and closes
 * the app where needed. ApplyMergeDebugEdits touches only the record it is given and reports what
 * it changed; ApplyMergeDebugPanel uses that report to decide on saving and quitting. Each field
 * is judged on its own, so one bad entry doesn't stop the others.
 */
#include "events/merge/game/MergeEventDebugEnvironment.h"

#if defined(TARVELLO_DEV_TOOLS)

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "events/merge/game/MergeEventPort.h"

namespace events::merge {

namespace {

// The number must fill the whole text: "12a", " 12" and "+5" give none, as does a value too large
// for 64 bits. "-3" does parse, and the callers' range checks turn it away.
std::optional<int64_t> WholeNumber(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

MergeDebugApplied ApplyMergeDebugEdits(Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression& data,
                                       const MergeDebugEdits& edits, bool hubOpen) {
  MergeDebugApplied applied;
  auto* current = data.GetCurrentEventProgression();
  const std::optional<int64_t> level = WholeNumber(edits.level);
  // The range is checked on the 64-bit value, before it is narrowed to int.
  if (current && level && *level > 0 && *level <= 1000) {
    current->UpdateLevelFinished(static_cast<int>(*level));
    applied.level = true;
  } else {
    engine::Log::Info("Level is not changed");
  }
  const std::optional<int64_t> tokens = WholeNumber(edits.tokens);
  if (current && tokens && *tokens > 0) {
    if (!hubOpen) {
      engine::Log::Info("Hub Is not available Token is not updated");
    } else {
      current->CollectToken(*tokens);
      applied.tokens = true;
    }
  } else {
    engine::Log::Info("Token is not updated");
  }
  const std::optional<int64_t> step = WholeNumber(edits.ftueStep);
  // Needs no running event, since the tutorial counter belongs to the whole record. The field
  // names the step to show next, so the one before it is stored as completed: 1 stores 0, and 256
  // stores 255, the largest value a uint8_t holds.
  if (step && *step >= 1 && *step <= 256) {
    data.completedFtueId = static_cast<uint8_t>(*step - 1);
    applied.ftueStep = true;
    applied.quit = true;
  } else {
    engine::Log::Info("FTUE step is not updated");
  }
  return applied;
}

void ApplyMergeDebugPanel(MergeEventPort& port, const MergeDebugEdits& edits, bool hubOpen) {
  const MergeDebugApplied applied = ApplyMergeDebugEdits(port.EventData(), edits, hubOpen);
  // Saved before the quit is requested, so the next start finds the edits.
  if (applied.level || applied.tokens || applied.ftueStep) port.SaveProgression(false);
  if (applied.quit) engine::Engine::Current().RequestQuit();
}

void ClearMergeProgress(MergeEventPort& port) {
  // The wipe is a record of defaults handed over as text, the same way a cloud copy arrives.
  port.UpdateDataFromCloud(Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression{}.ToString());
  port.SaveProgression(false);
  engine::Log::Info("[Merge-Event] - the event's progression is wiped; the app closes");
  engine::Engine::Current().RequestQuit();
}

}  // namespace events::merge

#endif
