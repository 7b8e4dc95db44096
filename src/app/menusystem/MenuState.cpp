#include "app/menusystem/MenuState.h"

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "state/global/Global.h"

bool MenuState::BackPressTakenAsLessonTap() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying() || !tutorial.currentStepEndsOnAnyTap()) return false;
  Global::isTapped = true;
  return true;
}

void MenuState::BuildIfStillToBuild() {
  if (!build_) return;
  // Cleared first: what the build does may ask whether the screen is built.
  std::function<void()> build = std::move(build_);
  build_ = nullptr;
  build();
}
