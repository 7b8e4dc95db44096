#pragma once
// The level's customers (gameplay/customers): what the level session asks of
// the customer table and its counter places. The customers answer for the
// whole run (CustomerExtras::Install, with the program's scenes); each call
// goes to the customer handler registered at that moment. Without customers
// there is no table: the clock reads 0, nobody comes, nothing lies on the
// counter, and the level never ends for its customers (time and the forced
// win still end it).

#include <optional>
#include <vector>

#include "contracts/Defaults.h"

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
  // The ids of every record placed so far this level (cDetails), or nothing
  // when a due customer found no free place.
  virtual std::optional<std::vector<int>> GetCustomerToBeCome() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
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
};

}  // namespace contracts
