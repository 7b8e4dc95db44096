#include "services/store/playpoints/PlayPointsInstall.h"

#include "engine/core/Engine.h"

namespace store::playpoints {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::playpoints
