#include "core/devtools/DebugToolAccess.h"

#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "engine/system/Application.h"

namespace DevTools {

namespace {
IDebugToolPanel* livePanel_ = nullptr;
}

bool DebugToolAccess::Allows(BuildKind build, bool developmentEnvironment, const DebugToolFirebaseData* record,
                             std::string_view playFabId) {
  if (build != BuildKind::Developer) return false;
  if (developmentEnvironment) return true;
  return record && record->IsDebugEnabledForUser(playFabId);
}

bool DebugToolAccess::IsDevelopmentEnvironment(engine::RuntimePlatform platform) {
  using P = engine::RuntimePlatform;
  switch (platform) {
    case P::OSXEditor:
    case P::WindowsEditor:
    case P::LinuxEditor:
    case P::OSXPlayer:
    case P::WindowsPlayer:
    case P::LinuxPlayer:
      return true;
    default:
      return false;
  }
}

bool DebugToolAccess::IsDebugEnabledForCurrentUser() {
  const bool development = IsDevelopmentEnvironment(engine::Application::platform());
  const auto handler = DebugToolFirebaseDataHandler::Current();
  const std::string id = development ? std::string() : contracts::Get<contracts::CloudSave>().PlayfabID();
  return Allows(kBuildKind, development, handler ? &handler->debugToolFirebaseData : nullptr, id);
}

IDebugToolPanel* DebugToolAccess::livePanel() { return livePanel_; }
void DebugToolAccess::set_livePanel(IDebugToolPanel* panel) { livePanel_ = panel; }

}  // namespace DevTools
