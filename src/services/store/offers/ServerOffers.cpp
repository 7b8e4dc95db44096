#include "services/store/offers/ServerOffers.h"

namespace store::offers {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::offers
