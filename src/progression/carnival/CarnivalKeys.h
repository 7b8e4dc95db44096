#pragma once
// The carnival challenge's saved keys beyond Global's: the week's challenge
// finished, and whether the participation popup has surfaced this week.

#include "core/savedkeys/SavedKeys.h"

namespace carnival {

inline constexpr SavedKey kCarnivalKeyList[] = {
    {"IsChallengeForCurrentWeekCompleted"},
    {"IscarnivalParticipationPopupSurfaced"},
};
inline constexpr SavedKeyTable kCarnivalKeys{"CarnivalChallenge", kCarnivalKeyList};

}  // namespace carnival
