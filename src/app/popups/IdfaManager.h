#pragma once
// The advertising-tracking prompt. Before an action that may use the
// advertising id (a rewarded ad) the caller hands its continuation to
// ShowIdfaPopup. The tracking pre-prompt and the platform's tracking request
// belong to iOS; on the platforms this game ships on, the continuation runs
// at once. The continuation is kept until the next call, for the pre-prompt's
// reject and for the platform's tracking answer (see IdfaSettingsPopup).
// Main thread only.

#include <functional>

#include "core/savedkeys/SavedKeys.h"

// The saved flag of the pre-prompt: 1 once it has been shown. It describes
// this device's prompt, so it stays with the device and a progress wipe
// leaves it alone.
inline constexpr SavedKey kIdfaKeyList[] = {{"HasIdfaShownOnce", SavedKeyScope::DeviceOnly}};
inline constexpr SavedKeyTable kIdfaKeys{"TrackingPrompt", kIdfaKeyList};

class IdfaManager {
 public:
  IdfaManager() = delete;

  // The continuation of the last ShowIdfaPopup call; each call replaces it.
  static inline std::function<void()> IdfaPopupClosed;
  // Whether the platform's tracking answer belongs to ShowIdfaPopup (true)
  // or to the settings screen's tracking button (false).
  static inline bool CalledFromShowIdfa = false;

  // Keeps the continuation and, with no pre-prompt on this platform, runs it
  // before returning. An empty continuation is kept and not run.
  static void ShowIdfaPopup(std::function<void()> continuation);

  // The saved flag: true only when the store holds 1.
  static bool HasIdfaShownOnce();
  static void set_HasIdfaShownOnce(bool shown);

  static void ResetForTests();
};
