#pragma once
// The capped TV's button group on the menu scene's HUD: the ad button
// "CappedTvAdButton" (its disabled twin, the wait's timer) and the next-ad
// popup "NextAdAvailablePopup". Built when first shown: the first time the
// feature is on, the device online and the screen one that shows it (not the
// level map, a level, the pause screen, the store or the achievements).

#include "scenes/ads/AdsScenes.h"

namespace engine {
class GameObject;
}

namespace adsscene {

void AddCappedTvViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind);

// The screen shows the capped TV's group (the screen machine's state id).
bool CappedTvShownOn(int stateId);

}  // namespace adsscene
