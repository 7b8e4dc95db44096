#pragma once
// Who may open the debug panel. This code exists only in developer builds; a
// player's build has no panel to open whatever the remote record says. In a
// developer build the panel opens in the desktop development environment, or
// for a back-end player id on the allow list of the applied remote record.
//
// The game is made for phones, so a developer build running on a desktop
// (an editor platform or a desktop player) is the development environment;
// on a phone only the allow list opens the panel.

#include <string_view>

#include "core/devtools/DebugToolFirebaseData.h"
#include "engine/system/Application.h"

namespace DevTools {

enum class BuildKind { Player = 0, Developer = 1 };

// What a live panel does when the applied record is re-checked.
class IDebugToolPanel {
 public:
  virtual ~IDebugToolPanel() = default;
  virtual void CheckAndUpdateDebugTool() = 0;
};

class DebugToolAccess {
 public:
  // This build's kind: the code is compiled into developer builds only.
  static constexpr BuildKind kBuildKind = BuildKind::Developer;

  // The rule itself, over everything it depends on.
  static bool Allows(BuildKind build, bool developmentEnvironment, const DebugToolFirebaseData* record,
                     std::string_view playFabId);
  static bool IsDevelopmentEnvironment(engine::RuntimePlatform platform);
  // The rule for this run: the engine's platform, the registry's handler (the
  // stand-in allows no one) and the saved back-end player id.
  static bool IsDebugEnabledForCurrentUser();

  // The live panel, if any; the handler re-checks it when a record is applied.
  static IDebugToolPanel* livePanel();
  static void set_livePanel(IDebugToolPanel* panel);
};

}  // namespace DevTools
