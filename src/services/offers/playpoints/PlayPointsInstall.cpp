/*
 * Holds the Play Points start-up hook, whose body is empty and ignores the engine.
 */
#include "services/offers/playpoints/PlayPointsInstall.h"

#include "engine/core/Engine.h"

namespace offers::playpoints {

void InstallPlayPointsForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::playpoints
