#pragma once
// The placeholder ad screen. Each ad the mediation stand-in shows opens a
// modal screen over the scene that is up, "AdSheet": the ad's format and
// placement, a countdown "AdSheetTimer" and a close button "AdSheetClose".
// A rewarded ad earns its reward only when its countdown ran out before the
// player closed it; closing it earlier hides it without a reward. A scene
// change while an ad is up opens it again on the new scene. The back key
// closes it as the close button does. The countdown reads "Reward in 3 s"
// (a rewarded ad) or "Ad ends in 3 s", then "Ad finished"; it runs in real
// time, whatever the game's time scale.
//
//   adsheet::InstallForRun(engine);   // once, with the ads module
//
// Nothing runs per frame while no ad is shown.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace adsheet {

void InstallForRun(engine::Engine& engine);

// The sheet's root while an ad is shown; null otherwise.
engine::GameObject* Shown();
// Whole seconds left of the ad shown (rounded up); 0 at its end or with none.
int SecondsLeft();

}  // namespace adsheet
