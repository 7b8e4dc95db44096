#include "events/vored/VoredService.h"

#include "events/vored/VoredProgress.h"

namespace events::vored {

// The delivery event is evaluated on the maps and by its own alarms, not on
// every screen change or the server time's arrival: it hears only the wipe.
VoredService::VoredService(VoredWorld world)
    : manager_(std::move(world)),
      hooks_({.screenChanged = {},
              .progressWiped = [this] { manager_.OnResetAllPlayerPrefData(); },
              .serverTimeFetched = {}}) {}

std::optional<std::string> VoredService::VoredEventProgressionData() { return VoredProgress::ProgressJson(); }

void VoredService::set_VoredEventProgressionData(const std::string& json) { VoredProgress::RestoreProgress(json); }

void InstallVoredForRun(engine::Engine& engine) {
  auto service = std::make_shared<VoredService>();
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  VoredEventFirebaseDataHandler::Register();
  engine.SetService<contracts::VoredEvent>(service);
}

}  // namespace events::vored
