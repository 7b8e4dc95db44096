#pragma once
// The one object serving contracts::VoredEvent for the run: the remote
// record's handler, the player's saved day with its cloud slot, the manager's
// states (evaluated on entering the city map or a level map), the order
// machine on the server clock, the smileys, milestones and rewards, and the
// analytics reporter, and the reminder scheduled when the player leaves the
// game. The event's screens, popups and HUD icon extend this object when they
// come; until then their members answer from the contract's defaults.

#include <memory>
#include <optional>
#include <string>

#include "contracts/events/VoredEvent.h"
#include "engine/core/Engine.h"
#include "events/hooks/EventRunHooks.h"
#include "events/vored/VoredManager.h"
#include "events/vored/VoredNotifications.h"

namespace events::vored {

class VoredService : public contracts::VoredEvent {
 public:
  explicit VoredService(VoredWorld world = VoredWorld::Game());

  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &manager_.analytics().slots(); }
  void CheckAndEnableAnnouncementPopup() override { manager_.CheckAndEnableAnnouncementPopup(); }
  // The level map's entry: the same evaluation as the city map's.
  void StartDeliveryEvent() override { manager_.StartProcess(); }
  void InitializeDependencies() override { VoredEventFirebaseDataHandler::Register(); }
  void StartProcess() override { manager_.StartProcess(); }
  void SetVoredNotification() override { notifications_.SetVoredNotification(); }

  std::optional<std::string> VoredEventProgressionData() override;
  void set_VoredEventProgressionData(const std::string& json) override;

  VoredManager& manager() { return manager_; }

 private:
  VoredManager manager_;
  VoredEventNotificationManager notifications_{manager_};
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the delivery event's serving object in for the run, with its remote
// record's handler and its hooks.
void InstallVoredForRun(engine::Engine& engine);

}  // namespace events::vored
