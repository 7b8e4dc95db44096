#pragma once
// The one object serving contracts::VoredEvent for the run: the remote
// record's handler, the player's saved day with its cloud slot, the manager's
// states (evaluated on entering the city map or a level map), the order
// machine on the server clock, the smileys, milestones and rewards, and the
// analytics reporter, the reminder scheduled when the player leaves the game,
// the event's content bundle, and its screens through the screen manager the
// screens' library installs (VoredViewsPort), where its HUD icon is too.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/VoredEvent.h"
#include "engine/core/Engine.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/hooks/EventRunHooks.h"
#include "events/vored/VoredDataHandler.h"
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
  void ShowPopup(contracts::VoredEventPopup popup, std::function<void()> onDone) override;
  bool OnBack() override;
  std::vector<PopUp*> GetPopUpForAutoPopup() override;
  // While the day runs: the automatic screens made and handed to the popup queue.
  void CheckForEventPopup() override;
  bool IsBundleLoaded() const { return bundle_.bundleData != nullptr; }
  // The picture of a food id, from the bundle's food list (else the
  // packaged one); empty outside the list.
  std::string FoodIcon(int index) { return dataHandler_.GetFoodIcon(index, bundle_.bundleData); }

  std::optional<std::string> VoredEventProgressionData() override;
  void set_VoredEventProgressionData(const std::string& json) override;

  VoredManager& manager() { return manager_; }
  events::bundles::EventBundleHandler& bundle() { return bundle_; }

 private:
  void HandToTheQueue();

  events::bundles::EventBundleHandler bundle_;
  VoredEventDataHandler dataHandler_;
  VoredManager manager_;
  VoredEventNotificationManager notifications_{manager_};
  // Last, so the hooks end before what they call.
  events::EventRunHooks hooks_;
};

// Puts the delivery event's serving object in for the run, with its remote
// record's handler and its hooks.
void InstallVoredForRun(engine::Engine& engine);

}  // namespace events::vored
