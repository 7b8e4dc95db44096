#pragma once
// The program as the program tests start it: the headless back ends, every
// feature and scene registered as the program's own start registers them,
// and a silent audio back end that records what played.

#include <memory>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/session/SessionHandler.h"

namespace programtest {

// The frame the program tests step a run by: an eighth of a second.
inline constexpr float kFrame = 0.125f;

// What lives for the process and would carry one run of the program into the
// next in a test process, as a new process starts it: the registries keep
// what a run built in them (the remote configuration's handlers with their
// data and their signals' subscriptions among it), and the menu host its
// state of the run (whether the player is online, the first run's checks, the
// frame's listeners: an offline run before held every later one offline,
// without the time service), the texts the language a run chose (and the
// listeners of its labels), the analytics' session the first session's
// events already sent, the session's server time of the run (a run after one
// with a back end took the time as fetched, and the offers that wait for it
// came up offline).
inline void ForgetTheEarlierRuns() {
  ::DependencyResolver::ResetForTests();
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  MenuSystem::ResetForTests();
  Localization::ResetForTests();
  Corvane::Tarvello::VIZ_Scripts::VIZManager::ResetForTests();
  SessionHandler::ResetForTests();
}

// The back ends installed on `engine`, kept alive by the caller for as long
// as the engine runs; `audio` is the recording back end to install (a new
// one when none is given).
inline std::unique_ptr<program::Backends> StartHeadlessProgram(
    engine::Engine& engine, std::shared_ptr<engine::NullAudioBackend> audio = nullptr) {
  ForgetTheEarlierRuns();
  program::ProgramOptions options;
  options.headless = true;
  std::unique_ptr<program::Backends> backends = program::Backends::Choose(options);
  program::RegisterFeatures(engine);
  program::RegisterScenes();
  backends->Install(engine);
  engine::AudioService::Install(engine, audio ? std::move(audio) : std::make_shared<engine::NullAudioBackend>());
  return backends;
}

}  // namespace programtest
