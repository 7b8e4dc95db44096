/*
 * Flies a row of stars from a level's star to the object this component sits on. Fly measures both
 * ends, makes the stars hidden and starts the Flight coroutine, which waits, releases them
 * together and later destroys them. Both work on myStarlist, so one flight at a time can own it.
 */
#include "events/leagues/ui/LeagueStarTrail.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "events/leagues/LeagueSounds.h"

namespace leagues::ui {

namespace {

// Each star sets off this far above and left of the level's star (pixels).
constexpr engine::Vector2 kStartOffset{-5.0f, 30.0f};

// Gives nothing for an object that is null, inactive or without a screen rectangle, which makes
// Fly refuse.
std::optional<engine::Vector2> ScreenCentreOf(const engine::GameObject* go) {
  if (!go || !go->activeInHierarchy()) return std::nullopt;
  const std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(go);
  if (!rect) return std::nullopt;
  return rect->center();
}

}  // namespace

// The layer is made on the first flight and reused by later ones.
engine::Transform* LeagueStarTrail::Layer() {
  if (!layer_) {
    // A root overlay canvas, so the stars fly over the map and the HUD alike
    // in screen pixels.
    engine::GameObject* layer = engine::GameObject::Create("LeagueStarTrailLayer");
    layer->AddComponent<engine::ui::Canvas>()->set_sortingOrder(kTrailLayerSortingOrder);
    layer_ = layer;
  }
  return layer_->transform();
}

void LeagueStarTrail::ClearStars() {
  for (const auto& star : myStarlist)
    if (engine::GameObject* go = star.get()) engine::Destroy(go);
  myStarlist.clear();
}

bool LeagueStarTrail::Fly(engine::GameObject* from, int stars, float delay) {
  if (stars <= 0) return false;
  const std::optional<engine::Vector2> start = ScreenCentreOf(from);
  const std::optional<engine::Vector2> end = ScreenCentreOf(gameObject());
  // Both ends are checked before anything is stopped, so a refused call leaves a running flight
  // untouched.
  if (!start || !end) {
    engine::Log::Warning("[Leagues] The star trail has no level star or league icon on the screen; no star flies");
    return false;
  }
  // The old coroutine has to stop before the list is refilled; otherwise its final ClearStars
  // would destroy the new stars early.
  if (flight_.IsRunning()) StopCoroutine(flight_);
  ClearStars();
  const engine::Vector3 origin{start->x + kStartOffset.x, start->y + kStartOffset.y, 0.0f};
  for (int i = 0; i < stars; ++i) {
    engine::GameObject* star = engine::Instantiate(kStarTemplate, Layer());
    if (!star) {
      engine::Log::Warning("[Leagues] The star trail's star could not be made; the trail is skipped");
      ClearStars();
      return false;
    }
    // Stars stay hidden at the origin until the delay has passed.
    star->SetActive(false);
    star->transform()->set_position(origin);
    myStarlist.emplace_back(star);
    PlayLbSFX(LbSoundState::StarTrail);
  }
  flight_ = StartCoroutine(Flight(delay, {end->x, end->y, 0.0f}));
  return true;
}

// The landing point is fixed when Fly is called, so an icon that moves during the delay is not
// followed. The delay runs in real time, the wait before clearing in game time.
engine::Routine LeagueStarTrail::Flight(float delay, engine::Vector3 landing) {
  if (delay > 0.0f) co_yield engine::WaitForSecondsRealtime(delay);
  for (size_t i = 0; i < myStarlist.size(); ++i) {
    engine::GameObject* star = myStarlist[i].get();
    if (!star) continue;
    star->SetActive(true);
    PlayLbSFX(LbSoundState::StarTrail);
    // The stars leave together but land 0.2 seconds apart: star 0 after 0.7 seconds, star 4 after
    // 1.5.
    engine::DOMove(star->transform(), landing, FlightSeconds(static_cast<int>(i)), false).SetEase(engine::Ease::Linear);
  }
  co_yield engine::WaitForSeconds(kGoneAfterSeconds);
  ClearStars();
}

}  // namespace leagues::ui
