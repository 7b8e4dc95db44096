// Spawning: due customers come to free counter places with free characters;
// the extra-time booster's customers; the departure of customers out of patience.

#include <algorithm>
#include <cmath>

#include "app/menusystem/MenuSystemLinks.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/handler/SpawnTutorial.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

namespace {

// World units between two customers walking in one behind the other: a
// figure's width (1.4) and a gap.
constexpr float kWalkingApart = 1.8f;
// On the demo level only the first three characters take customers.
constexpr int kDemoLevelCharacters = 3;
// Special customers may appear from this festival level on (exclusive).
constexpr int kSpecialCustomersAfterFestivalLevel = 5;
constexpr int kExtraTimeBoosterCustomers = 3;
constexpr float kBoosterCustomerSpacing = 5.0f;

using spawning::MoveSpritesToDefaultLayer;
using spawning::TutorialPlaying;

contracts::Tutorial& TutorialClock() { return contracts::Get<contracts::Tutorial>(); }

bool TutorialHoldsTimer() { return TutorialClock().disableTimer(); }

bool TutorialLetsSecondCustomerCome() { return TutorialClock().spawnSecondCustomerForOnBoarding(); }

bool SpecialCustomersAllowed() {
  // Festival levels 6 and up pass without a look at the flags; at level 5 or below one of the two
  // onboarding flags has to be set.
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  if (festival.currentLevelNumber() > kSpecialCustomersAfterFestivalLevel) return true;
  return Global::CaribbeanImpatientCustomerOnboardingDone() || Global::CaribbeanIndecisiveCustomerOnboardingDone();
}

}  // namespace

namespace spawning {

// The number indexes two separate tables, the session's sprite handlers and the layer names, so it
// is checked against both sizes before either is read.
void MoveSpritesToDefaultLayer(int customerNumber) {
  auto* session = GameManager::instance();
  if (!session || customerNumber < 0 || customerNumber >= static_cast<int>(session->customerSpriteHandler.size()) ||
      customerNumber >= static_cast<int>(Global::defaultCharacterLayer.size()))
    return;
  const std::string& layer = Global::defaultCharacterLayer[static_cast<size_t>(customerNumber)];
  for (auto& sprite : session->customerSpriteHandler[static_cast<size_t>(customerNumber)].sprites)
    if (sprite) sprite->set_sortingLayerName(layer);
}

}  // namespace spawning

CustomerOrderBuilder* CustomerHandler::OrderBuilder() const {
  if (auto* beside = GetComponent<CustomerOrderBuilder>()) return beside;
  return engine::FindObjectOfType<CustomerOrderBuilder>();
}

// Compares pointers, so it asks whether this very record is in cDetails, not one with an equal id.
// It still finds a record whose id WaitTimeOver has set to -1.
bool CustomerHandler::IsPlaced(const CustomerDetailPtr& record) const {
  return std::find(cDetails.begin(), cDetails.end(), record) != cDetails.end();
}

// Null means that a due record without an order met no free place or, outside a tutorial, no free
// character. Otherwise cDetails comes back, even when nobody new was placed.
CustomerTable* CustomerHandler::GetCustomerToBeCome() {
  const bool tutorial = TutorialPlaying();
  // Recomputed from startTime and not accumulated: a held timer just leaves the old value, and the
  // held stretch is not subtracted here afterwards. The due checks below compare spawnTime with
  // timeCount, not with this field.
  if (!(tutorial && TutorialHoldsTimer())) time = engine::Time::time() - startTime;

  if (!tutorial) return PlaceDueCustomers() ? &cDetails : nullptr;

  // A tutorial step lets only its own customer come, with the character of the
  // same index.
  const int r = TutorialLetsSecondCustomerCome() ? 1 : 0;
  if (r >= static_cast<int>(customerDetails.size())) return &cDetails;
  const CustomerDetailPtr& record = customerDetails[static_cast<size_t>(r)];
  if (!record || record->spawnTime > static_cast<float>(timeCount) || record->isOrdered) return &cDetails;
  auto* spawner = CustomerSpawnHandler::instance();
  const int p = spawner ? spawner->GetEmptySpawnPlace() : -1;
  if (p == -1) return nullptr;
  if (IsPlaced(record) || r >= static_cast<int>(Customers.size()) || !Customers[static_cast<size_t>(r)] ||
      Customers[static_cast<size_t>(r)]->activeSelf())
    return &cDetails;
  PlaceCustomer(r, p, r, false);
  return &cDetails;
}

// Tries the records in table order, and one call can place several. The first due record that
// finds no place or character ends the pass, so a later record does not overtake it.
bool CustomerHandler::PlaceDueCustomers() {
  auto* spawner = CustomerSpawnHandler::instance();
  const bool chefEvent = Global::isSuperChefGameMode || Global::isPelbinEventGameMode;
  for (size_t i = 0; i < customerDetails.size(); ++i) {
    // Not held past PlaceCustomer, which may add records (the extra-time
    // booster's) and move the table.
    const CustomerDetailPtr& record = customerDetails[i];
    if (!record || record->spawnTime > static_cast<float>(timeCount) || record->isOrdered) continue;
    // With four places, only place 0 free and a random start of 2, just 2 and 3 are searched and
    // the result is -1. The pass then ends, and a later call draws again.
    int p = spawner ? spawner->GetEmptySpawnPlace() : -1;
    if (p == -1) return false;
    if (!chefEvent && TutorialLetsSecondCustomerCome()) p = 0;
    // PlaceCustomer leaves isOrdered to the order builder when there is one, so that flag alone
    // would not keep a record from being placed twice.
    if (IsPlaced(record)) continue;
    const int c = DrawFreeCharacter(static_cast<int>(i));
    if (c == -1) return false;
    PlaceCustomer(static_cast<int>(i), p, c, true);
  }
  return true;
}

// A free character for record recordIndex, drawn uniformly among the
// candidates not in use; -1 when all are in use. The game drew again and
// again until it hit a free one, which never ended when none was free: the
// customer now waits for a later frame, like a customer without a place.
int CustomerHandler::DrawFreeCharacter(int recordIndex) {
  const int candidates = ServerDataHandler::OpenDemoLevel()
                             ? std::min(kDemoLevelCharacters, static_cast<int>(Customers.size()))
                             : static_cast<int>(Customers.size());
  // An inactive figure counts as free. PlaceCustomer switches its figure on, so a character taken
  // earlier in the same pass is not listed again.
  std::vector<int> free;
  for (int c = 0; c < candidates; ++c) {
    const auto& character = Customers[static_cast<size_t>(c)];
    if (character && !character->activeSelf()) free.push_back(c);
  }
  if (free.empty()) {
    const int id = customerDetails[static_cast<size_t>(recordIndex)]->id;
    // Holds the id last warned about, so a customer that waits over many calls is logged once.
    // PlaceCustomer resets it to -1, and the next wait is reported afresh.
    if (characterWaitLogged_ != id) {
      engine::Log::Warning(engine::Format(
          "{0} Customer {1} is due but all {2} customer characters are in use; it comes once one is free.", kLogTag, id,
          candidates));
      characterWaitLogged_ = id;
    }
    return -1;
  }
  // The draw is a position in the list, not a character number: with characters 1 and 4 free, a
  // draw of 1 gives character 4.
  return free[static_cast<size_t>(LevelRandom::Range(0, static_cast<int>(free.size())))];
}

// Ties a record, a place and a figure together and starts the walk in. The indexes are not checked
// here: callers pass an existing record, a place number got from the spawner, which also shows
// that a spawner exists, and an inactive, non-null character.
void CustomerHandler::PlaceCustomer(int recordIndex, int placeIndex, int character, bool pickSpecialCustomer) {
  auto* spawner = CustomerSpawnHandler::instance();
  CustomerSpawnDetail& spot = spawner->placeDetails[static_cast<size_t>(placeIndex)];
  // A copy and not a reference, because the table can grow and move its entries while this method
  // runs.
  const CustomerDetailPtr record = customerDetails[static_cast<size_t>(recordIndex)];
  engine::GameObject* figure = Customers[static_cast<size_t>(character)].get();
  characterWaitLogged_ = -1;

  // Set before the pass goes on to the next record, whose search for a place must not get this one
  // again.
  spot.isBusy = true;
  cDetails.push_back(record);
  figure->SetActive(true);

  // The first argument is the number of records after this one: 10 records and index 3 give 6.
  if (pickSpecialCustomer && specialCustomerHandler && SpecialCustomersAllowed())
    specialCustomerHandler->controlledRandom(static_cast<int>(customerDetails.size()) - 1 - recordIndex, character);

  // Marker, place and record now share one id. WaitTimeOver finds the figure by its marker, and
  // tap-to-serve goes from the place's id to the record and the figure.
  if (auto* marker = figure->GetComponent<CustomerID>()) marker->ID = record->id;
  spot.customerID = record->id;
  record->isSpawned = true;

  if (auto* orders = OrderBuilder()) {
    orders->GetOrder(recordIndex, character, placeIndex);
  } else {
    // With no builder to take the order, the record is marked here so that the due checks pass
    // over it from now on.
    record->isOrdered = true;
  }

  if (auto* move = figure->GetComponent<MoveCustomer>()) {
    move->set_enabled(true);
    move->customerDetail = {record};
    move->customerNumber = character;
    move->customerDataIndex = recordIndex;
    move->customerID = record->id;
    move->placeID = placeIndex;
    move->target = spot.placeTransform;
    // Tap-to-serve takes a figure with neither flag set as standing at its place. isGoing may
    // still be set from this character's last departure, so it is cleared as well.
    move->isComing = true;
    move->isGoing = false;
    if (engine::Transform* place = spot.placeTransform.get()) LineUpBehindComing(figure, place->position());
  }
}

// Shifts the start sideways until no other arriving figure is closer than kWalkingApart in both x
// and y. With the place at x 0, a start at 10 and a walker at 9.5 on the same height, the start
// moves to 9.5 + 1.8 = 11.3. Only x changes.
void CustomerHandler::LineUpBehindComing(engine::GameObject* figure, engine::Vector3 place) {
  engine::Vector3 at = figure->transform()->position();
  const float outward = at.x >= place.x ? 1.0f : -1.0f;
  // Each step moves the start on past one walker, always outward, so it ends.
  for (bool clear = false; !clear;) {
    // A shift can bring the figure close to a walker already passed in this round, so the rounds
    // go on until one moves nothing.
    clear = true;
    for (const auto& other : Customers) {
      if (!other || other.get() == figure || !other->activeSelf()) continue;
      auto* move = other->GetComponent<MoveCustomer>();
      if (move == nullptr || !move->isComing) continue;
      const engine::Vector3 o = other->transform()->position();
      if (std::abs(o.x - at.x) >= kWalkingApart || std::abs(o.y - at.y) >= kWalkingApart) continue;
      at.x = o.x + outward * kWalkingApart;
      clear = false;
    }
  }
  figure->transform()->set_position(at);
}

void CustomerHandler::AddCustomerForExtraTimeBooster() {
  if (customerDetailsForTotal.empty()) {
    engine::Log::Error(engine::Format("{0} The extra-time booster found no customers to copy; it adds none.", kLogTag));
    return;
  }
  for (int k = 0; k < kExtraTimeBoosterCustomers; ++k) {
    // Read again in each round: with 20 records the copies are built with 20, 21 and 22, and a
    // later draw can also pick a copy added just before.
    const int n = static_cast<int>(customerDetailsForTotal.size());
    const CustomerDetailPtr copied = customerDetailsForTotal[static_cast<size_t>(LevelRandom::Range(0, n))];
    const CustomerDetailPtr last = customerDetailsForTotal.back();
    if (!copied || !last) continue;
    const std::vector<int> items = copied->itemID.value_or(std::vector<int>{});
    // The casts through int drop the fraction, so a waiting time of 12.7 becomes 12.
    const auto waiting = static_cast<float>(static_cast<int>(copied->waitingTime));
    // The last record is the one the round before appended, so the spacing adds up: after a last
    // spawn time of 60 the new ones get 65, 70 and 75.
    const auto spawn = static_cast<float>(static_cast<int>(last->spawnTime + kBoosterCustomerSpacing));
    // Each table gets an object of its own. WaitTimeOver subtracts the live record's values from
    // those in the totals, and one shared object would make every difference zero.
    for (CustomerTable* table : {&customerDetails, &customerDetailsForTotal})
      table->push_back(std::make_shared<CustomerDetail>(n, copied->numberOfItemOrdered, items, false, false, false,
                                                        false, waiting, spawn, 0, 0, false, 0, 0, false, false, 0,
                                                        false));
  }
  Global::totalNoOfCustomers = static_cast<int>(customerDetailsForTotal.size());
  LevelData::maxCustomer += kExtraTimeBoosterCustomers;
  GameManager::UpdateTextOnLevelLoad();
}

void CustomerHandler::WaitTimeOver() {
  for (size_t i = 0; i < customerDetails.size(); ++i) {
    const CustomerDetailPtr record = customerDetails[i];
    if (!record || !record->isWaitingTimeOver) continue;
    MoveCustomer* move = nullptr;
    engine::GameObject* figure = nullptr;
    for (const auto& candidate : Customers) {
      if (!candidate) continue;
      auto* marker = candidate->GetComponent<CustomerID>();
      if (marker && marker->ID == record->id) {
        figure = candidate.get();
        move = candidate->GetComponent<MoveCustomer>();
        break;
      }
    }
    // Nothing has been changed yet, so a record without a matching figure is simply looked at
    // again on the next call.
    if (!figure || !move) continue;

    const int exit = LevelRandom::Range(0, 2);
    move->isGoing = true;
    const int j = move->customerID;
    CustomerDetail* live = LiveRecord(j);
    CustomerDetail* totals = TotalsRecord(j);
    // Written only while items are still owed. With 3 ordered and 1 left, 2 count as served; with
    // 30 of waiting time in the totals and 4 left, the delay is 26.
    if (live && totals && live->numberOfItemOrdered > 0) {
      Global::delayInDelivery = totals->waitingTime - live->waitingTime;
      Global::totalItemsOrdered = totals->numberOfItemOrdered;
      Global::totalItemsServed = totals->numberOfItemOrdered - live->numberOfItemOrdered;
    }
    MoveSpritesToDefaultLayer(move->customerNumber);
    if (exit < static_cast<int>(move->customerGoingTarget.size()))
      move->target = move->customerGoingTarget[static_cast<size_t>(exit)];
    engine::Transform* body = figure->transform();
    // From the last child down, so the indexes still to visit stay right whether or not a child
    // goes at once. With 7 children and a default count of 5, children 6 and 5 are destroyed.
    for (int child = body->childCount() - 1; child >= customerDefaultChildCount; --child)
      engine::Destroy(body->GetChild(child)->gameObject());
    // Comes last because the lookups above need the old id. The figure's marker keeps that id, so
    // the record no longer matches it and the departure is not started twice.
    record->id = -1;
  }
}
