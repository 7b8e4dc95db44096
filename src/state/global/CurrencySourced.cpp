#include "state/global/CurrencySourced.h"

#include <cstdint>
#include <string>

#include "state/global/Global.h"

namespace {

int32_t Added(int32_t total, int amount) {
  const int64_t sum = static_cast<int64_t>(total) + amount;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

}  // namespace

void SetCurrencySourced(int coins, int gems) {
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
}

void AddMonetizedCurrency(int coins, int gems) {
  Global::set_monetizedGCCollection(Added(Global::monetizedGCCollection(), coins));
  Global::set_monetizedPCCollection(Added(Global::monetizedPCCollection(), gems));
}

void FillCurrencySourced(int coins, int gems) {
  SetCurrencySourced(coins, gems);
  AddMonetizedCurrency(coins, gems);
}
