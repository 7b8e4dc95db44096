#pragma once
// The gem trail the account module asks for when the first-login reward is
// claimed: CVGameDataWrapper::StartTrailEffect publishes StartTrailEffectSignal
// and every enabled CvTrailEffectHandler plays the gems' trail from its
// trailStartRect towards the HUD, running the signal's action when the trail
// has arrived.
//
// The action ends the reward screen (it lifts the back-key lock and closes
// the screen), so it must run in every scene: a handler whose trail cannot
// fly (no HUD counter for gems on the screen) runs it at once, and when no
// handler is enabled the wrapper plays the trail through the scene's own
// trail player instead (PlayGemTrail).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace store::trails {
class IAPAnimationHandler;
}

namespace Corvane::Games::CvLogin {

struct StartTrailEffectSignal {
  static constexpr std::string_view StaticTypeName = "StartTrailEffectSignal";
  // Runs once, however many listeners play their trail.
  std::function<void()> action;
  // Set by a listener that took the signal; the publisher falls back when
  // nobody did.
  std::shared_ptr<bool> taken = std::make_shared<bool>(false);
};

// Plays one gem piece from `from` (screen pixels, origin bottom left) with
// `handler` (the scene's own trail player when null) and runs onDone when it
// has landed; at once when the screen has no gem counter to fly to.
void PlayGemTrail(store::trails::IAPAnimationHandler* handler, const engine::Rect& from, std::function<void()> onDone);

class CvTrailEffectHandler : public engine::Behaviour {
  TRV_COMPONENT(CvTrailEffectHandler, "Corvane.Games.CvLogin.CvTrailEffectHandler")
 public:
  // Where the trail starts on the screen (pixels, origin bottom left).
  engine::Rect trailStartRect;
  // When set, the trail starts where this object is on the screen instead.
  engine::Ref<engine::GameObject> trailStart;
  // The store's trail player; the scene's own one when unset.
  engine::Ref<store::trails::IAPAnimationHandler> animationHandler;

  void OnEnable() override;
  void OnDisable() override;

  void OnStartTrailEffectSignal(const StartTrailEffectSignal& signal);
  void OnPlayTrailEffect(std::function<void()> action);
};

}  // namespace Corvane::Games::CvLogin
