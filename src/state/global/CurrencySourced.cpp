/*
 * Overwrites Global's session report fields with the latest grant of coins and gems, while the
 * saved monetised totals accumulate across grants.
 */
#include "state/global/CurrencySourced.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "state/global/Global.h"

int32_t HeldInInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

void SetCurrencySourced(int64_t coins, int64_t gems) {
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = static_cast<double>(coins);
  Global::pcSourcedDouble = static_cast<double>(gems);
}

void AddMonetizedCurrency(int coins, int gems) {
  // Widening one operand makes the addition 64-bit, so the clamp sees the true sum: 2,147,483,647
  // held plus 10 coins stays 2,147,483,647.
  Global::set_monetizedGCCollection(HeldInInt32(static_cast<int64_t>(Global::monetizedGCCollection()) + coins));
  Global::set_monetizedPCCollection(HeldInInt32(static_cast<int64_t>(Global::monetizedPCCollection()) + gems));
}

void FillCurrencySourced(int coins, int gems) {
  SetCurrencySourced(coins, gems);
  AddMonetizedCurrency(coins, gems);
}
