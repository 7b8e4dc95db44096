#pragma once
// Start-up of the animation library: installs the animation system on an
// engine. The program calls it once, after installing the tween manager, so
// that on a property both animate the animator's pose is applied last, after
// the scripts' tweens.
// Without the call, the first enabled animator installs the system itself.

namespace engine {

class Engine;

void InstallAnimation(Engine& engine);

}  // namespace engine
