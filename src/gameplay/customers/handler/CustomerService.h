#pragma once
// The customer table as the level session reads it (contracts::Customers).
// Each call goes to the customer handler registered at that moment and
// answers as "no customers" while there is none; the one thing kept is the
// list of placed ids it hands out, refreshed from the handler's table at each
// ask. The customers' run-long service (CustomerExtras) builds on it.

#include <vector>

#include "contracts/Customers.h"

class CustomerService : public contracts::Customers {
 public:
  bool HasCustomers() override;
  float time() override;
  int timeCount() override;
  void set_timeCount(int value) override;
  const std::vector<int>* GetCustomerToBeCome() override;
  int customerDetailsCount() override;
  int customerDetailsForTotalCount() override;
  bool isSpawned(int index) override;
  bool CountsAsCustomerWent(int index) override;
  LiveTally TallyLive(int count) override;
  int CoinAmountForServedCustomerWhoDidNotPaid() override;
  void FreePlaceAfterCoinsCollected(int place) override;
  bool InstantiateSpecialItem(engine::GameObject& character) override;
  void DestroySpecialItem(engine::GameObject& character) override;

 private:
  // Asked every frame of a level: kept so that a frame where nobody new came
  // neither makes nor frees a list.
  std::vector<int> placedIds_;
};
