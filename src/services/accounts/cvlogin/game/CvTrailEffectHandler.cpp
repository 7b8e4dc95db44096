/*
 * Plays the gem trail towards the HUD when a StartTrailEffectSignal arrives. An enabled handler
 * marks the signal as taken, picks where the trail starts and hands the signal's action to
 * PlayGemTrail, which runs it at once when no trail can fly. The subscription lasts from OnEnable
 * to OnDisable, so a disabled handler leaves the signal untaken for the publisher's fallback.
 */
#include "services/accounts/cvlogin/game/CvTrailEffectHandler.h"

#include <optional>
#include <utility>

#include "core/signals/SignalManager.h"
#include "engine/ui/ScreenRect.h"
#include "services/store/trails/RewardTrails.h"

namespace Corvane::Games::CvLogin {

namespace {

using TrailSignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

}  // namespace

void PlayGemTrail(store::trails::IAPAnimationHandler* handler, const engine::Rect& from, std::function<void()> onDone) {
  using store::trails::IAPAnimationHandler;
  // The trail player runs its done callback only when a piece can fly to the
  // HUD's gem counter; without one the callback would never come.
  if (!store::trails::IapTrailEffectHudDataHolder::instance() ||
      !IAPAnimationHandler::GetHudPosition(contracts::RewardDataType::Gems)) {
    if (onDone) onDone();
    return;
  }
  if (!engine::IsAlive(handler)) handler = &store::trails::Handler();
  handler->PlayAnimation(contracts::RewardDataType::Gems, from, std::move(onDone));
}

void CvTrailEffectHandler::OnEnable() {
  TrailSignalHub::Me().SubscribeSignal(this, &CvTrailEffectHandler::OnStartTrailEffectSignal);
}

void CvTrailEffectHandler::OnDisable() {
  TrailSignalHub::Me().UnsubscribeSignal(this, &CvTrailEffectHandler::OnStartTrailEffectSignal);
}

void CvTrailEffectHandler::OnStartTrailEffectSignal(const StartTrailEffectSignal& signal) {
  // The flag sits behind a shared pointer, so setting it through this const signal reaches the
  // publisher too.
  if (signal.taken) *signal.taken = true;
  OnPlayTrailEffect(signal.action);
}

void CvTrailEffectHandler::OnPlayTrailEffect(std::function<void()> action) {
  std::optional<engine::Rect> from;
  // With trailStart unset, from stays empty and value_or below falls back to trailStartRect.
  if (trailStart) from = engine::ui::ScreenRectOf(trailStart.get());
  PlayGemTrail(animationHandler.get(), from.value_or(trailStartRect), std::move(action));
}

}  // namespace Corvane::Games::CvLogin
