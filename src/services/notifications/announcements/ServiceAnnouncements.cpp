/*
 * Forwards the announcement calls of the notifications service to three collaborators: the popup
 * manager of the scene, the progress manager and the bundle handler. It keeps no state of its own;
 * each call looks its target up again. Progress leaves as JSON text through
 * AnnouncementProgressData and comes back through set_AnnouncementProgressData.
 */
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/notifications/NotificationsService.h"
#include "services/notifications/announcements/AnnouncementHandlers.h"
#include "services/notifications/announcements/AnnouncementViews.h"

namespace notifications {

using announcements::AnnouncementBundleHandler;
using announcements::AnnouncementManager;
using announcements::AnnouncementUiManager;

// Null when there is no popup manager or it holds no popup, so the result has to be tested before
// use.
engine::GameObject* NotificationsService::announcementObj() {
  AnnouncementUiManager* ui = AnnouncementUiManager::Instance();
  return ui && ui->announcementObj ? ui->announcementObj->gameObject() : nullptr;
}

void NotificationsService::EnablePopup() { AnnouncementUiManager::Instance()->EnablePopup(); }

bool NotificationsService::OnBack() { return AnnouncementUiManager::Instance()->OnBack(); }

void NotificationsService::ResetAnnouncementProgressData() {
  if (std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve())
    manager->set_AnnouncementProgressData({});
}

bool NotificationsService::IsAnnouncementUnlocked() {
  std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve();
  return manager && manager->IsUnlocked();
}

// A loaded bundle is due again once its version no longer matches; without a handler nothing is
// due.
bool NotificationsService::IsAnnouncementBundleDue() {
  std::shared_ptr<AnnouncementBundleHandler> bundles = AnnouncementBundleHandler::Resolve();
  return bundles && (bundles->IsVersionMismatch() || !bundles->IsBundleLoaded());
}

void NotificationsService::LoadAnnouncementBundle(bool) {
  if (std::shared_ptr<AnnouncementBundleHandler> bundles = AnnouncementBundleHandler::Resolve())
    bundles->LoadEventBundle();
}

// Nothing means that no manager was found. Empty progress still comes back as JSON text.
std::optional<std::string> NotificationsService::AnnouncementProgressData() {
  std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve();
  if (!manager) return std::nullopt;
  return engine::ToJson(manager->AnnouncementProgressData());
}

void NotificationsService::set_AnnouncementProgressData(const std::string& json) {
  std::shared_ptr<AnnouncementManager> manager = AnnouncementManager::Resolve();
  if (!manager) return;
  // Parsed completely before the manager is touched, so unreadable text changes nothing.
  std::optional<announcements::AnnouncementProgressData> restored =
      engine::FromJson<announcements::AnnouncementProgressData>(json);
  if (!restored) {
    // The device's own progress stays rather than being replaced by nothing.
    engine::Log::Warning("[AnnouncementPopup] The restored announcement progress cannot be read; kept the device's");
    return;
  }
  manager->set_AnnouncementProgressData(*restored, false);
}

}  // namespace notifications
