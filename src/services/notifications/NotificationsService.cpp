#include "services/notifications/NotificationsService.h"

#include "engine/core/Engine.h"

namespace notifications {

void InstallNotificationsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Notifications>(std::make_shared<NotificationsService>());
}

}  // namespace notifications
