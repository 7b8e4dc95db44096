#pragma once
// What the connectivity components ask of features built later. Each feature
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while the object it stands
// for exists; the components look it up at the moment of the call and skip
// the call when there is none, as the game skips a manager that is not in the
// scene. The plug-in starter uses the screen host's contracts::Social for the
// social SDK.

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
