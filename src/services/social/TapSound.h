#pragma once

#include "engine/core/Routine.h"

namespace social {

// The button tap of the rate-us and community popups.
void PlayTapSound();

// Resumes once the tap's sound has been heard out (at once when no effect
// plays), so a popup does not change under a sound still playing; never
// waits longer than a second.
engine::WaitUntil TapSoundHeard();

}  // namespace social
