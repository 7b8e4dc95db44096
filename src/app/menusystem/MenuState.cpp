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
