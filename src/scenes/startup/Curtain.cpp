#include "scenes/startup/Curtain.h"

#include "engine/anim/AnimatorController.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/animevents/AnimationEvents.h"

namespace startup {

using namespace viewkit;

// Half a screen plus some overlap each, wide enough for 20:9 screens at the
// reference height.
constexpr engine::Vector2 kHalfSize{840, 900};
constexpr float kClosedX = 330;

Curtain MakeCurtain(const std::string& name, engine::Transform* parent, const std::string& controller) {
  Curtain c;
  c.object = Fill(name, parent)->gameObject();
  c.pieces.push_back(Picture("CloudLeft", T(c.object), "Cloud_L", kHalfSize, {-kClosedX, 0})->gameObject());
  c.pieces.push_back(Picture("CloudRight", T(c.object), "Cloud_R", kHalfSize, {kClosedX, 0})->gameObject());
  c.animator = c.object->AddComponent<engine::Animator>();
  c.animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get(controller));
  c.events = c.object->AddComponent<AnimationEvents>();
  return c;
}

}  // namespace startup
