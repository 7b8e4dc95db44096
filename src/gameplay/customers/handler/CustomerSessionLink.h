#pragma once
// The customer table as the level session reads it: installed as the engine
// service GameManagerCustomersLink while a customer handler is registered.
// Each call goes to the handler registered at that moment and answers as
// "no customers" while there is none.

#include <optional>
#include <vector>

#include "gameplay/level/session/GameManagerLinks.h"

class CustomerSessionLink : public GameManagerCustomersLink {
 public:
  float time() override;
  int timeCount() override;
  void set_timeCount(int value) override;
  std::optional<std::vector<int>> GetCustomerToBeCome() override;
  int customerDetailsCount() override;
  int customerDetailsForTotalCount() override;
  bool isSpawned(int index) override;
  bool CountsAsCustomerWent(int index) override;
  int CoinAmountForServedCustomerWhoDidNotPaid() override;
  void FreePlaceAfterCoinsCollected(int place) override;
};
