/*
 * Books a touched counter coin stack into the level's earnings and the player's experience, and
 * starts or ends the lessons built around those coins. A collection checks everything it needs
 * first, then books, then clears the state it shares with the spawn handler: the place record, the
 * stack's placeID and the tip marker. The collect-all check counts stacks by that same placeID and
 * their shown state, so a collected stack drops out of it. The customer clock is corrected from
 * timeBeforeOnBoarding, which the collect-all lesson stamps as it starts.
 */
#include "gameplay/kitchen/shared/CounterCoins.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace streetkitchen {

namespace {

void ShowAmount(engine::Transform* place, int amount) {
  auto* display = place->gameObject()->GetComponentInChildren<CounterCoinsDisplay>();
  if (display == nullptr) return;
  // The coins are already in the level's earnings here, so a display that throws is only logged
  // and the rest of the collection still runs.
  try {
    display->ShowCoinCount(amount);
  } catch (const std::exception& e) {
    // C++ carries no stack trace; the exception's type stands in for it.
    engine::Log::Warning(std::string("EX:: Exception showing coin count  > ") + e.what() + "\n" + typeid(e).name());
  }
}

}  // namespace

std::optional<CollectedCoins> CollectCounterCoins(engine::GameObject* coin, const CounterCoinPickUp& how) {
  if (!Global::IsFTUECustomer01TipPickupEventRegistered()) Global::set_IsFTUECustomer01TipPickupEventRegistered(true);
  if (!engine::IsAlive(coin)) return std::nullopt;
  auto* value = coin->GetComponent<CoinValue>();
  if (value == nullptr) return std::nullopt;  // not a coin stack of the counter
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  if (flights != nullptr) flights->isMenuHUD = false;

  engine::Transform* place = coin->transform()->parent();
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  if (places == nullptr || place == nullptr) return std::nullopt;
  // The place is matched by the identity of the parent transform, not by its name. This is the
  // last test that can refuse the coin; past it the collection runs through to the end.
  auto entry = std::find_if(places->placeDetails.begin(), places->placeDetails.end(),
                            [place](const CustomerSpawnDetail& d) { return d.placeTransform.get() == place; });
  if (entry == places->placeDetails.end()) return std::nullopt;

  const std::string& placeName = place->gameObject()->name();
  const bool flies = std::find(how.flyingPlaces.begin(), how.flyingPlaces.end(), placeName) != how.flyingPlaces.end();
  // A missing generator or target, or a place not listed, skips only the flight; the booking below
  // goes ahead.
  if (flies && flights != nullptr && how.flyTo != nullptr)
    flights->GenerateCoinsInGame(how.flyingCoins, coin->transform()->position(), how.flyTo->position());
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(how.sound, false);

  // Braces evaluate left to right, so Collect runs before XP is read from the same CoinValue.
  const CollectedCoins booked{LevelEarnings::OfThisRun().Collect(*value), value->XP};
  ShowAmount(place, booked.amount);
  // The callback must come before the clean-up below: the stack still has its placeID and the
  // place its customerID.
  if (how.onBooked) how.onBooked(booked);
  if (how.awardExperience) {
    PlayerExperience::set_PX(PlayerExperience::PX() + booked.XP);
    Global::set_totalXPEarned(Global::totalXPEarned() + booked.XP);
    Global::totalXpEarnedPerLevel += booked.XP;
    PlayerExperience::CalculatePlayerExperience();
  }

  entry->isBusy = false;
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    // Read before customerID is reset further down. The range test also covers -1, the value a
    // freed place holds.
    const int id = entry->customerID;
    if (id >= 0 && id < static_cast<int>(customers->customerDetails.size()) &&
        customers->customerDetails[static_cast<size_t>(id)])
      customers->customerDetails[static_cast<size_t>(id)]->isCoinCollected = true;
  }
  // With -1 the stack no longer counts in CoinsOnCounter, even if its object is shown.
  value->placeID = -1;
  coin->SetActive(false);
  if (coin->transform()->childCount() > 0) {
    engine::GameObject* child = coin->transform()->GetChild(0)->gameObject();
    if (engine::ShownSelf(child)) child->SetActive(false);
  }
  entry->customerID = -1;
  // The tip marker beside the stack goes with it: left lying there it looked
  // like coins still to collect.
  const auto index = static_cast<size_t>(entry - places->placeDetails.begin());
  // tipObj runs parallel to placeDetails by index but may be shorter, hence the bound.
  if (index < places->tipObj.size()) engine::SetShown(places->tipObj[index].get(), false);
  return booked;
}

void EndFirstEarningLesson(engine::GameObject* dustbin, bool moveClockOn) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // The flag is cleared below, so a second call for the same lesson stops here and leaves the
  // clock alone.
  if (!tutorial.onBoardingPlaying()) return;
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::firstEarningMsg);
  tutorial.set_onBoardingPlaying(false);
  tutorial.set_disableTimer(false);
  tutorial.set_spawnSecondCustomerForOnBoarding(true);
  SetBoxCollider(dustbin, true);
  if (moveClockOn)
    MoveCustomerClockOn();
  else
    RestartCustomerClock();
}

// The lesson held the level clock; its time does not count.
void RestartCustomerClock() {
  // Replaces startTime outright. With the lesson begun at 42 and now 50, startTime becomes 50 - 42
  // - 2 = 6, so the time since it is 44: the 42 before the lesson plus 2.
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime = engine::Time::time() - contracts::Get<contracts::Tutorial>().timeBeforeOnBoarding() - 2.0f;
}

// Shifts startTime and so keeps its earlier value. With startTime 10, the lesson begun at 42 and
// now 50, it moves by 6 to 16; the time since it is 34, the 32 run before the lesson plus the
// margin.
void MoveCustomerClockOn(float margin) {
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime +=
        engine::Time::time() - contracts::Get<contracts::Tutorial>().timeBeforeOnBoarding() - margin;
}

int CoinsOnCounter() {
  CustomerSpawnHandler* spawner = CustomerSpawnHandler::instance();
  if (spawner == nullptr) return 0;
  int onCounter = 0;
  for (const auto& coin : spawner->coinObj) {
    if (!coin || !coin->activeSelf()) continue;
    auto* value = coin->GetComponent<CoinValue>();
    if (value != nullptr && value->placeID != -1) ++onCounter;
  }
  return onCounter;
}

bool CheckAllCoinsCollected(engine::Behaviour& kitchen, int coinsForLesson) {
  if (Global::isCollectAllCoinsOnBoardingDone()) return false;
  // The count must match exactly: with 3 asked for, 4 stacks do not start the lesson.
  if (CustomerSpawnHandler::instance() == nullptr || CoinsOnCounter() != coinsForLesson) return false;
  kitchen.StartCoroutine(DelayCoinCollect(kitchen));
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.set_onBoardingPlaying(true);
  tutorial.set_disableTimer(true);
  tutorial.set_timeBeforeOnBoarding(engine::Time::time());
  return true;
}

engine::Routine DelayCoinCollect(engine::Behaviour& kitchen) {
  const engine::Ref<engine::Behaviour> host(&kitchen);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (engine::Behaviour* h = host.get())
    h->StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(InGameBoardingIDs::collectAllCoins, 1.0f));
  co_yield engine::WaitForSeconds(0.25f);
  // The time scale is global, so this halts scaled time for the whole game, not just this kitchen.
  engine::Time::set_timeScale(0.0f);
}

}  // namespace streetkitchen
