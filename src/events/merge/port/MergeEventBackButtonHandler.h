#pragma once
// The back key in the merge event's scene (the Android back key arrives as
// Escape), asked once per frame the key went down. Nothing happens while a
// tutorial step is on screen. Otherwise the first of these that takes the
// press ends it: the loader is shown; a no-ads popup takes it; the event's
// screens have the back key locked (a purchase or a reward flight runs); the
// event's top screen closes. When none did, the pause dialog opens.

#include <functional>

namespace Corvane::Modules::MergeEvent {

class MergeEventBackButtonHandler {
 public:
  enum class Taken { TutorialStep, Loader, NoAds, Locked, TopScreen, Pause };

  // The scene's state handler: a tutorial step is on screen.
  std::function<bool()> tutorialStepShown;
  // The loader: while it is shown the key is ignored.
  std::function<bool()> isLoaderActive;
  // The no-ads module's back hook (its popups take the key); unset: the
  // offers' own.
  std::function<bool()> backButtonHandler;
  // The event state machine: its back lock, and its back press (true when it
  // closed its top screen).
  std::function<bool()> isBackButtonDisabled;
  std::function<bool()> onBackButtonPress;
  // The pause dialog; unset: ScreenChangeSignal(Pause, ShowAsDialog).
  std::function<void()> openPause;

  Taken OnBackKey() const;
};

}  // namespace Corvane::Modules::MergeEvent
