/*
 * Installs the notifications service in the engine for the run, then registers the announcement
 * handlers with the dependency registry.
 */
#include "services/notifications/NotificationsService.h"

#include "engine/core/Engine.h"
#include "services/notifications/announcements/AnnouncementHandlers.h"

namespace notifications {

void InstallNotificationsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Notifications>(std::make_shared<NotificationsService>());
  announcements::RegisterAnnouncementHandlers();
}

}  // namespace notifications
