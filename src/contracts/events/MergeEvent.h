#pragma once
// The merge event module: its automatic popup (MergeEventAutoPopupHandler.Instance),
// its own sound manager's mute options (SoundManager.SetMuteValue) and its own
// tutorial system with the progression record of its data store. Missing: no
// popup, nothing muted, no tutorial step for any screen and none done.

#include <memory>
#include <optional>
#include <string>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

// The merge module's tutorial step over its HUD icon (RootFtueStep). The
// module's own overlay draws it; the game's tutorial only hands it on.
struct RootFtueStep {
  std::string dialogLocKey;
  bool showHand = false;
  bool showCharacter = false;
};

// The merge module's SoundTypes.
enum class MergeSoundType {
  OneShot = 0,
  BG = 1,
};

class MergeEvent {
 public:
  virtual ~MergeEvent() = default;

  virtual void ShowPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetMuteValue(MergeSoundType soundType, bool isMute) { TARVELLO_DEFAULT_ANSWER(); }
  // True when a popup of the merge event took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The module's tutorial system (IMergeEventFtueSystem) ---------------------------
  // The module's step for a screen (HudIcon is 20); null when it has none.
  virtual std::shared_ptr<RootFtueStep> GetRootFtueStep(int screen) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Shows the step over the icon (FtueSignal) and takes it down again
  // (HideFtueSignal).
  virtual void ShowFtue(const RootFtueStep& step, engine::GameObject* hudIcon) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void HideFtue() { TARVELLO_DEFAULT_ANSWER(); }
  // The module's HUD icon (MergeEventHudIconHandler.Instance.mergeEventIcon).
  virtual engine::GameObject* mergeEventIcon() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The progression record of the data store (IMergeEventDataReadWrite).
  virtual int completedFtueId() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_isFtueRunning(bool running) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud copy's slot (MergeEvent) -------------------------------------------
  // The progression as JSON for the snapshot; nothing while the module holds none.
  virtual std::optional<std::string> MergeEventData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // A restored copy: kept on the device when it reads, refused otherwise.
  virtual void set_MergeEventData(const std::string& json) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
