/*
 * Keeps the counter's places: which are busy, and which one the next customer gets. Awake builds
 * placeDetails from the scene's places, and the customer spawns tick then runs CheckEmpty while
 * the handler is enabled. That tick copies each busy flag into the fixed busy array and, in the
 * two chef event modes, also collects coins and frees their place. One handler is registered at a
 * time, and a second one destroys itself.
 */
#include "gameplay/customers/handler/CustomerSpawnHandler.h"

#include <algorithm>
#include <array>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/SpawnTutorial.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "gameplay/level/session/LevelRandom.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace {

using spawning::TutorialPlaying;

// The place a tutorial step always uses, by street; an id beyond uses place 0.
constexpr std::array<int, 21> kTutorialPlaces = {0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1};

// Street 3 gives place 1, while street 24 lies past the 21 entries and gives place 0, as does a
// negative id.
int TutorialPlace(int street) {
  return street >= 0 && street < static_cast<int>(kTutorialPlaces.size()) ? kTutorialPlaces[static_cast<size_t>(street)]
                                                                          : 0;
}

}  // namespace

CustomerSpawnHandler* CustomerSpawnHandler::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<CustomerSpawnHandler>();
  return engine::NoteIfMissing<CustomerSpawnHandler>(_instance.get(), "CustomerSpawnHandler::instance", caller);
}

void CustomerSpawnHandler::ResetForTests() { _instance = nullptr; }

void CustomerSpawnHandler::Awake() {
  // A handler that instance() found before its Awake ran is already registered as itself, so
  // comparing with this lets it go on and build its places.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Both numbers of a place are its index, so an ID handed out can index placeDetails, coinObj and
  // busy alike.
  placeDetails.clear();
  for (size_t i = 0; i < place.size(); ++i)
    placeDetails.emplace_back(static_cast<int>(i), static_cast<int>(i), place[i].get(), false);
}

void CustomerSpawnHandler::OnEnable() {
  // A second handler is on its way out; it must not collect coins meanwhile.
  if (_instance && _instance.get() != this) return;
  LevelTicks::Start(LevelTick::CustomerSpawns, this, &CustomerSpawnHandler::CheckEmpty);
}

void CustomerSpawnHandler::OnDisable() { LevelTicks::Stop(this); }

void CustomerSpawnHandler::OnDestroy() {
  // Only the registered handler drops the registration; a duplicate being destroyed leaves the
  // first one in charge.
  if (_instance.get() == this) _instance = nullptr;
}

void CustomerSpawnHandler::OnApplicationQuit() { _instance = nullptr; }

// Returns a place's ID or -1, and does not mark the place busy; that is left to the caller. In a
// tutorial only the street's fixed place is considered, so -1 comes back while it is busy even if
// others are free.
int CustomerSpawnHandler::GetEmptySpawnPlace() {
  const int count = static_cast<int>(placeDetails.size());
  if (TutorialPlaying()) {
    const int fixed = TutorialPlace(Global::cityID);
    if (fixed >= count || placeDetails[static_cast<size_t>(fixed)].isBusy) return -1;
    return placeDetails[static_cast<size_t>(fixed)].ID;
  }
  if (count == 0) return -1;
  // Only the places from the drawn one on are looked at: a free place before
  // it waits for a later frame's draw, as in the game.
  const int start = LevelRandom::Range(0, count);
  // With 4 places and a draw of 2, only places 2 and 3 are tried.
  for (int i = start; i < count; ++i)
    if (!placeDetails[static_cast<size_t>(i)].isBusy) return placeDetails[static_cast<size_t>(i)].ID;
  return -1;
}

void CustomerSpawnHandler::SetBusyCopy(int d, bool value) {
  // The busy array has a fixed size, so a place with an ID of kMaxPlaces or more has no copy here
  // and lives in placeDetails alone.
  if (d >= 0 && d < kMaxPlaces) busy[static_cast<size_t>(d)] = value;
}

void CustomerSpawnHandler::CheckEmpty() {
  const bool autoCollect = Global::isSuperChefGameMode || Global::isPelbinEventGameMode;
  for (CustomerSpawnDetail& spot : placeDetails) {
    const int d = spot.ID;
    if (!autoCollect) {
      SetBusyCopy(d, spot.isBusy);
      continue;
    }
    if (!spot.isBusy) {
      SetBusyCopy(d, false);
      continue;
    }
    engine::GameObject* coins =
        d >= 0 && d < static_cast<int>(coinObj.size()) ? coinObj[static_cast<size_t>(d)].get() : nullptr;
    // Active coins mark a place as ready to collect; a busy place without them stays busy.
    if (coins && coins->activeSelf()) {
      CollectCoinsAt(spot, d);
    } else {
      SetBusyCopy(d, true);
    }
  }
}

// The chef event modes book a customer's coins the moment they appear.
void CustomerSpawnHandler::CollectCoinsAt(CustomerSpawnDetail& spot, int d) {
  // Relies on CheckEmpty having found a coin object at index d; there is no check of its own here.
  engine::GameObject* coins = coinObj[static_cast<size_t>(d)].get();
  // The coins fly to the level's HUD, not the menu's.
  if (GenerateCollectableCoins* flights = GenerateCollectableCoins::instance()) flights->isMenuHUD = false;
  auto* value = coins->GetComponent<CoinValue>();
  if (value) {
    LevelEarnings::OfThisRun().Collect(*value);
    // The points are stored before CalculatePlayerExperience runs, since it takes no argument and
    // can only work from what is stored.
    PlayerExperience::set_PX(PlayerExperience::PX() + value->XP);
    Global::set_totalXPEarned(Global::totalXPEarned() + value->XP);
    PlayerExperience::CalculatePlayerExperience();
  }
  spot.isBusy = false;
  SetBusyCopy(d, false);
  if (auto* handler = CustomerHandler::instance()) {
    const int id = spot.customerID;
    if (id >= 0 && id < static_cast<int>(handler->customerDetails.size()) &&
        handler->customerDetails[static_cast<size_t>(id)])
      handler->customerDetails[static_cast<size_t>(id)]->isCoinCollected = true;
  }
  if (value) value->placeID = -1;
  // Switched off so that the place's next customer does not find these coins still active and have
  // them booked at once.
  coins->SetActive(false);
  if (coins->transform()->childCount() > 0) {
    // The pile has its own active flag, which switching off the parent leaves set; clearing it
    // keeps the pile hidden when the coin object is switched on again.
    engine::GameObject* pile = coins->transform()->GetChild(0)->gameObject();
    if (pile->activeSelf()) pile->SetActive(false);
  }
  spot.customerID = -1;
}
