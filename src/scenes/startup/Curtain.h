#pragma once
// The cloud curtain shared by the host and the loading scene: two cloud
// halves that the curtain controllers slide over the screen ("CloudLeft" and
// "CloudRight" below the animated object, the paths the controllers name).

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

class AnimationEvents;

namespace startup {

struct Curtain {
  engine::GameObject* object = nullptr;  // fills its parent; carries the animator
  engine::Animator* animator = nullptr;
  AnimationEvents* events = nullptr;
  std::vector<engine::GameObject*> pieces;
};

// The halves are authored closed (they meet in the middle of the screen).
Curtain MakeCurtain(const std::string& name, engine::Transform* parent, const std::string& controller);

}  // namespace startup
