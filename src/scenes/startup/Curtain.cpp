#include "scenes/startup/Curtain.h"

#include "engine/anim/AnimatorController.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/animevents/AnimationEvents.h"

namespace startup {

using namespace viewkit;

// Each half covers its side and past the middle, closed at x = -330 and 330,
// open at -1400 and 1400 (the controllers' poses): 960 units wide, closed
// they reach 810 units out from the middle, a 20:9 window at the reference
// height (or 700x320, 1575 units across), and open they start 920 out, past
// that window's edge.
constexpr float kHalfWidth = 960;
constexpr float kClosedX = 330;
// The halves run past the window's top and bottom by shares of its height,
// so the cloud's rounded top and its rimmed lower corner (the picture's top
// third and lowest eighth) lie beyond the edges at every shape; 90 units
// each way left the top bar showing at both top corners over a white band,
// and far more on a portrait window.
constexpr float kBelow = 0.25f;
constexpr float kAbove = 0.65f;

namespace {

// A half that runs the screen's whole height (and its overlap above and
// below), however tall the window: the controllers move it along x only.
engine::GameObject* Half(const std::string& name, engine::Transform* parent, const std::string& sprite, float x) {
  engine::ui::Image* half = Picture(name, parent, sprite, {kHalfWidth, 720}, {x, 0});
  engine::ui::RectTransform* rect = half->rectTransform();
  rect->set_anchorMin({0.5f, -kBelow});
  rect->set_anchorMax({0.5f, 1 + kAbove});
  rect->set_sizeDelta({kHalfWidth, 0});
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
