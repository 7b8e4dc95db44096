/*
 * Hands start-up to AnimationSystem::Install, which does nothing when a system is there.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Animator.h"

namespace engine {

void InstallAnimation(Engine& engine) { AnimationSystem::Install(engine); }

}  // namespace engine
