#pragma once
// The seasonal event's track on the level map: while the event runs and the
// player joined it in this run of the app, the map shows the event's 15
// levels on the event-track screen (the carnival track's screen, truck, glow,
// smoke and teleport puff) in the event's downloaded art, with candy markers
// in place of stars, moves the truck one level per win, plays the fireworks
// once the event is won and shows, claims and closes the reward popup. The
// reward itself is granted by the result screen.
//
// The track's stars and truck position are the global state's
// (Global::starsAchievedPerSeasonalEvent, seasonalEventCurrentLevelNo and
// seasonalEventNextLevelNo, saved under "securLN" and "secnLN").

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
class Engine;
}
namespace contracts {
class SeasonalEvent;
}

// The art names of the event's three button looks (locked, won, next to
// play), looked up in the event's downloaded art; the sprites are the scene's.
struct LevelButtonSpriteForEvent {
  engine::SpritePtr disableButton;
  std::string disableButtonName;
  engine::SpritePtr enableButton;
  std::string enableButtonName;
  engine::SpritePtr unlockButton;
  std::string unlockButtonName;
};

// An image of the level map and its colour while the event's track shows.
struct LevelImageForChangeColorForEvent {
  engine::Ref<engine::ui::Image> images;
  engine::Color color;
};

namespace levelmap {

inline constexpr int kSeasonalLevels = 15;
// The popup's canvas order over the map.
inline constexpr int kEventRewardPopupOrder = 53;

// For the run: the result screen's calls for the seasonal track (the
// fireworks once the event is won, the open reward popup and its claim) reach
// the live map through the seasonal event's contract while that feature is
// not installed; the feature, once installed, answers them itself.
void InstallSeasonalTrackAnswers(engine::Engine& engine);

// The track's part of the seasonal event, for the event's serving object to
// answer those calls with (CallSeasonalEventParticleCoroutine,
// IsSeasonalEventRewardPopupShown, ClaimSeasonalReward).
contracts::SeasonalEvent& SeasonalTrackPart();

}  // namespace levelmap
