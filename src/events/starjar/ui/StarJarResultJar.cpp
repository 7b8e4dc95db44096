/*
 * Shows the event's jar on the level result screen and plays the won stars into it. The component
 * installs itself as the port while it lives, and calls arrive through UpdateResultJar and
 * FlyStars. FlyStars runs one MoveStar routine per spawned copy; each landing lowers inFlight_ and
 * restarts FillJar, which takes the count from StarJarService and subtracts inFlight_. That shared
 * counter ties the picture to the count, so it must change before a refill is asked for.
 */
#include "events/starjar/ui/StarJarResultJar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarService.h"

namespace events::starjar::ui {

namespace {

engine::Ref<StarJarResultJar> g_resultJar;

constexpr float kWaitBeforeFlight = 2.0f;
constexpr float kStarEndScale = 0.1f;
constexpr float kTurnPerFrame = -3.0f;
// The jar's open size and the time it takes to open or close.
constexpr float kJarOpenScale = 1.15f;
constexpr float kJarSwellSeconds = 0.25f;

// Null when some other class serves the contract, so FillJar tests the result before use.
StarJarService* ResultJarService() {
  return dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
}

}  // namespace

void StarJarResultJar::Awake() {
  g_resultJar = this;
  StarJarResultJarPort::Install([]() -> StarJarResultJarPort* { return g_resultJar.get(); });
}

void StarJarResultJar::OnDestroy() {
  // No tween outlives the jar.
  if (open_ && jarObject) engine::DOKill(jarObject->transform());
  // Cleared before DestroyAllStars so that the close call inside it returns at once instead of
  // starting a new scale tween on a jar that is going away.
  open_ = false;
  DestroyAllStars();
  // A newer jar may have taken the port over in its Awake; only the current holder may empty it.
  if (g_resultJar.get() != this) return;
  g_resultJar = nullptr;
  StarJarResultJarPort::Install({});
}

void StarJarResultJar::UpdateResultJar(bool animate) {
  // Stars can land 0.3 s apart while an animated fill takes about a second, so a running fill is
  // replaced. The new one starts from the fill amount reached, which avoids a jump.
  StopCoroutine("FillJar");
  StartCoroutine("FillJar", FillJar(animate));
}

engine::Routine StarJarResultJar::FillJar(bool animate) {
  StarJarService* jar = ResultJarService();
  if (!jar || !jar->milestones()) co_return;
  // With 10 stars collected and 2 in flight the jar shows 8, then 9 and 10 as they land.
  const int stars = std::max(0, jar->EventStarsCollected() - inFlight_);
  const std::optional<JarStretch> stretch = ResultJarStretch(stars, *jar->milestones(), jar->MilestonesPaid());
  if (stretch && imgJarFillLevelResult) {
    if (txtJarButtonStarsLevelResult) txtJarButtonStarsLevelResult->set_text(std::to_string(stretch->to));
    const float start = imgJarFillLevelResult->fillAmount();
    const float target = std::clamp(stretch->fill, 0.0f, 1.0f);
    if (animate) {
      for (float progress = 0; progress <= 1.0f; progress += engine::Time::deltaTime()) {
        imgJarFillLevelResult->set_fillAmount(start + std::clamp(progress, 0.0f, 1.0f) * (target - start));
        co_yield nullptr;
        if (!imgJarFillLevelResult) co_return;
      }
    }
    imgJarFillLevelResult->set_fillAmount(target);
    PlaceMarker(target);
  }
  if (txtJarButtonAnimationText) txtJarButtonAnimationText->set_text(std::to_string(stars));
}

void StarJarResultJar::PlaceMarker(float fill) {
  engine::GameObject* marker = levelCompleteJarTextObject.get();
  if (!marker || mockPos.empty()) return;
  // Twenty steps map to indexes 0 to 19: fill 0.5 gives m = 10 and index 9, while fill 0 is raised
  // to m = 1 and index 0. A shorter anchor list ends at its last entry.
  const int m = static_cast<int>(std::lround(std::min(fill, 1.0f) * 20.0f));
  const size_t at = std::min(static_cast<size_t>(std::max(m, 1) - 1), mockPos.size() - 1);
  marker->SetActive(fill < 1.0f);
  if (engine::Transform* anchor = mockPos[at].get()) {
    marker->transform()->SetParent(anchor, false);
    marker->transform()->set_localPosition({0, 0, 0});
  }
}

void StarJarResultJar::FlyStars(int stars) {
  DestroyAllStars();
  // A level's three stars: the middle one first, then the left, then the right.
  static constexpr std::array<int, 3> kOrder = {1, 0, 2};
  // Indexed by flight order, not by star position, and added to kWaitBeforeFlight: the stars set
  // off at 2.0, 2.3 and 2.6 s.
  static constexpr std::array<float, 3> kDelay = {0.0f, 0.3f, 0.6f};
  if (stars < 1 || stars > 3) return;
  for (int i = 0; i < stars; ++i) {
    const size_t k = static_cast<size_t>(kOrder[static_cast<size_t>(i)]);
    engine::GameObject* original = starObjects[k].get();
    engine::Transform* from = starPositions[k].get();
    // A star skipped here is not counted in inFlight_, so the next fill includes it without
    // waiting for a landing.
    if (!original || !from) continue;
    engine::GameObject* star = engine::Instantiate(original, original->transform()->parent(), false);
    star->transform()->set_position(from->position());
    stars_.emplace_back(star);
    ++inFlight_;
    StartCoroutine(MoveStar(star, kDelay[static_cast<size_t>(i)]));
  }
  if (inFlight_ > 0) OpenLevelResultJarAnimation();
}

void StarJarResultJar::OpenLevelResultJarAnimation() {
  if (!jarObject || open_) return;
  open_ = true;
  engine::DOKill(jarObject->transform());
  engine::DOScale(jarObject->transform(), kJarOpenScale, kJarSwellSeconds).SetEase(engine::Ease::OutBack);
}

void StarJarResultJar::CloseLevelResultJarAnimation() {
  if (!jarObject || !open_) return;
  open_ = false;
  engine::DOKill(jarObject->transform());
  engine::DOScale(jarObject->transform(), 1.0f, kJarSwellSeconds).SetEase(engine::Ease::InQuad);
}

engine::Routine StarJarResultJar::MoveStar(engine::GameObject* spawned, float delay) {
  // Held as a Ref because DestroyAllStars may destroy the star during any of the waits below.
  engine::Ref<engine::GameObject> star(spawned);
  co_yield engine::WaitForSecondsRealtime{kWaitBeforeFlight};
  co_yield engine::WaitForSecondsRealtime{delay};
  if (!star || !starDestinationPos) co_return;
  star->SetActive(true);
  engine::Transform* t = star->transform();
  const engine::Vector3 start = t->position();
  const engine::Vector3 target = starDestinationPos->position();
  const engine::Vector3 startScale = t->localScale();
  const engine::Vector3 endScale{kStarEndScale, kStarEndScale, kStarEndScale};
  for (float progress = 0; progress < 1.0f && star;) {
    progress += engine::Time::deltaTime();
    const float p = std::clamp(progress, 0.0f, 1.0f);
    t->set_position(start + (target - start) * p);
    t->set_localScale(startScale + (endScale - startScale) * p);
    t->Rotate({0, 0, kTurnPerFrame});
    co_yield nullptr;
  }
  // Taken away in flight: DestroyAllStars has already reset inFlight_, so lowering it here would
  // miscount a later flight.
  if (!star) co_return;
  engine::Destroy(star.get());
  // Landed: the jar shows it.
  inFlight_ = std::max(0, inFlight_ - 1);
  UpdateResultJar(true);
  if (inFlight_ == 0) CloseLevelResultJarAnimation();
}

void StarJarResultJar::DestroyAllStars() {
  for (auto& star : stars_)
    if (star) engine::Destroy(star.get());
  stars_.clear();
  inFlight_ = 0;
  CloseLevelResultJarAnimation();
}

}  // namespace events::starjar::ui
