#include "services/ads/pocketsfull/OfferWall.h"

namespace ads::pocketsfull {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::pocketsfull
