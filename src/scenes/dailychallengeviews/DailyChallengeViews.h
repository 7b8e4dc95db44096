#pragma once
// The daily challenge's screens, made when first shown: the registry
// (DailyChallengeUIManager) on a host of its own in the scene, whose
// buildPopup makes each screen in a popup canvas of its own, hidden. The
// announcement carries the popup queue's entry (kind 90).

namespace dailychallengeviews {

// Over the maps' and the level's screens and the pause screen.
inline constexpr int kDailyChallengeSortingOrder = 104;

void BuildDailyChallengeScreens();

}  // namespace dailychallengeviews
