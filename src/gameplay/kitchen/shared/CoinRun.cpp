// A counter coin collected in the left-to-right run (CoinRun.h).

#include "gameplay/kitchen/shared/CoinRun.h"

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/level/session/CoinPieces.h"
#include "state/global/Global.h"

namespace streetkitchen {

namespace {

// Counter coins flying to the HUD per collection.
constexpr int kFlyingCoins = 10;
// The counter place whose coin closes a left-to-right run.
constexpr int kLastRunPlace = 3;

}  // namespace

void CollectCoinInRun(engine::GameObject* coin, int& coinIndex, const engine::Transform* flyTo,
                      engine::GameObject* dustbin) {
  CollectCoinInRun(coin, coinIndex, flyTo, dustbin, Global::isCollectMoneyOf4PeopleFromLeftToRight);
}

void CollectCoinInRun(engine::GameObject* coin, int& coinIndex, const engine::Transform* flyTo,
                      engine::GameObject* dustbin, bool& runFlag) {
  auto* value = coin->GetComponent<CoinValue>();
  const int placeId = value != nullptr ? value->placeID : -1;
  CounterCoinPickUp pickUp;
  pickUp.flyTo = flyTo;
  pickUp.flyingCoins = kFlyingCoins;
  pickUp.onBooked = [&coinIndex, &runFlag, placeId](const CollectedCoins&) {
    if (placeId == coinIndex + 1) {
      coinIndex = placeId;
      if (placeId == kLastRunPlace) {
        runFlag = true;
        contracts::Get<contracts::Missions>().CheckMissions();
      }
    } else {
      coinIndex = -1;
    }
  };
  if (CollectCounterCoins(coin, pickUp)) EndFirstEarningLesson(dustbin);
}

}  // namespace streetkitchen
