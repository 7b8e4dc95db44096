// The customer character's per-frame step: the walk to the counter and away,
// the patience bar and its ticks, running out of patience, the arrival, the
// payment onto the counter and the exit.

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/ChefEvent.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/character/CustomerSteps.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/handler/SpawnTutorial.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using customersteps::ShowStep;

namespace {

// Squared distance below which the character stands on its target.
constexpr float kArrivedSqrDistance = 9.9999994e-11f;
// Distance below which the character has no walking direction.
constexpr float kNoDirection = 1e-5f;
// The like indicators of the chef events show while the bar is above this.
constexpr float kLikeBar = 0.5f;
// A repeat customer of the chef events comes this many seconds after the last spawn.
constexpr float kRepeatCustomerDelay = 3.0f;
// The dessert is put on show after the customer waited this many seconds.
constexpr float kSpecialItemAfterSeconds = 3.0f;

using spawning::TutorialPlaying;

// The flag that HoldForTutorial sets. While it is on, patience does not tick and Arrive() sets no
// fresh rate through its general path.
bool TutorialHoldsClock() {
  contracts::Tutorial& clock = contracts::Get<contracts::Tutorial>();
  return clock.disableTimer();
}

// Finds the record that changes during play. Ids are positions in the table, so -1, which
// ReachExit() leaves behind, and ids past the end give null. The table keeps ownership; the
// pointer is only borrowed.
CustomerDetail* LiveRecord(int id) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || id < 0 || id >= static_cast<int>(handler->customerDetails.size())) return nullptr;
  return handler->customerDetails[static_cast<size_t>(id)].get();
}

// Finds the record used as the reference for the starting values. Comparing it with the live
// record tells how long a customer has waited and how many items were served.
CustomerDetail* TotalsRecord(int id) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || id < 0 || id >= static_cast<int>(handler->customerDetailsForTotal.size())) return nullptr;
  return handler->customerDetailsForTotal[static_cast<size_t>(id)].get();
}

// The mood a walking customer shows for its bar.
CustomerMoods WalkingMood(float bar) {
  // The limits are tested from the lowest up, and a value on a limit belongs to the better mood:
  // 0.25 gives DISAPPOINTED, 0.24 gives ANGRY.
  if (bar < 0.07f) return CustomerMoods::FURIOUS;
  if (bar < 0.25f) return CustomerMoods::ANGRY;
  if (bar < 0.5f) return CustomerMoods::DISAPPOINTED;
  if (bar < 0.7f) return CustomerMoods::NOEXPRESSION;
  return CustomerMoods::NORMAL;
}

// Festival hearts a served customer leaves for its bar.
int HeartsForBar(float bar) {
  // Each band is 0.202 wide, so a full bar of 1.0 falls in the last one and gives 4 hearts, while
  // 0.5 gives 2. A value of 1.01 or more leaves the bands and gives none.
  if (bar < 0.202f) return 0;
  if (bar < 0.404f) return 1;
  if (bar < 0.606f) return 2;
  if (bar < 0.808f) return 3;
  if (bar < 1.01f) return 4;
  return 0;
}

void PlaySfx(SoundState state) {
  if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySFX(state, false);
}

// The pasta street's tutorial is over once every one of its steps is done.
bool PastaTutorialDone() {
  // Arrive() asks this to decide whether the tutorial's hold on the clock can be lifted, so a
  // single open step keeps the hold.
  return Global::isPastaOnBoardingDone() && Global::isWhitePastaOnBoardingDone() &&
         Global::isBasilUnlockedOnBoardingDone() && Global::isCoffeeOnBoardingDone() &&
         Global::isGarlicBreadOnBoardingDone() && Global::isBurnedPastaOnBoardingDone() &&
         Global::isCheeseUnlockedOnBoardingDone() && Global::isOlivesUnlockedOnBoardingDone() &&
         Global::isLemonTeaOnBoardingDone() && Global::isCheeseCakeOnBoardingDone() &&
         Global::isRanOutOfCheeseOnBoardingDone() && Global::isPeachTeaOnBoardingDone() &&
         Global::isBruschettaOnBoardingDone();
}

// The same question for the barbecue street, where four steps have to be done.
bool BBQTutorialDone() {
  return Global::isMashPotatoOnBoardingDone() && Global::isGrilledCornOnBoardingDone() &&
         Global::isMacNCheeseOnBoardingDone() && Global::isCornDogOnBoardingDone();
}

}  // namespace

void MoveCustomer::MoveCustomerUpdate() {
  // ReachExit() clears the target, so a customer who has left does nothing here. The rest of the
  // method needs a target.
  if (!target) return;
  engine::Transform* self = transform();
  const engine::Vector3 toTarget = target->position() - self->position();
  const float distance = toTarget.magnitude();
  // Close to the target there is no usable direction, and dividing by a distance of zero would
  // spoil it. Walk() reads the zero as facing right.
  dir = distance > kNoDirection ? toTarget / distance : engine::Vector3::zero();

  // Comes before the booster test below, so a served customer's hearts are counted even while
  // everybody stands still.
  CheckCustomerGoingRVF();

  const float bar = Bar();
  if (!isComing && !isGoing) {
    if (Global::isSuperChefGameMode) engine::SetShown(LikeObjForSuperChef.get(), bar > kLikeBar);
    if (Global::isPelbinEventGameMode) engine::SetShown(LikeObjForPelbinEvent.get(), bar > kLikeBar);
    if (Global::cityID > kLastNormalStreet && !TutorialPlaying())
      StartCoroutine(CustomerExtras::ShowOwedOnboarding(*this));
  }
  if (isGoing) {
    // At or below the limit the indicator was already hidden while the customer stood, so only a
    // bar above it has something to hide.
    if (Global::isSuperChefGameMode && bar > kLikeBar) engine::SetShown(LikeObjForSuperChef.get(), false);
    if (Global::isPelbinEventGameMode && bar > kLikeBar) engine::SetShown(LikeObjForPelbinEvent.get(), false);
  }

  // While the booster offer is up every customer stands still and keeps its
  // patience. A level without the offer in its scene holds nobody.
  if (engine::GameObject* popup = contracts::Get<contracts::Boosters>().BoostPopUp();
      engine::IsAlive(popup) && popup->activeInHierarchy())
    return;

  CustomerDetail* record = Record();
  if (isComing || isGoing) {
    Walk(record);
  } else if (record) {
    Stand(record);
  }
  // Walking may have sent the customer away (a repeat customer of the event
  // modes, or the target was destroyed with the scene).
  if (!target) return;

  record = Record();
  if (!isComing && record) {
    if (isGoing) {
      engine::GameObject* coins = nullptr;
      if (auto* spawner = CustomerSpawnHandler::instance();
          spawner && placeID >= 0 && placeID < static_cast<int>(spawner->coinObj.size()))
        coins = spawner->coinObj[static_cast<size_t>(placeID)].get();
      // Repeats on every frame of the walk out until the place's coinObj is shown, so whatever
      // DepartureBookkeeping() counts must guard itself against being counted twice.
      if (!engine::ShownSelf(coins)) DepartureBookkeeping(record);
    }

    if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty()) {
      SpecialItemDetail& dessert = customerOrderedSpecialItem->front();
      if (dessert.isOrdered) {
        // The dessert's bar is drained by one routine over the whole time, so it may be started
        // only once per dessert.
        if (!isStarted) {
          isStarted = true;
          StartCoroutine(CustomerExtras::FillSpecialItemBar(*this, kSpecialItemSeconds, 1.0f, 0.0f));
        }
        // The special list may have been dropped by the drain's first step.
        if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty()) {
          SpecialItemDetail& entry = customerOrderedSpecialItem->front();
          // Takes off one tick at a time and counts the next from now, so a long frame costs the
          // dessert one tick and not several.
          if (engine::Time::time() >= startTimeSpecialItem + kSpecialItemTick && entry.waitingTime > 0.0f) {
            startTimeSpecialItem = engine::Time::time();
            entry.waitingTime -= kSpecialItemTick;
          }
        }
      }
    }

    // A one-time cut. The new patience is a share of the starting value, not of what is left, so
    // the time already waited does not matter. reducedMeter then makes the next tick cap the bar
    // to match.
    if (setImpatientCustomerWaitTime) {
      if (const CustomerDetail* totals = TotalsRecord(customerDataIndex))
        record->waitingTime = totals->waitingTime * kImpatientPercent / 100.0f;
      setImpatientCustomerWaitTime = false;
      reducedMeter = true;
    }

    const float w = record->waitingTime;
    // Either sign ends the patience, the time or the bar. The flag on the record lets this happen
    // once, since the customer is still updated while it walks out.
    if ((w < 0.0f || Bar() <= 0.0f) && !record->isWaitingTimeOver) {
      RunOutOfPatience(record);
      return;
    }

    // Counts women who leave one after another: each adds one, and a departing customer who is not
    // a woman sets the count back to 0. The check-once flag keeps the frames of one walk out from
    // adding more.
    if (Global::cityID == kBreakfastStreet && isGoing && !isWomenServedCheckOnce) {
      auto* person = GetComponent<CustomerCharacterstics>();
      if (person && person->isWoman) {
        isWomenServedCheckOnce = true;
        Global::noOfWomenServedInALevelBreakFast += 1;
        contracts::Get<contracts::Missions>().CheckMissions();
      } else {
        Global::noOfWomenServedInALevelBreakFast = 0;
      }
    }

    if (TutorialHoldsClock() || Global::isVedazaPastryEnabled) {
      // Moving the start along during a hold means that a full interval has to pass after it ends.
      // Otherwise the first frame afterwards would take off a tick at once.
      startTime = engine::Time::time();
      HealthBarColor(waitingBar.get());
    } else if (w > 0.0f && engine::Time::time() >= startTime + decreaseTimeBy) {
      PatienceTick(record, w);
    }
  }

  // Measured again, because Walk() has moved the character since the distance at the top was
  // taken. The limit is squared and corresponds to about 0.00001 units.
  if ((self->position() - target->position()).sqrMagnitude() < kArrivedSqrDistance) {
    if (isComing && Record()) {
      Arrive(Record());
    } else if (isGoing && !isComing) {
      ReachExit();
    }
  }
}

void MoveCustomer::Walk(CustomerDetail* record) {
  // Mirrors the character when it moves left. Stand() sets the scale back to (1, 1, 1).
  if (CustomerPrefab) CustomerPrefab->transform()->set_localScale({dir.x < 0.0f ? -1.0f : 1.0f, 1, 1});
  // A customer without a record is treated like one whose patience ran out and looks angry
  // whatever its bar says.
  const bool outOfPatience = !record || record->isWaitingTimeOver;
  set_customerMood(outOfPatience ? CustomerMoods::ANGRY : WalkingMood(Bar()));
  if (isGoing) SetMeshLayer(meshRenderer.get(), -1);
  if (friendsFace) friendsFace->set_sortingOrder(-1);
  // Off while walking and switched on again by Stand(), so the collider only works at the counter.
  if (customerCollider) customerCollider->set_enabled(false);

  engine::Transform* self = transform();
  self->set_position(
      engine::Vector3::MoveTowards(self->position(), target->position(), kWalkSpeed * engine::Time::deltaTime()));

  // The test for an active background makes this run once per walk. The hidden background is also
  // the sign by which Stand() knows that it has to show the callout again.
  if (itemBG && itemBG->gameObject()->activeSelf()) {
    if (waitingBar && waitingBar->parent()) waitingBar->parent()->gameObject()->SetActive(false);
    itemBG->gameObject()->SetActive(false);
    if (itemBG->transform()->childCount() > 0) itemBG->transform()->GetChild(0)->gameObject()->SetActive(false);
  }
}

// True while a dessert was ordered and is neither served nor timed out. Stand() keeps an otherwise
// finished customer at the counter for that long.
bool MoveCustomer::SpecialItemPending() const {
  if (!customerOrderedSpecialItem || customerOrderedSpecialItem->empty()) return false;
  const SpecialItemDetail& dessert = customerOrderedSpecialItem->front();
  return dessert.isOrdered && !dessert.isServed && !dessert.isTimeOver;
}

void MoveCustomer::ShowItemBG() {
  // Activated before the routine starts to grow it. Both calls come from Stand() behind its
  // itemBGHidden test, which also ensures that the background exists.
  itemBG->gameObject()->SetActive(true);
  StartCoroutine(ScaleItemBG());
}

void MoveCustomer::Stand(CustomerDetail* record) {
  if (friendsFace) friendsFace->set_sortingOrder(0);
  if (customerCollider) customerCollider->set_enabled(true);
  if (meshRenderer && CustomerPrefab) {
    meshRenderer->set_sortingLayerName(layerName);
    meshRenderer->set_sortingOrder(0);
    KeepFaceOnBody();
    CustomerPrefab->transform()->set_localScale({1, 1, 1});
  }

  engine::Transform* self = transform();
  // Must come before the item count is read below, because clearing a leftover order can change
  // what the customer is taken to want.
  if (CustomerHandler::IsOrderListGhost(self, record)) CustomerHandler::ClearGhostOrder(self, customerID);

  // Read before the branches below switch the background on or off.
  const bool itemBGHidden = itemBG && !itemBG->gameObject()->activeSelf();
  if (record->numberOfItemOrdered == 0) {
    // A count of zero on an unserved customer may only mean that the list was lost while its
    // callouts are still there. If it can be rebuilt from them, the customer stays and the callout
    // is shown.
    if (!record->isServed && CustomerHandler::TryRestoreOrderListFromCalloutChildren(self, record)) {
      if (itemBGHidden) ShowItemBG();
      return;
    }
    if (waitingBar && waitingBar->parent()) waitingBar->parent()->gameObject()->SetActive(false);
    if (itemBG) itemBG->gameObject()->SetActive(false);
    if (record->isServed && !isGoing && !SpecialItemPending()) {
      // Range(0, n) leaves out its upper end, as its use as an index in AppendRepeatCustomer()
      // shows, so this picks exit 0 or 1. If that exit is not in the list, the target stays as it
      // was.
      const int exit = LevelRandom::Range(0, 2);
      // The dessert's gate is settled while the customer still counts as standing, before the walk
      // out begins.
      CustomerHandler::ResolveSpecialItemGateOnDeparture(customerID);
      isGoing = true;
      if (exit < static_cast<int>(customerGoingTarget.size())) target = customerGoingTarget[static_cast<size_t>(exit)];
    }
    return;
  }

  if (itemBGHidden) {
    if (Global::cityID > kLastNormalStreet && !callOuts.empty()) {
      // The second sprite is used for one showing only; clearing the flag brings the first one
      // back next time the callout is shown.
      if (setSpecialCallout && callOuts.size() > 1) {
        itemBG->set_sprite(callOuts[1]);
        if (itemBG->transform()->childCount() > 0) itemBG->transform()->GetChild(0)->gameObject()->SetActive(true);
        setSpecialCallout = false;
      } else {
        itemBG->set_sprite(callOuts[0]);
      }
    }
    ShowItemBG();
  }
}

void MoveCustomer::DestroyCallouts() {
  engine::Transform* self = transform();
  // Goes from the end towards the character's own children, so the indexes still to come stay
  // right whether or not an object goes at once.
  for (int child = self->childCount() - 1; child >= CustomerHandler::customerDefaultChildCount; --child)
    engine::Destroy(self->GetChild(child)->gameObject());
}

void MoveCustomer::MoveSpritesToLayer(const std::string& layer) {
  GameManager* session = GameManager::instance();
  if (!session || customerNumber < 0 || customerNumber >= static_cast<int>(session->customerSpriteHandler.size()))
    return;
  for (auto& sprite : session->customerSpriteHandler[static_cast<size_t>(customerNumber)].sprites)
    if (sprite) sprite->set_sortingLayerName(layer);
  // The layer change may have touched the face along with the other sprites, so its place on the
  // body is put right afterwards.
  KeepFaceOnBody();
}

void MoveCustomer::DepartureBookkeeping(CustomerDetail* record) {
  DestroyCallouts();
  DestroySpecialItem();

  // An unpaid bill is laid on the counter and the place stays taken. A bill of zero frees the
  // place below. A bill already collected needs neither.
  if (record->billAmount != 0 && !record->isCoinCollected) {
    CustomerSpawnHandler* spawner = CustomerSpawnHandler::instance();
    if (!spawner || placeID < 0 || placeID >= static_cast<int>(spawner->placeDetails.size())) return;
    engine::Transform* spot = spawner->placeDetails[static_cast<size_t>(placeID)].placeTransform.get();
    if (!spot || spot->childCount() == 0) return;
    engine::GameObject* pile = spot->GetChild(0)->gameObject();
    // Only a pile that is still hidden makes the sound, so later frames stay silent.
    if (!pile->activeSelf()) PlaySfx(SoundState::SFX_COIN_DROP);
    pile->SetActive(true);
    if (auto* value = pile->GetComponent<CoinValue>()) {
      const int previous = value->amount;
      value->amount = record->CoinsLeftOnCounter(contracts::Get<contracts::UpgradeCatalogue>().extraTipAmount());
      // The quest hears of the coins only when the pile held nothing before. A first pass from 0
      // to 12 reports 12; the next frame finds 12 and reports nothing.
      if (previous < 1)
        contracts::Get<contracts::Quests>().OnEventForQuest(contracts::e_QUEST_TYPE::CoinsCollect,
                                                            contracts::e_QUEST_SUB_TYPE::None, value->amount, -1);
      value->placeID = placeID;
      value->XP = record->xp;
    }
    if (record->tipAmount >= 1 && placeID < static_cast<int>(spawner->tipObj.size())) {
      engine::GameObject* tip = spawner->tipObj[static_cast<size_t>(placeID)].get();
      if (engine::IsAlive(tip)) {
        // A tip that is already shown was counted on an earlier frame, so the happy customer is
        // counted once.
        if (!tip->activeSelf()) Global::set_noOfHappyCustomer(Global::noOfHappyCustomer() + 1);
        tip->SetActive(true);
      }
    }
    // Leaves without setting doFree, so ReachExit() does not release the place while coins lie on
    // it.
    return;
  }

  if (record->billAmount == 0) {
    // Only a note: the place is released in ReachExit(), when the customer has reached the exit.
    doFree = true;
    const float bar = Bar();
    GiveLikes(true, bar);
    GiveLikes(false, bar);
  }
}

void MoveCustomer::GiveLikes(bool superChef, float bar) {
  const bool mode = superChef ? Global::isSuperChefGameMode : Global::isPelbinEventGameMode;
  // A reference to the member, so clearing it below lasts and the likes are given once however
  // often the bookkeeping runs.
  bool& stillToGive = superChef ? isSuperChefLikeCallbackEnabled : isPelbinEventLikeCallbackEnabled;
  const CustomerDetail* live = LiveRecord(customerID);
  // The likes need the right event mode, a served customer and a bar above one half. Both modes
  // are tried by the caller, and the one not being played ends here.
  if (!mode || !stillToGive || bar <= kLikeBar || !live || !live->isServed) return;
  stillToGive = false;
  contracts::ChefEvent& chef = superChef ? static_cast<contracts::ChefEvent&>(contracts::Get<contracts::SuperChef>())
                                         : contracts::Get<contracts::PelbinEvent>();
  const int type = chef.modeType();
  if (type < 0 || type > 2) return;
  chef.IncreaseLikeForFoodItemsServed(superChef ? Global::likesGivenByCustomerInSuperChefMode
                                                : Global::likesGivenByCustomerInPelbinEvent);
}

void MoveCustomer::RunOutOfPatience(CustomerDetail* record) {
  // Set first, because this flag is what keeps the next frame from counting the same loss again.
  record->isWaitingTimeOver = true;
  if (CustomerDetail* live = LiveRecord(customerID)) live->isWaitingTimeOver = true;
  // Releases what was reserved for this customer while its id still points to it.
  CustomerHandler::ReleaseAllTapReservationsForCustomer(customerID);
  reducedMeter = false;

  Global::set_totalNoCustomersLost(Global::totalNoCustomersLost() + 1);
  Global::isCustomerLost = true;
  // A lost customer ends the runs of levels cleared without a loss, on every street that keeps
  // one.
  Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutively(0);
  Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ(0);
  Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet(0);
  Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet(0);
  Global::set_noOfLevelsClearedWithoutLosingCustomerTapas(0);
  Global::noOfCustomersLostInALevel += 1;
  if (auto* person = GetComponent<CustomerCharacterstics>(); person && person->isWoman)
    Global::noOfWomenServedInALevelBreakFast = 0;

  const int exit = LevelRandom::Range(0, 2);
  isGoing = true;
  const CustomerDetail* live = LiveRecord(customerID);
  const CustomerDetail* totals = TotalsRecord(customerID);
  // Taken only when something was still owed. With 30 seconds at the start and 12 left the delay
  // is 18; with 3 items ordered and 1 still open, 2 count as served.
  if (live && totals && live->numberOfItemOrdered > 0) {
    Global::delayInDelivery = totals->waitingTime - live->waitingTime;
    Global::totalItemsOrdered = totals->numberOfItemOrdered;
    Global::totalItemsServed = totals->numberOfItemOrdered - live->numberOfItemOrdered;
  }
  // Undoes the change to the front layer made on arrival, so the leaving customer no longer stands
  // in front.
  if (customerNumber >= 0 && customerNumber < static_cast<int>(Global::defaultCharacterLayer.size()))
    MoveSpritesToLayer(Global::defaultCharacterLayer[static_cast<size_t>(customerNumber)]);
  if (exit < static_cast<int>(customerGoingTarget.size())) target = customerGoingTarget[static_cast<size_t>(exit)];
  DestroyCallouts();
  // The record keeps its id: ids are positions in both tables, and the
  // bookkeeping and the level end still look the customer up by it.

  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::loseTotal50Customers);
}

void MoveCustomer::PatienceTick(CustomerDetail* record, float w) {
  // The next interval counts from this tick and not from when it was due, so a slow frame is not
  // made up by extra ticks.
  startTime = engine::Time::time();

  if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty() &&
      !customerOrderedSpecialItem->front().isOrdered) {
    const CustomerDetail* totals = TotalsRecord(record->id);
    // With a starting patience of 30 the dessert appears at the first tick on which less than 27
    // is left. Once it is ordered, the test above skips this part.
    if (totals && w < totals->waitingTime - kSpecialItemAfterSeconds) CustomerExtras::PlaceSpecialItem(*this);
  }

  if (Global::cityID > kLastNormalStreet) {
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    if (festival.jukeBoxBooster()) {
      enableJukeBoxCondition = true;
      if (!isComing && !isGoing) StartCoroutine(JukeBox());
    } else {
      enableJukeBoxCondition = false;
      // Armed again while the booster is off, so the like animation below plays once for each time
      // the booster comes on.
      timeActive = 1;
    }
  }

  float bar = Bar();
  // A served customer's bar stays where it was, so the hearts and likes read on the way out
  // reflect the moment of serving. Its waiting time still runs on at the end.
  if (!record->isServed) {
    if (enableJukeBoxCondition) {
      set_customerMood(CustomerMoods::WALK);
      increaseBy = 1.0f;
      // Fills the patience up at every tick of the booster. The tick at the end is still taken
      // off, so 30 seconds with a tick of 0.5 leave 29.5.
      if (const CustomerDetail* totals = TotalsRecord(customerDataIndex)) record->waitingTime = totals->waitingTime;
      bar = 1.0f;
      reducedMeter = false;
      if (timeActive > 0) {
        if (LikeObjForSuperChef)
          if (auto* like = LikeObjForSuperChef->GetComponent<engine::Animator>()) {
            const engine::AnimatorControllerPtr& controller = like->runtimeAnimatorController();
            if (controller && !controller->layers.empty()) {
              const engine::AnimatorControllerLayer& layer = controller->layers.front();
              // Restarts the first layer from its default state at time zero. A controller without
              // layers, or a layer without a default state, is skipped.
              const int first = layer.defaultStateIndex();
              if (first >= 0) like->Play(layer.states[static_cast<size_t>(first)].name, 0, 0.0f);
            }
          }
        timeActive -= 1;
      }
    } else {
      const float cap = reducedMeter ? kReducedMeterCap : 1.0f;
      // Loses one tick's share and gains what was granted since the last tick: 0.5 with a loss of
      // 0.05 and a gain of 0.2 becomes 0.65. The clamp keeps it from going below zero or above the
      // cap.
      bar = std::clamp(bar - decreamentAmount + increaseBy, 0.0f, cap);
      // The lower cap applies to one tick. Later ticks go on from the reduced bar.
      reducedMeter = false;
    }
    SetBar(bar);
    if (heartWaitingBar) {
      const float ownScale = heartWaitingBar->transform()->localScale().y;
      // The heart's own scale is divided out, and a scale of zero gives an empty heart instead of
      // a division by zero.
      const float fraction = ownScale != 0.0f ? std::clamp(bar / ownScale, 0.0f, 1.0f) : 0.0f;
      const engine::Vector2 size = heartWaitingBar->size();
      heartWaitingBar->set_size({size.x, fraction * maxHeartHeight});
    }
  }
  if (increaseBy != 0.0f && Bar() > 1.0f) SetBar(1.0f);
  if (waitingBar && waitingBar->gameObject()->activeInHierarchy()) HealthBarColor(waitingBar.get());
  // A gain is used up by the tick that applied it; left in place, it would be added again every
  // time.
  increaseBy = 0.0f;
  record->waitingTime -= decreaseTimeBy;
}

void MoveCustomer::Arrive(CustomerDetail* record) {
  // From the next frame on the customer is handled by Stand(), which shows the callout.
  isComing = false;
  isWomenServedCheckOnce = false;
  MoveSpritesToLayer(Global::characterFrontLayer);
  if (customerOrderedSpecialItem && !customerOrderedSpecialItem->empty()) {
    SpecialItemDetail& dessert = customerOrderedSpecialItem->front();
    // The dessert's times are set before it is on show, with its start placed three seconds ahead
    // to match the wait in PatienceTick().
    dessert.spawnTime = engine::Time::time() + kSpecialItemAfterSeconds;
    dessert.waitingTime = kSpecialItemSeconds;
  }
  // The share of the bar lost per tick, chosen so that bar and time end together. With 20 seconds
  // and a tick of 0.5 it is 0.025, and 40 ticks empty the bar.
  const float freshRate =
      record->waitingTime > 0.0f ? (1.0f / record->waitingTime) * decreaseTimeBy : 1.0f;  // no patience: one tick
  if (Global::isSuperChefGameMode && !Global::SuperChefHeartLossBoardingDone()) {
    ShowStep("superChefLikeGainFtue1");
    // The event lessons set the rate directly, since the general assignment below is skipped while
    // a tutorial holds the clock.
    decreamentAmount = freshRate;
  }
  if (Global::isPelbinEventGameMode && Global::isPelbinFirstOrderOnBoardingDone() &&
      !Global::PelbinEventHeartLossBoardingDone()) {
    ShowStep("superChefLikeGainFtue1");
    Global::disableTapForPelbin = false;
    decreamentAmount = freshRate;
  }
  // Must come before the hold is read below, so that a player who has finished the lessons gets a
  // draining bar at once.
  if ((Global::cityID == kPastaStreet && PastaTutorialDone()) || (Global::cityID == kBBQStreet && BBQTutorialDone()))
    contracts::Get<contracts::Tutorial>().set_disableTimer(false);
  // While a step holds the clock the rate stays what it was (0 on a first
  // visit), so the bar of such a customer does not drain at a fresh rate.
  if (!TutorialHoldsClock()) decreamentAmount = freshRate;
  SetBar(1.0f);
  if (specialItemWaitingBar) {
    engine::Vector3 s = specialItemWaitingBar->localScale();
    specialItemWaitingBar->set_localScale({s.x, 1.0f, s.z});
  }
  set_customerMood(CustomerMoods::NORMAL);
  HealthBarColor(waitingBar.get());
}

void MoveCustomer::AppendRepeatCustomer() {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || handler->customerDetailsForTotal.empty()) return;
  CustomerTable& totals = handler->customerDetailsForTotal;
  const int n = static_cast<int>(totals.size());
  // Any customer of the level can be the model for the new one, including one added by an earlier
  // call.
  const CustomerDetailPtr copied = totals[static_cast<size_t>(LevelRandom::Range(0, n))];
  const CustomerDetailPtr last = totals.back();
  if (!copied || !last) return;
  // Counted from the last entry and not from now, so repeats queue up three seconds apart.
  const float spawn = last->spawnTime + kRepeatCustomerDelay;
  const std::vector<int> items = copied->itemID.value_or(std::vector<int>{});
  // Each table gets its own record with the same values. Sharing one would let the running
  // patience change the starting values. The id n is the new position, which requires both tables
  // to be of equal length.
  for (CustomerTable* table : {&handler->customerDetails, &handler->customerDetailsForTotal})
    table->push_back(std::make_shared<CustomerDetail>(n, copied->numberOfItemOrdered, items, false, false, false, false,
                                                      copied->waitingTime, spawn, 0, 0, false, 0, 0, false, false, 0,
                                                      false));
  // Both counts grow with the tables, so the added customer belongs to the level's total.
  LevelData::maxCustomer += 1;
  Global::totalNoOfCustomers += 1;
}

void MoveCustomer::ReachExit() {
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode) AppendRepeatCustomer();

  gameObject()->SetActive(false);

  if (Global::cityID == kOrientalStreet) {
    const CustomerDetail* live = LiveRecord(customerID);
    // The count doubles as the id expected next. After customers 0 and 1 were served in turn it is
    // 2; if 3 leaves next, it goes back to 0.
    if (live && live->isServed && customerID == Global::customersComingOrederInAsianStreat) {
      Global::customersComingOrederInAsianStreat += 1;
    } else {
      Global::customersComingOrederInAsianStreat = 0;
    }
    CustomerHandler* handler = CustomerHandler::instance();
    if (handler &&
        Global::customersComingOrederInAsianStreat == static_cast<int>(handler->customerDetailsForTotal.size()) &&
        !Global::IsAllCustermerServedInComingOrder())
      Global::set_IsAllCustermerServedInComingOrder(true);
  }

  // Set by DepartureBookkeeping() when there was nothing to pay. This must run before placeID is
  // cleared below.
  if (doFree) {
    doFree = false;
    if (auto* spawner = CustomerSpawnHandler::instance();
        spawner && placeID >= 0 && placeID < static_cast<int>(spawner->placeDetails.size()))
      spawner->placeDetails[static_cast<size_t>(placeID)].isBusy = false;
  }

  // Puts the character back to its idle state. Clearing the target stops the per-frame step, and
  // the ids of -1 keep the record lookups from finding a customer who has left.
  target = nullptr;
  customerID = -1;
  placeID = -1;
  isComing = false;
  isGoing = false;
  customerGoing = false;
  set_enabled(false);
}

void MoveCustomer::CheckCustomerGoingRVF() {
  const CustomerDetail* record = Record();
  // Counts a served festival customer once, on the first frame of its walk out; customerGoing
  // blocks the later frames until ReachExit() clears it. A bar of 0.65 adds 3 hearts.
  if (!isGoing || customerGoing || !record || !record->isServed || Global::cityID <= kLastNormalStreet) return;
  customerGoing = true;
  contracts::Get<contracts::Festival>().AddHeartsCollected(HeartsForBar(Bar()));
}
