// The launch, headless, from the start of the process to the main menu on
// the screen.
//
// Each iteration is a fresh process (this bench run again as a child) with
// an empty data folder: a first launch on a new install. The child goes the
// program's way (program::Run), through the program's own steps: the DES
// cipher check, an engine, every feature's and scene's registration
// (program::Register), the headless back ends with the SQLite preference
// store and the desktop Android layer (program::InstallBackends), then
// "AgreementScene". Two things differ, so that nothing waits on the wall
// clock:
//   - the clock is driven: each frame advances it by the program's 1/60 s, so
//     splash timers, curtains and WaitForSecondsRealtime pass in as many
//     frames as they last, without sleeping;
//   - there is no content server: HTTP goes to a scripted transport with no
//     replies, on which every request fails at once.
// The child taps the consent form's Accept and, on the login choice, "Guest"
// the frame each appears, as a player's first taps; the run ends on the first frame where the main menu is
// the host's current screen, shown, with the curtain gone.
//
// The time reported is from the parent's fork to the child's report of the
// main menu: process start-up, static initialisation and all frames. The
// counters split it: the child's own time from main, frames and game seconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchShared.h"
#include "ChildRun.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/system/Random.h"
#include "engine/ui/UiDriver.h"
#include "program/Backends.h"
#include "program/Program.h"
#include "scenes/startup/StartupViews.h"
#include "state/global/Global.h"

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
// Game time the launch may take before the run counts as stuck.
constexpr float kMaxGameSeconds = 120.0f;

bool ActiveInHierarchy(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

bool LoginChoiceShown() {
  ServerDataHandler* splash = ServerDataHandler::instance();
  return splash && ActiveInHierarchy(splash->facebookButtonParent.get());
}

bool MainMenuShown() {
  // The menu's screen first: it is kept as it wakes, where the host is
  // searched for among every object at each ask until it is found, which
  // put the probe's own search into every frame of the launch counted.
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) return false;
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::MainMenuState && host->CurrentState() == menu &&
         ActiveInHierarchy(menu->mainMenuScreen.get()) && !ActiveInHierarchy(host->cloudObject.get());
}

double Microseconds(SteadyClock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_StartupToMainMenu(benchmark::State& state) {
  ReleaseSharedEngineUser();
  const std::filesystem::path root = std::filesystem::temp_directory_path();
  int run = 0;
  double inProcess = 0, toMain = 0, toLogin = 0, frames = 0, gameSeconds = 0;
  for (auto _ : state) {
    const std::filesystem::path folder =
        root / ("tarvello-bench-startup-" + std::to_string(getpid()) + "-" + std::to_string(run++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ChildResult r = RunChild("startup", {}, {"TARVELLO_DATA_DIR=" + folder.string()});
    std::filesystem::remove_all(folder);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(r.untilFirstLine).count());
    toMain += r.Number("to_main_us") / 1000.0;
    inProcess += r.Number("in_process_us") / 1000.0;
    toLogin += r.Number("to_login_us") / 1000.0;
    frames += r.Number("frames");
    gameSeconds += r.Number("game_seconds");
  }
  using benchmark::Counter;
  state.counters["to_main_ms"] = Counter(toMain, Counter::kAvgIterations);
  state.counters["in_process_ms"] = Counter(inProcess, Counter::kAvgIterations);
  state.counters["to_login_ms"] = Counter(toLogin, Counter::kAvgIterations);
  state.counters["frames"] = Counter(frames, Counter::kAvgIterations);
  state.counters["game_seconds"] = Counter(gameSeconds, Counter::kAvgIterations);
}
BENCHMARK(BM_StartupToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int StartupChild(int fd, const std::vector<std::string>&) {
  const SteadyClock::time_point start = SteadyClock::now();
  const double toMain = Microseconds(start - LaunchTime());
  engine::Log::SetEcho(false);
  try {
    EncryptDecryptData::EnsureReady();
    std::unique_ptr<program::Backends> backends;
    // No clock given: a manual one, advanced by each frame.
    engine::Engine engine;
    engine::Random::SeedFromClock(engine.clock());
    program::ProgramOptions options;
    options.headless = true;
    program::Register(engine);
    backends = program::InstallBackends(engine, options);
    engine::HttpService::Install(engine).UseFakeTransport();
    // A new player plays the demo level before the menu: the measured player
    // has played it (written once the preference store is in place).
    if (Global::isDemoLevelEnabled) Global::set_IsDemoLevelCompleted(true);
    engine::SceneManager::LoadScene(startup::kAgreementSceneName);

    const int maxFrames = static_cast<int>(kMaxGameSeconds / kFrame);
    int frames = 0;
    bool tapped = false;
    bool consented = false;
    SteadyClock::duration toLogin{};
    while (!MainMenuShown()) {
      if (frames >= maxFrames) {
        Report(fd, "error",
               "no main menu after " + std::to_string(kMaxGameSeconds) + " s of game time (scene " +
                   engine::SceneManager::GetActiveScene().name() + ")");
        return 1;
      }
      // The consent form comes first, over the loading screens: answered
      // the frame its button shows, as a player's first tap.
      if (!consented) {
        if (engine::GameObject* accept = engine::GameObject::Find("ConsentAcceptButton");
            accept && accept->activeInHierarchy()) {
          if (!engine::ui::UiDriver::Tap("ConsentAcceptButton")) {
            Report(fd, "error", "the consent form's Accept button could not be tapped");
            return 1;
          }
          consented = true;
        }
      }
      if (!tapped && LoginChoiceShown()) {
        toLogin = SteadyClock::now() - start;
        if (!engine::ui::UiDriver::Tap("GuestButton")) {
          Report(fd, "error", "the Guest button could not be tapped");
          return 1;
        }
        tapped = true;
      }
      engine.Step(kFrame);
      ++frames;
    }
    const SteadyClock::duration took = SteadyClock::now() - start;
    Report(fd, "in_process_us",
           std::to_string(Microseconds(took)) + "\nto_main_us=" + std::to_string(toMain) +
               "\nto_login_us=" + std::to_string(Microseconds(toLogin)) + "\nframes=" + std::to_string(frames) +
               "\ngame_seconds=" + std::to_string(frames * kFrame));
    engine.Quit();
    return 0;
  } catch (const std::exception& e) {
    Report(fd, "error", e.what());
    return 1;
  }
}

}  // namespace bench
