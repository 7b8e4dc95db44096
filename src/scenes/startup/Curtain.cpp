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

namespace {

// A half that runs the screen's whole height (and its overlap above and
// below), however tall the window: the controllers move it along x only.
engine::GameObject* Half(const std::string& name, engine::Transform* parent, const std::string& sprite, float x) {
  engine::ui::Image* half = Picture(name, parent, sprite, kHalfSize, {x, 0});
  engine::ui::RectTransform* rect = half->rectTransform();
  rect->set_anchorMin({0.5f, 0});
  rect->set_anchorMax({0.5f, 1});
  rect->set_sizeDelta({kHalfSize.x, kHalfSize.y - 720.0f});
  rect->set_anchoredPosition({x, 0});
  return half->gameObject();
}

}  // namespace

Curtain MakeCurtain(const std::string& name, engine::Transform* parent, const std::string& controller) {
  Curtain c;
  c.object = Fill(name, parent)->gameObject();
  c.pieces.push_back(Half("CloudLeft", T(c.object), "Cloud_L", -kClosedX));
  c.pieces.push_back(Half("CloudRight", T(c.object), "Cloud_R", kClosedX));
  c.animator = c.object->AddComponent<engine::Animator>();
  c.animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get(controller));
  c.events = c.object->AddComponent<AnimationEvents>();
  return c;
}

}  // namespace startup
