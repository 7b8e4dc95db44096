/*
 * Registers the Play Points data handler first, then adds the Play Points step to the purchase
 * chain.
 */
#include "services/store/playpoints/PlayPointsInstall.h"

#include "engine/core/Engine.h"
#include "services/store/playpoints/GooglePlayPoints.h"

namespace store::playpoints {

void InstallForRun(engine::Engine& /*engine*/) {
  GooglePlayPointsFirebaseDataHandler::Register();
  JoinThePurchaseChain();
}

}  // namespace store::playpoints
