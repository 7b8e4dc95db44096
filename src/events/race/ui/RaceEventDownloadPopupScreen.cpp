/*
 * Supplies the shared download popup with its race parts: the bundle handler, the loaded check and
 * the localised text.
 */
#include "events/race/ui/RaceEventDownloadPopupScreen.h"

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "events/race/RaceService.h"

namespace events::race::ui {

// Null when the registered race service is not a RaceService, since only that class exposes its
// bundle handler.
events::bundles::EventBundleHandler* RaceEventDownloadPopupScreen::EventBundle() const {
  auto* service = dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>());
  return service ? &service->bundle() : nullptr;
}

bool RaceEventDownloadPopupScreen::BundleLoaded() const {
  return contracts::Get<contracts::RaceEvent>().IsBundleLoaded();
}

std::string RaceEventDownloadPopupScreen::DownloadingText() const { return Localization::Get("downloadingContent"); }

}  // namespace events::race::ui
