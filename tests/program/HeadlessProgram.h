#pragma once
// The program as the program tests start it: the headless back ends, every
// feature and scene registered as the program's own start registers them,
// and a silent audio back end that records what played.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"

namespace programtest {

// The frame the program tests step a run by: an eighth of a second.
inline constexpr float kFrame = 0.125f;

// The back ends installed on `engine`, kept alive by the caller for as long
// as the engine runs; `audio` is the recording back end to install (a new
// one when none is given).
inline std::unique_ptr<program::Backends> StartHeadlessProgram(
    engine::Engine& engine, std::shared_ptr<engine::NullAudioBackend> audio = nullptr) {
  // A run after others in the test's process starts as in a new process.
  program::ForgetTheEarlierRuns();
  program::ProgramOptions options;
  options.headless = true;
  std::unique_ptr<program::Backends> backends = program::Backends::Choose(options);
  program::Backends::OpenPreferenceStore(engine);
  program::RegisterFeatures(engine);
  program::RegisterScenes();
  backends->Install(engine);
  engine::AudioService::Install(engine, audio ? std::move(audio) : std::make_shared<engine::NullAudioBackend>());
  return backends;
}

}  // namespace programtest
