/*
 * Answers the starter pack's start time with the window start the sheet handler gives.
 */
#include "services/liveops/LiveOpsConfig.h"

#include "services/liveops/sheets/ServerDataConfigHandler.h"

namespace liveops {

std::optional<std::string> LiveOpsConfig::NewStarterPackStartTime() {
  return sheets::ServerDataConfigHandler::StarterPackWindowStart();
}

}  // namespace liveops
