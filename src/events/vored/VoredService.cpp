#include "events/vored/VoredService.h"

#include "events/vored/VoredProgress.h"
#include "state/reset/UnloadGlobal.h"

namespace events::vored {

VoredService::VoredService(VoredWorld world) : manager_(std::move(world)) {
  resetHook_ = engine::Connection(UnloadGlobal::onResetAllPlayerPrefData,
                                  engine::Delegate<>([this] { manager_.OnResetAllPlayerPrefData(); }));
}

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
