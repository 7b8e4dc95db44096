#include "state/global/CurrencySourced.h"

#include <string>

#include "state/global/Global.h"

void FillCurrencySourced(int coins, int gems) {
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + coins);
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + gems);
}
