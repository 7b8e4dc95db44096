#pragma once
// The star trail on the level map (LeaderboardStarAniamtionLevelscreen): back
// from a won league level, one star flies from the played level's star to
// the league's HUD icon for every star the level gave the league. It sits on
// the icon; the stars fly in a layer of their own over the maps' screens and
// are gone three seconds after they set off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace leagues::ui {

class LeagueStarTrail : public engine::Behaviour {
  TRV_COMPONENT(LeagueStarTrail, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardStarAniamtionLevelscreen")

 public:
  // The template of one flying star.
  static constexpr const char* kStarTemplate = "Prefabs/LeaderBoardLevelScreenStarParticle";
  static constexpr int kTrailLayerSortingOrder = 260;
  // Star i flies for i / 5 + 0.7 seconds; all are gone this long (game
  // seconds) after the flight began.
  static constexpr float kFirstFlightSeconds = 0.7f;
  static constexpr float kFlightStepSeconds = 0.2f;
  static constexpr float kGoneAfterSeconds = 3.0f;

  // The stars made for the flight under way, in order.
  std::vector<engine::Ref<engine::GameObject>> myStarlist;

  // Makes `stars` stars over the level's star `from` and flies them to the
  // icon after `delay` real seconds. False (nothing made) when there is no
  // star to fly or no place to fly it from or to.
  bool Fly(engine::GameObject* from, int stars, float delay);
  // The flight time of star i (0-based).
  static float FlightSeconds(int i) { return kFirstFlightSeconds + kFlightStepSeconds * static_cast<float>(i); }

 private:
  engine::Routine Flight(float delay, engine::Vector3 landing);
  engine::Transform* Layer();
  void ClearStars();

  engine::Ref<engine::GameObject> layer_;
  engine::Coroutine flight_;
};

}  // namespace leagues::ui
