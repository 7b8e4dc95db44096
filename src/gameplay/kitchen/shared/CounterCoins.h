#pragma once
// The coins on a street's counter: a customer who paid leaves a coin stack
// ("Coin_Gold", with a CoinValue) at its counter place, and a touch on it
// books the coins. Also the collect-all-coins lesson that the serve starts
// when enough stacks lie there.
//
//   // touch down on "Coin_Gold", once the kitchen's own gate passed
//   streetkitchen::CounterCoinPickUp pickUp;
//   pickUp.flyTo = targetPosForCollectable.get();
//   if (streetkitchen::CollectCounterCoins(hit, pickUp)) streetkitchen::EndFirstEarningLesson(dustbin.get());
//
//   // after a served customer
//   streetkitchen::CheckAllCoinsCollected(*this, /*coinsForLesson=*/3);
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace streetkitchen {

// What one collection booked.
struct CollectedCoins {
  int amount = 0;
  int XP = 0;
};

// How a street collects its counter coins.
struct CounterCoinPickUp {
  // Where the flying coins head (the HUD's coin counter); null: none fly.
  const engine::Transform* flyTo = nullptr;
  // Coin pictures flying to the HUD per collection.
  int flyingCoins = 10;
  // The counter places whose coins fly to the HUD; the coins of any other
  // place are booked without a flight.
  std::vector<std::string> flyingPlaces{"C1", "C2", "C3", "C4"};
  SoundState sound = SoundState::SFX_COIN_PICK;
  // The stack's experience goes to the player (the pasta street gives none
  // in its demo level).
  bool awardExperience = true;
  // Runs once the coins are booked and their amount shown over the counter,
  // before the experience is worked out: a street's own bookkeeping of the
  // collection (a coin-streak mission, say).
  std::function<void(const CollectedCoins&)> onBooked;
};

// Books the coin stack `coin` (a touched "Coin_Gold"); any touch on a stack
// first marks the first tip pick-up as seen
// (Global::IsFTUECustomer01TipPickupEventRegistered). Its coins go to
// the level's earnings (LevelEarnings) with a "+N" over the counter, its experience
// to the player, its place is freed and its customer marked as having paid,
// and the stack is emptied and hidden, with the place's tip marker
// (CustomerSpawnHandler::tipObj) beside it. The flight to the HUD
// (GenerateCollectableCoins) and the pick-up sound come first.
//
// Nothing is booked, nothing flies and no sound plays for a coin without a
// CoinValue, or whose parent is no place of CustomerSpawnHandler's
// placeDetails: such coins stay on the counter, and showing a collection
// that never happened would lie to the player. The in-level HUD is made the
// flights' target (isMenuHUD false) for any coin with a value.
//
// The booked coins, or nothing when none were booked.
std::optional<CollectedCoins> CollectCounterCoins(engine::GameObject* coin, const CounterCoinPickUp& how);

// The first-earning lesson, once its coins were collected: while a lesson
// step plays, step firstEarningMsg hides, the tutorial lets the level run
// again and spawns its second customer, the street's dust bin takes touches
// again (`dustbin`'s box collider), and the customers' clock goes on as if
// the lesson had taken two seconds. Nothing while no lesson plays.
// `moveClockOn`: the customers' clock moves on by the lesson's time
// (MoveCustomerClockOn, a street whose lesson ends so) instead of restarting
// from it.
void EndFirstEarningLesson(engine::GameObject* dustbin, bool moveClockOn = false);

// The customers come again as a lesson steps aside: the customers' clock
// goes on as if the lesson had taken two seconds.
void RestartCustomerClock();
// The customers' clock moved on by the time the lesson held it (from
// timeBeforeOnBoarding to now, less `margin`: 2 s unless a kitchen gives
// its own), so the level's customers keep their times however late in the
// run the level began.
void MoveCustomerClockOn(float margin = 2.0f);

// The coin stacks lying on the counter: the shown objects of
// CustomerSpawnHandler's coinObj whose CoinValue has a placeID other than
// -1. 0 without a spawn handler.
int CoinsOnCounter();

// The collect-all-coins lesson, checked after each served customer: unless
// Global::isCollectAllCoinsOnBoardingDone is set, when exactly
// `coinsForLesson` stacks lie on the counter (3 on most streets) `kitchen`
// starts DelayCoinCollect and the tutorial is told a lesson holds the game
// (onBoardingPlaying, disableTimer, timeBeforeOnBoarding now). True when the
// lesson started.
bool CheckAllCoinsCollected(engine::Behaviour& kitchen, int coinsForLesson);

// The lesson's start, hosted on `kitchen`: the tutorial shows step
// collectAllCoins after 1 s (its own routine, on the kitchen), and 0.25 s of
// game time later play stops (time scale 0) until the lesson resumes it.
engine::Routine DelayCoinCollect(engine::Behaviour& kitchen);

}  // namespace streetkitchen
