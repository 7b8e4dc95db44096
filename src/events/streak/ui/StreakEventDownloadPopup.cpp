/*
 * Gives the shared download popup the streak's own bundle handler, loaded state and text; with no
 * serving streak service the handler is null and the bundle counts as not loaded.
 */
#include "events/streak/ui/StreakEventDownloadPopup.h"

#include "app/localisation/Localization.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakUiParts.h"

namespace events::streak::ui {

events::bundles::EventBundleHandler* StreakEventDownloadPopup::EventBundle() const {
  StreakService* service = ServingStreak();
  return service ? &service->bundle() : nullptr;
}

bool StreakEventDownloadPopup::BundleLoaded() const {
  StreakService* service = ServingStreak();
  return service && service->IsBundleLoaded();
}

std::string StreakEventDownloadPopup::DownloadingText() const { return Localization::Get("downloadingContent"); }

}  // namespace events::streak::ui
