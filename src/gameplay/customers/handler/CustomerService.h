#pragma once
// The customer table as the level session reads it (contracts::Customers).
// It holds no state: each call goes to the customer handler registered at
// that moment and answers as "no customers" while there is none. The
// customers' run-long service (CustomerExtras) builds on it.

#include <optional>
#include <vector>

#include "contracts/Customers.h"

class CustomerService : public contracts::Customers {
 public:
  bool HasCustomers() override;
  float time() override;
  int timeCount() override;
  void set_timeCount(int value) override;
  std::optional<std::vector<int>> GetCustomerToBeCome() override;
  int customerDetailsCount() override;
  int customerDetailsForTotalCount() override;
  bool isSpawned(int index) override;
  bool CountsAsCustomerWent(int index) override;
  LiveTally TallyLive(int count) override;
  int CoinAmountForServedCustomerWhoDidNotPaid() override;
  void FreePlaceAfterCoinsCollected(int place) override;
  bool InstantiateSpecialItem(engine::GameObject& character) override;
  void DestroySpecialItem(engine::GameObject& character) override;
};
