/*
 * Ends the running level at once for the debug panel: a win first books the hearts or coins that
 * reach a star target, then a win or a loss is reported to the daily challenge and the result
 * screen opens.
 */
#include "scenes/devtools/DebugLevelEnd.h"

#include <cstddef>

#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace devtoolsscene {

void EndTheLevel(bool won) {
  GameManager* session = GameManager::instance();
  if (!session) return;
  if (won) {
    const int street = Global::cityID;
    if (street > GameManager::kLastNormalStreet) {
      contracts::Get<contracts::Festival>().set_heartsCollected(LevelData::levelTarget[0]);
    } else {
      // Returns before the result is opened, so a win does nothing in this mode, while a loss
      // still ends the level.
      if (Global::isSuperChefGameMode) return;
      const auto index = static_cast<size_t>(street);
      // The sign and both sizes are tested before either list is read, because a negative street
      // would turn into a huge index.
      const bool challenge = street >= 0 && index < Global::isChallangeUnlocked.size() &&
                             index < Global::isChallengeEnabled.size() && Global::isChallangeUnlocked[index] &&
                             Global::isChallengeEnabled[index] && !CitySelectionState::isPlayButtonClicked;
      contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
      const bool seasonalLevel = seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
      // Target 0 is the lowest star and target 2 the highest; challenges and seasonal levels use
      // the first.
      LevelEarnings::OfThisRun().SetOutright(challenge || seasonalLevel ? LevelData::levelTarget[0]
                                                                        : LevelData::levelTarget[2]);
    }
  }
  contracts::Get<contracts::DailyChallenge>().SetLevelWinStatus(won ? "WON" : "LOST");
  session->ShowResultSreen(session->customersWentForShowResult);
}

}  // namespace devtoolsscene
