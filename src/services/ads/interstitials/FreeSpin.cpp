/*
 * Runs the free spin's cool-down from a saved flag and a saved start, so it goes on in a later
 * run. StartFreeSpinCoolDown sets the flag, and the start when it can, and turns the timer on.
 * From then on a frame system lets FreeSpinClockFrame count seconds into tick and calls
 * FreeSpinTimerCycle about once per scaled second. The present is Global::serverTimeForFreeSpin
 * plus tick, so the two must be renewed together, as RecordStart does.
 */
#include "services/ads/interstitials/FreeSpin.h"

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTvKeys.h"
#include "services/ads/manager/AdManager.h"
#include "state/global/Global.h"

namespace ads::interstitials {
namespace {

using cappedtv::kCappedTvKeys;

constexpr const char* kNoSpinTime = "-h:-m:-s";

// Lives in memory only. clockStarted is a request: counting begins (isTimerRunningForSpin) once a
// server time is there. isTimerRunningForFreeSpin belongs to the countdown and goes off when the
// cool-down ends, while the clock keeps running.
struct FreeSpinState {
  int tick = 0;
  bool clockStarted = false;
  bool isTimerRunningForSpin = false;
  bool isTimerRunningForFreeSpin = false;
  float scaledSinceTick = 0;
  float realSincePausedTick = 0;
  float scaledSinceCycle = 0;
  int systemId = 0;
  // The serial of the engine whose frames run the clock (0: none yet).
  unsigned long long engine = 0;
};

FreeSpinState& SpinState() {
  static FreeSpinState state;
  return state;
}

const SavedKey& FlagKey() { return kCappedTvKeys["isTimerStartedForCruseRoyalFreeSpin"]; }
const SavedKey& StartKey() { return kCappedTvKeys["startTimeForResetFreeSpinAdStr"]; }

void ShowLabel(const std::string& text) {
  if (engine::ui::Text* label = freeSpinTimer().get()) label->set_text(text);
}

// Takes the time service's now as the server time, the count from 0 and the
// cool-down's start.
void RecordStart() {
  const std::string now = cappedtv::Clock().sessionNow().ToString();
  Global::serverTimeForFreeSpin = now;
  SpinState().tick = 0;
  set_startTimeForResetFreeSpinAdStr(now);
}

// Finishing a cool-down saves the empty date's text, so that text counts as no start, just as an
// empty string does.
bool StartRecorded() {
  const std::string start = startTimeForResetFreeSpinAdStr();
  return !start.empty() && start != NoFreeSpinStartText();
}

}  // namespace

bool isTimerStartedForCruseRoyalFreeSpin() { return FlagKey().GetFlag(); }
void set_isTimerStartedForCruseRoyalFreeSpin(bool value) { FlagKey().SetFlag(value); }
bool IsFreeSpinCoolDownRunning() { return isTimerStartedForCruseRoyalFreeSpin(); }
std::string startTimeForResetFreeSpinAdStr() { return StartKey().GetString(NoFreeSpinStartText()); }
void set_startTimeForResetFreeSpinAdStr(const std::string& text) { StartKey().SetString(text); }
std::string NoFreeSpinStartText() { return engine::DateTime().ToString(); }

int tick() { return SpinState().tick; }
bool isTimerRunningForSpin() { return SpinState().isTimerRunningForSpin; }
bool isTimerRunningForFreeSpin() { return SpinState().isTimerRunningForFreeSpin; }

// The reference may point into the scene's ad manager, so fetch it anew for each use and do not
// keep it.
engine::Ref<engine::ui::Text>& freeSpinTimer() {
  if (manager::AdManager* manager = manager::AdManager::instance()) return manager->freeSpinObjects.freeSpinTimer;
  static engine::Ref<engine::ui::Text> label;
  return label;
}

void StartFreeSpinCoolDown() {
  // Otherwise no start is written here; the first online FreeSpinTimerCycle that finds none
  // records it.
  if (!Global::serverTimeForFreeSpin.empty() && cappedtv::Clock().online())
    RecordStart();
  else
    ShowLabel(kNoSpinTime);
  // The flag must be set before a cycle runs, since a cycle that finds it cleared switches the
  // timer off.
  set_isTimerStartedForCruseRoyalFreeSpin(true);
  ResumeFreeSpinCoolDown();
}

void ResumeFreeSpinCoolDown() {
  FreeSpinState& state = SpinState();
  state.clockStarted = true;
  // A repeated call leaves a running timer's part of a second untouched.
  if (!state.isTimerRunningForFreeSpin) {
    state.isTimerRunningForFreeSpin = true;
    state.scaledSinceCycle = 0;
  }
}

void FreeSpinClockFrame(float scaledDelta, float unscaledDelta, float timeScale) {
  FreeSpinState& state = SpinState();
  const bool haveServerTime = !Global::serverTimeForFreeSpin.empty();
  if (state.clockStarted && !state.isTimerRunningForSpin && haveServerTime) {
    state.isTimerRunningForSpin = true;
    state.scaledSinceTick = 0;
  }
  if (state.isTimerRunningForSpin) {
    state.scaledSinceTick += scaledDelta;
    // A long frame counts in full: 2.5 seconds add 2 ticks and 0.5 is carried over.
    while (state.scaledSinceTick >= 1.0f) {
      ++state.tick;
      state.scaledSinceTick -= 1.0f;
    }
  }
  // Paused: real seconds keep the count going.
  if (timeScale == 0.0f && haveServerTime) {
    // At time scale 0 the scaled delta is 0, so the block above adds nothing and no second is
    // counted twice.
    state.realSincePausedTick += unscaledDelta;
    if (state.realSincePausedTick >= 1.0f) {
      ++state.tick;
      state.realSincePausedTick = 0;
    }
  } else {
    state.realSincePausedTick = 0;
  }
}

void FreeSpinTimerCycle() {
  FreeSpinState& state = SpinState();
  if (!state.isTimerRunningForFreeSpin) return;
  if (!isTimerStartedForCruseRoyalFreeSpin()) {
    state.isTimerRunningForFreeSpin = false;
    return;
  }
  const bool online = cappedtv::Clock().online();
  if (online && !StartRecorded()) {
    engine::Log::Info("[Ads][AdManager] Free spin cool-down had no start; it starts now");
    RecordStart();
  }
  // Offline the flag and start stay as they are and tick goes on counting, so the wait keeps
  // shrinking behind the placeholder label.
  if (!online) {
    if (StartRecorded()) ShowLabel(kNoSpinTime);
    return;
  }
  engine::DateTime serverTime;
  engine::DateTime start;
  if (Global::serverTimeForFreeSpin.empty() || !engine::DateTime::TryParse(Global::serverTimeForFreeSpin, serverTime))
    return;
  if (!engine::DateTime::TryParse(startTimeForResetFreeSpinAdStr(), start)) {
    engine::Log::Warning("[Ads][AdManager] The free spin's start \"" + startTimeForResetFreeSpinAdStr() +
                         "\" does not read as a date; the cool-down starts now");
    RecordStart();
    return;
  }
  // With a start of 10:00:00, a server time of 10:30:00 and tick 45, 30:45 have passed and 1:29:15
  // is left, shown as "01h:29m:15s".
  const engine::TimeSpan left =
      engine::TimeSpan::FromMinutes(coolDownTimerForFreeSpinInMin) - (serverTime.AddSeconds(state.tick) - start);
  // Hours() leaves out whole days, so they are added: 1 day and 2 hours give 26.
  const int hours = left.Days() * 24 + left.Hours();
  ShowLabel(engine::Format("{0:00}h:{1:00}m:{2:00}s", hours, left.Minutes(), left.Seconds()));
  // An overdue wait has parts of zero or below and passes too, so a cool-down that ran out while
  // the game was closed ends at the first cycle that has the server time.
  if (hours < 1 && left.Minutes() < 1 && left.Seconds() < 1) {
    // The flag, start and count are cleared before CheckAdStatus, so what it reads already shows
    // the cool-down as over.
    set_startTimeForResetFreeSpinAdStr(NoFreeSpinStartText());
    set_isTimerStartedForCruseRoyalFreeSpin(false);
    state.isTimerRunningForFreeSpin = false;
    state.tick = 0;
    Global::serverTimeForFreeSpin.clear();
    contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Free_Spin);
  }
}

void InstallFreeSpinForRun(engine::Engine& engine) {
  FreeSpinState& state = SpinState();
  // A second install for the same engine would add a second system and count the seconds twice.
  if (state.engine == engine.serial()) return;
  // A new run starts its clock afresh, as a new start of the game does; the
  // previous run's system went with its engine.
  state = FreeSpinState{};
  state.engine = engine.serial();
  // Has to come after the state is replaced, or the resumed timer would be wiped again.
  if (isTimerStartedForCruseRoyalFreeSpin()) ResumeFreeSpinCoolDown();
  state.systemId = engine.AddSystem(engine::FramePhase::EarlyUpdate, [&engine] {
    const engine::TimeState& time = engine.time();
    FreeSpinClockFrame(time.deltaTime, time.unscaledDeltaTime, time.timeScale);
    FreeSpinState& s = SpinState();
    if (!s.isTimerRunningForFreeSpin) return;
    // Scaled time stands still in a pause, so no cycle runs then; the first one afterwards takes
    // in the ticks counted meanwhile.
    s.scaledSinceCycle += time.deltaTime;
    if (s.scaledSinceCycle < 1.0f) return;
    s.scaledSinceCycle = 0;
    FreeSpinTimerCycle();
  });
}

void ResetFreeSpinForTests() {
  FreeSpinState& state = SpinState();
  engine::Engine* current = engine::Engine::TryCurrent();
  // The system id is valid for the engine that gave it, so the serial is compared before removing.
  if (current && state.systemId && current->serial() == state.engine) current->RemoveSystem(state.systemId);
  state = FreeSpinState{};
  freeSpinTimer() = nullptr;
}

}  // namespace ads::interstitials
