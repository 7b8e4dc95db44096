#pragma once
// A counter coin collected on a street that keeps the left-to-right coin
// run: the coins of counter places 0, 1, 2 and 3 taken in that order, with
// no other coin between them, clear a mission; and while the first-earning
// lesson plays, the collection ends that lesson.
//
//   if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
//     streetkitchen::CollectCoinInRun(hit, coinIndex, targetPosForCollectable.get(), dustbin.get());
//
// Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace streetkitchen {

// Books `coin` (CollectCounterCoins, ten coins flying to `flyTo`) and moves
// the run: `coinIndex` is the place of the last coin taken in order, -1 once
// the order broke; reaching place 3 sets
// Global::isCollectMoneyOf4PeopleFromLeftToRight and checks the missions.
// With the coin booked, the first-earning lesson ends if it plays
// (EndFirstEarningLesson: the street's `dustbin` takes touches again).
// Nothing for a coin that was not booked.
void CollectCoinInRun(engine::GameObject* coin, int& coinIndex, const engine::Transform* flyTo,
                      engine::GameObject* dustbin);
// The same for a street whose run sets a flag of its own, `runFlag` (a
// Global level field such as isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet).
void CollectCoinInRun(engine::GameObject* coin, int& coinIndex, const engine::Transform* flyTo,
                      engine::GameObject* dustbin, bool& runFlag);

}  // namespace streetkitchen
