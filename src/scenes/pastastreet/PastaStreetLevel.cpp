/*
 * Gets a run past the lessons and tells when play is on: the pasta street's own lesson setters go
 * as one list to the shared street code, and a separate check reads the level's state without
 * changing it.
 */
#include "scenes/pastastreet/PastaStreetLevel.h"

#include "engine/core/GameObject.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/street/StreetLessons.h"

namespace pastastreet {

void MarkLessonsDone() {
  street::MarkLessonsDone({Global::set_isPastaOnBoardingDone, Global::set_isWhitePastaOnBoardingDone,
                           Global::set_isCoffeeOnBoardingDone, Global::set_isGarlicBreadOnBoardingDone,
                           Global::set_isBurnedPastaOnBoardingDone, Global::set_isBasilUnlockedOnBoardingDone,
                           Global::set_isCheeseUnlockedOnBoardingDone, Global::set_isOlivesUnlockedOnBoardingDone,
                           Global::set_isLemonTeaOnBoardingDone, Global::set_isCheeseCakeOnBoardingDone,
                           Global::set_isRanOutOfCheeseOnBoardingDone, Global::set_isRanOutOfBruschettaOnBoardingDone,
                           Global::set_isPeachTeaOnBoardingDone, Global::set_isBruschettaOnBoardingDone});
}

// Each pointer is tested before use, so a missing goal popup or session manager reads as not
// started. An inactive popup alone does not prove that it was ever up.
bool PlayStarted(const PastaStreet& street) {
  return GameManager::canGoInside && street.levelView.levelGoalDisplay &&
         !street.levelView.levelGoalDisplay->activeSelf() && street.gameManager &&
         street.gameManager->gameObject()->activeSelf();
}

}  // namespace pastastreet
