#pragma once
// The daily challenge's screens, made when first shown: the registry
// (DailyChallengeUIManager) on a host of its own in the scene copies each
// screen from the template the view table
// "DailyChallenge/DailyChallengePrefabNameSO" names (a popup canvas of its
// own, hidden). The
// announcement carries the popup queue's entry (kind 90). The level map's
// dialogue is made under a level's place when first asked for.

namespace engine {
class Transform;
}

namespace dailychallengeviews {

// Over the maps' and the level's screens and the pause screen.
inline constexpr int kDailyChallengeSortingOrder = 104;

// The seven screens' templates, under the view table's names; once a run.
void RegisterDailyChallengeTemplates();
void BuildDailyChallengeScreens();

// The HUD's daily challenge icon (HUD id 112) in the right column, with the
// month's time left and its no-connection bubble, and its handler on the HUD.
void BuildDailyChallengeHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace dailychallengeviews
