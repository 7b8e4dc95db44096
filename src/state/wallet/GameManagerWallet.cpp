#include "state/wallet/GameManagerWallet.h"

#include <algorithm>

#include "state/global/Global.h"

namespace {

// The balances are rows of the global saved state; a negative stored balance
// reads as 0.
int32_t ReadBalance(int32_t stored) { return std::max<int32_t>(0, stored); }

// Coins and gems travel with the global data and the street record in the
// cloud copy, so a change puts both on the list of records to push.
void WriteCloudBalance(int32_t (*read)(), void (*store)(const int32_t&), int32_t value) {
  if (value != ReadBalance(read())) {
    Global::AddToCloudSaveList(-1);
    Global::AddToCloudSaveList(Global::cityID);
    Global::SaveCloudSaveList();
  }
  store(value);
}

}  // namespace

int32_t GameManagerWallet::TC() { return ReadBalance(Global::TC()); }
int32_t GameManagerWallet::TG() { return ReadBalance(Global::TG()); }
int32_t GameManagerWallet::TB() { return ReadBalance(Global::TB()); }

void GameManagerWallet::set_TC(int32_t value) { WriteCloudBalance(&Global::TC, &Global::set_TC, value); }
void GameManagerWallet::set_TG(int32_t value) { WriteCloudBalance(&Global::TG, &Global::set_TG, value); }
void GameManagerWallet::set_TB(int32_t value) { Global::set_TB(value); }
