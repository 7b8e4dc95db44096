#pragma once
// The merge event module: its automatic popup (MergeEventAutoPopupHandler.Instance)
// and its own sound manager's mute options (SoundManager.SetMuteValue).
// Missing: no popup, nothing muted.

namespace contracts {

// The merge module's SoundTypes.
enum class MergeSoundType {
  OneShot = 0,
  BG = 1,
};

class MergeEvent {
 public:
  virtual ~MergeEvent() = default;

  virtual void ShowPopup() {}
  virtual void SetMuteValue(MergeSoundType soundType, bool isMute) {}
  // True when a popup of the merge event took the back key.
  virtual bool OnBack() { return false; }
};

}  // namespace contracts
