#pragma once
// The level's customers (gameplay/customers): what the level session asks of
// the customer table and its counter places, and what the kitchens' serve and
// the level's end ask of a customer character's dessert order. The customers answer for the
// whole run (CustomerExtras::Install, with the program's scenes); each call
// goes to the customer handler registered at that moment. Without customers
// there is no table: the clock reads 0, nobody comes, nothing lies on the
// counter, and the level never ends for its customers (time and the forced
// win still end it); no dessert order is shown or taken away.

#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class Customers {
 public:
  virtual ~Customers() = default;

  // --- The customer table, as the level session reads it ----------------------------------
  // Record indices are the records' ids (the same in the live and the totals table).

  // A customer handler is registered: the level has a customer table.
  virtual bool HasCustomers() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // CustomerHandler.time: seconds of level time as of the last
  // GetCustomerToBeCome.
  virtual float time() {
    TARVELLO_DEFAULT_ANSWER();
    return 0.0f;
  }
  // CustomerHandler.timeCount: the spawn clock in whole seconds.
  virtual int timeCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_timeCount(int /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // CustomerHandler.GetCustomerToBeCome(): places the customers that are due.
  // The ids of every record placed so far this level (cDetails), or null when
  // a due customer found no free place. The list is the answerer's own, kept
  // from frame to frame, and holds until its next call.
  virtual const std::vector<int>* GetCustomerToBeCome() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Lengths of customerDetails (live) and customerDetailsForTotal (totals).
  virtual int customerDetailsCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int customerDetailsForTotalCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // isSpawned of live record index; false for an index outside the table.
  virtual bool isSpawned(int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // CustomerHandler.CountsAsCustomerWent(customerDetails[index], index).
  virtual bool CountsAsCustomerWent(int /*index*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Of the live records 0 .. count-1: how many are spawned and how many count
  // as gone (isSpawned and CountsAsCustomerWent of each), in one ask, since
  // the level counts them every frame.
  struct LiveTally {
    int spawned = 0;
    int went = 0;
  };
  virtual LiveTally TallyLive(int count) {
    LiveTally tally;
    for (int i = 0; i < count; ++i) {
      if (isSpawned(i)) ++tally.spawned;
      if (CountsAsCustomerWent(i)) ++tally.went;
    }
    return tally;
  }
  // Coins of served customers still lying on the counter, tips and the
  // upgrade tip bonus included.
  virtual int CoinAmountForServedCustomerWhoDidNotPaid() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // After the coins on counter place `place` were booked: the place is free
  // again (isBusy false, placeTransform back to CustomerSpawnHandler.place[place]),
  // the record that stood there has isCoinCollected set, and the place's
  // customerID becomes -1. Nothing for a place that does not exist.
  virtual void FreePlaceAfterCoinsCollected(int /*place*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- A customer character's dessert order, as the kitchens and the level's end reach it ------
  // `character` is the customer character's scene object (one of
  // CustomerHandler.Customers); an object that is no customer character is
  // left alone.

  // Puts the dessert of the character's order (entry 0 of its
  // customerOrderedSpecialItem) on show. True when the customers' dessert
  // orders took it (shown, or left pending when the scene lacks its art);
  // false without them: nothing is shown and the serving kitchen sends the
  // customer on as if it had no dessert.
  virtual bool InstantiateSpecialItem(engine::GameObject& /*character*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Removes the character's dessert order and its callout; harmless when there
  // is none. Without the customers the callout stays (the character's own
  // departure removes it).
  virtual void DestroySpecialItem(engine::GameObject& /*character*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
