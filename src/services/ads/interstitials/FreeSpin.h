#pragma once
// The casino's free spin: one ad spin, then a two-hour cool-down measured on
// the time service's clock (Global::serverTimeForFreeSpin) plus the seconds
// counted since it was taken (tick). The count runs on scaled game time, and
// on real time while the game is paused (time scale 0), so a pause does not
// stop the cool-down.
//
// A spin rewarded before any server time arrived records its start as soon
// as the device is online, so the cool-down always ends.

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Engine;
namespace ui {
class Text;
}
}  // namespace engine

namespace ads::interstitials {

inline constexpr int coolDownTimerForFreeSpinInMin = 120;

// The saved cool-down flag and start (server time as text; the empty
// date-time's text while none is recorded).
bool isTimerStartedForCruseRoyalFreeSpin();
void set_isTimerStartedForCruseRoyalFreeSpin(bool value);
// The same, as the rewarded flow asks it: no free-spin ad may be offered.
bool IsFreeSpinCoolDownRunning();
std::string startTimeForResetFreeSpinAdStr();
void set_startTimeForResetFreeSpinAdStr(const std::string& text);
// The empty date-time value's text: no start recorded.
std::string NoFreeSpinStartText();

// Whole seconds counted since Global::serverTimeForFreeSpin was taken.
int tick();
// The server clock runs (isTimerRunningForSpin) and the timer runs
// (isTimerRunningForFreeSpin).
bool isTimerRunningForSpin();
bool isTimerRunningForFreeSpin();

// The scene's free-spin timer label (FreeSpinObjects.freeSpinTimer); may be missing.
engine::Ref<engine::ui::Text>& freeSpinTimer();

// The free-spin reward step's call: records the start (when the server time
// is known and the device online), sets the saved flag and starts the clock
// and the timer.
void StartFreeSpinCoolDown();
// Starts the clock unless it runs, and the timer (the saved flag's resume).
void ResumeFreeSpinCoolDown();

// One frame of the clock: scaled and real seconds of the frame and the time
// scale. The run calls it every frame.
void FreeSpinClockFrame(float scaledDelta, float unscaledDelta, float timeScale);
// One cycle of the timer; the run calls it once a second of scaled time.
void FreeSpinTimerCycle();

void InstallFreeSpinForRun(engine::Engine& engine);
void ResetFreeSpinForTests();

}  // namespace ads::interstitials
