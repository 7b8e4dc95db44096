#pragma once
// The curtain between screens as the screens under it see it: whether it is
// up, whether it has handed the taps over, and the wait for that hand-over
// that a screen's entry (a level-up) goes through.

#include "engine/core/Routine.h"

namespace curtain {

// The curtain is up: closing, closed or still opening.
bool Up();
// The opening curtain has let the taps through to the screen under it: its
// clouds are at the screen's edges, a moment before they go.
bool HandedTapsOver();
// What a screen shows on entering (a level-up) waits here for the opening
// curtain to hand the taps over, and the curtain, all but open, goes then, so
// that nothing is drawn under its "Loading...". Ends at once with no curtain
// up, and after kWaitSeconds of a curtain left up for good.
engine::Routine UntilHandedOver();
inline constexpr float kWaitSeconds = 5.0f;

}  // namespace curtain
