#include "scenes/pastastreet/PastaStreetLevel.h"

#include "engine/core/GameObject.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace pastastreet {

void MarkLessonsDone() {
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isWhitePastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(true);
  Global::set_isGarlicBreadOnBoardingDone(true);
  Global::set_isBurnedPastaOnBoardingDone(true);
  Global::set_isBasilUnlockedOnBoardingDone(true);
  Global::set_isCheeseUnlockedOnBoardingDone(true);
  Global::set_isOlivesUnlockedOnBoardingDone(true);
  Global::set_isLemonTeaOnBoardingDone(true);
  Global::set_isCheeseCakeOnBoardingDone(true);
  Global::set_isRanOutOfCheeseOnBoardingDone(true);
  Global::set_isRanOutOfBruschettaOnBoardingDone(true);
  Global::set_isPeachTeaOnBoardingDone(true);
  Global::set_isBruschettaOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
}

bool PlayStarted(const PastaStreet& street) {
  return GameManager::canGoInside && street.levelView.levelGoalDisplay &&
         !street.levelView.levelGoalDisplay->activeSelf() && street.gameManager &&
         street.gameManager->gameObject()->activeSelf();
}

}  // namespace pastastreet
